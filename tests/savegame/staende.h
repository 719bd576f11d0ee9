// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Game states for the save-file tests, and a comparison to the precision of the file.
#include "commands/regelwerk.h"
#include "game/spielstand.h"
#include "game/welt.h"
#include "tests/gemeinsam/taler.h"
#include "tests/gemeinsam/test_oberflaeche.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace sudko::test {

// A state in which every saved value is different, so that a value written or read in the
// wrong place shows. The numbers are binary fractions with short decimal forms, so the
// expected lines can be written down: for company c, city k and slot s the code
// 100c + 10k + s appears in each table of the last block, offset by 100000 per table.
inline Spielstand vollerStand() {
    Spielstand st;
    Namen(st);
    st.Spiel = 1;
    st.runde = 37;
    st.SorteAngeboten = 1;
    st.spieler = 4;
    st.instadt = 7;
    st.name[4] = "Hans Meier";
    for (int k = 0; k < STAEDTE; ++k) {
        st.stqual[k] = 0.5f + 0.0625f * static_cast<float>(k);
        st.bedarf[k] = 1000 * (k + 1) + k;
    }
    for (int c = 0; c < FIRMEN; ++c)
        for (int s = 0; s < SORTEN; ++s) {
            st.bierqual[c][s] = 1.0f + 0.125f * static_cast<float>(c) + s / 64.0f;
            st.kostenf[c][s] = 3.0f + 0.125f * static_cast<float>(c) + s / 64.0f;
            st.anteil[c][s] = 7 * c + s;
        }
    for (int c = 0; c < FIRMEN; ++c)
        for (int k = 0; k < STAEDTE; ++k) {
            st.lagerhaus[c][k] = static_cast<std::int16_t>(10 * c + k);
            st.geld[c][k] = 1000 * c + 10 * k + 0.375_tl;
        }
    st.geld[4][0] = -12.75_tl; // the human's overdraft in city 0
    for (int c = 0; c < FIRMEN; ++c)
        for (int k = 0; k < STAEDTE; ++k)
            for (int s = 0; s < SORTEN; ++s) {
                const int code = 100 * c + 10 * k + s;
                st.kapazitaet[c][s][k] = 100000 + code;
                st.preis[c][s][k] = static_cast<float>((1000 + code) / 100.0);
                st.angebot[c][s][k] = 200000 + code;
                // Half a 64th above the code: the file keeps whole 64ths.
                st.prokost[c][s][k] = (300000 + code + 0.5_tl) / 64;
                st.verkauf[c][s][k] = 400000 + code;
                st.aktang[c][s][k] = 500000 + code;
            }
    return st;
}

// A state from a real game: a new game for "Hans Meier", then `runden` rounds, in which
// the computer companies build, price, buy brands and move the wage factors.
inline Spielstand gespielterStand(std::uint32_t saat, int runden) {
    TestOberflaeche ui;
    Regelwerk rw(ui, saat);
    ui.dialogAntworten.push_back(TestOberflaeche::mit<TDiaUeTraPu>(
        std::function<void(TDiaUeTraPu&)>([](TDiaUeTraPu& r) { r.neuname.setze("Hans Meier"); })));
    rw.CmNeu();
    for (int i = 0; i < runden; ++i) rw.CmWeiter();
    return rw.stand();
}

// The lines of a file's text, without their line ends.
inline std::vector<std::string> zeilenVon(const std::string& text) {
    std::vector<std::string> zeilen;
    std::istringstream ein(text);
    for (std::string z; std::getline(ein, z);) zeilen.push_back(z);
    return zeilen;
}

namespace detail {

inline bool floatGleich(float a, float b) {
    // Six significant digits: at most half a unit of the sixth digit, plus the float's own
    // rounding of the decimal that was read.
    return a == b || std::fabs(static_cast<double>(a) - b) <= 5.0e-6 * std::fabs(a) + 1e-30;
}

// Money and production costs come back truncated toward zero to whole steps of 1/schritt.
inline bool geldGleich(Taler a, Taler b, Taler schritt) {
    const Taler stufen = b * schritt;
    return stufen == abgeschnitten(stufen) && absolut(a - b) < 1 / schritt &&
           (b == 0 || vorzeichenNegativ(a) == vorzeichenNegativ(b));
}

} // namespace detail

// The loaded state `b` equals the saved state `a` but for what the file rounds: money to
// 1/8, production costs to 1/64, floats to six significant digits. `Spiel` and the market's
// working storage `anteil` are not in the file and are not compared.
inline ::testing::AssertionResult gleichBisAufDatei(const Spielstand& a, const Spielstand& b) {
    std::ostringstream fehler;
    auto pruefe = [&](bool gut, const std::string& was, auto x, auto y) {
        if (!gut && fehler.tellp() < 2000) fehler << was << ": " << x << " / " << y << "\n";
    };
    pruefe(a.runde == b.runde, "runde", a.runde, b.runde);
    pruefe(a.spieler == b.spieler, "spieler", a.spieler, b.spieler);
    pruefe(a.instadt == b.instadt, "instadt", a.instadt, b.instadt);
    pruefe(a.SorteAngeboten == b.SorteAngeboten, "SorteAngeboten", a.SorteAngeboten,
           b.SorteAngeboten);
    for (int c = 0; c < FIRMEN; ++c) {
        const std::string ic = "[" + std::to_string(c) + "]";
        pruefe(a.name[c] == b.name[c], "name" + ic, a.name[c], b.name[c]);
        for (int s = 0; s < SORTEN; ++s) {
            const std::string ics = ic + "[" + std::to_string(s) + "]";
            pruefe(a.brauerei[c][s] == b.brauerei[c][s], "brauerei" + ics, a.brauerei[c][s],
                   b.brauerei[c][s]);
            pruefe(detail::floatGleich(a.bierqual[c][s], b.bierqual[c][s]), "bierqual" + ics,
                   a.bierqual[c][s], b.bierqual[c][s]);
            pruefe(detail::floatGleich(a.kostenf[c][s], b.kostenf[c][s]), "kostenf" + ics,
                   a.kostenf[c][s], b.kostenf[c][s]);
        }
        for (int k = 0; k < STAEDTE; ++k) {
            const std::string ick = ic + "[" + std::to_string(k) + "]";
            pruefe(detail::geldGleich(a.geld[c][k], b.geld[c][k], 8), "geld" + ick, a.geld[c][k],
                   b.geld[c][k]);
            pruefe(a.lagerhaus[c][k] == b.lagerhaus[c][k], "lagerhaus" + ick, a.lagerhaus[c][k],
                   b.lagerhaus[c][k]);
            for (int s = 0; s < SORTEN; ++s) {
                const std::string i3 =
                    ic + "[" + std::to_string(s) + "][" + std::to_string(k) + "]";
                pruefe(a.kapazitaet[c][s][k] == b.kapazitaet[c][s][k], "kapazitaet" + i3,
                       a.kapazitaet[c][s][k], b.kapazitaet[c][s][k]);
                pruefe(a.aktang[c][s][k] == b.aktang[c][s][k], "aktang" + i3, a.aktang[c][s][k],
                       b.aktang[c][s][k]);
                pruefe(a.angebot[c][s][k] == b.angebot[c][s][k], "angebot" + i3, a.angebot[c][s][k],
                       b.angebot[c][s][k]);
                pruefe(a.verkauf[c][s][k] == b.verkauf[c][s][k], "verkauf" + i3, a.verkauf[c][s][k],
                       b.verkauf[c][s][k]);
                pruefe(detail::floatGleich(a.preis[c][s][k], b.preis[c][s][k]), "preis" + i3,
                       a.preis[c][s][k], b.preis[c][s][k]);
                pruefe(detail::geldGleich(a.prokost[c][s][k], b.prokost[c][s][k], 64),
                       "prokost" + i3, a.prokost[c][s][k], b.prokost[c][s][k]);
            }
        }
    }
    for (int k = 0; k < STAEDTE; ++k) {
        const std::string ik = "[" + std::to_string(k) + "]";
        pruefe(a.stadt[k] == b.stadt[k], "stadt" + ik, a.stadt[k], b.stadt[k]);
        pruefe(detail::floatGleich(a.stqual[k], b.stqual[k]), "stqual" + ik, a.stqual[k],
               b.stqual[k]);
        pruefe(a.bedarf[k] == b.bedarf[k], "bedarf" + ik, a.bedarf[k], b.bedarf[k]);
    }
    if (fehler.tellp() == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "loaded state differs:\n" << fehler.str();
}

} // namespace sudko::test
