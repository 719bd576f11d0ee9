// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/regeln.h"

namespace sudko {

void buchung(Spielstand& st, Zufall& zufall) {
    for (int c = 0; c < FIRMEN; ++c) {
        for (int k = 0; k < STAEDTE; ++k) {
            Taler& geld = st.geld[c][k];
            for (int s = 0; s < SORTEN; ++s) {
                // The whole capacity is paid for, sold or not.
                buchen(geld, st.prokost[c][s][k], st.kapazitaet[c][s][k], st.stqual[k],
                       st.kostenf[c][s], st.verkauf[c][s][k], st.preis[c][s][k]);
                if (st.lagerhaus[c][k] != 0)
                    st.aktang[c][s][k] = summe32(static_cast<std::int64_t>(st.aktang[c][s][k]) +
                                                 st.kapazitaet[c][s][k]);
                else
                    st.aktang[c][s][k] = st.kapazitaet[c][s][k];
            }
            // Overdraft interest: 15 % a round on what the city account is short.
            if (geld < 0) geld = geld * static_cast<Taler>(1.15);
        }
        // The wage factor of the city with the company's index moves by -0.02..+0.02; the
        // companies after it book with the moved factor. The step is the extended quotient
        // schritt / 100, the same bits as the decimal constant of its value.
        static constexpr Taler SCHRITTE[5] = {-0.02_tl, -0.01_tl, 0.0_tl, 0.01_tl, 0.02_tl};
        const std::int32_t schritt = zufall.zieh(5) - 2;
        st.stqual[c] = static_cast<float>(st.stqual[c] + SCHRITTE[schritt + 2]);
    }
}

} // namespace sudko
