// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/verlaufsbild.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace sudko::darstellung::verlaufsbild;

namespace {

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
