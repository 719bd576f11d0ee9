// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "befehl_fixture.h"
#include "tests/gemeinsam/pruefzugang.h"

#include <bit>
#include <cstdint>

namespace sudko::test {
namespace {

// With seed 19 the three draws scale to 2 (of 10), 26 (of 30) and 29 (of 100).
class SorteTest : public BefehlTest {
protected:
    void SetUp() override {
        BefehlTest::SetUp();
        Pruefzugang::zufall(rw).saat(19);
        st.geld[SP][SP] = 100000;
    }
    // The generator after n further draws from where it stands.
    std::uint32_t nachZuegen(int n) const {
        Zufall kopie = rw.generator();
        for (int i = 0; i < n; ++i) kopie.rand();
        return kopie.zustand();
    }
};

constexpr const char* ANGEBOT = "Ihnen wird ein Bier mit der Qualität 1.11 und einem Kostenfaktor "
                                "von 2.31 für  72000 Taler angeboten. Annehmen ?";

TEST_F(SorteTest, AngebotAnnehmen) {
    const std::uint32_t danach = nachZuegen(3);
    ui.fragenAntworten.push_back(IDYES);
    rw.CmSorteNeu();

    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].text, ANGEBOT);
    EXPECT_EQ(ui.meldungen[0].titel, "Neue Biersorte erwerben");
    EXPECT_EQ(ui.meldungen[0].stil, MB_FRAGE);
    EXPECT_EQ(rw.generator().zustand(), danach);

    // 60000 + 1000 * 2 + 10000 * 1.0; quality 1.0 - 0.15 + 0.26; cost factor
    // (3 * quality - 1) / 1.0 - 0.05 + 0.029, each as the 32-bit real the steps give.
    EXPECT_EQ(st.SorteAngeboten, 1);
    EXPECT_EQ(st.geld[SP][SP], 28000.0_tl);
    EXPECT_EQ(st.bierqual[SP][1], std::bit_cast<float>(std::uint32_t{0x3f8e147b}));
    EXPECT_EQ(st.kostenf[SP][1], std::bit_cast<float>(std::uint32_t{0x4013c6a8}));
    for (int k = 0; k < STAEDTE; ++k)
        EXPECT_EQ(st.preis[SP][1][k], std::bit_cast<float>(std::uint32_t{0x40551eb8})) << k;
    EXPECT_EQ(st.bierqual[SP][2], 0.0f);
}

TEST_F(SorteTest, ZweiterKaufGehtInDenDrittenSlot) {
    zweiteMarke(0.8f);
    ui.fragenAntworten.push_back(IDYES);
    rw.CmSorteNeu();
    EXPECT_EQ(st.bierqual[SP][1], 0.8f);
    EXPECT_EQ(st.bierqual[SP][2], std::bit_cast<float>(std::uint32_t{0x3f8e147b}));
    // Now all three slots are in use, offer or not.
    st.SorteAngeboten = 0;
    erwarteAbgelehnt(&Regelwerk::CmSorteNeu, "Sie haben bereits drei Biersorten");
}

// A poor city's wage factor: 0.6 - 0.15 + 0.00 lies below the floor of 0.5.
TEST_F(SorteTest, QualitaetHatUntergrenze) {
    Pruefzugang::zufall(rw).saat(1); // draws 0, 0, 33
    st.stqual[SP] = 0.6f;
    ui.fragenAntworten.push_back(IDYES);
    rw.CmSorteNeu();
    EXPECT_EQ(ui.meldungen[0].text, "Ihnen wird ein Bier mit der Qualität 0.50 und einem "
                                    "Kostenfaktor von 0.82 für  66000 Taler angeboten. Annehmen ?");
    EXPECT_EQ(st.bierqual[SP][1], 0.5f);
    EXPECT_EQ(st.kostenf[SP][1], std::bit_cast<float>(std::uint32_t{0x3f50fb38}));
    EXPECT_EQ(st.preis[SP][1][0], 1.5f);
    EXPECT_EQ(st.geld[SP][SP], 100000.0_tl - (static_cast<Taler>(0.6f) * 10000 + 60000));
}

TEST_F(SorteTest, AblehnenVerbrauchtDasAngebot) {
    Spielstand erwartet = st;
    erwartet.SorteAngeboten = 1;
    ui.fragenAntworten.push_back(IDNO);
    rw.CmSorteNeu();
    EXPECT_TRUE(st == erwartet);
    erwarteAbgelehnt(&Regelwerk::CmSorteNeu, "Es wird ihnen zur Zeit keine neue Sorte angeboten");
}

TEST_F(SorteTest, GeldGenauGleichDemPreis) {
    st.geld[SP][SP] = 72000;
    ui.fragenAntworten.push_back(IDYES);
    rw.CmSorteNeu();
    EXPECT_EQ(st.geld[SP][SP], 0.0_tl);
    EXPECT_NE(st.bierqual[SP][1], 0.0f);
}

// Too little money: the offer is used up, and only the price's draw was made.
TEST_F(SorteTest, ZuWenigGeldNachDemErstenZug) {
    st.geld[SP][SP] = 71999.99_tl;
    const std::uint32_t danach = nachZuegen(1);
    Spielstand erwartet = st;
    erwartet.SorteAngeboten = 1;
    rw.CmSorteNeu();
    EXPECT_TRUE(st == erwartet);
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].text, "Sie haben nicht genügend Geld in der Stadt");
    EXPECT_EQ(ui.meldungen[0].stil, MB_WARNUNG);
    EXPECT_EQ(rw.generator().zustand(), danach);
    erwarteAbgelehnt(&Regelwerk::CmSorteNeu, "Es wird ihnen zur Zeit keine neue Sorte angeboten");
}

// Refusals before the offer draw nothing and leave the offer flag as it was.
TEST_F(SorteTest, AblehnungenOhneZug) {
    const std::uint32_t vorher = rw.generator().zustand();
    dritteMarke(); // slot 2 alone is tested, slot 1 stays empty
    erwarteAbgelehnt(&Regelwerk::CmSorteNeu, "Sie haben bereits drei Biersorten");
    EXPECT_EQ(st.SorteAngeboten, 0);

    st.bierqual[SP][2] = 0;
    st.SorteAngeboten = 1;
    erwarteAbgelehnt(&Regelwerk::CmSorteNeu, "Es wird ihnen zur Zeit keine neue Sorte angeboten");
    EXPECT_EQ(rw.generator().zustand(), vorher);
}

} // namespace
} // namespace sudko::test
