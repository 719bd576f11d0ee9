#include "game/regeln.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace sudko
