// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/regelwerk.h"
#include "game/welt.h"

#include "game/format.h"

#include <cstdio>

namespace sudko {

// CmNeu asks for the owner's name, resets st to the starting position, draws the player's company
// and begins the history with that position. titelSetzen shows the current player, city and round,
// so it has to run after each change to one of them.
void Regelwerk::titelSetzen() {
    // The title line holds 99 characters at most. Formatted on the stack: a round sets it,
    // and a round allocates nothing.
    char titel[4 * 100];
    // snprintf stops at 399 bytes. At up to four bytes a character, 99 characters need 396, so a
    // character split by that stop lies behind the final cut.
    std::snprintf(titel, sizeof titel, text(Text::Titelzeile).data(), st.name[st.spieler].c_str(),
                  st.stadt[st.instadt].c_str(), st.runde);
    ui_.titel(schneideZeichen(titel, 99));
}

Ablauf Regelwerk::neuAblauf() {
    return zugAblauf(Befehl::Neu);
}

Frage Regelwerk::neuFrage() const {
    return Dialogfrage{Vorlage::NeuesSpiel, uebertragung};
}

Ergebnis Regelwerk::neuAnwenden(const Antwort& a) {
    TDiaUeTraPu satz = uebertragung;
    if (!uebernimm(a, satz)) return {};
    // The dialog keeps the name confirmed last, the empty one too.
    uebertragung = satz;
    const std::string hilfe = uebertragung.neuname.text();
    // Only the empty name is refused; a name of blanks is a name.
    Ergebnis e;
    if (hilfe.empty()) {
        e.meldungen.push_back({std::string(text(Text::KeinNameAngegeben)),
                               std::string(text(Text::KeinName)), Meldungsart::Warnung});
        e.nochmal = true;
        return e;
    }

    st.Spiel = 1;
    // A new game has no file yet: "Speichern" asks for a name, as "Speichern unter" does.
    fileDaten.dateiname.clear();
    st.SorteAngeboten = 0;
    st.runde = 1;
    // One human, none at the same screen yet.
    st.sitzzahl = 0;
    for (int i = 0; i < FIRMEN; ++i) {
        st.sitz[i] = 0;
        st.draussen[i] = false;
        st.vertreten[i] = false;
    }
    Namen(st);
    for (int k = 0; k < STAEDTE; ++k) st.stqual[k] = startStqual[k];
    for (int c = 0; c < FIRMEN; ++c) st.bierqual[c][0] = startBierqual[c];
    for (int c = 0; c < FIRMEN; ++c) {
        for (int k = 0; k < STAEDTE; ++k) {
            st.preis[c][0][k] = st.bierqual[c][0] * 3.0f;
            st.lagerhaus[c][k] = 0;
            st.geld[c][k] = 0;
            for (int s = 0; s < SORTEN; ++s) {
                st.kapazitaet[c][s][k] = 0;
                st.angebot[c][s][k] = 0;
                st.aktang[c][s][k] = 0;
                st.prokost[c][s][k] = 0;
                st.verkauf[c][s][k] = 0;
            }
        }
        st.geld[c][c] = 20000;
        st.kapazitaet[c][0][c] = 1000;
        st.aktang[c][0][c] = 1000;
        st.bierqual[c][1] = 0;
        st.bierqual[c][2] = 0;
    }
    for (int k = 0; k < STAEDTE; ++k) st.bedarf[k] = startBedarf[k];
    for (int c = 0; c < FIRMEN; ++c) st.kostenf[c][0] = startKostenf[c];

    st.spieler = static_cast<std::int16_t>(zufall.zieh(10));
    st.instadt = st.spieler;
    st.name[st.spieler] = hilfe;
    verlauf.leeren();
    verlauf.aufnehmen(st);

    e.begonnen = true;
    e.meldungen.push_back(
        {formatiere(text(Text::Uebernahme).data(), st.brauerei[st.spieler][0].c_str(),
                    st.stadt[st.spieler].c_str()),
         "", Meldungsart::Info});
    return e;
}

} // namespace sudko
