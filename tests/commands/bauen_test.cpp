// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "befehl_fixture.h"

namespace sudko::test {
namespace {

using BauenTest = BefehlTest;

TEST_F(BauenTest, BautDieGewaehlteMarke) {
    zweiteMarke(0.9f);
    st.aktang[SP][1][SP] = 250; // brought in by transport, no brewery yet
    st.preis[SP][1][SP] = 7.5f;
    antworte<TraBauPu>([](TraBauPu& s) { waehle(s.braunamen, "Feltlin's"); });

    rw.CmBrBauen();

    ASSERT_EQ(ui.dialoge.size(), 1u);
    EXPECT_EQ(ui.dialoge[0].vorlage, 4);
    EXPECT_EQ(ui.dialoge[0].titel, "");
    EXPECT_EQ(ui.dialoge[0].felder,
              (std::vector<std::string>{"Brauerei in Fotzingfors der Marke", "bauen. Kosten: 18000",
                                        "Feltlin's"}));
    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_EQ(st.kapazitaet[SP][1][SP], 1000);
    EXPECT_EQ(st.aktang[SP][1][SP], 1250);
    EXPECT_EQ(st.geld[SP][SP], 2000.0_tl);
    EXPECT_EQ(st.preis[SP][1][SP], 0.9f * 3.0f);
    EXPECT_EQ(st.kapazitaet[SP][0][SP], 1000); // the first brand's brewery is untouched
}

TEST_F(BauenTest, ListetNurEigeneMarkenOhneBrauereiUndWaehltDieErsteVor) {
    zweiteMarke();
    dritteMarke();
    st.kapazitaet[SP][0][SP] = 0;
    rw.CmBrBauen(); // cancelled
    ASSERT_EQ(ui.dialoge.size(), 1u);
    EXPECT_EQ(ui.dialoge[0].felder[2], "Fotzinger Bier; Feltlin's; Hilde Pilsener");

    // OK without touching the list builds the preselected brand, the lowest slot offered.
    st.kapazitaet[SP][0][SP] = 1000;
    ui.dialogAntworten.push_back(TestOberflaeche::ok());
    rw.CmBrBauen();
    EXPECT_EQ(st.kapazitaet[SP][1][SP], 1000);
    EXPECT_EQ(st.kapazitaet[SP][2][SP], 0);
}

TEST_F(BauenTest, FindetDieMarkeUeberIhrenNamen) {
    zweiteMarke();
    dritteMarke(1.2f);
    antworte<TraBauPu>([](TraBauPu& s) { waehle(s.braunamen, "Hilde Pilsener"); });
    rw.CmBrBauen();
    EXPECT_EQ(st.kapazitaet[SP][1][SP], 0);
    EXPECT_EQ(st.kapazitaet[SP][2][SP], 1000);
    EXPECT_EQ(st.aktang[SP][2][SP], 1000);
    EXPECT_EQ(st.preis[SP][2][SP], 1.2f * 3.0f);
}

TEST_F(BauenTest, GeldGenauGleichDenKostenReicht) {
    zweiteMarke();
    st.geld[SP][SP] = 18000;
    ui.dialogAntworten.push_back(TestOberflaeche::ok());
    rw.CmBrBauen();
    EXPECT_EQ(st.kapazitaet[SP][1][SP], 1000);
    EXPECT_EQ(st.geld[SP][SP], 0.0_tl);
}

// The cost is paid unrounded: 1.1 as a 32-bit real is a little above 1.1.
TEST_F(BauenTest, KostenAusDemLohnfaktorUngerundet) {
    zweiteMarke();
    st.stqual[SP] = 1.1f;
    ui.dialogAntworten.push_back(TestOberflaeche::ok());
    rw.CmBrBauen();
    EXPECT_EQ(ui.dialoge[0].felder[1], "bauen. Kosten: 18300");
    EXPECT_EQ(st.geld[SP][SP], 20000.0_tl - (static_cast<Taler>(1.1f) * 3000 + 15000));
    EXPECT_LT(st.geld[SP][SP], 1700.0_tl);
}

TEST_F(BauenTest, Ablehnungen) {
    // Money is looked at before the brands: too little money and nothing to build.
    st.geld[SP][SP] = 17999.99_tl;
    erwarteAbgelehnt(&Regelwerk::CmBrBauen, "Sie haben nicht genügend Geld in der Stadt");
    zweiteMarke();
    erwarteAbgelehnt(&Regelwerk::CmBrBauen, "Sie haben nicht genügend Geld in der Stadt");

    // Plenty of money, but every owned brand brews here already.
    st.geld[SP][SP] = 1e6_tl;
    st.kapazitaet[SP][1][SP] = 300;
    erwarteAbgelehnt(&Regelwerk::CmBrBauen, "Sie können keine neue Brauerei bauen");

    // An empty slot is never offered, whatever its capacity and stock.
    st.bierqual[SP][2] = 0;
    st.aktang[SP][2][SP] = 500;
    erwarteAbgelehnt(&Regelwerk::CmBrBauen, "Sie können keine neue Brauerei bauen");
    EXPECT_TRUE(ui.dialoge.empty());
}

TEST_F(BauenTest, AbbruchOderKeineAuswahlAendertNichts) {
    zweiteMarke();
    ui.dialogAntworten.push_back(TestOberflaeche::abbruch());
    erwarteAbgelehnt(&Regelwerk::CmBrBauen, "");
    antworte<TraBauPu>([](TraBauPu& s) { s.braunamen.auswahl.clear(); });
    erwarteAbgelehnt(&Regelwerk::CmBrBauen, "");
    EXPECT_EQ(ui.dialoge.size(), 2u);
}

using LagerhausTest = BefehlTest;

TEST_F(LagerhausTest, BautNachRueckfrage) {
    ui.fragenAntworten.push_back(IDYES);
    rw.CmLagerhaus();
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].text, "Möchten Sie für  5000 Taler ein Lagerhaus errichten ?");
    EXPECT_EQ(ui.meldungen[0].titel, "");
    EXPECT_EQ(ui.meldungen[0].stil, MB_FRAGE);
    EXPECT_EQ(st.lagerhaus[SP][SP], 1);
    EXPECT_EQ(st.geld[SP][SP], 15000.0_tl);
}

TEST_F(LagerhausTest, NeinAendertNichts) {
    ui.fragenAntworten.push_back(IDNO);
    const Spielstand vorher = st;
    rw.CmLagerhaus();
    EXPECT_TRUE(st == vorher);
    EXPECT_EQ(ui.meldungen.size(), 1u);
}

TEST_F(LagerhausTest, GeldGenauGleichDenKostenReicht) {
    st.geld[SP][SP] = 5000;
    ui.fragenAntworten.push_back(IDYES);
    rw.CmLagerhaus();
    EXPECT_EQ(st.lagerhaus[SP][SP], 1);
    EXPECT_EQ(st.geld[SP][SP], 0.0_tl);
}

// The test uses the unrounded cost, the charge the 32-bit value shown.
TEST_F(LagerhausTest, BezahltDenGezeigtenBetrag) {
    st.stqual[SP] = 1.1f; // unrounded cost 5050.0000119...
    ui.fragenAntworten.push_back(IDYES);
    rw.CmLagerhaus();
    EXPECT_EQ(ui.meldungen[0].text, "Möchten Sie für  5050 Taler ein Lagerhaus errichten ?");
    EXPECT_EQ(st.geld[SP][SP], 14950.0_tl);

    // So 5050 Taler, the amount shown, do not pay for it.
    st.lagerhaus[SP][SP] = 0;
    st.geld[SP][SP] = 5050;
    erwarteAbgelehnt(&Regelwerk::CmLagerhaus, "Sie haben nicht genügend Geld in der Stadt");
}

TEST_F(LagerhausTest, Ablehnungen) {
    st.lagerhaus[SP][SP] = 1;
    st.geld[SP][SP] = 0; // the warehouse is reported before the money
    erwarteAbgelehnt(&Regelwerk::CmLagerhaus, "Sie haben bereits ein Lagerhaus in dieser Stadt");

    st.lagerhaus[SP][SP] = 0;
    st.geld[SP][SP] = 4999.5_tl;
    erwarteAbgelehnt(&Regelwerk::CmLagerhaus, "Sie haben nicht genügend Geld in der Stadt");
}

} // namespace
} // namespace sudko::test
