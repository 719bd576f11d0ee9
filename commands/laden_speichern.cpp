// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/regelwerk.h"
#include "game/welt.h"
#include "savegame/dateien.h"
#include "savegame/spieldatei.h"
#include "savegame/verlaufdatei.h"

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
    return spielstandText(st, gekuerzt) + verlaufText(verlauf);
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
    if (ladeGewaehlteDatei(e)) {
        e.begonnen = true;
    } else {
        fileDaten.dateiname = bisher;
        e.abgelehnt = true;
    }
    return e;
}

bool Regelwerk::ladeGewaehlteDatei(Ergebnis& e) {
    // Everything is read into a fresh state; the running game is replaced only when all
    // values are in.
    const auto text = dateiLesen(fileDaten.dateiname, LESEGRENZE);
    Spielstand neu;
    Namen(neu);
    // The market's working storage is not in the file; it stays as it was.
    std::copy(&st.anteil[0][0], &st.anteil[0][0] + FIRMEN * SORTEN, &neu.anteil[0][0]);
    std::size_t ende = 0;
    Lesefehler fehler;
    lesefehler.clear();
    if (!text || !spielstandLesen(*text, neu, ende, &fehler)) {
        if (text) lesefehler = lesefehlerText(fehler);
        e.meldungen.push_back({std::string(sudko::text(Text::NichtGeoeffnet)),
                               std::string(sudko::text(Text::Dateifehler)), MB_WARNUNG});
        return false;
    }
    // A damaged history never keeps a game from loading; a file without one starts it
    // with the loaded standings.
    Verlauf geladen;
    if (!verlaufLesen(std::string_view(*text).substr(ende), geladen, neu.runde) || geladen.leer())
        geladen.aufnehmen(neu);
    neu.Spiel = 1;
    st = neu;
    verlauf.ersetzen(std::move(geladen));
    return true;
}

} // namespace sudko
