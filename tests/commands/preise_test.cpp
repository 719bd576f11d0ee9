// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "befehl_fixture.h"
#include "commands/preise.h"
#include "commands/zahl.h"

#include <cmath>
#include <limits>

namespace sudko::test {
namespace {

using PreiseTest = BefehlTest;

TEST_F(PreiseTest, DialogZeigtDieEigenenMarkenMitPreisen) {
    st.preis[SP][0][SP] = 3.0f;
    st.preis[SP][1][SP] = 9.99f; // slot 1 is empty: its price is not shown
    rw.CmPreise();
    ASSERT_EQ(ui.dialoge.size(), 1u);
    EXPECT_EQ(ui.dialoge[0].vorlage, 7);
    EXPECT_EQ(ui.dialoge[0].felder,
              (std::vector<std::string>{"Preise in Fotzingfors ändern:", "Fotzinger Bier", "", "",
                                        "3.00", "", ""}));

    zweiteMarke();
    dritteMarke();
    st.preis[SP][1][SP] = 2.5f;
    st.preis[SP][2][SP] = 0.0f;
    rw.CmPreise();
    EXPECT_EQ(ui.dialoge[1].felder,
              (std::vector<std::string>{"Preise in Fotzingfors ändern:", "Fotzinger Bier",
                                        "Feltlin's", "Hilde Pilsener", "3.00", "2.50", "0.00"}));
}

TEST_F(PreiseTest, OkSetztAlleDreiSlotsDerStadt) {
    zweiteMarke();
    st.preis[SP][1][SP] = 2.5f;
    st.preis[SP][2][SP] = 4.0f; // empty slot: its empty field makes it 0
    antworte<PreisTraPu>([](PreisTraPu& s) {
        s.text5.setze("4.20");
        s.text6.setze("");
    });
    Spielstand erwartet = st;
    erwartet.preis[SP][0][SP] = static_cast<float>(4.2);
    erwartet.preis[SP][1][SP] = 0;
    erwartet.preis[SP][2][SP] = 0;
    rw.CmPreise();
    EXPECT_TRUE(st == erwartet) << "only the three prices in the selected city change";
    EXPECT_TRUE(ui.meldungen.empty());
}

// What the field says becomes the price, cut to the whole hundredths of the typed number:
// a decimal that is a whole number of hundredths keeps all of them, though its double lies
// just below it (2.55 is 2.5499... there).
TEST_F(PreiseTest, EingabenWerdenAufHundertstelAbgeschnitten) {
    struct Fall {
        const char* eingabe;
        float preis;
    };
    const Fall faelle[] = {
        {"2.999", static_cast<float>(2.99)},
        {"2,50", 2.0f},
        {"3", 3.0f},
        {"-1", 0.0f},
        {"-0.001", 0.0f},
        {"", 0.0f},
        {"abc", 0.0f},
        {" 4.5x", 4.5f},
        {"1e2", 100.0f},
        {"0.009", 0.0f},
        {"0.01", static_cast<float>(0.01)},
        // 3.15 * 100 rounds to 315 as a 64-bit real; 2.55 * 100, 1.15 * 100 and
        // 2.3 * 100 stay below their whole numbers there.
        {"3.15", static_cast<float>(3.15)},
        {"2.55", static_cast<float>(2.55)},
        {"1.15", static_cast<float>(1.15)},
        {"2.30", static_cast<float>(2.3)},
        {"0.29", static_cast<float>(0.29)},
        {"2.559", static_cast<float>(2.55)},
        {"2.5499", static_cast<float>(2.54)},
        {"1.149999", static_cast<float>(1.14)},
        {"4.20", static_cast<float>(4.2)},
        {"100000.01", static_cast<float>(100000.01)},
        // Negative prices are 0; -0 stays -0.
        {"-2.55", 0.0f},
        {"-0.5", 0.0f},
        {"-1.5", 0.0f},
        {"-0", -0.0f},
        {"-0.001", 0.0f},
        {"1e999", std::numeric_limits<float>::max()},
        {"9e38", std::numeric_limits<float>::max()},
        {"-1e999", 0.0f},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        std::string eingabe = f.eingabe;
        antworte<PreisTraPu>([eingabe](PreisTraPu& s) { s.text5.setze(eingabe); });
        rw.CmPreise();
        EXPECT_EQ(st.preis[SP][0][SP], f.preis);
        EXPECT_EQ(std::signbit(st.preis[SP][0][SP]), std::signbit(f.preis));
        EXPECT_TRUE(std::isfinite(st.preis[SP][0][SP]));
    }
}

// OK on the prices as shown, nothing changed, keeps them, however often it is pressed.
TEST_F(PreiseTest, OkOhneAenderungBehaeltDenPreis) {
    const float preise[] = {static_cast<float>(2.55),
                            static_cast<float>(1.15),
                            static_cast<float>(2.3),
                            static_cast<float>(0.29),
                            static_cast<float>(0.01),
                            static_cast<float>(9.99),
                            static_cast<float>(4.65),
                            3.0f,
                            0.0f,
                            -0.0f,
                            12345678.0f};
    for (const float preis : preise) {
        SCOPED_TRACE(preis);
        st.preis[SP][0][SP] = preis;
        for (int mal = 0; mal < 3; ++mal) {
            ui.dialogAntworten.push_back(TestOberflaeche::ok());
            rw.CmPreise();
            EXPECT_EQ(st.preis[SP][0][SP], preis);
            EXPECT_EQ(std::signbit(st.preis[SP][0][SP]), std::signbit(preis));
        }
    }
    // Every price of whole hundredths up to 100 Taler reads back as itself.
    for (int h = 0; h <= 10000; ++h) {
        const float preis = static_cast<float>(h / 100.0);
        if (preisLesen(preisText(preis)) != preis) ADD_FAILURE() << preisText(preis);
    }
}

TEST_F(PreiseTest, AbbruchBehaeltDiePreise) {
    zweiteMarke();
    st.preis[SP][1][SP] = 2.5f;
    // The player types a price and then cancels.
    ui.dialogAntworten.push_back([](Transfersatz* s) {
        dynamic_cast<PreisTraPu&>(*s).text5.setze("9");
        return IDCANCEL;
    });
    erwarteAbgelehnt(&Regelwerk::CmPreise, "");
}

// The shown price always fits the 9 characters of its field and reads back as (nearly) the
// same price; pressing OK on a large price does not turn it into another number.
TEST(PreisText, PasstInsFeld) {
    struct Fall {
        float preis;
        const char* text;
    };
    const Fall faelle[] = {
        {3.0f, "3.00"},
        {0.0f, "0.00"},
        {999999.9375f, "999999.94"},
        {1000000.0f, "1000000.0"},
        {1234567.5f, "1234567.5"},
        {12345678.0f, "12345678"},
        {999999936.0f, "999999936"},
        {1e9f, "1.000e+09"},
        {std::numeric_limits<float>::max(), "3.403e+38"},
    };
    for (const Fall& f : faelle) {
        const std::string text = preisText(f.preis);
        EXPECT_EQ(text, f.text);
        EXPECT_LE(text.size(), 9u);
        EXPECT_NEAR(zahlLesen(text), f.preis, f.preis * 1e-3);
    }
}

TEST_F(PreiseTest, GrosserPreisBleibtNachOkErhalten) {
    st.preis[SP][0][SP] = 12345678.0f;
    ui.dialogAntworten.push_back(TestOberflaeche::ok());
    rw.CmPreise();
    EXPECT_EQ(ui.dialoge[0].felder[4], "12345678");
    EXPECT_EQ(st.preis[SP][0][SP], 12345678.0f);
}

} // namespace
} // namespace sudko::test
