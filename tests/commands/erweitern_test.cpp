// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "befehl_fixture.h"
#include "commands/erweitern.h"

#include <random>

namespace sudko::test {
namespace {

using ErweiternTest = BefehlTest;

// At the wage factor 1.0 set up by the fixture, a step costs 1.0 * 100 + 1000 = 1100 Taler. 5000
// Taler pay for 4 steps, so the player takes the whole maximum: 4400 are paid, 600 stay. Capacity
// and stock both grow by 4 * 100.
TEST_F(ErweiternTest, ErweitertUmDieGewaehlteZahl) {
    st.geld[SP][SP] = 5000;
    antworte<TraErwPu>([](TraErwPu& s) { s.text3.setze("4"); });
    rw.CmBrErweitern();

    ASSERT_EQ(ui.dialoge.size(), 1u);
    EXPECT_EQ(ui.dialoge[0].vorlage, 10);
    EXPECT_EQ(ui.dialoge[0].felder,
              (std::vector<std::string>{
                  "Brauerei in Fotzingfors der Marke",
                  "mal um 100l erweitern. Kosten:  1100 Taler pro 100l, maximal 4 Erweiterungen",
                  "1", "Fotzinger Bier"}));
    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_EQ(st.kapazitaet[SP][0][SP], 1400);
    EXPECT_EQ(st.aktang[SP][0][SP], 1400);
    EXPECT_EQ(st.geld[SP][SP], 600.0_tl);
}

TEST_F(ErweiternTest, OkOhneEingabeErweitertDieVorgewaehlteMarkeUmEinenSchritt) {
    zweiteMarke();
    st.kapazitaet[SP][1][SP] = 200;
    st.aktang[SP][1][SP] = 50;
    rw.CmBrErweitern(); // cancelled: look at the list only
    EXPECT_EQ(ui.dialoge[0].felder[3], "Fotzinger Bier; Feltlin's");

    // The cancelled run left the state alone, so this one still starts from 20000 Taler. OK on the
    // untouched dialog takes the preselected first brand and the "1" already in the field: 20000 -
    // 1100 = 18900.
    ui.dialogAntworten.push_back(TestOberflaeche::ok());
    rw.CmBrErweitern();
    EXPECT_EQ(st.kapazitaet[SP][0][SP], 1100);
    EXPECT_EQ(st.kapazitaet[SP][1][SP], 200);
    EXPECT_EQ(st.geld[SP][SP], 18900.0_tl);

    // Three steps for the other brand cost 3300 and leave 15600. Its stock of 50 grows by the same
    // 300 as its capacity, so it is raised and not filled up to the new capacity.
    antworte<TraErwPu>([](TraErwPu& s) {
        waehle(s.braunamen, "Feltlin's");
        s.text3.setze("3");
    });
    rw.CmBrErweitern();
    EXPECT_EQ(st.kapazitaet[SP][1][SP], 500);
    EXPECT_EQ(st.aktang[SP][1][SP], 350);
    EXPECT_EQ(st.geld[SP][SP], 15600.0_tl);
}

TEST_F(ErweiternTest, GeldFuerGenauEinenSchritt) {
    // The lower bound of the money check: a balance equal to one step's cost is enough, and the
    // offered maximum is 1 because 2200 would be needed for two.
    st.geld[SP][SP] = 1100;
    ui.dialogAntworten.push_back(TestOberflaeche::ok());
    rw.CmBrErweitern();
    EXPECT_EQ(ui.dialoge[0].felder[1],
              "mal um 100l erweitern. Kosten:  1100 Taler pro 100l, maximal 1 Erweiterungen");
    EXPECT_EQ(st.kapazitaet[SP][0][SP], 1100);
    EXPECT_EQ(st.geld[SP][SP], 0.0_tl);
}

// With 5000 Taler and 1100 per step the maximum is 4; what the player types is floored.
TEST_F(ErweiternTest, EingabenWerdenAbgerundet) {
    struct Fall {
        const char* eingabe;
        int schritte; // 0: refused
        // Null marks an accepted input and selects the branch that checks the purchase instead of
        // the refusal.
        const char* meldung;
    };
    const char* zuWenig = "Sie haben nicht genügend Geld in der Stadt";
    const char* abbau = "Abbau von Kapazitäten ist nicht möglich!";
    // Flooring comes before both limits: "4.99" becomes 4 and is still affordable, while "0.5"
    // becomes 0 and counts as a reduction. Reading stops at the first character that does not
    // belong to a number, so "2,5" gives 2, and text without a number counts as 0. The overflowing
    // "1e999" lands above the maximum, "-1e999" below one step.
    const Fall faelle[] = {
        {"2.9", 2, nullptr}, {"2,5", 2, nullptr},  {" 3", 3, nullptr}, {"4", 4, nullptr},
        {"1e0", 1, nullptr}, {"4.99", 4, nullptr}, {"5", 0, zuWenig},  {"1e999", 0, zuWenig},
        {"0", 0, abbau},     {"0.5", 0, abbau},    {"-1", 0, abbau},   {"", 0, abbau},
        {"abc", 0, abbau},   {"-1e999", 0, abbau}, {"-0", 0, abbau},
    };
    const Spielstand anfang = st;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        // Accepted inputs change capacity, stock and money, so each case must start again from the
        // saved state. The balance is set after that, because restoring brings back the fixture's
        // 20000.
        st = anfang;
        st.geld[SP][SP] = 5000;
        std::string eingabe = f.eingabe;
        antworte<TraErwPu>([eingabe](TraErwPu& s) { s.text3.setze(eingabe); });
        if (f.meldung) {
            // The helper runs the command itself and uses up the queued answer, so the command
            // must not be called separately in this branch.
            erwarteAbgelehnt(&Regelwerk::CmBrErweitern, f.meldung);
        } else {
            rw.CmBrErweitern();
            EXPECT_EQ(st.kapazitaet[SP][0][SP], 1000 + 100 * f.schritte);
            EXPECT_EQ(st.aktang[SP][0][SP], 1000 + 100 * f.schritte);
            EXPECT_EQ(st.geld[SP][SP], 5000.0_tl - 1100.0_tl * f.schritte);
        }
    }
}

// The step's cost comes from the 32-bit wage factor, unrounded, times the steps.
TEST_F(ErweiternTest, KostenAusDemLohnfaktorUngerundet) {
    st.stqual[SP] = 1.1f;
    antworte<TraErwPu>([](TraErwPu& s) { s.text3.setze("10"); });
    rw.CmBrErweitern();
    EXPECT_EQ(ui.dialoge[0].felder[1],
              "mal um 100l erweitern. Kosten:  1110 Taler pro 100l, maximal 18 Erweiterungen");
    // A step costs slightly more than the 1110 shown, about 1110.0000024. Ten steps must therefore
    // leave a hair less than 8900 Taler; charging the displayed amount would fail here.
    EXPECT_EQ(st.geld[SP][SP], 20000.0_tl - (static_cast<Taler>(1.1f) * 100 + 1000) * 10);
}

TEST_F(ErweiternTest, Ablehnungen) {
    // Beer on hand but no capacity is no brewery.
    st.kapazitaet[SP][0][SP] = 0;
    erwarteAbgelehnt(&Regelwerk::CmBrErweitern, "Sie haben in dieser Stadt keine Brauerei");
    // A brewery of a slot that is empty does not count either.
    st.kapazitaet[SP][1][SP] = 500;
    erwarteAbgelehnt(&Regelwerk::CmBrErweitern, "Sie haben in dieser Stadt keine Brauerei");

    // The first brand brews again, so from here on only the money can be the reason for a refusal.
    // 1099.99 is one hundredth short of a single step.
    st.kapazitaet[SP][0][SP] = 1000;
    st.geld[SP][SP] = 1099.99_tl;
    erwarteAbgelehnt(&Regelwerk::CmBrErweitern, "Sie haben nicht genügend Geld in der Stadt");

    // With enough money the dialog opens. Cancelling it and pressing OK without a selected brand
    // both end without a message.
    st.geld[SP][SP] = 5000;
    ui.dialogAntworten.push_back(TestOberflaeche::abbruch());
    erwarteAbgelehnt(&Regelwerk::CmBrErweitern, "");
    antworte<TraErwPu>([](TraErwPu& s) { s.braunamen.auswahl.clear(); });
    erwarteAbgelehnt(&Regelwerk::CmBrErweitern, "");
}

// A rich city: the offered maximum stops at 32767 and the text with five digits fits whole.
TEST_F(ErweiternTest, GrosserHoechstwertWirdGekappt) {
    st.geld[SP][SP] = 1e12_tl;
    antworte<TraErwPu>([](TraErwPu& s) { s.text3.setze("32767"); });
    rw.CmBrErweitern();
    EXPECT_EQ(ui.dialoge[0].felder[1], "mal um 100l erweitern. Kosten:  1100 Taler pro 100l, "
                                       "maximal 32767 Erweiterungen");
    // The largest accepted step count adds 32767 * 100 to the capacity, which no longer fits 16
    // bits.
    EXPECT_EQ(st.kapazitaet[SP][0][SP], 1000 + 3276700);
    EXPECT_EQ(st.geld[SP][SP], 1e12_tl - 1100.0_tl * 32767);

    // One step above the cap is refused with the money message, although the balance would pay for
    // far more steps.
    antworte<TraErwPu>([](TraErwPu& s) { s.text3.setze("32768"); });
    erwarteAbgelehnt(&Regelwerk::CmBrErweitern, "Sie haben nicht genügend Geld in der Stadt");
}

// Counting up one step at a time, as the rules describe the maximum, with the cap.
std::int32_t gezaehlt(Taler kosten, Taler geld) {
    // Counting starts at one step without checking that it is affordable, so callers must pass a
    // balance of at least one step's cost. Each round multiplies afresh instead of adding up,
    // which keeps rounding errors from piling up.
    std::int32_t zahl = 1;
    while (zahl < MAX_SCHRITTE && kosten * (zahl + 1) <= geld) ++zahl;
    return zahl;
}

TEST(SchritteMoeglich, GleichtDemZaehlen) {
    const Taler k11 = static_cast<Taler>(1.1f) * 100 + 1000;
    struct Fall {
        Taler kosten, geld;
    };
    // The pairs sit on a multiple of the cost and just beside it: 2200 pays for two steps, 2199.99
    // for one. The last multiples of 1100 and the 1e30 balance check that the cap holds.
    const Fall faelle[] = {
        {1100, 1100},
        {1100, 2199.99_tl},
        {1100, 2200},
        {1100, 5000},
        {1100, 4400},
        {1100, 4399.999_tl},
        {k11, k11 * 7},
        {k11, k11 * 7 - 1e-12_tl},
        {1100, 1100.0_tl * 32766},
        {1100, 1100.0_tl * 32767},
        {1100, 1100.0_tl * 32768},
        {1100, 1e30_tl},
        {1000.0001_tl, 32767 * 1000.0001_tl},
        {1000.0001_tl, 32767 * 1000.0001_tl - 1e-9_tl},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(schritteMoeglich(f.kosten, f.geld), gezaehlt(f.kosten, f.geld))
            << static_cast<double>(f.kosten) << " " << static_cast<double>(f.geld);

    // Wage factors and balances as a game produces them, right at and around multiples.
    std::mt19937 gen(7);
    std::uniform_real_distribution<float> lohn(0.5f, 1.6f);
    // The range goes beyond 32767 so that the random cases reach the cap too.
    std::uniform_int_distribution<int> schritte(1, 40000);
    for (int i = 0; i < 5000; ++i) {
        const Taler kosten = static_cast<Taler>(lohn(gen)) * 100 + 1000;
        // The last term cycles through a billionth of a Taler below, exactly at and above the
        // multiple.
        const Taler geld = kosten * schritte(gen) + (i % 3 - 1) * 1e-9_tl;
        // One step minus that billionth is less than the cost, where the counting loop would still
        // answer 1.
        if (geld < kosten) continue;
        ASSERT_EQ(schritteMoeglich(kosten, geld), gezaehlt(kosten, geld))
            << static_cast<double>(kosten) << " " << static_cast<double>(geld);
    }
}

} // namespace
} // namespace sudko::test
