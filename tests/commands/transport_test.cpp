// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "befehl_fixture.h"

namespace sudko::test {
namespace {

using TransportTest = BefehlTest;

// Fills the transport dialog: destination line by its city name, brand line by its slot
// digit, and the quantity.
auto transport(std::string stadt, std::string marke, std::string menge) {
    return [=](TraBierTraPu& s) {
        if (!stadt.empty()) waehleAnfang(s.stadtname, stadt + ",");
        if (!marke.empty()) waehleAnfang(s.braunamen, marke);
        s.menge.setze(menge);
    };
}

TEST_F(TransportTest, DialogZeigtMarkenUndFrachtsaetze) {
    zweiteMarke();
    dritteMarke();
    st.aktang[SP][2][SP] = 35;
    rw.CmBierTrans();
    ASSERT_EQ(ui.dialoge.size(), 1u);
    EXPECT_EQ(ui.dialoge[0].vorlage, 5);
    EXPECT_EQ(
        ui.dialoge[0].felder,
        (std::vector<std::string>{
            "von Fotzingfors nach", "", "1. Fotzinger Bier, 1000 l; 3. Hilde Pilsener, 35 l",
            "Lügstein, 11 Taler/100l; Thomsdorf, 10 Taler/100l; Seewehr, 12 Taler/100l; "
            "Breitburg, 13 Taler/100l; LaMiella, 19 Taler/100l; Freistatt, 20 Taler/100l; "
            "Wolfsburg, 27 Taler/100l; Melkerstiege, 31 Taler/100l; Kha'Sar, 12 Taler/100l"}));

    // A one-digit rate is padded to two places.
    st.instadt = BREITBURG;
    st.aktang[SP][0][BREITBURG] = 10;
    rw.CmBierTrans();
    EXPECT_NE(ui.dialoge[1].felder[3].find("LaMiella,  6 Taler/100l"), std::string::npos);
}

TEST_F(TransportTest, BewegtBierUndBerechnetFracht) {
    // Freistatt is 20 Taler per 100 l away; the company has no brewery or warehouse there.
    antworte<TraBierTraPu>(transport("Freistatt", "1.", "150"));
    rw.CmBierTrans();
    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_EQ(st.aktang[SP][0][SP], 850);
    EXPECT_EQ(st.aktang[SP][0][FREISTATT], 150);
    EXPECT_EQ(st.geld[SP][SP], 19970.0_tl);

    antworte<TraBierTraPu>(transport("Freistatt", "1.", "50"));
    rw.CmBierTrans();
    EXPECT_EQ(st.aktang[SP][0][FREISTATT], 200);
    EXPECT_EQ(st.geld[SP][SP], 19960.0_tl);
}

TEST_F(TransportTest, MengeWirdAbgerundet) {
    struct Fall {
        const char* eingabe;
        int liter;
    };
    // Seewehr: 12 Taler per 100 l.
    const Fall faelle[] = {{"99.9", 99}, {"1,5", 1}, {" 7e1", 70}, {"1000", 1000},
                           {"0", 0},     {"", 0},    {"abc", 0},   {"-0", 0}};
    const Spielstand anfang = st;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        st = anfang;
        const Spielstand vorher = st;
        antworte<TraBierTraPu>(transport("Seewehr", "1.", f.eingabe));
        rw.CmBierTrans();
        EXPECT_EQ(st.aktang[SP][0][SP], 1000 - f.liter);
        EXPECT_EQ(st.aktang[SP][0][SEEWEHR], f.liter);
        EXPECT_EQ(st.geld[SP][SP], 20000.0_tl - 12.0_tl * f.liter / 100);
        if (f.liter == 0) {
            EXPECT_TRUE(st == vorher);
        }
    }
    EXPECT_TRUE(ui.meldungen.empty());
}

TEST_F(TransportTest, AllesBierDarfWeg) {
    antworte<TraBierTraPu>(transport("Seewehr", "1.", "1000"));
    rw.CmBierTrans();
    EXPECT_EQ(st.aktang[SP][0][SP], 0);
    erwarteAbgelehnt(&Regelwerk::CmBierTrans, "Sie haben in dieser Stadt kein Bier");
}

TEST_F(TransportTest, WaehltDieMarkeNachDerZifferIhrerZeile) {
    zweiteMarke();
    st.aktang[SP][1][SP] = 400;
    antworte<TraBierTraPu>(transport("LaMiella", "2.", "400"));
    rw.CmBierTrans();
    EXPECT_EQ(st.aktang[SP][0][SP], 1000);
    EXPECT_EQ(st.aktang[SP][1][SP], 0);
    EXPECT_EQ(st.aktang[SP][1][LAMIELLA], 400);
    EXPECT_EQ(st.geld[SP][SP], 20000.0_tl - 76);
}

TEST_F(TransportTest, Ablehnungen) {
    // Beer of an empty slot is not the company's brand.
    st.aktang[SP][0][SP] = 0;
    st.aktang[SP][1][SP] = 500;
    erwarteAbgelehnt(&Regelwerk::CmBierTrans, "Sie haben in dieser Stadt kein Bier");

    st.aktang[SP][0][SP] = 1000;
    st.geld[SP][SP] = -0.01_tl;
    erwarteAbgelehnt(&Regelwerk::CmBierTrans, "Sie haben kein Geld in der Stadt");
    EXPECT_TRUE(ui.dialoge.empty());

    // At exactly 0 Taler the dialog opens, but any freight is too much.
    st.geld[SP][SP] = 0;
    antworte<TraBierTraPu>(transport("Seewehr", "1.", "1"));
    erwarteAbgelehnt(&Regelwerk::CmBierTrans, "Sie haben nicht genügend Geld in der Stadt");

    // Freight is tested before the quantity: 2000 l cost 240 Taler.
    st.geld[SP][SP] = 239.99_tl;
    antworte<TraBierTraPu>(transport("Seewehr", "1.", "2000"));
    erwarteAbgelehnt(&Regelwerk::CmBierTrans, "Sie haben nicht genügend Geld in der Stadt");
    st.geld[SP][SP] = 240;
    antworte<TraBierTraPu>(transport("Seewehr", "1.", "2000"));
    erwarteAbgelehnt(&Regelwerk::CmBierTrans, "Soviel Bier haben Sie nicht in der Stadt");
    antworte<TraBierTraPu>(transport("Seewehr", "1.", "1001"));
    erwarteAbgelehnt(&Regelwerk::CmBierTrans, "Soviel Bier haben Sie nicht in der Stadt");

    // A number too large for any balance is refused, it never turns into an infinity.
    antworte<TraBierTraPu>(transport("Seewehr", "1.", "1e999"));
    erwarteAbgelehnt(&Regelwerk::CmBierTrans, "Sie haben nicht genügend Geld in der Stadt");
}

TEST_F(TransportTest, OhneZielOderMarkeOderMitAbbruchGeschiehtNichts) {
    antworte<TraBierTraPu>(transport("Seewehr", "1.", "-5"));
    erwarteAbgelehnt(&Regelwerk::CmBierTrans, "");
    antworte<TraBierTraPu>(transport("", "1.", "100"));
    erwarteAbgelehnt(&Regelwerk::CmBierTrans, "");
    antworte<TraBierTraPu>(transport("Seewehr", "", "100"));
    erwarteAbgelehnt(&Regelwerk::CmBierTrans, "");
    // Even a quantity that would be refused is not looked at without a destination.
    antworte<TraBierTraPu>(transport("", "1.", "5000"));
    erwarteAbgelehnt(&Regelwerk::CmBierTrans, "");
    ui.dialogAntworten.push_back(TestOberflaeche::abbruch());
    erwarteAbgelehnt(&Regelwerk::CmBierTrans, "");
    EXPECT_EQ(ui.dialoge.size(), 5u);
}

} // namespace
} // namespace sudko::test
