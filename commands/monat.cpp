// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The month: the humans' company values and victories, the computer companies' turns and
// theirs, the markets, the booking.
#include "ai/computer.h"
#include "commands/regelwerk.h"
#include "commands/schritte.h"
#include "game/regeln.h"
#include "game/sitze.h"

#include <limits>

namespace sudko {

namespace {
bool gewonnen(const Spielstand& st, std::int16_t c) {
    return marktanteil(absatz(st, c)) >= SIEG_ANTEIL;
}
} // namespace

Ablauf Regelwerk::weiterAblauf() {
    const Zug zug{Befehl::Weiter, st.instadt, {}};
    // The month runs to its end before its messages are shown.
    schritte::Monatsmeldungen meldungen;
    const bool ganz = weiterSpielen(meldungen);
    logbuch_.anhaengen(zug);
    monatBeginnen();
    for (std::size_t i = 0; i < meldungen.zahl(); ++i) co_await meldungen[i];
    if (ganz) titelSetzen();
}

bool Regelwerk::monatSpielen(Meldungsziel& ziel) {
    monat.fertig = false;
    monat.endeDa = false;
    if (monat.an) {
        monat.anfang = st;
        monat.pleiten.clear();
    }
    if (st.sitzzahl == 0) {
        if (wertung(st, st.spieler) < 0) pleiteImMonat(st.spieler, ziel);
        if (gewonnen(st, st.spieler)) {
            gewinn(st.spieler, ziel);
            return false;
        }
    } else if (!menschenPruefen(ziel)) {
        return false;
    }
    // The computer plays the companies no human holds, and those of humans who are away, in
    // the order of their numbers.
    for (std::int16_t c = 0; c < FIRMEN; ++c)
        if (spieltComputer(st, c)) computer(st, zufall, c);
    for (std::int16_t c = 0; c < FIRMEN; ++c) {
        if (!spieltComputer(st, c)) continue;
        if (wertung(st, c) < 0) {
            pleiteImMonat(c, ziel);
            // The human who is away is out, as at their own bankruptcy.
            if (vertreten(st, c)) ausscheiden(sitzVon(st, c), ziel);
        }
        if (gewonnen(st, c)) {
            gewinn(c, ziel);
            return false;
        }
    }
    for (int k = 0; k < STAEDTE; ++k) markt(st, k);
    buchung(st, zufall);
    // The counter stops at the largest round it can hold instead of turning negative.
    if (st.runde < std::numeric_limits<std::int16_t>::max()) ++st.runde;
    st.SorteAngeboten = 0;
    verlauf.aufnehmen(st);
    monat.fertig = monat.an;
    return true;
}

std::optional<Berichtstext> Regelwerk::berichtLesen() {
    if (!monat.fertig) return std::nullopt;
    monat.fertig = false;
    const Monatsbericht b = monatsbericht(monat, berichtsstand());
    return Berichtstext{berichtTitel(b), berichtZeilen(b, berichtsstand())};
}

void Regelwerk::pleiteImMonat(std::int16_t nr, Meldungsziel& ziel) {
    if (monat.an) monat.pleiten.push_back(nr);
    pleite(nr, ziel);
}

} // namespace sudko
