// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Several humans at one screen: another human joins, and the turn goes from one to the next.
#include "game/sitze.h"
#include "commands/regelwerk.h"
#include "commands/schritte.h"
#include "game/format.h"
#include "game/regeln.h"
#include "zahlen/ganzzahl.h"

#include <string>

namespace sudko {

Frage Regelwerk::mitspielerFrage() const {
    // The name dialog of a new game, empty, under its own caption.
    return Dialogfrage{Vorlage::NeuesSpiel, TDiaUeTraPu{}, std::string(text(Text::Mitspieler))};
}

Ergebnis Regelwerk::mitspielerAnwenden(const Antwort& a) {
    TDiaUeTraPu satz;
    if (!uebernimm(a, satz)) return {};
    const std::string name = satz.neuname.text();
    Ergebnis e;
    const auto nochmal = [&e](Text warnung, Text titel) {
        e.meldungen.push_back(
            {std::string(text(warnung)), std::string(text(titel)), Meldungsart::Warnung});
        e.nochmal = true;
        return e;
    };
    // As for a new game only the empty name is refused, and the name of a human already
    // seated, whose turn the screen between turns could not tell apart.
    if (name.empty()) return nochmal(Text::KeinNameAngegeben, Text::KeinName);
    for (int c = 0; c < FIRMEN; ++c)
        if (istMensch(st, c) && st.name[c] == name)
            return nochmal(Text::NameVergeben, Text::Mitspieler);

    // The company is drawn among those no human holds, in the order of their numbers.
    int frei = 0;
    for (int c = 0; c < FIRMEN; ++c)
        if (!istMensch(st, c)) ++frei;
    int nr = zufall.zieh(frei);
    std::int16_t firma = 0;
    for (std::int16_t c = 0; c < FIRMEN; ++c)
        if (!istMensch(st, c) && nr-- == 0) {
            firma = c;
            break;
        }
    if (st.sitzzahl == 0) {
        st.sitz[0] = st.spieler;
        st.draussen[0] = false;
        st.sitzzahl = 1;
    }
    st.sitz[st.sitzzahl] = firma;
    st.draussen[st.sitzzahl] = false;
    ++st.sitzzahl;
    st.name[firma] = name;
    e.meldungen.push_back({formatiere(text(Text::MitspielerUebernahme).data(), name.c_str(),
                                      st.brauerei[firma][0].c_str(), st.stadt[firma].c_str()),
                           "", Meldungsart::Info});
    return e;
}

bool Regelwerk::weiterSpielen(Meldungsziel& ziel) {
    if (st.sitzzahl == 0) return monatSpielen(ziel);
    const int naechster = naechsterSitz(st, sitzVon(st, st.spieler) + 1);
    if (naechster >= 0) {
        uebergeben(naechster, ziel);
        // Each human sees the report of the month before, for their own company, at their
        // turn; in the first month there is none.
        monat.fertig = monat.endeDa;
        return true;
    }
    if (!monatSpielen(ziel)) return false;
    const int erster = naechsterSitz(st, 0);
    if (erster >= 0) uebergeben(erster, ziel);
    if (monat.fertig) {
        monat.ende = st;
        monat.endeDa = true;
    }
    return true;
}

void Regelwerk::uebergeben(int sitz, Meldungsziel& ziel) {
    const bool anderer = st.spieler != st.sitz[sitz];
    st.spieler = st.sitz[sitz];
    // Each human begins at their home city, and may look for a new brand in their own turn.
    st.instadt = st.spieler;
    st.SorteAngeboten = 0;
    monat.ende.spieler = st.spieler;
    monat.ende.instadt = st.instadt;
    // The last human still in needs no screen between turns.
    if (anderer)
        ziel.melde(formatiere(text(Text::AmZug).data(), st.name[st.spieler].c_str()),
                   text(Text::Spielerwechsel), Meldungsart::Wechsel);
}

void Regelwerk::ausscheiden(int sitz, Meldungsziel& ziel) {
    st.draussen[sitz] = true;
    st.vertreten[sitz] = false;
    ziel.melde(formatiere(text(Text::Ausgeschieden).data(), st.name[st.sitz[sitz]].c_str()), "",
               Meldungsart::Warnung);
}

Ergebnis Regelwerk::vertretungAnwenden(const Zug& zug) {
    Ergebnis e;
    e.abgelehnt = true;
    const Antwort& a = zug.antwort;
    const auto sitz = a.felder.size() == 1 && a.gewaehlt.empty() && st.sitzzahl > 0
                          ? ganzeZahl(a.felder[0], 0, st.sitzzahl - 1)
                          : std::nullopt;
    if (!sitz || st.draussen[*sitz]) return e;
    const int i = static_cast<int>(*sitz);
    const bool an = zug.befehl == Befehl::Vertreten;
    if (st.vertreten[i] == an) return e;
    st.vertreten[i] = an;
    if (an) {
        // Another human plays on: one whose turn follows when it is this seat's.
        const bool amZug = st.sitz[i] == st.spieler;
        const int naechster = naechsterSitz(st, amZug ? i + 1 : 0);
        if (naechster < 0) {
            st.vertreten[i] = false;
            return e;
        }
        schritte::Sammlung ziel(e.meldungen);
        if (amZug) uebergeben(naechster, ziel);
    }
    e.abgelehnt = false;
    return e;
}

bool Regelwerk::menschenPruefen(Meldungsziel& ziel) {
    for (int i = 0; i < st.sitzzahl; ++i) {
        // The computer's companies are checked after its turn, those it plays for a human too.
        if (st.draussen[i] || st.vertreten[i]) continue;
        const std::int16_t c = st.sitz[i];
        if (wertung(st, c) < 0) {
            pleiteImMonat(c, ziel);
            ausscheiden(i, ziel);
        }
        if (marktanteil(absatz(st, c)) >= SIEG_ANTEIL) {
            gewinn(c, ziel);
            return false;
        }
    }
    if (menschenImSpiel(st) > 0) return true;
    ziel.melde(text(Text::KeinSpielerMehr), text(Text::Verloren), Meldungsart::Warnung);
    loeschen();
    return false;
}

} // namespace sudko
