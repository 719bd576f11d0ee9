// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/kartenmarken.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

using namespace sudko;
using namespace sudko::darstellung;

namespace {

// The colour each map pixel of the marks ends with, drawn in order.
std::map<std::pair<int, int>, std::uint32_t> gemalt(const std::vector<Markenteil>& teile) {
    std::map<std::pair<int, int>, std::uint32_t> bild;
    for (const Markenteil& t : teile)
        for (int y = t.y; y < t.y + t.hoehe; ++y)
            for (int x = t.x; x < t.x + t.breite; ++x) bild[{x, y}] = t.farbe;
    return bild;
}

} // namespace

TEST(Kartenmarken, AusDemSpielstand) {
    Spielstand st;
    EXPECT_EQ(stadtmarken(st, 3), Stadtmarken{});
    st.Spiel = 1;
    st.spieler = 2;
    st.instadt = 3;
    st.kapazitaet[2][1][3] = 1000;
    st.lagerhaus[2][5] = 1;
    // Another company's buildings are not the player's.
    st.kapazitaet[1][0][5] = 1000;
    st.lagerhaus[1][3] = 1;
    EXPECT_EQ(stadtmarken(st, 3), (Stadtmarken{true, true, false}));
    EXPECT_EQ(stadtmarken(st, 5), (Stadtmarken{false, false, true}));
    EXPECT_EQ(stadtmarken(st, 0), Stadtmarken{});
}

// Selected, the area's edge is black, two white pixels, black; the inside is left to the
// map. A brewery and a warehouse are each black round white with black inside them, lie
// inside the frame and apart; without marks nothing is drawn.
TEST(Kartenmarken, FormenUndFarben) {
    const int l = 100, o = 50, r = 170, u = 80;
    EXPECT_TRUE(kartenmarken({}, l, o, r, u).empty());
    const auto rahmen = gemalt(kartenmarken({true, false, false}, l, o, r, u));
    for (int y : {o, (o + u) / 2, u}) {
        EXPECT_EQ(rahmen.at({l, y}), MARKE_SCHWARZ) << y;
        EXPECT_EQ(rahmen.at({r, y}), MARKE_SCHWARZ) << y;
    }
    const int m = (o + u) / 2;
    EXPECT_EQ(rahmen.at({l + 1, m}), MARKE_WEISS);
    EXPECT_EQ(rahmen.at({l + 2, m}), MARKE_WEISS);
    EXPECT_EQ(rahmen.at({l + 3, m}), MARKE_SCHWARZ);
    EXPECT_EQ(rahmen.at({(l + r) / 2, o + 2}), MARKE_WEISS);
    EXPECT_FALSE(rahmen.count({l + 4, m}));
    EXPECT_FALSE(rahmen.count({(l + r) / 2, m}));
    for (const auto& [p, f] : rahmen) {
        EXPECT_GE(p.first, l);
        EXPECT_LE(p.first, r);
        EXPECT_GE(p.second, o);
        EXPECT_LE(p.second, u);
    }

    const auto brauerei = gemalt(kartenmarken({false, true, false}, l, o, r, u));
    const auto lager = gemalt(kartenmarken({false, false, true}, l, o, r, u));
    const auto alles = gemalt(kartenmarken({true, true, true}, l, o, r, u));
    for (const auto* form : {&brauerei, &lager}) {
        std::set<std::uint32_t> farben;
        for (const auto& [p, f] : *form) {
            farben.insert(f);
            EXPECT_GT(p.first, l + 3);
            EXPECT_LT(p.first, r - 3);
            EXPECT_GT(p.second, o + 3);
            EXPECT_LT(p.second, u - 3);
            // Drawn over the frame, each keeps its own pixels.
            EXPECT_EQ(alles.at(p), f);
        }
        EXPECT_EQ(farben, (std::set<std::uint32_t>{MARKE_SCHWARZ, MARKE_WEISS}));
    }
    for (const auto& [p, f] : brauerei) EXPECT_FALSE(lager.count(p));
    // Told apart by shape: the brewery is square, the warehouse wider than high.
    const auto ausdehnung = [](const auto& form) {
        int x0 = 1 << 20, x1 = -1, y0 = 1 << 20, y1 = -1;
        for (const auto& [p, f] : form) {
            x0 = std::min(x0, p.first), x1 = std::max(x1, p.first);
            y0 = std::min(y0, p.second), y1 = std::max(y1, p.second);
        }
        return std::pair(x1 - x0 + 1, y1 - y0 + 1);
    };
    EXPECT_EQ(ausdehnung(brauerei).first, ausdehnung(brauerei).second);
    EXPECT_GT(ausdehnung(lager).first, ausdehnung(lager).second);
}

TEST(Kartenmarken, GanzeGeraetepixel) {
    const Markenteil t{101, 50, 3, 1, MARKE_SCHWARZ};
    struct Fall {
        double verhaeltnis;
        int x, y, breite, hoehe;
    };
    for (const Fall& f : {Fall{1, 101, 50, 3, 1}, Fall{2, 202, 100, 6, 2},
                          Fall{1.25, 126, 63, 4, 1}, Fall{1.5, 152, 75, 4, 2}}) {
        const Geraeterechteck d = inGeraetepixeln(t, f.verhaeltnis);
        EXPECT_EQ(d.x, f.x) << f.verhaeltnis;
        EXPECT_EQ(d.y, f.y) << f.verhaeltnis;
        EXPECT_EQ(d.breite, f.breite) << f.verhaeltnis;
        EXPECT_EQ(d.hoehe, f.hoehe) << f.verhaeltnis;
    }
}

TEST(Kartenmarken, NameFuerDenBildschirmleser) {
    EXPECT_EQ(stadtText("Kha'Sar", {}), "Kha'Sar");
    EXPECT_EQ(stadtText("Kha'Sar", {true, true, true}),
              "Kha'Sar, ausgewählt, eigene Brauerei, eigenes Lagerhaus");
    EXPECT_EQ(stadtText("Seewehr", {false, false, true}), "Seewehr, eigenes Lagerhaus");
}
