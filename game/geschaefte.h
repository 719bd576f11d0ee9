// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a company's orders do to the tables: a brewery built, a brewery expanded, a brand
// launched, beer and money sent from one city to another. The player's commands and the
// computer companies' turns carry their orders out with these same operations; what each
// checks first, what it pays for what it buys and from which budget, stays with it.
#include "game/preisliste.h"
#include "game/regeln.h"
#include "game/spielstand.h"
#include "game/zahlen.h"

#include <cstdint>
#include <type_traits>

namespace sudko {

// A new brewery of 1000 litres for brand s of company c in city k, its beer at once in
// the city's stock.
inline void brauereiEinrichten(Spielstand& st, int c, int s, int k) {
    st.kapazitaet[c][s][k] = 1000;
    st.aktang[c][s][k] = summe32(std::int64_t{st.aktang[c][s][k]} + 1000);
}

// `mehr` litres more capacity, in stock at once.
inline void brauereiAusbauen(Spielstand& st, int c, int s, int k, Taler mehr) {
    st.kapazitaet[c][s][k] = liter(static_cast<Taler>(st.kapazitaet[c][s][k]) + mehr);
    st.aktang[c][s][k] = liter(static_cast<Taler>(st.aktang[c][s][k]) + mehr);
}

// Brand `slot` of company c becomes the brand offered, at its start price in every city.
inline void sorteEinfuehren(Spielstand& st, int c, int slot, const Sortenangebot& angebot) {
    st.bierqual[c][slot] = angebot.qual;
    st.kostenf[c][slot] = angebot.kostenf;
    for (int k = 0; k < STAEDTE; ++k) st.preis[c][slot][k] = startPreis(st.bierqual[c][slot]);
}

// `menge` litres of brand s from city `von` to city `nach`, the freight paid in `von`. The
// amount is a real of the sender's own type (the player types a 64-bit one, a computer
// company reckons in floats) and lies between 0 and the stock on hand.
template <class Menge>
void bierVerschicken(Spielstand& st, int c, int s, int von, int nach, Menge menge) {
    std::int32_t* lager = st.aktang[c][s];
    lager[von] = literDifferenz(lager[von], menge);
    lager[nach] = literSumme(lager[nach], menge);
    const std::int16_t satz =
        transkosten(static_cast<std::int16_t>(von), static_cast<std::int16_t>(nach));
    // The rate times a float amount is exact in the extended real: ganzMalReell.
    if constexpr (std::is_same_v<Menge, float>)
        st.geld[c][von] -= ganzMalReell(satz, menge) / 100;
    else
        st.geld[c][von] -= static_cast<Taler>(satz) * static_cast<Taler>(menge) / 100;
}

// `betrag` from the account in city `von` to the one in `nach`, where 95 % arrives.
inline void geldSenden(Spielstand& st, int c, int von, int nach, Taler betrag) {
    st.geld[c][von] -= betrag;
    st.geld[c][nach] += betrag * ANKUNFT;
}

} // namespace sudko
