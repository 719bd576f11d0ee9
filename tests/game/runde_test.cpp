// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/regelwerk.h"
#include "game/regeln.h"
#include "game/welt.h"
#include "tests/game/besitz.h"
#include "tests/gemeinsam/fallname.h"
#include "tests/gemeinsam/pruefzugang.h"
#include "tests/gemeinsam/test_oberflaeche.h"

#include <gtest/gtest.h>

using sudko::test::Fallname;

namespace sudko {
namespace {

using test::TestOberflaeche;

// Seeds whose first draw is the given r, found by running the generator backwards.
struct Schritt {
    // Passed both to the probe and to the booking, which must start from the same state.
    std::uint32_t saat;
    // The raw draw, 0 to 32767, before it is scaled to a step.
    std::int32_t r;
    float stqual; // the factor 1.0 after one step
};

// One booking for each case, with the draw placed at an edge of the five equally wide ranges that
// give the steps -2 to +2 hundredths.
class Lohnschritt : public ::testing::TestWithParam<Schritt> {};

TEST_P(Lohnschritt, GrenzenDerZiehung) {
    const Schritt f = GetParam();
    Zufall probe(f.saat);
    // Makes sure the seed really yields r; otherwise a wrong seed would look like a wrong step.
    // The probe is a generator of its own, so its draw does not shift the one used for the
    // booking.
    ASSERT_EQ(probe.rand(), f.r);

    Spielstand st;
    for (float& q : st.stqual) q = 1.0f;
    Zufall z(f.saat);
    buchung(st, z);
    // City 0 shows the first draw because company 0 books first and moves the factor of its own
    // city.
    EXPECT_EQ(st.stqual[0], f.stqual) << "r = " << f.r;
}

// The step is r * 5 / 32768 - 2, rounded down: 6553 * 5 = 32765 gives -2, 6554 * 5 = 32770 gives
// -1. The cases are the lowest and highest draw of each step.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Lohnschritt,
    ::testing::Values(Schritt{3604671459u, 0, 0.98f}, Schritt{2972707811u, 6553, 0.98f},
                      Schritt{3310152675u, 6554, 0.99f}, Schritt{2678189027u, 13107, 0.99f},
                      Schritt{3015633891u, 13108, 1.0f}, Schritt{2046225379u, 19660, 1.0f},
                      Schritt{2383670243u, 19661, 1.01f}, Schritt{1751706595u, 26214, 1.01f},
                      Schritt{2089151459u, 26215, 1.02f}, Schritt{1119742947u, 32767, 1.02f}),
    [](const auto& i) {
        // The draw is part of the name and differs in each case, which keeps the names unique as
        // GoogleTest demands.
        const auto& f = i.param;
        return Fallname()("r", f.r)("lohn", f.stqual).text();
    });

// Seed 12345 draws 15301, 24996, 10921, 23577, 19316, 10386, 21959, 16484, 32360, 16814:
// the steps 0, +1, -1, +1, 0, -1, +1, 0, +2, 0 for the cities 0..9.
class Buchung : public ::testing::Test {
protected:
    // Factors start at 1.0, so after a booking the factor shows the step directly.
    Spielstand st;
    Zufall z{12345};
    void SetUp() override {
        for (float& q : st.stqual) q = 1.0f;
    }
};

TEST_F(Buchung, JederStadtIhrSchritt) {
    buchung(st, z);
    const float erwartet[10] = {1.0f, 1.01f, 0.99f, 1.01f, 1.0f, 0.99f, 1.01f, 1.0f, 1.02f, 1.0f};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(st.stqual[k], erwartet[k]) << k;
    // The upper half of this state, 1101967871 / 65536 = 16814, is the tenth draw listed above.
    EXPECT_EQ(z.zustand(), 1101967871u) << "exactly one draw per company";
}

// City 0: 1000 litres * 2.05 * 1.25 cost 2562.50, and 800 litres at 3.75 bring 3000, so 20000
// becomes 20437.50. The expected values are a little off these because 2.05 is stored as a float.
TEST_F(Buchung, KostenErloesUndLager) {
    st.stqual[0] = 1.25f;
    st.kostenf[0][0] = 2.05f;
    st.geld[0][0] = 20000;
    st.kapazitaet[0][0][0] = 1000;
    st.aktang[0][0][0] = 200; // unsold and lost: no warehouse
    st.verkauf[0][0][0] = 800;
    st.preis[0][0][0] = 3.75f;
    // A warehouse in city 4 keeps the unsold 300 litres; the costs overdraw the account.
    st.lagerhaus[0][4] = 1;
    st.kapazitaet[0][0][4] = 500;
    st.aktang[0][0][4] = 300;
    buchung(st, z);

    EXPECT_EQ(st.prokost[0][0][0], 2562.499940395355224609375_tl);
    EXPECT_EQ(st.geld[0][0], 20437.500059604644775390625_tl);
    EXPECT_EQ(st.aktang[0][0][0], 1000);
    EXPECT_EQ(st.prokost[0][0][4], 1024.99997615814208984375_tl);
    // The costs of 1025 are taken first and the 15 percent interest is charged on the result:
    // -1025 * 1.15 = -1178.75. Interest before costs would leave -1025.
    EXPECT_EQ(st.geld[0][4], -1178.749972581863312282024480737163685262203216552734375_tl);
    // 300 litres kept plus 500 newly brewed; city 0 has only its new 1000.
    EXPECT_EQ(st.aktang[0][0][4], 800);
}

TEST_F(Buchung, UeberziehungKostetFuenfzehnProzent) {
    // The two accounts add up to 0, yet interest is due: each city's account is treated by itself.
    st.geld[6][6] = -1000;
    st.geld[6][7] = 1000; // a positive account pays no interest
    buchung(st, z);
    // 1.15 as a double, widened: a hair less than 1150.
    EXPECT_EQ(st.geld[6][6], -1149.999999999999911182158029987476766109466552734375_tl);
    EXPECT_EQ(st.geld[6][7], 1000);
}

TEST_F(Buchung, SpaetereFirmenBuchenMitDemNeuenLohnfaktor) {
    // Company 2's step moves Fotzingfors' factor from 1 to 0.99: companies 0..2 book there
    // with the old factor, companies 3..9 with the new one.
    for (int c : {1, 2, 3, 9}) {
        st.kapazitaet[c][0][2] = 1000;
        st.kostenf[c][0] = 2.0f;
    }
    buchung(st, z);
    // Costs are 1000 * 2.0 * factor. Company 2 still pays 2000 because it books before its own
    // step; 1980.00002 is 2000 times the float 0.99.
    EXPECT_EQ(st.prokost[1][0][2], 2000);
    EXPECT_EQ(st.prokost[2][0][2], 2000);
    EXPECT_EQ(st.prokost[3][0][2], 1980.000019073486328125_tl);
    EXPECT_EQ(st.prokost[9][0][2], 1980.000019073486328125_tl);
}

// A game in round 4: the human is company 0 ("Hans") with Fotzingfors selected.
class Runde : public ::testing::Test {
protected:
    TestOberflaeche ui;
    Regelwerk rw{ui, 12345};
    Spielstand& st = Pruefzugang::st(rw);

    void SetUp() override {
        // Fills in the names of the owners, so it must run before name[0] is replaced by the
        // human's.
        Namen(st);
        st.Spiel = 1;
        st.runde = 4;
        st.spieler = 0;
        st.instadt = 2;
        // Set so that a finished round can be told by its return to 0.
        st.SorteAngeboten = 1;
        st.name[0] = "Hans";
        for (int k = 0; k < STAEDTE; ++k) {
            st.stqual[k] = startStqual[k];
            st.bedarf[k] = startBedarf[k];
        }
    }
    // True when no company has any property left, the state after a victory.
    bool alleLeer() const {
        for (int c = 0; c < FIRMEN; ++c)
            if (!test::besitzlos(st, c)) return false;
        return true;
    }
};

struct Absatz {
    // Litres the human sold of brands 0, 1 and 2, in cities 0, 3 and 9.
    std::int32_t a, b, c;
    bool sieg;
};

// Runde is already a GoogleTest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class Siegschwelle : public Runde, public ::testing::WithParamInterface<Absatz> {};

// Total demand is 114000 litres and 60 percent of it is 68400, which already wins; 68399 does not.
// Sales are summed over brands and cities. The values set here are counted before a new market
// overwrites them.
TEST_P(Siegschwelle, SechzigProzentDesGesamtbedarfs) {
    const Absatz f = GetParam();
    st.verkauf[0][0][0] = f.a;
    st.verkauf[0][1][3] = f.b;
    st.verkauf[0][2][9] = f.c;
    // Property that a victory must clear and an ordinary round must keep.
    st.kapazitaet[0][0][0] = 1000;
    st.bierqual[0][0] = 1.25f;
    st.geld[5][5] = 20000; // a computer company that would move
    st.kapazitaet[5][0][5] = 1000;
    st.bierqual[5][0] = 1.0f;
    rw.CmWeiter();

    if (f.sieg) {
        ASSERT_EQ(ui.meldungen.size(), 1u);
        EXPECT_EQ(ui.meldungen[0].text, "Gratulation, Sie haben das Spiel gewonnen!");
        EXPECT_EQ(ui.meldungen[0].titel, "SIEG");
        EXPECT_EQ(ui.meldungen[0].stil, MB_WARNUNG);
        EXPECT_TRUE(alleLeer());
        EXPECT_EQ(st.runde, 4);
        EXPECT_EQ(st.SorteAngeboten, 1);
        EXPECT_TRUE(ui.titelZeilen.empty());
        // An unchanged seed shows that the human's victory is decided before anything is drawn.
        EXPECT_EQ(rw.generator().zustand(), 12345u) << "no computer move, no booking";
        EXPECT_EQ(st.stqual[3], startStqual[3]);
    } else {
        EXPECT_TRUE(ui.meldungen.empty());
        EXPECT_EQ(st.runde, 5);
        EXPECT_EQ(st.SorteAngeboten, 0);
        ASSERT_EQ(ui.titelZeilen.size(), 1u);
        EXPECT_EQ(ui.titelZeilen[0], "SUDKO! - Hans in Fotzingfors, 5.Runde");
        EXPECT_EQ(st.kapazitaet[0][0][0], 1000);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Siegschwelle,
                         ::testing::Values(Absatz{40000, 20000, 8400, true},
                                           Absatz{40000, 20000, 8399, false},
                                           Absatz{68400, 0, 0, true}, Absatz{0, 0, 68399, false}),
                         [](const auto& i) {
                             // Quantities and result together make each case name unique.
                             const auto& f = i.param;
                             return Fallname()("a", f.a)("b", f.b)("c", f.c)("sieg", f.sieg).text();
                         });

TEST_F(Runde, ComputersiegBeendetDieRunde) {
    st.geld[1][0] = 1000; // still below 0 after its own turn, and valued before the winner
    // 1000 - 3000 = -2000 over both cities, so company 1 is bankrupt.
    st.geld[1][1] = -3000;
    st.verkauf[3][0][3] = 68400;
    st.geld[7][0] = -5000; // would be bankrupt, but comes after the winner
    // The human owns nothing: worth exactly 0, which is no bankruptcy.
    rw.CmWeiter();

    // Companies are dealt with in ascending order: 1 is dissolved, 3 wins, and 7 gets no message
    // because the round stops at the winner.
    ASSERT_EQ(ui.meldungen.size(), 2u);
    EXPECT_EQ(ui.meldungen[0].text, "Die Firma von Rauhe ist Pleite und wurde aufgelöst");
    EXPECT_EQ(ui.meldungen[1].text, "Der Spieler Larnhus hat das Spiel gewonnen!");
    EXPECT_EQ(ui.meldungen[1].titel, "Leider verloren...");
    EXPECT_EQ(ui.meldungen[1].stil, MB_WARNUNG);
    EXPECT_TRUE(alleLeer());
    EXPECT_EQ(st.runde, 4);
    EXPECT_TRUE(ui.titelZeilen.empty());
    EXPECT_EQ(st.stqual[3], startStqual[3]) << "no booking after a victory";
}

// A bankrupt human does not end the game: the round goes on and the name stays in the title line.
TEST_F(Runde, PleiteDesMenschenUndEinesComputers) {
    // The human is worth -2000.
    st.geld[0][0] = 1000;
    st.geld[0][1] = -3000;
    st.bierqual[0][0] = 1.05f;
    st.preis[0][0][2] = 3.15f;
    // Beer in stock does not count towards the value, so these 5000 litres cannot save the
    // company.
    st.aktang[0][0][2] = 5000;
    st.geld[4][4] = -2000;
    // Dornig's beer in Fotzingfors is the only beer left on sale there.
    st.bierqual[2][0] = 1.05f;
    st.preis[2][0][2] = 3.15f;
    st.aktang[2][0][2] = 1000;
    rw.CmWeiter();

    ASSERT_EQ(ui.meldungen.size(), 2u);
    EXPECT_EQ(ui.meldungen[0].text, "Die Firma von Hans ist Pleite und wurde aufgelöst");
    EXPECT_EQ(ui.meldungen[0].titel, "");
    EXPECT_EQ(ui.meldungen[0].stil, MB_WARNUNG);
    EXPECT_EQ(ui.meldungen[1].text, "Die Firma von Plomek ist Pleite und wurde aufgelöst");
    EXPECT_EQ(st.name[0], "Hans");
    // The dissolved company's stock is gone before the market opens, so it is neither offered nor
    // sold.
    EXPECT_EQ(st.verkauf[0][0][2], 0);
    EXPECT_EQ(st.angebot[0][0][2], 0);
    EXPECT_EQ(st.geld[0][0], 0);
    // Demand in Fotzingfors is far above 1000 litres, so the one remaining brand sells out.
    EXPECT_EQ(st.verkauf[2][0][2], 1000);
    // A debt still on the books would have grown to -2300 with interest.
    EXPECT_EQ(st.geld[4][4], 0);
    EXPECT_EQ(st.runde, 5);
    ASSERT_EQ(ui.titelZeilen.size(), 1u);
    EXPECT_EQ(ui.titelZeilen[0], "SUDKO! - Hans in Fotzingfors, 5.Runde");
}

} // namespace
} // namespace sudko
