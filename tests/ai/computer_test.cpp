// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/computer.h"
#include "game/welt.h"
#include "tests/gemeinsam/fallname.h"
#include "tests/gemeinsam/taler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

using sudko::test::Fallname;

namespace sudko {
namespace {

// One computer company on its own; the start state lets every phase find nothing to do,
// and each test sets up just what one phase needs.
class Computer : public ::testing::Test {
protected:
    Spielstand st;
    Zufall z{4711}; // draws 25813, 178, 5225, 7010, 2007, 25704

    void SetUp() override {
        Namen(st);
        for (int k = 0; k < STAEDTE; ++k) {
            st.stqual[k] = 1.0f;
            st.bedarf[k] = startBedarf[k];
        }
    }
    void zug(std::int16_t c) { computer(st, z, c); }
    std::uint32_t nachZuegen(int n) const {
        Zufall probe(4711);
        for (int i = 0; i < n; ++i) probe.rand();
        return probe.zustand();
    }
};

TEST_F(Computer, AufgeloesteFirmaTutNichts) {
    // Everyone else owns things; company 4 owns nothing.
    for (int c = 0; c < FIRMEN; ++c) {
        if (c == 4) continue;
        st.geld[c][c] = 20000;
        st.kapazitaet[c][0][c] = 8000;
        st.aktang[c][0][c] = 30000;
        st.angebot[c][0][c] = 5000;
        st.bierqual[c][0] = 1.0f;
    }
    const Spielstand vorher = st;
    zug(4);
    EXPECT_TRUE(st == vorher);
    EXPECT_EQ(z.zustand(), 4711u);
}

// --- Phase 2: warehouses

struct Lagerfall {
    float stqual; // of Breitburg; the warehouse costs stqual * 500 + 4500
    std::int32_t angebot;
    std::int16_t lagerhaus;
    bool gebaut;
};

class Lagerhaus : public Computer, public ::testing::WithParamInterface<Lagerfall> {};

TEST_P(Lagerhaus, WoAngebotenUndBezahlbar) {
    const Lagerfall f = GetParam();
    // 0.95 * 20000 = 19000, exactly the cost at a wage factor of 29.
    st.geld[3][4] = 20000;
    st.kapazitaet[3][0][3] = 3000; // nothing sold at home: no expansion there
    st.stqual[4] = f.stqual;
    st.angebot[3][1][4] = f.angebot;
    st.lagerhaus[3][4] = f.lagerhaus;
    zug(3);
    EXPECT_EQ(st.lagerhaus[3][4], f.gebaut || f.lagerhaus ? 1 : 0);
    const Taler kosten = f.gebaut ? static_cast<Taler>(f.stqual) * 500 + 4500 : 0;
    EXPECT_EQ(st.geld[3][4], 20000 - kosten);
    for (int k = 0; k < STAEDTE; ++k) {
        if (k != 4) {
            EXPECT_EQ(st.lagerhaus[3][k], 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Lagerhaus,
                         ::testing::Values(Lagerfall{29.0f, 1, 0, true},
                                           Lagerfall{std::nextafter(29.0f, 30.0f), 1, 0, false},
                                           Lagerfall{1.0f, 0, 0, false},
                                           Lagerfall{1.0f, 1, 1, false},
                                           Lagerfall{1.0f, 250, 0, true}),
                         [](const auto& i) {
                             const auto& f = i.param;
                             return Fallname()("lohn", f.stqual)("angebot", f.angebot)(
                                        "lager", f.lagerhaus)("gebaut", f.gebaut)
                                 .text();
                         });

// --- Phases 3 and 4: new brands. With seed 4711 the phase draws 25813, 178, 5225: a price of
// 60000 + 7000 + 12000.0005, quality 1.2 - 0.15 + 0.00 and cost factor
// (3 * 1.05 - 1) / 1.2 - 0.05 + 0.015. The next three draws 7010, 2007, 25704 give
// 60000 + 2000 + 12000.0005, quality 1.06 and cost factor 1.8446667.
constexpr float QUAL1 = 1.05000007152557373046875f;
constexpr float PRODU1 = 1.75666677951812744140625f;
constexpr Taler PREIS1 = 79000.000476837158203125_tl;
constexpr float QUAL2 = 1.06000006198883056640625f;
constexpr float PRODU2 = 1.8446667194366455078125f;
constexpr Taler PREIS2 = 74000.000476837158203125_tl;

class Sorte : public Computer {
protected:
    void SetUp() override {
        Computer::SetUp();
        st.stqual[4] = 1.2f; // the best wage factor; Freistatt's tie goes to Breitburg
        st.stqual[6] = 1.2f;
        st.bierqual[3][0] = 0.95f;
        st.kapazitaet[3][0][3] = 6000; // nothing sold: no expansion at home
    }
};

TEST_F(Sorte, ZweiteMarkeGekauft) {
    st.geld[3][4] = 90000; // 85500 to spend, 6500 left: too little for a new brewery
    zug(3);
    EXPECT_EQ(st.bierqual[3][1], QUAL1);
    EXPECT_EQ(st.kostenf[3][1], PRODU1);
    EXPECT_EQ(st.geld[3][4], 90000 - PREIS1);
    for (int k = 0; k < STAEDTE; ++k) {
        EXPECT_EQ(st.preis[3][1][k], QUAL1 * 3) << k;
        EXPECT_EQ(st.kapazitaet[3][1][k], 0) << k;
        EXPECT_EQ(st.kapazitaet[3][0][k], k == 3 ? 6000 : 0) << k;
    }
    EXPECT_EQ(st.bierqual[3][2], 0) << "6000 litres are too little for a third brand";
    EXPECT_EQ(z.zustand(), nachZuegen(3));
}

TEST_F(Sorte, GleicheQualitaetKauftNichtsUndDasGeldBleibt) {
    st.bierqual[3][0] = QUAL1;
    st.verkauf[3][0][3] = 6000; // sold out at home: the budget goes into the home brewery
    st.geld[3][3] = 90000;      // 85500: 77 units of 1100 leave 800
    zug(3);
    EXPECT_EQ(st.bierqual[3][1], 0);
    EXPECT_EQ(z.zustand(), nachZuegen(3)) << "the draws are spent";
    EXPECT_EQ(st.kapazitaet[3][0][3], 13700);
    EXPECT_EQ(st.aktang[3][0][3], 7700);
    EXPECT_EQ(st.geld[3][3], 5300);
}

TEST_F(Sorte, DritteMarkeBeiFreierZweiter) {
    st.kapazitaet[3][0][3] = 11000;
    st.bierqual[3][0] = QUAL1; // phase 3 buys nothing
    st.geld[3][4] = 90000;
    zug(3);
    EXPECT_EQ(st.bierqual[3][1], 0);
    EXPECT_EQ(st.bierqual[3][2], QUAL2);
    EXPECT_EQ(st.kostenf[3][2], PRODU2);
    EXPECT_EQ(st.geld[3][4], 90000 - PREIS2);
    for (int k = 0; k < STAEDTE; ++k) EXPECT_EQ(st.preis[3][2][k], QUAL2 * 3) << k;
    EXPECT_EQ(z.zustand(), nachZuegen(6));
}

TEST_F(Sorte, PreisGleichBudgetIstZuTeuer) {
    // A wage factor of 1.5 makes the price 7000 + 15000 + 60000 = 82000; this balance gives
    // a budget of exactly 82000, the next larger one a budget just above it.
    const Taler genau = 86315.78947368421052743769905646331608295440673828125_tl;
    st.stqual[4] = 1.5f;
    for (Taler geld : {genau, naechstGroesser(genau)}) {
        st.geld[3][4] = geld;
        st.bierqual[3][1] = 0;
        z.saat(4711);
        zug(3);
        const bool gekauft = geld > genau;
        EXPECT_EQ(st.bierqual[3][1] != 0, gekauft);
        EXPECT_EQ(z.zustand(), nachZuegen(gekauft ? 3 : 1));
    }
}

TEST_F(Sorte, QualitaetNieUnterEinHalb) {
    // At a wage factor of 0.5 the quality drawn is 0.35; it becomes 0.5, and the cost
    // factor (3 * 0.5 - 1) / 0.5 - 0.05 + 0.015.
    for (float& q : st.stqual) q = 0.5f;
    st.geld[3][0] = 90000;
    zug(3);
    EXPECT_EQ(st.bierqual[3][1], 0.5f);
    EXPECT_EQ(st.kostenf[3][1], 0.964999973773956298828125f);
    EXPECT_EQ(st.geld[3][0], 90000 - 72000);
}

TEST_F(Sorte, DritteMarkeNichtGleichDerZweiten) {
    // Slot 1 is taken, so phase 4 draws first and meets the quality of slot 1.
    st.kapazitaet[3][0][3] = 11000;
    st.bierqual[3][1] = QUAL1;
    st.geld[3][4] = 90000;
    zug(3);
    EXPECT_EQ(st.bierqual[3][2], 0);
    EXPECT_EQ(z.zustand(), nachZuegen(3));
}

TEST_F(Sorte, ZuTeuerStopptNurDieAusgaben) {
    for (float& q : st.stqual) q = 1.0f;
    st.geld[3][3] = 20000;
    st.geld[3][5] = -950;
    // Offered at home last month: a warehouse for 5000 comes first (18097.5 to spend).
    st.angebot[3][0][3] = 6100;
    st.verkauf[3][0][3] = 6000; // 100 below the offer: the price rises
    st.preis[3][0][3] = 2.5f;
    st.aktang[3][0][3] = 20000; // 2000 above demand
    zug(3);
    EXPECT_EQ(z.zustand(), nachZuegen(1)) << "only the price was drawn";
    EXPECT_EQ(st.bierqual[3][1], 0);
    EXPECT_EQ(st.lagerhaus[3][3], 1);
    EXPECT_EQ(st.kapazitaet[3][0][3], 6000) << "no expansion with the budget at 0";
    // The surplus goes to Fotzingfors, 12 Taler per 100 litres.
    EXPECT_EQ(st.aktang[3][0][3], 18000);
    EXPECT_EQ(st.aktang[3][0][2], 2000);
    EXPECT_EQ(st.preis[3][0][3], 2.5499999523162841796875f);
    // LaMiella is covered from Seewehr: 1000 sent, 950 arrive.
    EXPECT_NEAR(static_cast<double>(st.geld[3][5]), 0.0, 1e-9);
    EXPECT_EQ(st.geld[3][3], 20000 - 5000 - 240 - 1000);
}

// --- Phase 5: investments

struct Heimfall {
    std::int32_t bedarf, kapazitaet, verkauf, einheiten;
};

class Heimbrauerei : public Computer, public ::testing::WithParamInterface<Heimfall> {};

TEST_P(Heimbrauerei, NimmtDasGeldUeber1500) {
    const Heimfall f = GetParam();
    // LaMiella: a unit of 100 litres costs 1100; 10000 to spend.
    const Taler geld = 10000.0_tl / 0.95_tl;
    st.bedarf[5] = f.bedarf;
    st.geld[5][5] = geld;
    st.bierqual[5][0] = 1.0f;
    st.kapazitaet[5][0][5] = f.kapazitaet;
    st.verkauf[5][0][5] = f.verkauf;
    zug(5);
    EXPECT_EQ(st.kapazitaet[5][0][5], f.kapazitaet + 100 * f.einheiten);
    EXPECT_EQ(st.aktang[5][0][5], 100 * f.einheiten);
    EXPECT_EQ(st.geld[5][5], geld - 1100 * f.einheiten);
    for (int k = 0; k < STAEDTE; ++k) {
        if (k != 5) {
            EXPECT_EQ(st.kapazitaet[5][0][k], 0) << "no new brewery in " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Heimbrauerei,
                         ::testing::Values(Heimfall{16000, 1000, 0, 8},
                                           Heimfall{16000, 3000, 1500, 8},
                                           Heimfall{16000, 3000, 1499, 0},
                                           Heimfall{5000, 4999, 3499, 8},
                                           Heimfall{5000, 5000, 5000, 0}),
                         [](const auto& i) {
                             const auto& f = i.param;
                             return Fallname()("bedarf", f.bedarf)("kapazitaet", f.kapazitaet)(
                                        "verkauf", f.verkauf)("einheiten", f.einheiten)
                                 .text();
                         });

struct Ausverkauft {
    std::int32_t bedarf2, verkauf2;
    std::int32_t einheiten2, einheiten4;
};

class AusverkaufteBrauerei : public Computer, public ::testing::WithParamInterface<Ausverkauft> {};

TEST_P(AusverkaufteBrauerei, DieErsteNimmtAlles) {
    const Ausverkauft f = GetParam();
    st.geld[5][2] = 10000.0_tl / 0.95_tl;
    st.bierqual[5][0] = 1.0f;
    st.kapazitaet[5][0][5] = 3000; // at home nothing was sold
    for (int k : {2, 4}) {
        st.kapazitaet[5][0][k] = 1000;
        st.verkauf[5][0][k] = 1000;
    }
    st.bedarf[2] = f.bedarf2;
    st.verkauf[5][0][2] = f.verkauf2;
    zug(5);
    EXPECT_EQ(st.kapazitaet[5][0][2], 1000 + 100 * f.einheiten2);
    EXPECT_EQ(st.aktang[5][0][2], 100 * f.einheiten2);
    EXPECT_EQ(st.kapazitaet[5][0][4], 1000 + 100 * f.einheiten4);
    EXPECT_EQ(st.kapazitaet[5][0][5], 3000);
}

// Half of 2001 is 1000.5, above the capacity of 1000; half of 2000 is not.
INSTANTIATE_TEST_SUITE_P(Faelle, AusverkaufteBrauerei,
                         ::testing::Values(Ausverkauft{22000, 1000, 8, 0},
                                           Ausverkauft{2001, 1000, 8, 0},
                                           Ausverkauft{2000, 1000, 0, 8},
                                           Ausverkauft{22000, 999, 0, 8},
                                           Ausverkauft{22000, 1200, 8, 0}),
                         [](const auto& i) {
                             const auto& f = i.param;
                             return Fallname()("bedarf", f.bedarf2)("verkauf", f.verkauf2)(
                                        "einheiten", f.einheiten2)("zweite", f.einheiten4)
                                 .text();
                         });

// The home brewery's loop as the rules write it: unit by unit while the budget allows.
struct Heimkauf {
    Taler geld;
    std::int64_t einheiten;
};
Heimkauf heimkaufEinzeln(Taler geld, float stqual) {
    Taler cgeld = geld * 0.95_tl;
    const Taler kosten = static_cast<Taler>(stqual) * 100 + 1000;
    std::int64_t n = 0;
    while (cgeld > 1500 && cgeld > kosten) {
        geld -= kosten;
        cgeld -= kosten;
        ++n;
    }
    return {geld, n};
}

// Budgets of many units. Up to 65536 units the loop is paid unit by unit, to the bit;
// beyond, the rest is paid at once: the same units to within one, the same money to within
// the roundings of the single payments. A budget that the loop could never use up (a unit
// far below the budget's rounding step, or a unit cost near 0 at a wage factor near -10)
// ends with the units' counter full (2^24 units) and the budget spent down to 1500, so no
// new brewery follows.
TEST_F(Computer, HeimbrauereiMitRiesigemBudget) {
    struct Fall {
        float stqual;
        Taler geld;
        bool einzeln; // the plain loop can be run for comparison
    };
    const Fall faelle[] = {
        {0.7f, 1070.0_tl * 60000 / 0.95_tl, true},   // 59998 units, all paid one by one
        {0.7f, 1070.0_tl * 65537 / 0.95_tl, true},   // just past the units paid one by one
        {0.7f, 1070.0_tl * 3000000 / 0.95_tl, true}, //
        {1.0f, 1.0e30_tl, false},                    // 1100 Taler are lost in 10^30
        {-9.99999f, 1.0e6_tl, false},                // a unit costs 0.001 Taler
        {-9.99999f, 1.0e4_tl, false},                //
    };
    constexpr std::int32_t GROESST = std::numeric_limits<std::int32_t>::max();
    for (const Fall& f : faelle) {
        st = Spielstand{};
        SetUp();
        st.stqual[5] = f.stqual;
        st.bedarf[5] = GROESST; // no surplus to move away
        st.geld[5][5] = f.geld;
        st.bierqual[5][0] = 1.0f;
        st.kapazitaet[5][0][5] = 1000;
        zug(5);
        const std::int64_t mehr = (static_cast<std::int64_t>(st.kapazitaet[5][0][5]) - 1000) / 100;
        EXPECT_EQ(st.aktang[5][0][5], 100 * mehr) << f.stqual;
        for (int k = 0; k < STAEDTE; ++k) {
            if (k != 5) {
                EXPECT_EQ(st.kapazitaet[5][0][k], 0) << "new brewery in " << k;
            }
        }
        const Taler kosten = static_cast<Taler>(f.stqual) * 100 + 1000;
        if (f.einzeln) {
            const Heimkauf erwartet = heimkaufEinzeln(f.geld, f.stqual);
            if (erwartet.einheiten <= 65536) {
                EXPECT_EQ(mehr, erwartet.einheiten);
                EXPECT_EQ(st.geld[5][5], erwartet.geld);
            } else {
                EXPECT_NEAR(static_cast<double>(mehr), static_cast<double>(erwartet.einheiten), 1);
                EXPECT_NEAR(static_cast<double>(st.geld[5][5]), static_cast<double>(erwartet.geld),
                            static_cast<double>(kosten) * 1.001);
            }
        } else {
            // As many units as the budget above 1500 pays, up to the counter's 2^24.
            const double einheiten =
                std::ceil(static_cast<double>((f.geld * 0.95_tl - 1500) / kosten));
            EXPECT_NEAR(static_cast<double>(mehr), std::min(einheiten, 16777216.0), 1) << f.stqual;
            // Paid: the budget above 1500 (0.95 of the money), to within a unit.
            const Taler bezahlt = f.geld - st.geld[5][5];
            const Taler budget = f.geld * 0.95_tl - 1500;
            EXPECT_GE(bezahlt, budget) << f.stqual;
            EXPECT_LE(static_cast<double>(bezahlt - budget),
                      static_cast<double>(kosten) + static_cast<double>(budget) * 1e-15)
                << f.stqual;
        }
    }
}

// A sold-out brewery with a budget the loop could never use up takes the full counter of
// units, and the budget is spent: no other brewery grows, none is built.
TEST_F(Computer, AusverkaufteBrauereiMitRiesigemBudget) {
    st.geld[5][2] = 1.0e30_tl;
    st.bierqual[5][0] = 1.0f;
    st.kapazitaet[5][0][5] = 3000; // at home nothing was sold
    for (int k : {2, 4}) {
        st.kapazitaet[5][0][k] = 1000;
        st.verkauf[5][0][k] = 1000;
        st.bedarf[k] = std::numeric_limits<std::int32_t>::max();
    }
    zug(5);
    EXPECT_EQ(st.kapazitaet[5][0][2], 1000 + 100 * (1 << 24));
    EXPECT_EQ(st.kapazitaet[5][0][4], 1000);
    EXPECT_EQ(st.kapazitaet[5][0][0], 0);
    EXPECT_NEAR(static_cast<double>(st.geld[5][2]), 0.05e30 + 1500 / 0.95, 1e16);
}

TEST_F(Computer, NeueBrauereienWoDieMarkePasst) {
    for (float& q : st.stqual) q = 2.0f;
    st.stqual[0] = 1.05f;                       // a brewery is there already
    st.stqual[1] = std::nextafter(1.15f, 2.0f); // 0.1500001 away
    st.stqual[3] = 1.1f;                        // built: 18300 of the 40000
    st.stqual[6] = 0.85f;                       // the float lies 0.1499999 away: built for 17550
    st.stqual[7] = 0.86f;                       // suits, but 4150 are left
    st.bierqual[5][0] = 1.0f;
    st.kapazitaet[5][0][0] = 500;
    st.kapazitaet[5][0][5] = 3000;
    st.aktang[5][0][6] = 200;
    st.geld[5][5] = 40000.0_tl / 0.95_tl;
    zug(5);
    const std::int32_t erwartet[10] = {500, 0, 0, 1000, 0, 3000, 1000, 0, 0, 0};
    for (int k = 0; k < STAEDTE; ++k) {
        EXPECT_EQ(st.kapazitaet[5][0][k], erwartet[k]) << k;
        EXPECT_EQ(st.kapazitaet[5][1][k], 0) << "an empty slot builds nothing";
    }
    EXPECT_EQ(st.aktang[5][0][3], 1000);
    EXPECT_EQ(st.aktang[5][0][6], 1200);
    // Both are paid where they are built; the money balancing then covers Seewehr from
    // LaMiella with the float 19263.158, and Freistatt first from what that left over in
    // Seewehr, then from LaMiella.
    EXPECT_EQ(st.geld[5][3], 2.0552448631860897876322269439697265625E-12_tl);
    EXPECT_EQ(st.geld[5][6], -0.0004470920598595995443247375078499317169189453125_tl);
    EXPECT_EQ(st.geld[5][5], 4368.42136101973684247923301882110536098480224609375_tl);
}

// --- Phase 6: stock and prices

struct Geschmack {
    float stqual9; // Kha'Sar, 8 Taler from Breitburg
    std::int32_t nach2, nach3, nach9;
    Taler fracht;
};

class Transport : public Computer, public ::testing::WithParamInterface<Geschmack> {};

TEST_P(Transport, ZurBilligstenPassendenStadt) {
    const Geschmack f = GetParam();
    st.bierqual[5][0] = 1.0f;
    st.geld[5][4] = 1000;
    st.bedarf[4] = 1000;
    st.aktang[5][0][4] = 5000;  // 4000 above demand in Breitburg
    st.aktang[5][0][5] = 16000; // LaMiella, the cheapest at 6, is full
    st.bedarf[2] = 1500;        // Fotzingfors and Seewehr both cost 13
    st.stqual[9] = f.stqual9;
    zug(5);
    EXPECT_EQ(st.aktang[5][0][4], 1000);
    EXPECT_EQ(st.aktang[5][0][2], f.nach2);
    EXPECT_EQ(st.aktang[5][0][3], f.nach3);
    EXPECT_EQ(st.aktang[5][0][9], f.nach9);
    EXPECT_EQ(st.aktang[5][0][5], 16000);
    EXPECT_EQ(st.geld[5][4], 1000 - f.fracht);
}

// A brand 0.35 or more away from a city's wage factor is never sent there.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Transport,
    ::testing::Values(Geschmack{1.34f, 0, 0, 4000, 320}, Geschmack{0.66f, 0, 0, 4000, 320},
                      Geschmack{1.35f, 1500, 2500, 0, 520}, Geschmack{0.65f, 1500, 2500, 0, 520}),
    [](const auto& i) {
        const auto& f = i.param;
        return Fallname()("lohn", f.stqual9)("nach2", f.nach2)("nach3", f.nach3)("nach9", f.nach9)
            .text();
    });

TEST_F(Computer, UeberschussOhneZielBleibt) {
    for (float& q : st.stqual) q = 2.0f;
    st.stqual[4] = 1.0f;
    st.bierqual[5][0] = 1.0f;
    st.bedarf[4] = 1000;
    st.aktang[5][0][4] = 5000;
    st.geld[5][4] = 1000;
    zug(5);
    EXPECT_EQ(st.aktang[5][0][4], 5000);
    EXPECT_EQ(st.geld[5][4], 1000);
}

struct Preisfall {
    std::int32_t angebot, verkauf, bedarf;
    float preis, neu;
};

class Preis : public Computer, public ::testing::WithParamInterface<Preisfall> {};

TEST_P(Preis, SenkenUndErhoehen) {
    // Fotzingfors: the brand costs 2.0 a litre to brew there and starts at 3.0.
    const Preisfall f = GetParam();
    st.bierqual[5][0] = 1.0f;
    st.kostenf[5][0] = 2.0f;
    st.bedarf[2] = f.bedarf;
    st.angebot[5][0][2] = f.angebot;
    st.verkauf[5][0][2] = f.verkauf;
    st.preis[5][0][2] = f.preis;
    zug(5);
    EXPECT_EQ(st.preis[5][0][2], f.neu);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Preis,
    ::testing::Values(
        // more than 2500 litres unsold, sales below demand, price 0.15 above cost
        Preisfall{5000, 2499, 22000, 3.0f, 2.9500000476837158203125f},
        Preisfall{5000, 2500, 22000, 3.0f, 3.0f}, Preisfall{5000, 2499, 2499, 3.0f, 3.0f},
        Preisfall{5000, 2499, 2500, 3.0f, 2.9500000476837158203125f},
        // the float nearest 2.15 lies above 2.15, the one below it does not
        Preisfall{5000, 0, 22000, 2.15f, 2.1000001430511474609375f},
        Preisfall{5000, 0, 22000, std::nextafter(2.15f, 0.0f), std::nextafter(2.15f, 0.0f)},
        // exactly 100 below the offer, price below three times the quality
        Preisfall{1000, 900, 22000, 2.5f, 2.5499999523162841796875f},
        Preisfall{1000, 899, 22000, 2.5f, 2.5f}, Preisfall{1000, 901, 22000, 2.5f, 2.5f},
        Preisfall{1000, 900, 22000, 3.0f, 3.0f},
        Preisfall{1000, 900, 22000, 2.99f, 3.03999996185302734375f}),
    [](const auto& i) {
        const auto& f = i.param;
        return Fallname()("angebot", f.angebot)("verkauf", f.verkauf)("bedarf", f.bedarf)("preis",
                                                                                          f.preis)
            .text();
    });

// --- Phase 7: money balancing

struct Ausgleich {
    Taler vorher[3];
    Taler nachher[3];
};

class Geldausgleich : public Computer, public ::testing::WithParamInterface<Ausgleich> {};

TEST_P(Geldausgleich, DeckenAusDenAnderenStaedten) {
    const Ausgleich f = GetParam();
    for (int k = 0; k < 3; ++k) st.geld[5][k] = f.vorher[k];
    zug(5);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(static_cast<double>(st.geld[5][k]), static_cast<double>(f.nachher[k]), 1e-9)
            << k;
}

INSTANTIATE_TEST_SUITE_P(Faelle, Geldausgleich,
                         ::testing::Values(Ausgleich{{-950, 2000, 0}, {0, 1000, 0}},
                                           Ausgleich{{2000, -950, 0}, {1000, 0, 0}},
                                           Ausgleich{{-950, 500, 2000}, {0, 0, 1500}},
                                           Ausgleich{{-950, 100, 0}, {-855, 0, 0}},
                                           Ausgleich{{-950, -95, 1500}, {0, 0, 400}}),
                         [](const auto& i) {
                             const auto& f = i.param;
                             return Fallname()("vorher", f.vorher)("nachher", f.nachher).text();
                         });

TEST_F(Computer, AusgleichAufDenTalerGenau) {
    // 950 / 0.95 is sent as the float 1000; 1000 * 0.95 (a double) arrives.
    st.geld[5][0] = -950;
    st.geld[5][1] = 2000;
    zug(5);
    EXPECT_EQ(st.geld[5][1], 1000);
    EXPECT_EQ(st.geld[5][0], -4.44089209850062616169452667236328125E-14_tl);
}

} // namespace
} // namespace sudko
