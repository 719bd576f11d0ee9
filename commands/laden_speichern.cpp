// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/regelwerk.h"
#include "game/sitze.h"
#include "game/welt.h"
#include "savegame/dateien.h"
#include "savegame/sitzdatei.h"
#include "savegame/spieldatei.h"
#include "savegame/verlaufdatei.h"
#include "savegame/zuegedatei.h"
#include "zahlen/ganzzahl.h"

#include <algorithm>

namespace sudko {

Ablauf Regelwerk::speichernAblauf() {
    // A name that cannot be written leads to the save-as dialog, again and again, until a
    // file is written or the player cancels.
    for (;;) {
        const std::string name = st.name[st.spieler];
        bool gekuerzt = false;
        const Schreibergebnis ergebnis = dateiSchreiben(fileDaten.dateiname, dateiText(&gekuerzt));
        if (ergebnis == Schreibergebnis::NichtZuOeffnen) {
            const int knopf = co_await Speichernschritt{&fileDaten};
            if (knopf != IDOK) co_return;
            continue;
        }
        st.name[st.spieler] = wandler2(wandler1(name));
        // The format holds money up to some 268 million Taler a city; beyond, the file keeps
        // its largest value, and the game loaded from it would have less. The save is not
        // refused (the player keeps a file of the game), but never reported as if nothing
        // had changed.
        if (ergebnis == Schreibergebnis::Schreibfehler)
            co_await Meldungsschritt{text(Text::NichtGespeichert), text(Text::Dateifehler),
                                     Meldungsart::Warnung};
        else if (gekuerzt)
            co_await Meldungsschritt{text(Text::BetragGekuerzt), text(Text::Dateifehler),
                                     Meldungsart::Warnung};
        co_return;
    }
}

std::string Regelwerk::dateiText(bool* gekuerzt) const {
    std::string text = spielstandText(st, gekuerzt);
    text += verlaufText(verlauf);
    sitzabschnittAnhaengen(text, st);
    logbuchAnhaengen(text, logbuch_, verlauf);
    return text;
}

Ablauf Regelwerk::speichernAlsAblauf() {
    const int knopf = co_await Speichernschritt{&fileDaten};
    if (knopf == IDOK) co_await speichernAblauf();
}

Ablauf Regelwerk::ladenAblauf() {
    return zugAblauf(Befehl::Laden);
}

Ablauf Regelwerk::ladenDateiAblauf(std::string name) {
    // The name is remembered as the dialog would remember it, so "Speichern" writes back
    // there; a file that is refused leaves the game in play with its own name.
    Zug zug{Befehl::Laden, st.instadt, {}};
    zug.antwort.knopf = IDOK;
    zug.antwort.felder.push_back(std::move(name));
    co_await zeige(anwenden(zug));
}

Ergebnis Regelwerk::ladenAnwenden(const Antwort& a) {
    if (a.knopf != IDOK || a.felder.empty()) return {};
    // The dialog keeps its other settings; the name becomes the game's only with the game.
    const std::string bisher = fileDaten.dateiname;
    fileDaten.dateiname = a.felder.front();
    Ergebnis e;
    std::optional<Logbuch> log;
    if (ladeGewaehlteDatei(e, log)) {
        e.begonnen = true;
        // A game begun or loaded is where its log starts; a file with its log goes on with it,
        // the load its next record.
        if (log) {
            logbuch_ = std::move(*log);
            logbuch_.anhaengen(ladenZug(st.instadt, zufall.zustand()));
        } else {
            logbuch_.beginnen(st, zufall.zustand(), verlauf);
        }
    } else {
        fileDaten.dateiname = bisher;
        e.abgelehnt = true;
    }
    return e;
}

namespace {

// The game a file's text holds, read into `neu`, which holds the start names and the market's
// working storage, with its seats, and its history into `geladen`; false, with the reason in
// `fehler`, when the values are not all there or the seats are malformed. `zuege` becomes the
// position of the log's section, npos without one.
bool spielAusText(std::string_view text, Spielstand& neu, Verlauf& geladen, std::size_t& zuege,
                  Lesefehler* fehler) {
    std::size_t ende = 0;
    if (!spielstandLesen(text, neu, ende, fehler)) return false;
    zuege = zuegeAnfang(text, ende);
    const std::size_t bis = zuege == std::string_view::npos ? text.size() : zuege;
    const std::size_t sitze = sitzeAnfang(text, ende, bis);
    if (sitze != std::string_view::npos) {
        const long zeile =
            1 + static_cast<long>(std::count(
                    text.begin(), text.begin() + static_cast<std::ptrdiff_t>(sitze), '\n'));
        Lesefehler f;
        if (!sitzabschnittLesen(text.substr(sitze, bis - sitze), zeile, neu, f)) {
            if (fehler) *fehler = std::move(f);
            return false;
        }
    }
    // A damaged history never keeps a game from loading; a file without one starts it
    // with the loaded standings.
    const std::string_view rest =
        text.substr(ende, (sitze == std::string_view::npos ? bis : sitze) - ende);
    if (!verlaufLesen(rest, geladen, neu.runde) || geladen.leer()) geladen.aufnehmen(neu);
    neu.Spiel = 1;
    return true;
}

Spielstand startNamen(const Spielstand& st) {
    Spielstand neu;
    Namen(neu);
    // The market's working storage is not in the file; it stays as it was.
    std::copy(&st.anteil[0][0], &st.anteil[0][0] + FIRMEN * SORTEN, &neu.anteil[0][0]);
    return neu;
}

} // namespace

bool Regelwerk::ladeGewaehlteDatei(Ergebnis& e, std::optional<Logbuch>& log) {
    // Everything is read into a fresh state; the running game is replaced only when all
    // values are in.
    const auto text = dateiLesen(fileDaten.dateiname, LESEGRENZE);
    Spielstand neu = startNamen(st);
    Verlauf geladen;
    std::size_t zuege = std::string_view::npos;
    Lesefehler fehler;
    lesefehler.clear();
    bool gut = text && spielAusText(*text, neu, geladen, zuege, &fehler);
    if (gut && zuege != std::string_view::npos) {
        const long zeile =
            1 + static_cast<long>(std::count(
                    text->begin(), text->begin() + static_cast<std::ptrdiff_t>(zuege), '\n'));
        log.emplace();
        gut = logbuchLesen(std::string_view(*text).substr(zuege), zeile, geladen, *log, fehler);
    }
    if (!gut) {
        if (text) lesefehler = lesefehlerText(fehler);
        log.reset();
        e.meldungen.push_back({std::string(sudko::text(Text::NichtGeoeffnet)),
                               std::string(sudko::text(Text::Dateifehler)), Meldungsart::Warnung});
        return false;
    }
    st = neu;
    verlauf.ersetzen(std::move(geladen));
    return true;
}

bool Regelwerk::genauSetzen(std::string_view genau) {
    if (!genaueWerteSetzen(genau, st)) return false;
    logbuch_.genauNachLaden(std::string(genau));
    return true;
}

void Regelwerk::wiederLaden(const Zug& zug) {
    // The game goes through its own file's text as the load went through the file.
    const std::string text = spielstandText(st) + verlaufText(verlauf);
    Spielstand neu = startNamen(st);
    Verlauf geladen;
    std::size_t zuege = 0;
    if (spielAusText(text, neu, geladen, zuege, nullptr)) {
        sitzeUebernehmen(neu, st);
        st = neu;
        verlauf.ersetzen(std::move(geladen));
    }
    if (zug.antwort.felder.size() > 1) genaueWerteSetzen(zug.antwort.felder[1], st);
    if (const auto z = ganzeZahl(zug.antwort.felder.front(), 0, 0xFFFFFFFFLL))
        zufall.saat(static_cast<std::uint32_t>(*z));
}

} // namespace sudko
