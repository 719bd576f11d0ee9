// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the save-file reader. Any text either loads or is refused with the file
// error message; on refusal the running game is exactly as it was. A game that loads must
// hold indices inside its tables: it is played on for a few rounds, its city window and
// statistics are opened, and it is saved and read back. What follows the file's values is
// also read as the exact values a kept game holds beside its file. A file with the seats'
// or the log's section loads only with that section well formed, and the log the game then
// writes reads back.
#include "commands/regelwerk.h"
#include "game/welt.h"
#include "savegame/sitzdatei.h"
#include "savegame/spieldatei.h"
#include "savegame/verlaufdatei.h"
#include "savegame/zuegedatei.h"
#include "tests/gemeinsam/namens_oberflaeche.h"
#include "tests/gemeinsam/pruefzugang.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

using namespace sudko;

// Confirms every file dialog and every window; remembers the warnings.
class LadeOberflaeche : public StilleOberflaeche {
public:
    int meldung(std::string_view text, std::string_view, int stil) override {
        if (stil == MB_WARNUNG) letzteWarnung = std::string(text);
        return stil == MB_FRAGE ? IDNO : IDOK;
    }
    int dialog(Vorlage vorlage, Transfersatz* satz, std::string_view t) override {
        if (vorlage == Vorlage::NeuesSpiel) return namen.dialog(vorlage, satz, t);
        return IDOK;
    }
    bool dateiOeffnen(FileDaten&) override { return true; }
    std::string letzteWarnung;

private:
    test::NamensOberflaeche namen;
};

void pruefe(bool bedingung, const char* was) {
    if (!bedingung) {
        std::fprintf(stderr, "Fehler: %s\n", was);
        __builtin_trap();
    }
}

struct Umgebung {
    LadeOberflaeche ui;
    Regelwerk regeln{ui, 1};
    Spielstand laufend;
    Zufall zufall;
    std::string datei;

    Umgebung() {
        test::mittlerePartie(regeln, 20);
        laufend = regeln.stand();
        zufall = regeln.generator();
        const char* tmp = std::getenv("TMPDIR");
        datei =
            std::string(tmp ? tmp : "/tmp") + "/sudko-fuzz-" + std::to_string(::getpid()) + ".SKO";
        Pruefzugang::fileDaten(regeln).dateiname = datei;
    }
    ~Umgebung() { std::remove(datei.c_str()); }
};

// The line "Sitze" after the game's values ending at `ende` and before the log, npos when
// the text has none.
std::size_t sitzePosition(std::string_view text, std::size_t ende) {
    const std::size_t zuege = zuegeAnfang(text, ende);
    return sitzeAnfang(text, ende, zuege == std::string_view::npos ? text.size() : zuege);
}

// Whether the seats' section, where the text has one, reads as loading reads it; its seats
// are then taken into `neu`.
bool sitzeLesbar(std::string_view text, std::size_t ende, Spielstand& neu) {
    const std::size_t sitze = sitzePosition(text, ende);
    if (sitze == std::string_view::npos) return true;
    const std::size_t zuege = zuegeAnfang(text, ende);
    const std::size_t bis = zuege == std::string_view::npos ? text.size() : zuege;
    const long zeile = 1 + static_cast<long>(std::count(text.begin(), text.begin() + sitze, '\n'));
    Lesefehler f;
    return sitzabschnittLesen(text.substr(sitze, bis - sitze), zeile, neu, f);
}

// Whether the log's section, where the text has one after the game's values ending at
// `ende` (and the seats' section), reads as loading reads it.
bool logLesbar(std::string_view text, std::size_t ende, const Spielstand& neu) {
    const std::size_t zuege = zuegeAnfang(text, ende);
    if (zuege == std::string_view::npos) return true;
    const std::size_t sitze = sitzePosition(text, ende);
    const std::size_t verlaufEnde = sitze == std::string_view::npos ? zuege : sitze;
    Verlauf oben;
    if (!verlaufLesen(text.substr(ende, verlaufEnde - ende), oben, neu.runde) || oben.leer())
        oben.aufnehmen(neu);
    const long zeile = 1 + static_cast<long>(std::count(text.begin(), text.begin() + zuege, '\n'));
    Logbuch log;
    Lesefehler f;
    return logbuchLesen(text.substr(zuege), zeile, oben, log, f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static Umgebung u;
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);

    // The reader on its own, into a fresh state as loading does.
    Spielstand neu;
    Namen(neu);
    std::size_t ende = 0;
    const bool werte = spielstandLesen(text, neu, ende);
    const bool lesbar = werte && sitzeLesbar(text, ende, neu) && logLesbar(text, ende, neu);
    if (werte) {
        pruefe(neu.spieler >= 0 && neu.spieler < FIRMEN, "spieler außerhalb");
        pruefe(neu.instadt >= 0 && neu.instadt < STAEDTE, "instadt außerhalb");
        // The rest of the text as the exact values a kept game holds beside its file: taken
        // or refused, the file the game then writes reads as the file it was read from (the
        // human's money in lines 6 to 15, which reading passes over, may say more); refused,
        // the game is unchanged.
        Spielstand genau = neu;
        const bool gesetzt = genaueWerteSetzen(text.substr(ende), genau);
        Spielstand wieder;
        Namen(wieder);
        pruefe(spielstandLesen(spielstandText(genau), wieder) &&
                   spielstandText(wieder) == spielstandText(neu),
               "genaue Werte ändern die Datei");
        if (!gesetzt) pruefe(genau == neu, "abgelehnte genaue Werte ändern das Spiel");
    }

    // The command "Öffnen" on the same text as a file.
    std::FILE* f = std::fopen(u.datei.c_str(), "wb");
    pruefe(f != nullptr, "Datei nicht anlegbar");
    std::fwrite(daten, 1, groesse, f);
    std::fclose(f);
    Pruefzugang::st(u.regeln) = u.laufend;
    Pruefzugang::zufall(u.regeln) = u.zufall;
    u.ui.letzteWarnung.clear();
    const auto verlaufVorher = u.regeln.rundenverlauf().stand();
    u.regeln.CmLaden();
    if (!lesbar) {
        pruefe(u.ui.letzteWarnung == "Datei kann nicht geöffnet werden", "keine Meldung");
        pruefe(u.regeln.stand() == u.laufend, "das laufende Spiel wurde verändert");
        pruefe(u.regeln.rundenverlauf().stand() == verlaufVorher, "der Verlauf wurde verändert");
        return 0;
    }
    pruefe(u.ui.letzteWarnung.empty(), "lesbare Datei abgelehnt");
    // A loaded game always has a history, its rounds never going back.
    const Verlauf& v = u.regeln.rundenverlauf();
    pruefe(!v.leer() && v.anzahl() <= Verlauf::KAPAZITAET, "Verlauf leer oder zu lang");
    for (std::size_t i = 1; i < v.anzahl(); ++i)
        pruefe(v.zeile(i - 1).runde <= v.zeile(i).runde, "Runden im Verlauf rückwärts");

    // Play the loaded game a little and look at everything that indexes by its values.
    Regelwerk& r = u.regeln;
    r.EvRButtonDown(-1, -1);
    r.CmStat();
    for (int i = 0; i < 3; ++i) r.CmWeiter();
    // The file the game writes, log and all, loads as it is.
    const std::string ganz = r.dateiText();
    Spielstand auch;
    Namen(auch);
    std::size_t auchEnde = 0;
    pruefe(spielstandLesen(ganz, auch, auchEnde) && sitzeLesbar(ganz, auchEnde, auch) &&
               logLesbar(ganz, auchEnde, auch),
           "das geschriebene Logbuch liest sich nicht zurück");
    const std::string wieder = spielstandText(r.stand());
    Spielstand zurueck;
    Namen(zurueck);
    pruefe(spielstandLesen(wieder, zurueck), "ein geladenes Spiel liest sich nicht zurück");
    // The history written after it reads back row for row.
    Verlauf gelesen;
    pruefe(verlaufLesen(verlaufText(r.rundenverlauf()), gelesen), "Verlauf nicht zurückgelesen");
    pruefe(gelesen.anzahl() == r.rundenverlauf().anzahl(),
           "Verlauf mit anderer Länge zurückgelesen");
    for (std::size_t i = 0; i < gelesen.anzahl(); ++i)
        pruefe(gelesen.zeile(i) == r.rundenverlauf().zeile(i),
               "Verlaufszeile anders zurückgelesen");
    return 0;
}
