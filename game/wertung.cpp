// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/regeln.h"
#include "game/welt.h"

namespace sudko {

// Values a company, clears its holdings and adds up its sales, capacity and market share, working
// only from the Spielstand passed in and keeping no state of its own. The value gathers
// warehouses, cash and breweries city by city, while absatz supplies the litres that marktanteil
// turns into a percentage.
Taler wertung(const Spielstand& st, std::int16_t i) {
    // Taler wert = 0, the terms added to it one by one.
    Geldsumme wert;
    for (int k = 0; k < STAEDTE; ++k) {
        if (st.lagerhaus[i][k] != 0) wert.plus(5000);
        wert.plus(st.geld[i][k]);
        for (int s = 0; s < SORTEN; ++s) {
            const std::int32_t kap = st.kapazitaet[i][s][k];
            if (kap > 0) {
                // Capacity up to 1000 adds just the flat amount; a brewery of 3000 adds 15000 +
                // 2000 * 11 = 37000.
                wert.plus(15000);
                // static_cast<Taler>(kap - 1000) * 11, exact in either type.
                if (kap > 1000) wert.plus(std::int64_t{kap - 1000} * 11);
            }
        }
    }
    return wert.wert();
}

void firmaLoeschen(Spielstand& st, std::int16_t c) {
    for (int k = 0; k < STAEDTE; ++k) {
        st.lagerhaus[c][k] = 0;
        st.geld[c][k] = 0;
        for (int s = 0; s < SORTEN; ++s) {
            st.kapazitaet[c][s][k] = 0;
            st.preis[c][s][k] = 0;
            st.angebot[c][s][k] = 0;
            st.prokost[c][s][k] = 0;
            st.verkauf[c][s][k] = 0;
            st.aktang[c][s][k] = 0;
            // Quality and cost factor have no city index, so each city's pass writes the same
            // zeros again.
            st.bierqual[c][s] = 0;
            st.kostenf[c][s] = 0;
        }
    }
}

// Summed in 64 bits first, so the clamp to 32 bits sees the true total.
std::int32_t absatz(const Spielstand& st, std::int16_t c) {
    std::int64_t summe = 0;
    for (int k = 0; k < STAEDTE; ++k)
        for (int s = 0; s < SORTEN; ++s) summe += st.verkauf[c][s][k];
    return summe32(summe);
}

std::int64_t gesamtKapazitaet(const Spielstand& st, std::int16_t c) {
    std::int64_t summe = 0;
    for (int k = 0; k < STAEDTE; ++k)
        for (int s = 0; s < SORTEN; ++s) summe += st.kapazitaet[c][s][k];
    return summe;
}

// The cast comes before the division, which would otherwise drop the fraction: 57000 / 114000
// gives 0.5, hence 50 percent.
float marktanteil(std::int32_t absatz) {
    return static_cast<float>(static_cast<Taler>(absatz) / GESAMTBEDARF * 100);
}

} // namespace sudko
