// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "befehl_fixture.h"
#include "commands/preisvorschau.h"
#include "resources/texte.h"

namespace sudko::test {
namespace {

class PreisvorschauTest : public BefehlTest {
protected:
    void SetUp() override {
        BefehlTest::SetUp();
        zweiteMarke();
        st.bedarf[SP] = 1500;
        st.aktang[SP][1][SP] = 300;
        st.kapazitaet[SP][1][SP] = 300;
        st.preis[SP][1][SP] = 2.7f;
    }
    std::array<Preisvorschau, SORTEN> vorschau(const std::array<std::string, SORTEN>& felder) {
        return preisvorschau(rw.stand(), SP, felder);
    }
};

// The preview runs the market on a copy: the game and the generator stay as they were,
// whatever the prices typed.
TEST_F(PreisvorschauTest, AendertNichtsUndZiehtKeineZufallszahl) {
    const Spielstand vorher = st;
    const std::uint32_t zustand = rw.generator().zustand();
    for (const auto& felder : {std::array<std::string, SORTEN>{"1.00", "2.00", ""},
                               std::array<std::string, SORTEN>{"99", "abc", "-1"},
                               std::array<std::string, SORTEN>{"", "", ""}}) {
        const auto v = vorschau(felder);
        EXPECT_NE(v[0].hinweis, Preisvorschau::Hinweis::KeineSorte);
        EXPECT_EQ(v[2].hinweis, Preisvorschau::Hinweis::KeineSorte) << "slot 2 holds no brand";
        EXPECT_TRUE(st == vorher) << felder[0];
        EXPECT_EQ(rw.generator().zustand(), zustand) << felder[0];
    }
}

// What the preview says a price sells is what the month then sells at that price, when
// nobody else changes anything in the city: the price is set by the command, the month
// played, and the city's sales compared with the preview given before.
TEST_F(PreisvorschauTest, LiterSindDerAbsatzDesMonats) {
    struct Fall {
        const char *preis0, *preis1;
    };
    const Fall faelle[] = {
        {"3.15", "2.70"}, {"2.00", "2.70"}, {"1.00", "0.50"},
        {"3.60", "1.00"}, {"9.00", "2.00"}, {"", "5.00"},
    };
    const Spielstand anfang = st;
    const std::uint32_t saat = rw.generator().zustand();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.preis0) + " / " + f.preis1);
        st = anfang;
        Pruefzugang::zufall(rw).saat(saat);
        const std::array<std::string, SORTEN> felder{f.preis0, f.preis1, ""};
        const auto v = vorschau(felder);
        const std::array<std::string, SORTEN> zeilen = vorschauZeilen(rw.stand(), SP, felder);
        antworte<PreisTraPu>([&](PreisTraPu& s) {
            s.text5.setze(f.preis0);
            s.text6.setze(f.preis1);
        });
        rw.CmPreise();
        const Spielstand vorMonat = st;
        rw.CmWeiter();
        // Nobody else changed anything in the city: the other companies' offers and prices
        // there are what they were when the preview was asked.
        for (int c = 0; c < FIRMEN; ++c)
            for (int s = 0; s < SORTEN; ++s) {
                if (c == SP) continue;
                ASSERT_EQ(st.angebot[c][s][SP], vorMonat.aktang[c][s][SP]) << c << " " << s;
                ASSERT_EQ(st.preis[c][s][SP], vorMonat.preis[c][s][SP]) << c << " " << s;
            }
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(v[s].liter, st.verkauf[SP][s][SP]) << "brand " << s;
            EXPECT_FALSE(zeilen[s].empty());
        }
        EXPECT_TRUE(zeilen[2].empty());
    }
}

// A price the buyers do not pay for the quality, a quality too far from the city's, and a
// brand without beer in the city each get their note; none sells anything.
TEST_F(PreisvorschauTest, HinweisWennDerMarktNichtsAbnimmt) {
    using H = Preisvorschau::Hinweis;
    auto v = vorschau({"9.00", "2.70", ""});
    EXPECT_EQ(v[0].hinweis, H::ZuTeuer);
    EXPECT_EQ(v[0].punkte, 0);
    EXPECT_EQ(v[0].liter, 0);
    EXPECT_EQ(vorschauText(v[0]), text(Text::VorschauZuTeuer));
    EXPECT_EQ(v[1].hinweis, H::Keiner);
    EXPECT_GT(v[1].punkte, 0);

    v = vorschau({"3.00", "2.70", ""});
    EXPECT_EQ(v[0].hinweis, H::Keiner);
    EXPECT_GT(v[0].liter, 0);
    // The city's points are every brand's with stock: brand 1 priced out takes its own away.
    const auto ohne1 = vorschau({"3.00", "9.00", ""});
    EXPECT_EQ(ohne1[1].hinweis, H::ZuTeuer);
    EXPECT_EQ(ohne1[0].punkteStadt, v[0].punkteStadt - v[1].punkte);
    EXPECT_GT(ohne1[0].liter, v[0].liter) << "fewer points beside it, more litres of its own";

    st.stqual[SP] = 0.5f; // brand 0 has 1.05, brand 1 has 0.9
    v = vorschau({"0.01", "0.01", ""});
    EXPECT_EQ(v[0].hinweis, H::Qualitaet);
    EXPECT_EQ(vorschauText(v[0]), text(Text::VorschauQualitaet));
    EXPECT_EQ(v[0].liter, 0);

    st.stqual[SP] = 1.0f;
    st.aktang[SP][1][SP] = 0;
    v = vorschau({"3.00", "2.70", ""});
    EXPECT_EQ(v[1].hinweis, H::OhneBier);
    EXPECT_EQ(v[1].liter, 0);
    EXPECT_EQ(vorschauText(v[1]), text(Text::VorschauOhneBier));
}

} // namespace
} // namespace sudko::test
