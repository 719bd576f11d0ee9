// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/verlaufsbild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

using namespace sudko::darstellung::verlaufsbild;

namespace {

// The points a line keeps over `spalten` pixel columns from `von` to `bis`.
std::vector<std::size_t> linienPunkte(const std::vector<double>& x, const std::vector<double>& y,
                                      double von, double bis, int spalten) {
    std::vector<double> px;
    for (double w : x) px.push_back((w - von) * spalten / (bis - von));
    return spaltenPunkte(px, y);
}

// Collects the labels in axis order, so one comparison checks their number, order and spelling
// together.
std::vector<std::string> texte(const Achse& a) {
    std::vector<std::string> r;
    for (const Teilstrich& m : a.marken) r.push_back(m.text);
    return r;
}

} // namespace

TEST(Verlaufsbild, ZahlenWieDasSpielSieDruckt) {
    EXPECT_EQ(zahlText(60000, 0), "60000");
    EXPECT_EQ(zahlText(3.94, 1), "3.9");
    EXPECT_EQ(zahlText(-1234.4, 0), "-1234");
    // -0.04 rounds to zero at one decimal, and the minus sign must go with it; the next line asks
    // the same of a negative zero passed in.
    EXPECT_EQ(zahlText(-0.04, 1), "0.0");
    EXPECT_EQ(zahlText(-0.0, 0), "0");
    EXPECT_EQ(anteilHinweis("Vrak'Dunov", 3.94), "Vrak'Dunov: 3.9 %");
    // The value arrives as finished text, whereas the share above is a number that gets rounded to
    // one decimal.
    EXPECT_EQ(wertHinweis("Rauhe", "123457"), "Rauhe: 123457 Taler");
    EXPECT_EQ(hinweisTitel(12), "Runde 12");
}

TEST(Verlaufsbild, AnteilsachseFolgtDenDaten) {
    // One row: the largest share in the data, the upper end expected for it, and whether the 60 %
    // line then lies on the axis.
    struct Fall {
        double groesster;
        double bis;
        bool siegSichtbar;
    };
    const Fall faelle[] = {
        // Early in a game: shares of a few percent fill the chart, at least ten percent.
        {0, 10, false},
        {3.9, 10, false},
        {9.5, 12, false},
        {18, 20, false},
        // Halfway to victory the 60 % line comes into view.
        {30, 70, true},
        {58, 70, true},
        {75, 90, true},
        {99, 100, true},
    };
    for (const Fall& f : faelle) {
        const Achse a = anteilAchsen(f.groesster, 60);
        // The streamed share names the failing row, since all rows run through the same checks.
        EXPECT_EQ(a.von, 0) << f.groesster;
        EXPECT_EQ(a.bis, f.bis) << f.groesster;
        EXPECT_GE(a.bis, f.groesster) << f.groesster;
        EXPECT_EQ(sieglinie(a, 60).sichtbar, f.siegSichtbar) << f.groesster;
        // Must abort instead of carrying on: front() and back() below are undefined on an empty
        // vector.
        ASSERT_FALSE(a.marken.empty());
        EXPECT_EQ(a.marken.front().wert, 0);
        EXPECT_EQ(a.marken.back().wert, a.bis) << f.groesster;
    }
    EXPECT_EQ(texte(anteilAchsen(3.9, 60)),
              (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // The axis ends at 10 here, so the line at 60 is off the chart and its label has to say so.
    EXPECT_EQ(sieglinie(anteilAchsen(3.9, 60), 60).text, "Sieg (60 %, oberhalb)");
    EXPECT_EQ(sieglinie(anteilAchsen(40, 60), 60).text, "Sieg (60 %)");
}

TEST(Verlaufsbild, WertachseMitRundenZahlen) {
    const Achse a = wertAchsen(18000, 61234);
    EXPECT_EQ(a.von, 0);
    // 61234 goes up to the next multiple of 10000, while the smallest value, 18000, does not lift
    // the lower end off zero.
    EXPECT_EQ(a.bis, 70000);
    EXPECT_EQ(texte(a), (std::vector<std::string>{"0", "10000", "20000", "30000", "40000", "50000",
                                                  "60000", "70000"}));
    // A company in debt takes the axis below zero.
    const Achse b = wertAchsen(-2500, 20000);
    EXPECT_EQ(b.von, -5000);
    EXPECT_EQ(b.bis, 20000);
    EXPECT_EQ(b.marken.front().text, "-5000");
    // One row at 20000 for every company, the first round.
    EXPECT_EQ(wertAchsen(20000, 20000).bis, 20000);
}

TEST(Verlaufsbild, RundenachseAbDerErstenZeile) {
    const Achse eins = rundenAchsen(1, 1);
    EXPECT_EQ(eins.von, 1);
    // First and last round coincide; ending at 2 keeps the axis from having zero width.
    EXPECT_EQ(eins.bis, 2);
    EXPECT_EQ(texte(eins), (std::vector<std::string>{"1", "2"}));
    const Achse dreissig = rundenAchsen(1, 31);
    EXPECT_EQ(dreissig.schritt, 3);
    // Marks count from round 1 in steps of 3: 1, 4, 7 up to 31, so 30 / 3 + 1 = 11.
    EXPECT_EQ(dreissig.marken.size(), 11u);
    EXPECT_EQ(dreissig.marken.back().text, "31");
}

// A line of more points than pixel columns keeps, in each column, its first, last, lowest
// and highest point, in order; a line of fewer points keeps every one.
TEST(Verlaufsbild, LinieBehaeltJeSpalteDieRaender) {
    const std::vector<double> x = {0, 1, 2, 3, 4, 5, 6, 7};
    const std::vector<double> y = {5, 9, 1, 4, 4, 4, 4, 8};
    // Two columns of four points each: every point is a column's edge or extreme.
    EXPECT_EQ(linienPunkte(x, y, 0, 8, 2), (std::vector<std::size_t>{0, 1, 2, 3, 4, 7}));
    EXPECT_EQ(linienPunkte(x, y, 0, 8, 1), (std::vector<std::size_t>{0, 1, 2, 7}));
    EXPECT_EQ(linienPunkte(x, y, 0, 8, 8).size(), x.size());

    // 1200 rounds of a wild line over 300 columns, and the same rows all in one round.
    for (bool eineRunde : {false, true}) {
        std::vector<double> rx, ry;
        unsigned z = 12345;
        for (int i = 0; i < 1200; ++i) {
            z = z * 1103515245u + 12345u;
            rx.push_back(eineRunde ? 1 : i);
            ry.push_back(static_cast<double>(z >> 16) - (i % 2 ? 1e300 : 0));
        }
        const double von = rx.front(), bis = eineRunde ? 2 : rx.back() + 1;
        const int spalten = 300;
        const std::vector<std::size_t> p = linienPunkte(rx, ry, von, bis, spalten);
        EXPECT_LE(p.size(), 4u * spalten);
        EXPECT_TRUE(std::is_sorted(p.begin(), p.end()));
        EXPECT_EQ(std::adjacent_find(p.begin(), p.end()), p.end());
        // Each column's edges and extremes are among the points kept.
        auto spalte = [&](std::size_t i) {
            return static_cast<long>(std::floor((rx[i] - von) * spalten / (bis - von)));
        };
        for (std::size_t a = 0; a < rx.size();) {
            std::size_t e = a;
            while (e + 1 < rx.size() && spalte(e + 1) == spalte(a)) ++e;
            const auto [tief, hoch] = std::minmax_element(ry.begin() + static_cast<long>(a),
                                                          ry.begin() + static_cast<long>(e) + 1);
            for (double w : {*tief, *hoch})
                EXPECT_TRUE(
                    std::any_of(p.begin(), p.end(),
                                [&](std::size_t i) { return i >= a && i <= e && ry[i] == w; }))
                    << "column of row " << a;
            for (std::size_t rand : {a, e})
                EXPECT_TRUE(std::binary_search(p.begin(), p.end(), rand)) << rand;
            a = e + 1;
        }
    }
}

// No two markers overlap, and each point left without one lies under a marker drawn.
TEST(Verlaufsbild, MarkenUeberdeckenSichNicht) {
    const double g = markenGroesse;
    // Far apart: every point keeps its marker; side by side: every other one.
    EXPECT_EQ(markenPunkte(std::vector<double>{0, 10, 20}, std::vector<double>{0, 0, 0}).size(),
              3u);
    EXPECT_EQ(markenPunkte(std::vector<double>{0, 4, 8, 12}, std::vector<double>{0, 0, 0, 0}),
              (std::vector<std::size_t>{0, 2}));
    // Close across but far up and down: both.
    EXPECT_EQ(markenPunkte(std::vector<double>{0, 1}, std::vector<double>{0, 50}).size(), 2u);

    std::vector<double> px, py;
    unsigned z = 99;
    for (int i = 0; i < 1200; ++i) {
        z = z * 1103515245u + 12345u;
        px.push_back(i * 0.55);
        py.push_back((z >> 16) % 200);
    }
    const std::vector<std::size_t> m = markenPunkte(px, py);
    auto ueber = [&](std::size_t a, std::size_t b) {
        return std::abs(px[a] - px[b]) < g && std::abs(py[a] - py[b]) < g;
    };
    for (std::size_t i = 0; i < m.size(); ++i)
        for (std::size_t j = i + 1; j < m.size(); ++j) EXPECT_FALSE(ueber(m[i], m[j]));
    for (std::size_t i = 0; i < px.size(); ++i) {
        if (std::binary_search(m.begin(), m.end(), i)) continue;
        EXPECT_TRUE(std::any_of(m.begin(), m.end(), [&](std::size_t k) { return ueber(i, k); }))
            << i;
    }
}

TEST(Verlaufsbild, HinweisUndTabellenkopfAusDemVerlauf) {
    sudko::Verlauf v;
    sudko::VerlaufZeile z;
    z.runde = 3;
    z.wert[1] = 20000;
    z.absatz[1] = z.absatz[0] = 0;
    v.hinzu(z);
    const std::string namen[sudko::FIRMEN] = {"Rauhe", "Vrak'Dunov"};
    struct Fall {
        bool wert;
        int c;
        std::size_t zeile;
        const char* hinweis;
    };
    const Fall faelle[] = {
        {true, 1, 0, "Runde 3\nVrak'Dunov: 20000 Taler"},
        {false, 0, 0, "Runde 3\nRauhe: 0.0 %"},
        // A company or a row the history does not have.
        {true, -1, 0, ""},
        {true, sudko::FIRMEN, 0, ""},
        {true, 1, 1, ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(punktHinweis(v, namen, f.wert, f.c, f.zeile), f.hinweis) << f.c << " " << f.zeile;

    const std::string zwei[] = {"A", "B"};
    EXPECT_EQ(tabellenKoepfe(zwei),
              (std::vector<std::string>{"Runde", "A: Firmenwert (Taler)", "A: Marktanteil (%)",
                                        "B: Firmenwert (Taler)", "B: Marktanteil (%)"}));
    EXPECT_EQ(tabellenKoepfe({}), std::vector<std::string>{"Runde"});
}

TEST(Verlaufsbild, JedeMenschenfirmaMitBreiterLinie) {
    sudko::Spielstand st;
    st.spieler = 4;
    // One human: that company alone.
    for (int c = 0; c < sudko::FIRMEN; ++c)
        EXPECT_EQ(linienbreite(st, c), c == 4 ? eigeneLinie : linie) << c;
    // At one screen every seat's company, the one of a human who is out too.
    st.sitzzahl = 3;
    st.sitz[0] = 1;
    st.sitz[1] = 4;
    st.sitz[2] = 7;
    st.draussen[2] = true;
    for (int c = 0; c < sudko::FIRMEN; ++c)
        EXPECT_EQ(linienbreite(st, c), c == 1 || c == 4 || c == 7 ? eigeneLinie : linie) << c;
}
