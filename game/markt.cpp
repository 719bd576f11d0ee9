// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/regeln.h"

#include <limits>

namespace sudko {

std::int16_t anteilspunkte(const Spielstand& st, int c, int s, int k) {
    const float qualdiff = reellDifferenz(st.bierqual[c][s], st.stqual[k]);
    const float preisdiff = reellDurchDreifach(st.preis[c][s][k], st.bierqual[c][s]);
    return Anteile(qualdiff, preisdiff);
}

// The market of city k shares the city's demand out among the brands on sale there by
// their share points, pass after pass, as long as demand is left and someone has stock.
void markt(Spielstand& st, int k) {
    for (int c = 0; c < FIRMEN; ++c)
        for (int s = 0; s < SORTEN; ++s) {
            st.angebot[c][s][k] = st.aktang[c][s][k];
            st.verkauf[c][s][k] = 0;
        }

    std::int32_t rest = st.bedarf[k];
    std::int32_t antg;
    do {
        antg = 0;
        std::int32_t vermeng = 0;
        // Whether every brand taking part lost exactly one litre and sold nothing, and the
        // least stock one of them has left.
        bool nurVerlust = true;
        std::int32_t wenigste = std::numeric_limits<std::int32_t>::max();
        for (int c = 0; c < FIRMEN; ++c)
            for (int s = 0; s < SORTEN; ++s) st.anteil[c][s] = 0;

        for (int c = 0; c < FIRMEN; ++c)
            for (int s = 0; s < SORTEN; ++s) {
                if (st.aktang[c][s][k] <= 0) continue;
                st.anteil[c][s] = anteilspunkte(st, c, s, k);
                antg += st.anteil[c][s];
            }

        for (int c = 0; c < FIRMEN; ++c)
            for (int s = 0; s < SORTEN; ++s) {
                if (st.anteil[c][s] <= 0) continue;
                const double menge = anteilAmRest(st.anteil[c][s], antg, rest);
                std::int32_t& lager = st.aktang[c][s][k];
                std::int32_t& verkauft = st.verkauf[c][s][k];
                const std::int32_t lagerVorher = lager, verkauftVorher = verkauft;
                if (lager > menge) {
                    verkauft = literSumme(verkauft, menge);
                    lager = literDifferenz(lager, menge);
                    vermeng = literSumme(vermeng, menge);
                } else {
                    verkauft = summe32(static_cast<std::int64_t>(verkauft) + lager);
                    vermeng = summe32(static_cast<std::int64_t>(vermeng) + lager);
                    lager = 0;
                }
                if (verkauft != verkauftVorher || lagerVorher - lager != 1) nurVerlust = false;
                if (lager < wenigste) wenigste = lager;
            }
        rest = summe32(static_cast<std::int64_t>(rest) - vermeng);

        // A pass that sold nothing leaves the demand as it was; while every brand taking
        // part keeps some stock, the next pass has the same brands, points and demand, and
        // so allots each the same part of a litre again: each loses one more litre and
        // sells nothing. With stocks up to 2^31 - 1 that would be some 2 * 10^9 passes; the
        // passes until the first of them runs out are done at once, with the same result.
        if (vermeng == 0 && nurVerlust && rest > 10 && antg != 0 &&
            wenigste != std::numeric_limits<std::int32_t>::max() && wenigste > 0)
            for (int c = 0; c < FIRMEN; ++c)
                for (int s = 0; s < SORTEN; ++s)
                    if (st.anteil[c][s] > 0) st.aktang[c][s][k] -= wenigste;
    } while (rest > 10 && antg != 0);
}

} // namespace sudko
