// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/regelwerk.h"
#include "game/regeln.h"
#include "game/welt.h"
#include "tests/game/besitz.h"
#include "tests/gemeinsam/pruefzugang.h"
#include "tests/gemeinsam/test_oberflaeche.h"

#include <gtest/gtest.h>

namespace sudko {
namespace {

using test::TestOberflaeche;

// Balances of all cities are added with their sign, so a debt in one city eats up the credit of
// another: 1000 - 3000 = -2000. Company 4 has nothing set and must stay at 0, which shows that no
// other company's money is counted for it.
TEST(Wertung, GeldZaehltMitVorzeichen) {
    Spielstand st;
    st.geld[3][0] = 1000;
    st.geld[3][5] = -3000;
    EXPECT_EQ(wertung(st, 3), -2000);
    EXPECT_EQ(wertung(st, 4), 0);
}

// A brewery is worth a fixed 15000 as soon as it has capacity, and units beyond 1000 add 11 each:
// 1500 gives 15000 + 500 * 11 = 20500. Each warehouse adds 5000.
TEST(Wertung, BrauereienUndLagerhaeuser) {
    Spielstand st;
    st.kapazitaet[2][0][2] = 1000;
    st.kapazitaet[2][1][6] = 1500;
    st.lagerhaus[2][2] = 1;
    EXPECT_EQ(wertung(st, 2), 40500); // 15000 + 15000 + 500 * 11 + 5000

    // A warehouse counts where nothing is brewed; stock, prices and brands count nothing.
    st.lagerhaus[2][9] = 1;
    st.aktang[2][2][9] = 5000;
    st.preis[2][2][9] = 3.0f;
    st.bierqual[2][2] = 1.0f;
    st.verkauf[2][0][2] = 900;
    EXPECT_EQ(wertung(st, 2), 45500);

    // A capacity of 1 already brings the whole 15000, and the half Taler is not rounded away:
    // 45500 + 15000 + 0.5 = 60500.5.
    st.kapazitaet[2][2][4] = 1;
    st.geld[2][4] = 0.5_tl;
    EXPECT_EQ(wertung(st, 2), 60500.5_tl);
}

// Fixture for the ways a company or a whole game ends. Each test starts with every company owning
// something everywhere, so a holding that is left behind, or one cleared by mistake, shows up. The
// members depend on their order: rw is built on ui, and st refers into rw.
class Ende : public ::testing::Test {
protected:
    TestOberflaeche ui;
    Regelwerk rw{ui, 1};
    Spielstand& st = Pruefzugang::st(rw);

    void SetUp() override {
        Namen(st);
        st.Spiel = 1;
        st.runde = 9;
        st.spieler = 6;
        st.instadt = 1;
        // Has to come after Namen, since the human's name replaces the one set there for company
        // 6.
        st.name[6] = "Hans";
        for (int k = 0; k < STAEDTE; ++k) {
            st.stqual[k] = startStqual[k];
            st.bedarf[k] = startBedarf[k];
        }
        for (int c = 0; c < FIRMEN; ++c) besitz(c);
    }
    // Every holding of the company set to something non-zero.
    void besitz(int c) {
        for (int k = 0; k < STAEDTE; ++k) {
            st.geld[c][k] = 100 + k;
            st.lagerhaus[c][k] = 1;
            for (int s = 0; s < SORTEN; ++s) {
                st.kapazitaet[c][s][k] = 1000;
                st.preis[c][s][k] = 3.0f;
                st.angebot[c][s][k] = 700;
                st.prokost[c][s][k] = 2000;
                st.verkauf[c][s][k] = 600;
                st.aktang[c][s][k] = 500;
            }
        }
        for (int s = 0; s < SORTEN; ++s) {
            st.bierqual[c][s] = 1.0f;
            st.kostenf[c][s] = 2.0f;
        }
    }
    bool leer(int c) const { return test::besitzlos(st, c); }
    // Names, cities, round and selection as a new game with Hans as company 6 has them.
    void erwarteWeltUnveraendert() {
        // The names are compared with a freshly named state, not with a copy of st. Only company 6
        // differs, as SetUp calls it "Hans".
        Spielstand namen;
        Namen(namen);
        for (int c = 0; c < FIRMEN; ++c) {
            EXPECT_EQ(st.name[c], c == 6 ? "Hans" : namen.name[c]);
            for (int s = 0; s < SORTEN; ++s) EXPECT_EQ(st.brauerei[c][s], namen.brauerei[c][s]);
        }
        for (int k = 0; k < STAEDTE; ++k) {
            EXPECT_EQ(st.stqual[k], startStqual[k]);
            EXPECT_EQ(st.bedarf[k], startBedarf[k]);
        }
        EXPECT_EQ(st.runde, 9);
        EXPECT_EQ(st.Spiel, 1);
        EXPECT_EQ(st.spieler, 6);
        EXPECT_EQ(st.instadt, 1);
    }
};

TEST_F(Ende, PleiteLoeschtNurDieEineFirma) {
    const Spielstand vorher = st;
    rw.pleite(3);
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].text, "Die Firma von Larnhus ist Pleite und wurde aufgelöst");
    EXPECT_EQ(ui.meldungen[0].titel, "");
    EXPECT_EQ(ui.meldungen[0].stil, MB_WARNUNG);
    EXPECT_TRUE(leer(3));
    EXPECT_EQ(wertung(st, 3), 0);
    erwarteWeltUnveraendert();
    // The expected state is the earlier copy with company 3 emptied. Comparing whole states covers
    // the other companies' holdings as well, without a check for each field.
    Spielstand ohne3 = vorher;
    test::ohneBesitz(ohne3, 3);
    EXPECT_TRUE(ohne3 == st) << "another company was touched";
}

TEST_F(Ende, PleiteNenntDenLangenNamenGanz) {
    // These 33 characters must reach the message uncut.
    st.name[6] = "Hans Wilhelm Friedrich von der Au";
    rw.pleite(6);
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].text,
              "Die Firma von Hans Wilhelm Friedrich von der Au ist Pleite und wurde aufgelöst");
    EXPECT_TRUE(leer(6));
}

TEST_F(Ende, SiegDesMenschen) {
    // Company 6 is st.spieler, so the message congratulates the player. Unlike pleite, a win
    // empties all companies, while names, cities and the round stay.
    rw.gewinn(6);
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].text, "Gratulation, Sie haben das Spiel gewonnen!");
    EXPECT_EQ(ui.meldungen[0].titel, "SIEG");
    EXPECT_EQ(ui.meldungen[0].stil, MB_WARNUNG);
    for (int c = 0; c < FIRMEN; ++c) EXPECT_TRUE(leer(c)) << c;
    erwarteWeltUnveraendert();
}

TEST_F(Ende, SiegEinesComputers) {
    // Company 8 is not st.spieler: the winner is named and the title tells of the loss, but the
    // world is cleared just as after the human's win.
    rw.gewinn(8);
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].text, "Der Spieler Sonnwald hat das Spiel gewonnen!");
    EXPECT_EQ(ui.meldungen[0].titel, "Leider verloren...");
    EXPECT_EQ(ui.meldungen[0].stil, MB_WARNUNG);
    for (int c = 0; c < FIRMEN; ++c) EXPECT_TRUE(leer(c)) << c;
    erwarteWeltUnveraendert();
}

TEST_F(Ende, LoeschenZeigtNichts) {
    // The same clearing as after a win, but without a message box.
    rw.loeschen();
    EXPECT_TRUE(ui.meldungen.empty());
    for (int c = 0; c < FIRMEN; ++c) EXPECT_TRUE(leer(c)) << c;
    erwarteWeltUnveraendert();
}

} // namespace
} // namespace sudko
