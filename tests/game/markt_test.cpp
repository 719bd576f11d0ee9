// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/regeln.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace sudko {
namespace {

// One city's market; the city's quality level is 1, so the share points follow from the
// brand's quality and price alone.
class Markt : public ::testing::Test {
protected:
    static constexpr int K = 5;
    Spielstand st;

    void SetUp() override {
        for (float& q : st.stqual) q = 1.0f;
    }
    // A brand with stock in the city, scoring the given points (10, 23, 1 or 0).
    void marke(int c, int s, int punkte, std::int32_t lager) {
        float qual = 1.0f, preis = 3.0f;                    // distance 0, price ratio 1: 10 points
        if (punkte == 23) qual = 1.125f, preis = 2.109375f; // distance 0.125, ratio 0.625
        if (punkte == 1) qual = 1.3125f, preis = 3.9375f;   // distance 0.3125, ratio 1
        if (punkte == 0) qual = 1.5f, preis = 4.5f;         // distance 0.5
        st.bierqual[c][s] = qual;
        st.preis[c][s][K] = preis;
        st.aktang[c][s][K] = lager;
    }
};

TEST_F(Markt, ZweiMarkenZweiDurchgaenge) {
    st.bedarf[K] = 1000;
    marke(0, 0, 10, 100);
    marke(1, 0, 23, 2000);
    markt(st, K);
    // Pass 1: A is allotted 303.03 and sells out, B 696.97 and sells 696 (stock 1303);
    // pass 2: B takes the remaining 204.
    EXPECT_EQ(st.angebot[0][0][K], 100);
    EXPECT_EQ(st.angebot[1][0][K], 2000);
    EXPECT_EQ(st.verkauf[0][0][K], 100);
    EXPECT_EQ(st.aktang[0][0][K], 0);
    EXPECT_EQ(st.verkauf[1][0][K], 900);
    EXPECT_EQ(st.aktang[1][0][K], 1099);
}

TEST_F(Markt, RestVonVierLiternGibtKeinenZweitenDurchgang) {
    st.bedarf[K] = 1000;
    marke(0, 0, 10, 300);
    marke(1, 0, 23, 2000);
    markt(st, K);
    EXPECT_EQ(st.verkauf[0][0][K], 300);
    EXPECT_EQ(st.aktang[0][0][K], 0);
    EXPECT_EQ(st.verkauf[1][0][K], 696);
    EXPECT_EQ(st.aktang[1][0][K], 1303);
}

TEST_F(Markt, BruchteileGehenVerloren) {
    // 6.67 litres allotted to each: 6 sold, 7 taken from stock.
    st.bedarf[K] = 20;
    marke(0, 0, 1, 50);
    marke(0, 1, 1, 50);
    marke(3, 2, 1, 50);
    markt(st, K);
    for (auto [c, s] : {std::pair{0, 0}, {0, 1}, {3, 2}}) {
        EXPECT_EQ(st.verkauf[c][s][K], 6);
        EXPECT_EQ(st.aktang[c][s][K], 43);
    }
}

TEST_F(Markt, ZwoelfKleineMarkenVerkaufenNichts) {
    // 0.92 litres each per pass: nothing is sold and a litre of stock goes every pass.
    st.bedarf[K] = 11;
    for (int i = 0; i < 12; ++i) marke(i / 3, i % 3, 1, 2);
    markt(st, K);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(st.angebot[i / 3][i % 3][K], 2);
        EXPECT_EQ(st.verkauf[i / 3][i % 3][K], 0);
        EXPECT_EQ(st.aktang[i / 3][i % 3][K], 0);
    }
}

TEST_F(Markt, OhnePunkteWirdNichtsVerkauft) {
    st.bedarf[K] = 1000;
    marke(2, 0, 0, 400);
    marke(4, 1, 0, 50);
    markt(st, K);
    EXPECT_EQ(st.angebot[2][0][K], 400);
    EXPECT_EQ(st.verkauf[2][0][K], 0);
    EXPECT_EQ(st.aktang[2][0][K], 400);
    EXPECT_EQ(st.aktang[4][1][K], 50);
}

TEST_F(Markt, KleinerBedarfBekommtEinenDurchgang) {
    st.bedarf[K] = 7;
    marke(6, 0, 10, 100);
    markt(st, K);
    EXPECT_EQ(st.verkauf[6][0][K], 7);
    EXPECT_EQ(st.aktang[6][0][K], 93);
}

TEST_F(Markt, AlteZahlenWerdenUeberschriebenUndAndereStaedteBleiben) {
    st.bedarf[K] = 1000;
    marke(0, 0, 10, 100);
    st.verkauf[7][2][K] = 555; // from an earlier market, with no stock now
    st.angebot[7][2][K] = 666;
    st.aktang[0][0][K + 1] = 300; // another city
    st.verkauf[0][0][K + 1] = 12;
    st.bedarf[K + 1] = 1000;
    markt(st, K);
    EXPECT_EQ(st.verkauf[7][2][K], 0);
    EXPECT_EQ(st.angebot[7][2][K], 0);
    EXPECT_EQ(st.verkauf[0][0][K], 100);
    EXPECT_EQ(st.aktang[0][0][K + 1], 300);
    EXPECT_EQ(st.verkauf[0][0][K + 1], 12);
    EXPECT_EQ(st.angebot[0][0][K + 1], 0);
}

// The market as the rules write it: pass after pass, nothing left out. The market must give
// the same, whatever it does to be quick.
void marktPassFuerPass(Spielstand& st, int k) {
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
        for (int c = 0; c < FIRMEN; ++c)
            for (int s = 0; s < SORTEN; ++s) {
                st.anteil[c][s] = 0;
                if (st.aktang[c][s][k] <= 0) continue;
                const Taler q = st.bierqual[c][s];
                st.anteil[c][s] =
                    Anteile(static_cast<float>(q - st.stqual[k]),
                            static_cast<float>(static_cast<Taler>(st.preis[c][s][k]) / (q * 3)));
                antg += st.anteil[c][s];
            }
        for (int c = 0; c < FIRMEN; ++c)
            for (int s = 0; s < SORTEN; ++s) {
                if (st.anteil[c][s] <= 0) continue;
                const double menge =
                    static_cast<double>(static_cast<Taler>(static_cast<double>(st.anteil[c][s])) /
                                        antg * static_cast<Taler>(rest));
                std::int32_t& lager = st.aktang[c][s][k];
                std::int32_t& verkauft = st.verkauf[c][s][k];
                if (lager > menge) {
                    verkauft = static_cast<std::int32_t>(static_cast<Taler>(verkauft) + menge);
                    lager = static_cast<std::int32_t>(static_cast<Taler>(lager) - menge);
                    vermeng = static_cast<std::int32_t>(static_cast<Taler>(vermeng) + menge);
                } else {
                    verkauft += lager;
                    vermeng += lager;
                    lager = 0;
                }
            }
        rest -= vermeng;
    } while (rest > 10 && antg != 0);
}

// Markets in which passes sell nothing and every brand only loses a litre, many thousand
// times over: stocks run out one after the other, or a last brand takes a whole litre.
// Each is compared with the plain loop, table by table.
TEST_F(Markt, VieleDurchgaengeWieDieEinfacheSchleife) {
    struct Fall {
        std::int32_t bedarf;
        std::vector<std::pair<int, std::int32_t>> marken; // points, stock
    };
    std::vector<Fall> faelle = {
        {11, std::vector<std::pair<int, std::int32_t>>(12, {1, 5000})},
        {11, {}},
        {40, {{10, 30000}, {23, 7000}, {1, 50000}, {0, 9000}}},
        {25, {{1, 20000}, {1, 20001}, {10, 3}, {1, 1}}},
        {1000000, {{23, 400000}, {10, 800000}, {1, 1000000}, {1, 999999}}},
    };
    for (int i = 1; i <= 12; ++i) faelle[1].marken.push_back({1, 997 * i});
    // Random small markets as well, with every kind of brand.
    Zufall z(99);
    for (int n = 0; n < 150; ++n) {
        Fall f{static_cast<std::int32_t>(z.zieh(3) == 0 ? 11 + z.zieh(30) : z.zieh(20000)), {}};
        const int marken = 1 + z.zieh(FIRMEN * SORTEN);
        static constexpr int punkte[] = {0, 1, 10, 23};
        for (int m = 0; m < marken; ++m)
            f.marken.push_back({punkte[z.zieh(4)], static_cast<std::int32_t>(z.zieh(3000))});
        faelle.push_back(f);
    }
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        const Fall& f = faelle[i];
        st = Spielstand{};
        SetUp();
        st.bedarf[K] = f.bedarf;
        for (std::size_t m = 0; m < f.marken.size(); ++m)
            marke(static_cast<int>(m / SORTEN), static_cast<int>(m % SORTEN), f.marken[m].first,
                  f.marken[m].second);
        Spielstand erwartet = st;
        marktPassFuerPass(erwartet, K);
        markt(st, K);
        EXPECT_TRUE(st == erwartet) << "Fall " << i;
    }
}

// Demand and stocks at the largest 32-bit value, 25 brands of 1 point and 5 of none: the
// first pass sells 85899345 litres of each (2^31 - 1 over 25, rounded down) and leaves 22
// litres of demand; then each pass allots 0.88 litres to each brand, so none sells and
// each loses one litre, some 2 * 10^9 passes until all stock is gone. The market ends at
// once with that result.
TEST_F(Markt, GroessteBestaendeEndenSofort) {
    constexpr std::int32_t GROESST = std::numeric_limits<std::int32_t>::max();
    st.bedarf[K] = GROESST;
    for (int m = 0; m < FIRMEN * SORTEN; ++m)
        marke(m / SORTEN, m % SORTEN, m < 25 ? 1 : 0, GROESST);
    markt(st, K);
    for (int m = 0; m < FIRMEN * SORTEN; ++m) {
        const int c = m / SORTEN, s = m % SORTEN;
        EXPECT_EQ(st.angebot[c][s][K], GROESST) << m;
        EXPECT_EQ(st.verkauf[c][s][K], m < 25 ? 85899345 : 0) << m;
        EXPECT_EQ(st.aktang[c][s][K], m < 25 ? 0 : GROESST) << m;
    }
}

} // namespace
} // namespace sudko
