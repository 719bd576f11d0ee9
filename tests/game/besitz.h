// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A company's holdings, as dissolving a company clears them, written out field by field.
#include "game/spielstand.h"

namespace sudko::test {

inline void ohneBesitz(Spielstand& st, int c) {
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
        }
    }
    for (int s = 0; s < SORTEN; ++s) {
        st.bierqual[c][s] = 0;
        st.kostenf[c][s] = 0;
    }
}

// True when company c holds nothing.
inline bool besitzlos(const Spielstand& st, int c) {
    Spielstand leer = st;
    ohneBesitz(leer, c);
    return leer == st;
}

} // namespace sudko::test
