// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "befehl_fixture.h"

namespace sudko::test {
namespace {

using GeldTest = BefehlTest;

// The returned function runs only when the dialog opens, after these parameters are gone, so it
// captures them by value. An empty city leaves the list without a selection, which is how the
// tests model a missing destination.
auto ueberweisung(std::string stadt, std::string betrag) {
    return [=](TraGeldPu& s) {
        if (!stadt.empty()) waehle(s.stadtname, stadt);
        s.menge.setze(betrag);
    };
}

TEST_F(GeldTest, DialogListetDieAnderenStaedte) {
    // The label rounds the balance to whole Taler. The list leaves out Fotzingfors, the city the
    // money would come from, and the amount field starts empty.
    st.geld[SP][SP] = 1234.56_tl;
    rw.CmGeld();
    ASSERT_EQ(ui.dialoge.size(), 1u);
    EXPECT_EQ(ui.dialoge[0].vorlage, 6);
    EXPECT_EQ(ui.dialoge[0].felder,
              (std::vector<std::string>{"Lügstein; Thomsdorf; Seewehr; Breitburg; LaMiella; "
                                        "Freistatt; Wolfsburg; Melkerstiege; Kha'Sar",
                                        "", "überweisen. (   1235 Taler vorhanden)"}));
}

TEST_F(GeldTest, UeberweistMitFuenfProzentVerlust) {
    // The destination starts in debt to show that the incoming money is added to the balance
    // there. The sender pays the full 1000; the loss is taken only from what arrives.
    st.geld[SP][SEEWEHR] = -200;
    antworte<TraGeldPu>(ueberweisung("Seewehr", "1000"));
    rw.CmGeld();
    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_EQ(st.geld[SP][SP], 19000.0_tl);
    // The factor is the 64-bit real nearest 0.95, so 1000 Taler arrive as a hair under 950.
    EXPECT_EQ(st.geld[SP][SEEWEHR], -200.0_tl + 1000.0_tl * static_cast<Taler>(0.95));
    // This holds only because Taler keeps more digits than a 64-bit real, in which the product
    // would round to exactly 950.
    EXPECT_NE(st.geld[SP][SEEWEHR], 750.0_tl);
}

TEST_F(GeldTest, BetraegeWerdenNichtGerundet) {
    struct Fall {
        const char* eingabe;
        double betrag;
    };
    // A comma ends the number, so "100,5" sends 100, whereas "100.5" keeps its fraction.
    const Fall faelle[] = {
        {"100.5", 100.5}, {"100,5", 100}, {"1e3", 1000}, {" 0.01", 0.01}, {"20000", 20000}};
    const Spielstand anfang = st;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        st = anfang;
        antworte<TraGeldPu>(ueberweisung("Breitburg", f.eingabe));
        rw.CmGeld();
        EXPECT_EQ(st.geld[SP][SP], 20000.0_tl - f.betrag);
        EXPECT_EQ(st.geld[SP][BREITBURG], static_cast<Taler>(f.betrag) * static_cast<Taler>(0.95));
    }
    // Messages are not cleared between the cases, so one check after the loop covers them all.
    EXPECT_TRUE(ui.meldungen.empty());
}

TEST_F(GeldTest, AllesGeldDarfWeg) {
    antworte<TraGeldPu>(ueberweisung("Kha'Sar", "20000"));
    rw.CmGeld();
    EXPECT_EQ(st.geld[SP][SP], 0.0_tl);
    // A balance of exactly zero is refused before a dialog opens, so no answer is queued.
    erwarteAbgelehnt(&Regelwerk::CmGeld, "Sie haben kein Geld in der Stadt");
}

TEST_F(GeldTest, Ablehnungen) {
    st.geld[SP][SP] = 0;
    erwarteAbgelehnt(&Regelwerk::CmGeld, "Sie haben kein Geld in der Stadt");
    st.geld[SP][SP] = -50;
    erwarteAbgelehnt(&Regelwerk::CmGeld, "Sie haben kein Geld in der Stadt");
    EXPECT_TRUE(ui.dialoge.empty());

    // The money is shown rounded up to 1235, but only 1234.56 are there.
    st.geld[SP][SP] = 1234.56_tl;
    antworte<TraGeldPu>(ueberweisung("Seewehr", "1235"));
    erwarteAbgelehnt(&Regelwerk::CmGeld, "Soviel Geld haben Sie nicht in der Stadt");
    antworte<TraGeldPu>(ueberweisung("Seewehr", "1e999"));
    erwarteAbgelehnt(&Regelwerk::CmGeld, "Soviel Geld haben Sie nicht in der Stadt");

    // Nothing typed, letters, a negative amount: nothing happens and nothing is said.
    for (const char* eingabe : {"", "abc", "-50", "-1e999"}) {
        // The answer queued here is used up by the run in the next line, so the inputs do not mix.
        antworte<TraGeldPu>(ueberweisung("Seewehr", eingabe));
        erwarteAbgelehnt(&Regelwerk::CmGeld, "");
    }
}

TEST_F(GeldTest, OhneZielOderMitAbbruchGeschiehtNichts) {
    antworte<TraGeldPu>(ueberweisung("", "100"));
    erwarteAbgelehnt(&Regelwerk::CmGeld, "");
    // Not even a refused amount is reported without a destination.
    antworte<TraGeldPu>(ueberweisung("", "99999"));
    erwarteAbgelehnt(&Regelwerk::CmGeld, "");
    ui.dialogAntworten.push_back(TestOberflaeche::abbruch());
    erwarteAbgelehnt(&Regelwerk::CmGeld, "");
    // All three runs end silently, so the dialog count is what shows that they got as far as
    // asking the player.
    EXPECT_EQ(ui.dialoge.size(), 3u);
}

} // namespace
} // namespace sudko::test
