// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/regelwerk.h"
#include "game/regeln.h"
#include "tests/gemeinsam/fallname.h"
#include "tests/gemeinsam/pruefzugang.h"
#include "tests/gemeinsam/test_oberflaeche.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using sudko::test::Fallname;

namespace sudko {
namespace {

using test::TestOberflaeche;

// A new game with seed 19: the human "Hans" takes over Dornig in Fotzingfors (city 2).
class Karte : public ::testing::Test {
protected:
    // Members are built in this order: the rules take `ui` by reference, and `st` aliases their
    // live state, so a test's writes to `st` are what the next event handler sees.
    TestOberflaeche ui;
    Regelwerk rw{ui, 19};
    Spielstand& st = Pruefzugang::st(rw);

    // Queues the name dialog's answer before CmNeu asks for it. Afterwards `ui` is overwritten in
    // place, which keeps the reference in `rw` valid and drops what starting the game recorded, so
    // a test counts only its own events.
    void neuesSpiel() {
        ui.dialogAntworten.push_back(TestOberflaeche::mit<TDiaUeTraPu>(
            std::function<void(TDiaUeTraPu&)>([](TDiaUeTraPu& r) { r.neuname.setze("Hans"); })));
        rw.CmNeu();
        ASSERT_EQ(st.spieler, 2);
        ui = TestOberflaeche{};
    }
};

struct Klick {
    std::int16_t x, y;
    int stadt; // -1: no city, the selection stays
};

// Karte already derives from ::testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class Linksklick : public Karte, public ::testing::WithParamInterface<Klick> {};

TEST_P(Linksklick, WaehltDieStadtImInnerenIhresGebiets) {
    const Klick f = GetParam();
    neuesSpiel();
    // Start in a city other than the expected one, so that a hit must change the selection: a case
    // for city 6 starts in 7, the others in 6. A miss must leave 6 standing.
    st.instadt = f.stadt == 6 ? 7 : 6;
    const int vorher = st.instadt;
    rw.EvLButtonDown(f.x, f.y);
    const int erwartet = f.stadt < 0 ? vorher : f.stadt;
    EXPECT_EQ(st.instadt, erwartet) << f.x << "," << f.y;
    // The title is written once per click, even when the click hits no city.
    ASSERT_EQ(ui.titelZeilen.size(), 1u);
    EXPECT_EQ(ui.titelZeilen[0], "SUDKO! - Hans in " + st.stadt[erwartet] + ", 1.Runde");
    EXPECT_EQ(stadtBei(f.x, f.y), f.stadt);
}

// The areas' bounds lie outside them; the squares' centres lie inside.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Linksklick,
    ::testing::Values(Klick{70, 128, 1}, Klick{69, 128, -1}, Klick{70, 127, -1}, Klick{155, 150, 1},
                      Klick{156, 150, -1}, Klick{155, 151, -1}, Klick{500, 32, 5},
                      Klick{501, 32, -1}, Klick{439, 1, 5}, Klick{439, 0, -1}, Klick{1, 1, -1},
                      Klick{280, 200, -1}, Klick{175, 208, 0}, Klick{84, 140, 1},
                      Klick{187, 127, 2}, Klick{149, 29, 3}, Klick{325, 50, 4}, Klick{454, 11, 5},
                      Klick{435, 240, 6}, Klick{480, 156, 7}, Klick{515, 80, 8}, Klick{343, 149, 9},
                      Klick{502, 248, 6}, Klick{503, 248, -1}, Klick{544, 99, 8},
                      Klick{469, 174, 7}, Klick{468, 174, -1}),
    [](const auto& i) {
        const auto& f = i.param;
        // Test names must be unique within the suite; no coordinate pair occurs twice, so no
        // running number is needed.
        return Fallname()("x", f.x)("y", f.y)("stadt", f.stadt).text();
    });

// The point lies inside city 2, so it is the absence of a game, not a missed click, that keeps
// state, title and dialogs untouched.
TEST_F(Karte, VorDemSpielGeschiehtNichts) {
    rw.EvLButtonDown(187, 127);
    rw.EvRButtonDown(187, 127);
    EXPECT_TRUE(st == Spielstand{});
    EXPECT_TRUE(ui.titelZeilen.empty());
    EXPECT_TRUE(ui.dialoge.empty());
}

TEST_F(Karte, ZeichnenSperrtDieKnoepfeNurOhneSpiel) {
    rw.Paint();
    EXPECT_EQ(ui.knopfWechsel, std::vector<bool>{false});
    neuesSpiel();
    rw.Paint();
    // The list was emptied with `ui` in neuesSpiel, so this shows that painting during a game
    // switches no buttons.
    EXPECT_TRUE(ui.knopfWechsel.empty());
}

TEST_F(Karte, StadtinfoNachNeuemSpiel) {
    neuesSpiel();
    st.instadt = 9;
    rw.EvRButtonDown(187, 127);
    EXPECT_EQ(st.instadt, 2);
    ASSERT_EQ(ui.dialoge.size(), 1u) << "closed with OK (id 2): no sales figures";
    EXPECT_EQ(ui.dialoge[0].vorlage, 2);
    EXPECT_EQ(ui.dialoge[0].titel, "Fotzingfors");
    // Field 0 is the city, 1 to 3 the breweries by brand, 4 the warehouse, 5 to 7 the beer on
    // offer by brand. A brand without a brewery or beer here leaves its field empty.
    EXPECT_EQ(ui.dialoge[0].felder,
              (std::vector<std::string>{
                  "Bedarf: 22000 l, Lohnfaktor 1.05, Kontostand:   20000 Taler",
                  "Fotzinger Bier (1.05, 2.07, 1000 l,       0)", "", "",
                  "Lagerhaus nicht vorhanden", "1000 l Fotzinger Bier zu 3.15 Taler", "", ""}));
    EXPECT_EQ(ui.titelZeilen, std::vector<std::string>{"SUDKO! - Hans in Fotzingfors, 1.Runde"});
}

TEST_F(Karte, StadtinfoOhneBesitzUndImMeer) {
    neuesSpiel();
    rw.EvRButtonDown(149, 29);  // Seewehr
    // The second click hits no city, so it keeps the selection but still opens the window for it.
    rw.EvRButtonDown(280, 200); // open sea: Seewehr again
    ASSERT_EQ(ui.dialoge.size(), 2u);
    const std::vector<std::string> seewehr{
        "Bedarf: 18000 l, Lohnfaktor 0.95, Kontostand:       0 Taler",
        "",
        "",
        "",
        "Lagerhaus nicht vorhanden",
        "",
        "",
        ""};
    EXPECT_EQ(ui.dialoge[0].felder, seewehr);
    EXPECT_EQ(ui.dialoge[1].felder, seewehr);
    EXPECT_EQ(ui.dialoge[1].titel, "Seewehr");
    EXPECT_EQ(ui.titelZeilen.size(), 2u);
}

TEST_F(Karte, ZuLangeZeilenWerdenAbgeschnitten) {
    neuesSpiel();
    // "Sabba Sabba Premium (1.00, 2.05, 12345 l, 1234567)" has 50 characters, one too many;
    // the umlaut line is cut after 49 characters, not bytes.
    st.spieler = 5;
    st.instadt = 5;
    st.kapazitaet[5][0][5] = 12345;
    st.prokost[5][0][5] = 1234567;
    st.bierqual[5][2] = 1.0f;
    st.kapazitaet[5][2][5] = 1;
    st.lagerhaus[5][5] = 1;
    st.brauerei[5][1] = "Käpt'n Blaubier";
    // Stock without capacity: brand 1 fills its offer line f[6] while its brewery line f[2] stays
    // empty. 1e10f is exact as a float, so the price prints without rounding digits.
    st.aktang[5][1][5] = 2147483647;
    st.preis[5][1][5] = 1e10f;
    // A point in the sea, so city 5 set above stays selected.
    rw.EvRButtonDown(1, 1);
    ASSERT_EQ(ui.dialoge.size(), 1u);
    const auto& f = ui.dialoge[0].felder;
    EXPECT_EQ(f[1], "Sabba Sabba Premium (1.00, 2.05, 12345 l, 1234567");
    EXPECT_EQ(f[2], "");
    EXPECT_EQ(f[3], "Boombastique (1.00, 0.00, 1 l,       0)");
    EXPECT_EQ(f[4], "Lagerhaus vorhanden");
    // Cut from 52 characters to 49. The "ä" takes two bytes in UTF-8, so a cut at 49 bytes would
    // already end after "T".
    EXPECT_EQ(f[6], "2147483647 l Käpt'n Blaubier zu 10000000000.00 Ta");
}

TEST_F(Karte, VerkaufszahlenNachNeuemSpielLeer) {
    neuesSpiel();
    // Answers the city window, which then opens the sales figures as a second dialog. The human's
    // 1000 l in stock give no row, since `angebot` is still zero.
    ui.dialogAntworten.push_back(TestOberflaeche::ok()); // "Verkaufszahlen"
    rw.EvRButtonDown(187, 127);
    ASSERT_EQ(ui.dialoge.size(), 2u);
    EXPECT_EQ(ui.dialoge[1].vorlage, 3);
    EXPECT_EQ(ui.dialoge[1].felder, std::vector<std::string>{""});
}

TEST_F(Karte, VerkaufszahlenAllerFirmen) {
    neuesSpiel();
    const int k = 2;
    st.angebot[0][0][k] = 800;
    st.verkauf[0][0][k] = 500;
    st.preis[0][0][k] = 3.5f;
    st.angebot[2][0][k] = 1000; // the human's own brand, in company order
    st.verkauf[2][0][k] = 1000;
    st.bierqual[7][1] = 1.12f;
    st.preis[7][1][k] = 3.99f;
    st.angebot[7][1][k] = 40;      // offered, nothing sold
    st.kapazitaet[8][0][k] = 1000; // a brewery without an offer is not listed
    st.aktang[8][0][k] = 1000;
    st.angebot[9][0][k + 1] = 700; // another city
    ui.dialogAntworten.push_back(TestOberflaeche::ok());
    rw.EvRButtonDown(187, 127);
    ASSERT_EQ(ui.dialoge.size(), 2u);
    // Each entry gives quality, price, litres offered and litres sold. Rows follow company order
    // and are joined by "; " with none after the last.
    EXPECT_EQ(ui.dialoge[1].felder,
              std::vector<std::string>{"Vellinger's Lügsteiner, 1.25, 3.50, 800, 500; "
                                       "Hans's Fotzinger Bier, 1.05, 3.15, 1000, 1000; "
                                       "Bergstoller's Volksbier, 1.12, 3.99, 40, 0"});
}

} // namespace
} // namespace sudko
