// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/regelwerk.h"
#include "game/welt.h"
#include "tests/gemeinsam/pruefzugang.h"
#include "tests/gemeinsam/test_oberflaeche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sudko {
namespace {

using test::TestOberflaeche;

// Starts from a running game without breweries or money; each test adds the companies it wants to
// see listed.
class Statistik : public ::testing::Test {
protected:
    TestOberflaeche ui;
    Regelwerk rw{ui, 19};
    Spielstand& st = Pruefzugang::st(rw);

    void SetUp() override {
        Namen(st);
        st.Spiel = 1;
        st.runde = 3;
        st.spieler = 2;
        st.name[2] = "Hans";
    }
    // The lines of the company values window, in the order added, joined by "; ".
    std::string zeilen() {
        // Dropping earlier dialogs lets a test call this more than once.
        ui.dialoge.clear();
        rw.CmStat();
        EXPECT_EQ(ui.dialoge.size(), 1u);
        // ASSERT cannot be used in a function that returns a value, so a missing window gives a
        // text that matches no expected line.
        if (ui.dialoge.empty()) return "<none>";
        EXPECT_EQ(ui.dialoge[0].vorlage, 8);
        return ui.dialoge[0].felder.at(0);
    }
};

TEST_F(Statistik, OhneSpielNichts) {
    st.Spiel = 0;
    rw.CmStat();
    EXPECT_TRUE(ui.dialoge.empty());
}

TEST_F(Statistik, ZeileEinerFirma) {
    // Rauhe: 12345 litres sold, 20000 litres capacity, worth 123456.7 Taler.
    st.verkauf[1][0][1] = 12000;
    // Sales are added over brands and cities: 12345 of 114000 litres is 10.8 percent, shown as 11.
    st.verkauf[1][1][8] = 345;
    st.kapazitaet[1][0][1] = 20000;
    st.geld[1][1] = 123456.7_tl - 224000; // the brewery is worth 15000 + 19000 * 11
    EXPECT_EQ(zeilen(), "Rauhe              12345/ 20000   11%  123457 Taler");
}

TEST_F(Statistik, SiegschwelleNegativerWertUndLangeNamen) {
    st.name[2] = "Jürgen Müllerhausen"; // cut to 17 characters
    // Characters are counted, not bytes: each umlaut is one of the 17.
    st.verkauf[2][0][2] = 68400;
    st.kapazitaet[2][0][2] = 1000;
    // 15000 for the brewery less 27345.40 is -12345.40, shown without decimals.
    st.geld[2][2] = -27345.4_tl;
    // Even one litre of capacity is worth the full 15000.
    st.kapazitaet[4][2][0] = 1; // a brewery and nothing else
    EXPECT_EQ(zeilen(), "Jürgen Müllerhaus  68400/  1000   60%  -12345 Taler; "
                        "Plomek                 0/     1    0%   15000 Taler");
}

TEST_F(Statistik, AufgeloesteFirmenFehlen) {
    for (int c = 0; c < FIRMEN; ++c) st.kapazitaet[c][0][c] = 1000;
    rw.pleite(3);
    const std::string liste = zeilen();
    EXPECT_EQ(liste.find("Larnhus"), std::string::npos);
    EXPECT_NE(liste.find("Hans                   0/  1000    0%   15000 Taler"), std::string::npos);
    EXPECT_NE(liste.find("Vrak'Dunov"), std::string::npos);
    // Lines are separated by semicolons, so eight of them mean nine companies.
    EXPECT_EQ(std::count(liste.begin(), liste.end(), ';'), 8) << "nine lines";

    rw.gewinn(7);
    EXPECT_EQ(zeilen(), "") << "after a victory nobody has a brewery";
}

} // namespace
} // namespace sudko
