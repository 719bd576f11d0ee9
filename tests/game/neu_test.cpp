// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/regelwerk.h"
#include "tests/gemeinsam/pruefzugang.h"
#include "tests/gemeinsam/test_oberflaeche.h"

#include <gtest/gtest.h>

#include <array>

namespace sudko {
namespace {

using test::TestOberflaeche;

// The fixed world, written out once more.
const char* const Staedte[10] = {"Lügstein",     "Thomsdorf", "Fotzingfors", "Seewehr",
                                 "Breitburg",    "LaMiella",  "Freistatt",   "Wolfsburg",
                                 "Melkerstiege", "Kha'Sar"};
// Company c has its home in city c, so this table and the ones below share one index with Staedte:
// company 2 is Dornig and starts in Fotzingfors.
const char* const Besitzer[10] = {"Vellinger", "Rauhe",    "Dornig",      "Larnhus",  "Plomek",
                                  "Mirelle",   "ElCapero", "Bergstoller", "Sonnwald", "Vrak'Dunov"};
// Brand 0 is the one a company brews from the start. Brands 1 and 2 have their names from round 1
// but begin with quality 0 and no capacity.
const char* const Marken[10][3] = {
    {"Lügsteiner", "Krummbacher", "Prinzen-Pils"},
    {"Heide-Teufel", "Moorbräu", "Thom's Export"},
    {"Fotzinger Bier", "Feltlin's", "Hilde Pilsener"},
    {"Seewehr Pilsener", "Lenzberger", "Käpt'n Blaubier"},
    {"Breitmacher", "Breitburger Alt", "Bolzenbier"},
    {"Sabba Sabba Premium", "Sabba Sabba Export", "Boombastique"},
    {"Freibier", "Wüstes Bier", "Oasenfrisch"},
    {"Lupolonia", "Volksbier", "Byteburger"},
    {"Gerber Pils", "Ratskeller Spezial", "Hammelberger"},
    {"Kha's", "Cr'zke Zekk", "Donestani"},
};
// Litres of demand by city; they add up to 114000.
const std::int32_t Bedarf[10] = {800, 1200, 22000, 18000, 15000, 16000, 12000, 5000, 4000, 20000};
// Float literals, because the comparisons are exact: the double 0.70 would not equal the float
// that is stored.
const float Lohn[10] = {1.25f, 0.70f, 1.05f, 0.95f, 1.10f, 1.00f, 0.85f, 1.15f, 0.90f, 1.00f};
const float Qual[10] = {1.25f, 0.80f, 1.05f, 0.95f, 1.00f, 1.00f, 0.90f, 1.20f, 1.10f, 0.85f};
const float Kosten[10] = {2.05f, 1.95f, 2.07f, 1.96f, 1.90f, 2.05f, 2.02f, 2.18f, 2.15f, 1.80f};

// Seed 19 draws r = 6579 first: company 6579 * 10 / 32768 = 2, Dornig in Fotzingfors.
constexpr std::uint32_t SAAT_DORNIG = 19;

// The seed whose first draw is r: the generator run one step backwards (690295837 is the
// inverse of the multiplier modulo 2^32).
std::uint32_t saatFuer(std::int32_t r) {
    // Subtracting 1 undoes the generator's added constant, the product undoes its multiplication,
    // and unsigned arithmetic wraps modulo 2^32 as the generator does. For r = 0 this gives 2^32 -
    // 690295837 = 3604671459. The state after the draw is exactly r << 16, with the low half zero.
    return ((static_cast<std::uint32_t>(r) << 16) - 1u) * 690295837u;
}

// Answers are queued in ui before CmNeu runs and are used up in order, one for each dialog.
// Afterwards the tests read the dialogs, messages and title lines from ui and the game state from
// st.
class Neu : public ::testing::Test {
protected:
    TestOberflaeche ui;
    // rw works on the ui declared above it and st refers to the state inside rw, so the order of
    // these three members must stay as it is.
    Regelwerk rw{ui, SAAT_DORNIG};
    Spielstand& st = Pruefzugang::st(rw);

    // Queues an answer that types `name` into the dialog. The lambda keeps just the pointer and
    // runs later, so the text must live until the dialog is shown; string literals do.
    void tippe(const char* name) {
        ui.dialogAntworten.push_back(TestOberflaeche::mit<TDiaUeTraPu>(
            std::function<void(TDiaUeTraPu&)>([name](TDiaUeTraPu& r) { r.neuname.setze(name); })));
    }

    // Everything a new game sets, for the human `sp` named `name`.
    void erwarteStartwelt(int sp, const std::string& name) {
        // The home city has the company's own number, so a human at company 2 also starts with
        // city 2 selected.
        EXPECT_EQ(st.Spiel, 1);
        EXPECT_EQ(st.runde, 1);
        EXPECT_EQ(st.SorteAngeboten, 0);
        EXPECT_EQ(st.spieler, sp);
        EXPECT_EQ(st.instadt, sp);
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(st.stadt[k], Staedte[k]);
            EXPECT_EQ(st.bedarf[k], Bedarf[k]);
            EXPECT_EQ(st.stqual[k], Lohn[k]);
        }
        for (int c = 0; c < 10; ++c) {
            EXPECT_EQ(st.name[c], c == sp ? name : Besitzer[c]);
            EXPECT_EQ(st.bierqual[c][0], Qual[c]);
            // Brand 0 alone is checked here and for the price below: a new game leaves the cost
            // factors and prices of brands 1 and 2 as they were.
            EXPECT_EQ(st.kostenf[c][0], Kosten[c]);
            EXPECT_EQ(st.bierqual[c][1], 0);
            EXPECT_EQ(st.bierqual[c][2], 0);
            for (int s = 0; s < 3; ++s) EXPECT_EQ(st.brauerei[c][s], Marken[c][s]);
            for (int k = 0; k < 10; ++k) {
                const bool heim = k == c;
                EXPECT_EQ(st.geld[c][k], heim ? 20000 : 0);
                EXPECT_EQ(st.lagerhaus[c][k], 0);
                // The price is set in each city, also where the company sells nothing yet, and is
                // the product rounded to float: 1.25 * 3 = 3.75.
                EXPECT_EQ(st.preis[c][0][k], Qual[c] * 3.0f);
                for (int s = 0; s < 3; ++s) {
                    EXPECT_EQ(st.kapazitaet[c][s][k], heim && s == 0 ? 1000 : 0) << c << s << k;
                    EXPECT_EQ(st.aktang[c][s][k], heim && s == 0 ? 1000 : 0) << c << s << k;
                    EXPECT_EQ(st.angebot[c][s][k], 0);
                    EXPECT_EQ(st.verkauf[c][s][k], 0);
                    EXPECT_EQ(st.prokost[c][s][k], 0);
                }
            }
        }
    }
};

// Confirming without a name brings the warning and opens the dialog again, so two answers are
// needed for one game. The warning comes before the takeover message, and the title and the
// buttons change just once.
TEST_F(Neu, LeererNameWirdAngemahnt) {
    ui.dialogAntworten.push_back(TestOberflaeche::ok()); // the field is still empty
    tippe("Hans");
    rw.CmNeu();

    ASSERT_EQ(ui.dialoge.size(), 2u);
    EXPECT_EQ(ui.dialoge[0].vorlage, 1);
    EXPECT_EQ(ui.dialoge[0].felder, std::vector<std::string>{""});
    ASSERT_EQ(ui.meldungen.size(), 2u);
    EXPECT_EQ(ui.meldungen[0].text, "Sie haben keinen Namen angegeben!");
    EXPECT_EQ(ui.meldungen[0].titel, "Kein Name!");
    EXPECT_EQ(ui.meldungen[0].stil, MB_WARNUNG);
    EXPECT_EQ(ui.meldungen[1].text, "Sie übernehmen die Fotzinger Bier-Brauerei in Fotzingfors");
    EXPECT_EQ(ui.meldungen[1].titel, "");
    EXPECT_EQ(ui.meldungen[1].stil, MB_INFO);
    EXPECT_EQ(ui.titelZeilen, std::vector<std::string>{"SUDKO! - Hans in Fotzingfors, 1.Runde"});
    EXPECT_EQ(ui.knopfWechsel, std::vector<bool>{true});
    erwarteStartwelt(2, "Hans");
    // The exact product is about 2.40000004 and rounds to the float 2.4f; a price kept in higher
    // precision would not compare equal.
    EXPECT_EQ(st.preis[1][0][4], 2.4f) << "0.80 * 3.0 as floats";
}

TEST_F(Neu, AbbruchBeimErstenMal) {
    ui.dialogAntworten.push_back(TestOberflaeche::abbruch());
    rw.CmNeu();
    EXPECT_TRUE(st == Spielstand{});
    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_TRUE(ui.titelZeilen.empty());
    EXPECT_TRUE(ui.knopfWechsel.empty());
    // The seed is untouched, so the company is drawn only after a name has been accepted.
    EXPECT_EQ(rw.generator().zustand(), SAAT_DORNIG);
}

// Cancelling still works after the warning, which stays the one message shown; the state is that
// of a program just started.
TEST_F(Neu, AbbruchNachDerMahnung) {
    ui.dialogAntworten.push_back(TestOberflaeche::ok());
    ui.dialogAntworten.push_back(TestOberflaeche::abbruch());
    rw.CmNeu();
    EXPECT_EQ(ui.dialoge.size(), 2u);
    EXPECT_EQ(ui.meldungen.size(), 1u);
    EXPECT_TRUE(st == Spielstand{});
    EXPECT_TRUE(ui.knopfWechsel.empty());
}

TEST_F(Neu, AbbruchImLaufendenSpiel) {
    tippe("Hans");
    rw.CmNeu();
    // Values a new game would overwrite, so that even a partial reset before the cancel would show
    // in the comparison.
    st.runde = 7;
    st.geld[2][5] = 1234.5_tl;
    st.instadt = 5;
    const Spielstand vorher = st;
    const std::uint32_t zustand = rw.generator().zustand();
    // Empties the records of the first game. Assigning to the same object matters, since rw goes
    // on using it.
    ui = TestOberflaeche{};
    ui.dialogAntworten.push_back(TestOberflaeche::abbruch());
    rw.CmNeu();
    EXPECT_TRUE(st == vorher);
    EXPECT_EQ(rw.generator().zustand(), zustand);
    EXPECT_EQ(ui.dialoge.size(), 1u);
    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_TRUE(ui.titelZeilen.empty());
    EXPECT_TRUE(ui.knopfWechsel.empty());
}

// The second dialog opens with the name of the last game, so a plain confirmation is enough.
// st.spieler is read anew after each game, as the draw may hand the human another company.
TEST_F(Neu, NameBleibtFuersNaechsteSpiel) {
    tippe("   "); // blanks are a name
    rw.CmNeu();
    EXPECT_EQ(st.name[st.spieler], "   ");
    ui.dialogAntworten.push_back(TestOberflaeche::ok());
    rw.CmNeu();
    ASSERT_EQ(ui.dialoge.size(), 2u);
    EXPECT_EQ(ui.dialoge[1].felder, std::vector<std::string>{"   "});
    EXPECT_EQ(st.name[st.spieler], "   ");
    // One takeover message for each of the two games.
    EXPECT_EQ(ui.meldungen.size(), 2u) << "no warning";
}

// Spoils nearly every table in at least one place, then starts again and compares with the same
// start world as a first game.
TEST_F(Neu, NeuesSpielNachSiegUndAltenRunden) {
    tippe("Hans");
    rw.CmNeu();
    rw.loeschen();
    // Left-overs a new game must clear, and working values it leaves alone.
    st.runde = 30;
    st.SorteAngeboten = 1;
    st.name[4] = "Fremd";
    st.stqual[3] = 7.0f;
    st.bedarf[8] = 1;
    st.lagerhaus[1][7] = 1;
    st.geld[9][0] = -55;
    st.bierqual[5][2] = 1.3f;
    st.kapazitaet[5][2][1] = 900;
    st.verkauf[0][1][3] = 12;
    st.angebot[7][0][7] = 12;
    st.prokost[8][2][2] = 99;
    st.aktang[3][1][6] = 5;
    st.anteil[4][1] = 77;
    st.preis[6][1][3] = 2.5f;
    st.kostenf[6][1] = 1.6f;
    st.kostenf[6][2] = 1.7f;
    ui.dialogAntworten.push_back(TestOberflaeche::ok());
    rw.CmNeu();
    erwarteStartwelt(st.spieler, "Hans");
    // Working values and the prices and cost factors of brands 1 and 2 survive; a change that
    // cleared the whole state would fail here.
    EXPECT_EQ(st.anteil[4][1], 77);
    EXPECT_EQ(st.preis[6][1][3], 2.5f);
    EXPECT_EQ(st.kostenf[6][1], 1.6f);
    EXPECT_EQ(st.kostenf[6][2], 1.7f);
}

// Plays one new game for each of the 32768 possible draws, so the counts are exact, not a sample.
// 32768 / 10 = 3276.8, hence eight companies get 3277 draws and two get 3276.
TEST_F(Neu, JedeFirmaKannDemMenschenZufallen) {
    std::array<int, 10> treffer{};
    tippe("Hans");
    for (std::int32_t r = 0; r < 32768; ++r) {
        Pruefzugang::zufall(rw).saat(saatFuer(r));
        // The first game uses the typed name; later ones confirm the remembered name.
        if (r > 0) ui.dialogAntworten.push_back(TestOberflaeche::ok());
        rw.CmNeu();
        // A second draw would move the state on from r << 16. ASSERT stops at the first bad draw
        // instead of reporting thousands.
        ASSERT_EQ(rw.generator().zustand(), static_cast<std::uint32_t>(r) << 16) << "one draw";
        ASSERT_EQ(st.instadt, st.spieler);
        ++treffer[st.spieler];
        // The first and last values of the two rarer companies.
        if (r == 13107 || r == 29491) {
            EXPECT_EQ(st.spieler, r == 13107 ? 3 : 8);
        }
        // 13108 * 10 / 32768 = 4.0002 is the first draw of company 4, while 13107 gives 3.9999 and
        // still belongs to company 3.
        if (r == 13108 || r == 29492) {
            EXPECT_EQ(st.spieler, r == 13108 ? 4 : 9);
        }
        // Without this the records would grow over the whole loop.
        ui.meldungen.clear();
        ui.dialoge.clear();
        ui.titelZeilen.clear();
        ui.knopfWechsel.clear();
    }
    EXPECT_EQ(treffer,
              (std::array<int, 10>{3277, 3277, 3277, 3277, 3276, 3277, 3277, 3277, 3277, 3276}));
}

TEST_F(Neu, FirmaFuenfIstMirelle) {
    // The lowest draw that gives company 5; 16383 still gives 4.
    Pruefzugang::zufall(rw).saat(saatFuer(16384)); // 16384 * 10 / 32768 = 5
    tippe("Eva");
    rw.CmNeu();
    EXPECT_EQ(st.spieler, 5);
    EXPECT_EQ(ui.meldungen.back().text,
              "Sie übernehmen die Sabba Sabba Premium-Brauerei in LaMiella");
    EXPECT_EQ(ui.titelZeilen.back(), "SUDKO! - Eva in LaMiella, 1.Runde");
    EXPECT_EQ(st.bierqual[5][0], 1.0f);
    EXPECT_EQ(st.kostenf[5][0], 2.05f);
}

} // namespace
} // namespace sudko
