// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving a game of 32767 rounds, the most a game has, with a dozen commands a
// round in its log: some 390 000 records, as the dialogs give them (fields left as shown,
// list entries by their place), and a full history.
#include "commands/regelwerk.h"
#include "game/verlauf.h"
#include "savegame/dateien.h"
#include "savegame/spieldatei.h"
#include "savegame/verlaufdatei.h"
#include "tests/gemeinsam/namens_oberflaeche.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace sudko;

constexpr int RUNDEN = 32767;

class LadeOberflaeche : public test::NamensOberflaeche {
public:
    bool dateiOeffnen(FileDaten&) override { return true; }
};

std::string bankDatei(const char* name) {
    const auto dir = std::filesystem::temp_directory_path();
    return (dir / ("sudko-bench-" + std::to_string(::getpid()) + "-" + name)).string();
}

// An entry as a command's dialog gives it: `gezeigt` the fields left as shown, `nummern` the
// list entries chosen by their place.
Logeintrag eintrag(Befehl b, int stadt, int knopf, std::vector<std::string> felder,
                   std::uint32_t gezeigt, std::vector<std::string> gewaehlt,
                   std::uint32_t nummern) {
    return {Zug{b, static_cast<std::int16_t>(stadt),
                Antwort{knopf, std::move(felder), std::move(gewaehlt)}},
            1, gezeigt, nummern};
}

// The file of a game begun and played for RUNDEN rounds, eleven commands and a month each.
std::string langeDatei(Regelwerk& regeln) {
    regeln.CmNeu();
    Logbuch log;
    log.beginnen(regeln.st, regeln.zufall.zustand(), regeln.verlauf);
    for (int r = 0; r < RUNDEN; ++r) {
        const int k = r % STAEDTE;
        const std::string preis = std::to_string(2 + r % 3) + "." + std::to_string(10 + r % 90);
        log.aufnehmen(
            eintrag(Befehl::Preise, k, IDOK, {"", "", "", "", preis, "", ""}, 0x6F, {}, 0));
        log.aufnehmen(eintrag(Befehl::Geld, k, IDOK, {std::to_string(100 + r % 900), ""}, 2,
                              {std::to_string(r % 9)}, 1));
        log.aufnehmen(eintrag(Befehl::BierTransport, k, IDOK, {"", std::to_string(r % 5000)}, 1,
                              {"0", std::to_string(r % 9)}, 3));
        log.aufnehmen(eintrag(Befehl::BrauereiBauen, k, IDOK, {"", ""}, 3, {"0"}, 1));
        log.aufnehmen(eintrag(Befehl::BrauereiErweitern, k, IDOK, {"", "", "3"}, 3, {"1"}, 1));
        log.aufnehmen(eintrag(Befehl::Lagerhaus, k, IDYES, {}, 0, {}, 0));
        log.aufnehmen(eintrag(Befehl::SorteNeu, k, IDNO, {}, 0, {}, 0));
        log.aufnehmen(eintrag(Befehl::Geld, k, IDCANCEL, {}, 0, {}, 0));
        log.aufnehmen(
            eintrag(Befehl::Preise, k, IDOK, {"", "", "", "", "", preis, ""}, 0x5F, {}, 0));
        log.aufnehmen(eintrag(Befehl::BierTransport, k, IDOK, {"", "99.5"}, 1, {"1", "2"}, 3));
        log.aufnehmen(eintrag(Befehl::BrauereiErweitern, k, IDOK, {"", "", "10"}, 3, {"0"}, 1));
        log.aufnehmen(eintrag(Befehl::Weiter, k, 0, {}, 0, {}, 0));
    }
    Spielstand ende = regeln.st;
    ende.runde = RUNDEN;
    Verlauf verlauf;
    for (std::size_t i = 0; i < Verlauf::KAPAZITAET; ++i) {
        ende.runde = static_cast<std::int16_t>(RUNDEN - Verlauf::KAPAZITAET + 1 + i);
        verlauf.aufnehmen(ende);
    }
    std::string text = spielstandText(ende) + verlaufText(verlauf);
    logbuchAnhaengen(text, log, verlauf);
    return text;
}

// "Öffnen" on that file, "Speichern" to another one (apart and one after the other); the
// file saved must be the file loaded, byte for byte.
void langesSpiel(benchmark::State& state, bool laden, bool speichern) {
    LadeOberflaeche ui;
    Regelwerk regeln(ui, 1);
    const std::string datei = bankDatei("lang.SKO"), kopie = bankDatei("lang-kopie.SKO");
    const std::string text = langeDatei(regeln);
    if (dateiSchreiben(datei, text) != Schreibergebnis::Geschrieben) {
        state.SkipWithError("no file");
        return;
    }
    regeln.CmLadenDatei(datei);
    if (regeln.logbuch().anzahl() != 12u * RUNDEN + 1) {
        state.SkipWithError(("not loaded: " + regeln.lesefehler).c_str());
        return;
    }
    for (auto _ : state) {
        if (laden) regeln.CmLadenDatei(datei);
        regeln.fileDaten.dateiname = kopie;
        if (speichern) regeln.CmSpeichern();
    }
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["Eintraege"] = static_cast<double>(regeln.logbuch().anzahl());
    regeln.CmSpeichern();
    const auto gespeichert = dateiLesen(kopie, LESEGRENZE);
    if (!gespeichert || *gespeichert != text)
        state.SkipWithError("the saved file differs from the loaded one");
    std::filesystem::remove(datei);
    std::filesystem::remove(kopie);
}
void BM_LangesSpielLaden(benchmark::State& state) {
    langesSpiel(state, true, false);
}
void BM_LangesSpielSpeichern(benchmark::State& state) {
    langesSpiel(state, false, true);
}
BENCHMARK(BM_LangesSpielLaden)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LangesSpielSpeichern)->Unit(benchmark::kMillisecond);

} // namespace
