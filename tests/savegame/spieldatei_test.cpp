// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a save file and reading it back, without files on disk.
#include "savegame/format_konstanten.h"
#include "savegame/spieldatei.h"
#include "tests/savegame/staende.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace sudko::test {
namespace {

// The spot checks of money and production costs are written for these constants.
static_assert(datei::A == 0.0f && datei::M == 8.0f && datei::D == 64.0f);

// Reads a text into a state that holds the start names, as loading does.
bool lies(const std::string& text, Spielstand& neu) {
    // One state is handed to several reads in a row, so it starts empty here and nothing of an
    // earlier read survives. The start names go in first because the file carries only the human's
    // name.
    neu = Spielstand{};
    Namen(neu);
    return spielstandLesen(text, neu);
}

// Line numbers count from 1, as in the layout: 97 replaces index 96. A number outside the text
// makes at() throw instead of changing nothing. The result ends with a newline even if the given
// text did not.
std::string mitZeile(const std::string& text, int nummer, const std::string& neu) {
    auto zeilen = zeilenVon(text);
    zeilen.at(static_cast<std::size_t>(nummer - 1)) = neu;
    std::string ergebnis;
    for (const auto& z : zeilen) ergebnis += z + "\n";
    return ergebnis;
}

bool gleicheBits(Taler a, Taler b) {
    return a.vorzeichenExponent() == b.vorzeichenExponent() && a.mantisse() == b.mantisse();
}

TEST(savegame_Format, ZeilenStehenAnIhrerStelle) {
    const auto z = zeilenVon(spielstandText(vollerStand()));
    // The count follows from the blocks: 5 head lines, 10 of the human's money, 20 for cities, 60
    // for qualities, 200 for accounts and 1800 for breweries make 2095. It is asserted first
    // because the checks below pick lines by number.
    ASSERT_EQ(z.size(), 2095u);
    auto zeile = [&](int n) { return z.at(static_cast<std::size_t>(n - 1)); };

    // Lines 1 to 5: runde, SorteAngeboten, spieler, instadt, the human's name as one word.
    EXPECT_EQ(zeile(1), "37");
    EXPECT_EQ(zeile(2), "1");
    EXPECT_EQ(zeile(3), "4");
    EXPECT_EQ(zeile(4), "7");
    EXPECT_EQ(zeile(5), "Hans~Meier");

    // Lines 6 to 15: the human's money per city, truncated toward zero.
    EXPECT_EQ(zeile(6), "-12");
    for (int k = 1; k < 10; ++k) EXPECT_EQ(zeile(6 + k), std::to_string(4000 + 10 * k)) << k;

    // 16 + 2k: wage factor and demand of city k.
    EXPECT_EQ(zeile(16), "0.5");
    EXPECT_EQ(zeile(17), "1000");
    EXPECT_EQ(zeile(16 + 2 * 3), "0.6875");
    EXPECT_EQ(zeile(17 + 2 * 3), "4003");
    EXPECT_EQ(zeile(16 + 2 * 9), "1.0625");
    EXPECT_EQ(zeile(17 + 2 * 9), "10009");

    // 36 + 6c + 2s: quality and cost factor of company c, slot s.
    EXPECT_EQ(zeile(36), "1");
    EXPECT_EQ(zeile(37), "3");
    EXPECT_EQ(zeile(36 + 6 * 3 + 2 * 2), "1.40625");
    EXPECT_EQ(zeile(37 + 6 * 3 + 2 * 2), "3.40625");
    // 2.140625 lies exactly halfway between 2.14062 and 2.14063, and the even last digit wins.
    // Rounding halves up would change this line.
    EXPECT_EQ(zeile(36 + 6 * 9 + 2 * 1), "2.14062"); // 2.140625 to six digits
    EXPECT_EQ(zeile(37 + 6 * 9 + 2 * 1), "4.14062");

    // 96 + 20c + 2k: warehouse and money of company c in city k; money times 8.
    EXPECT_EQ(zeile(96 + 20 * 3 + 2 * 5), "35");
    EXPECT_EQ(zeile(97 + 20 * 3 + 2 * 5), "24403"); // 3050.375 * 8
    EXPECT_EQ(zeile(97 + 20 * 4 + 2 * 0), "-102");  // -12.75 * 8
    EXPECT_EQ(zeile(96 + 20 * 9 + 2 * 9), "99");
    EXPECT_EQ(zeile(97 + 20 * 9 + 2 * 9), "72723"); // 9090.375 * 8

    // 296 + 180c + 18k + 6s + f: capacity, price, offer, production cost times 64, sales,
    // beer on hand; the slot loop is innermost.
    const int c3k5s2 = 296 + 180 * 3 + 18 * 5 + 6 * 2;
    EXPECT_EQ(zeile(c3k5s2 + 0), "100352");
    // Prices carry the same three indices: 10 + 3 + 0.5 + 0.02 gives 13.52.
    EXPECT_EQ(zeile(c3k5s2 + 1), "13.52");
    EXPECT_EQ(zeile(c3k5s2 + 2), "200352");
    EXPECT_EQ(zeile(c3k5s2 + 3), "300352");
    EXPECT_EQ(zeile(c3k5s2 + 4), "400352");
    EXPECT_EQ(zeile(c3k5s2 + 5), "500352");
    const int c0k1s0 = 296 + 18 * 1;
    EXPECT_EQ(zeile(c0k1s0), "100010");
    EXPECT_EQ(zeile(c0k1s0 + 1), "10.1");
    EXPECT_EQ(zeile(296), "100000");
    EXPECT_EQ(zeile(297), "10");
    // Company 9, city 9, slot 2, field 5: 296 + 1620 + 162 + 12 + 5 = 2095, the end of the text.
    EXPECT_EQ(zeile(2095), "500992");
}

TEST(savegame_Format, JederWertAufEinerZeileOhneLeerzeilen) {
    const std::string text = spielstandText(gespielterStand(3, 12));
    // This has to stop the test, since back() on an empty string is undefined.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const auto z = zeilenVon(text);
    EXPECT_EQ(z.size(), 2095u);
    for (std::size_t i = 0; i < z.size(); ++i) {
        EXPECT_FALSE(z[i].empty()) << "line " << i + 1;
        // Reading splits the text at whitespace, so a blank inside a value would make two words of
        // it and push the values after it out of place.
        EXPECT_EQ(z[i].find_first_of(" \t\r"), std::string::npos) << "line " << i + 1;
    }
}

TEST(savegame_Format, GleitkommazahlenMitSechsStellen) {
    struct Fall {
        float wert;
        const char* text;
    };
    // The cases sit on both sides of the switch to an exponent: 999999 is written in full and
    // 1000000 is not, 0.00012345 is written in full and 0.000012345 is not. Trailing zeros are
    // dropped, so 2.0 becomes "2".
    const Fall faelle[] = {
        {1.25f, "1.25"},
        {0.7f, "0.7"},
        {2.0f, "2"},
        {0.0f, "0"},
        {-0.5f, "-0.5"},
        {3.75f, "3.75"},
        {1.05f * 3.0f, "3.15"},
        {999999.0f, "999999"},
        {1000000.0f, "1e+06"},
        {1234567.0f, "1.23457e+06"},
        {0.00001f, "1e-05"},
        {0.00012345f, "0.00012345"},
        {0.000012345f, "1.2345e-05"},
        {123.456789f, "123.457"},
    };
    for (const Fall& f : faelle) {
        Spielstand st = vollerStand();
        st.stqual[0] = f.wert;
        st.preis[9][2][9] = f.wert;
        const auto z = zeilenVon(spielstandText(st));
        EXPECT_EQ(z.at(15), f.text) << f.wert;
        EXPECT_EQ(z.at(296 + 180 * 9 + 18 * 9 + 6 * 2 + 1 - 1), f.text) << f.wert;
    }
}

TEST(savegame_Format, GleitkommazahlenWieDieAllgemeineUmwandlung) {
    // Every float of the file, compared with the general conversion of the widened float
    // with precision 6; among them integers whose sixth digit is an exact tie.
    std::mt19937 zufall(4711);
    // The seed is fixed, so a failing round comes again with the same numbers. The counter lives
    // inside the lambda and runs on through all rounds.
    auto naechste = [&, i = 0]() mutable {
        ++i;
        // The fourth call gives 1000015, halfway between 1.00001e+06 and 1.00002e+06. 200 rounds
        // of 370 floats carry these numbers only to 1185005, which still has seven digits and is
        // far below 2^24, so the float holds the tie exactly.
        if (i % 4 == 0) return static_cast<float>(1000000 + 10 * (i / 4) + 5);
        for (;;) {
            // Random bits reach all exponents, both signs and the denormals, which random decimal
            // values would hardly do. Infinity and NaN are drawn again because the reader refuses
            // them.
            const std::uint32_t bits = zufall();
            float f;
            std::memcpy(&f, &bits, sizeof f);
            if (std::isfinite(f)) return f;
        }
    };
    auto erwartet = [](float f) {
        char puffer[64];
        // Widening a float to double is exact, so the only rounding is the one to six digits.
        std::snprintf(puffer, sizeof puffer, "%.6g", static_cast<double>(f));
        return std::string(puffer);
    };
    for (int runde = 0; runde < 200; ++runde) {
        Spielstand st = vollerStand();
        for (float& f : st.stqual) f = naechste();
        for (auto& zeile : st.bierqual)
            for (float& f : zeile) f = naechste();
        for (auto& zeile : st.kostenf)
            for (float& f : zeile) f = naechste();
        for (auto& ebene : st.preis)
            for (auto& zeile : ebene)
                for (float& f : zeile) f = naechste();
        const auto z = zeilenVon(spielstandText(st));
        int fehler = 0;
        auto pruefe = [&](int nummer, float f) {
            // The counter moves only on a mismatch, and the first four are reported in detail. The
            // rest are merely counted, and the assertion after the loops ends the test after the
            // faulty round.
            if (z.at(static_cast<std::size_t>(nummer - 1)) != erwartet(f) && ++fehler < 5)
                ADD_FAILURE() << "line " << nummer << ": " << z[nummer - 1] << " for "
                              << erwartet(f);
        };
        for (int k = 0; k < STAEDTE; ++k) pruefe(16 + 2 * k, st.stqual[k]);
        for (int c = 0; c < FIRMEN; ++c)
            for (int s = 0; s < SORTEN; ++s) {
                pruefe(36 + 6 * c + 2 * s, st.bierqual[c][s]);
                pruefe(37 + 6 * c + 2 * s, st.kostenf[c][s]);
                // The file runs company, city, slot, the array company, slot, city. That is why
                // the last index k has the larger step of 18 lines and s the step of 6.
                for (int k = 0; k < STAEDTE; ++k)
                    pruefe(297 + 180 * c + 18 * k + 6 * s, st.preis[c][s][k]);
            }
        ASSERT_EQ(fehler, 0);
        // And every one of them reads back.
        Spielstand neu;
        // The largest float is written as 3.40282e+38, which lies just below it, so rounding does
        // not push it out of range. Six digits do not restore every float bit for bit, hence no
        // plain comparison with == here.
        ASSERT_TRUE(lies(spielstandText(st), neu));
        EXPECT_TRUE(gleichBisAufDatei(st, neu));
    }
}

TEST(savegame_Format, GeldJenseitsDesBereichsWirdGekappt) {
    Spielstand st = vollerStand();
    st.geld[0][0] = 1e12_tl;
    st.geld[0][1] = -1e12_tl;
    st.geld[0][2] = 268435455.875_tl; // the largest amount the file holds exactly
    st.prokost[0][0][0] = 1e15_tl;
    st.prokost[0][1][0] = -1e15_tl;
    st.geld[4][1] = 1e12_tl; // lines 6 to 15 take the money itself
    const std::string text = spielstandText(st);
    const auto z = zeilenVon(text);
    EXPECT_EQ(z.at(97 - 1), "2147483647");
    EXPECT_EQ(z.at(99 - 1), "-2147483648");
    EXPECT_EQ(z.at(101 - 1), "2147483647");
    EXPECT_EQ(z.at(296 + 3 - 1), "2147483647");
    EXPECT_EQ(z.at(296 + 6 + 3 - 1), "-2147483648");
    EXPECT_EQ(z.at(7 - 1), "2147483647");

    Spielstand neu;
    ASSERT_TRUE(lies(text, neu));
    // A cut amount comes back as the limit divided by 8: 2147483647 / 8 = 268435455.875. The lower
    // limit is one eighth further from zero, as 32-bit numbers reach to -2147483648.
    EXPECT_EQ(neu.geld[0][0], 268435455.875_tl);
    EXPECT_EQ(neu.geld[0][1], -268435456.0_tl);
    EXPECT_EQ(neu.geld[0][2], 268435455.875_tl);
    EXPECT_EQ(neu.prokost[0][0][0], 2147483647.0_tl / 64);
    EXPECT_EQ(neu.prokost[0][1][0], -2147483648.0_tl / 64);
}

// A value beyond the file's range is written as its largest or smallest value, and the
// writer says so; one that fits, up to the last eighth of a Taler, is no cut.
TEST(savegame_Format, GekuerzteWerteWerdenGemeldet) {
    struct Fall {
        const char* was;
        Taler geld, prokost;
        bool gekuerzt;
    };
    // What counts is the scaled value after truncation. 268435455.99 * 8 = 2147483647.92 is
    // truncated to the largest value and is no cut; 268435456 * 8 is one more than that and is.
    // Below zero, -268435456.1 * 8 = -2147483648.8 still fits, -268435456.125 * 8 = -2147483649
    // does not. Production costs behave alike with the factor 64.
    const Fall faelle[] = {
        {"nichts Großes", 1000, 10, false},
        {"das größte Geld", 268435455.875_tl, 0, false},
        {"knapp darunter gerundet", 268435455.99_tl, 0, false},
        {"eine Achtel mehr", 268435456, 0, true},
        {"das kleinste Geld", -268435456, 0, false},
        {"Bruchteil darunter", -268435456.1_tl, 0, false},
        {"eine Achtel weniger", -268435456.125_tl, 0, true},
        {"riesig", 1e300_tl, 0, true},
        {"die größten Kosten", 0, 33554431.984375_tl, false},
        {"Kosten darüber", 0, 33554432, true},
        {"Kosten darunter", 0, -33554432.015625_tl, true},
    };
    for (const Fall& f : faelle) {
        Spielstand st = vollerStand();
        st.geld[3][4] = f.geld;
        st.prokost[2][1][5] = f.prokost;
        // The flag starts as the opposite of what is expected, so the writer must set it in both
        // directions; leaving it untouched fails the case.
        bool gekuerzt = !f.gekuerzt;
        const std::string text = spielstandText(st, &gekuerzt);
        EXPECT_EQ(gekuerzt, f.gekuerzt) << f.was;
        // Asking for the report must not alter the text, and the writer also works without a flag.
        EXPECT_EQ(text, spielstandText(st)) << f.was;
    }
    // The human's money in lines 6 to 15 is read and discarded: cut there, nothing changes.
    Spielstand st = vollerStand();
    st.geld[st.spieler][0] = 1e12_tl;
    st.geld[st.spieler][1] = 1000;
    bool gekuerzt = true;
    spielstandText(st, &gekuerzt);
    EXPECT_TRUE(gekuerzt); // that same money is in its city's account too
}

TEST(savegame_Format, SpeichernUndLadenGibtDenStandZurueck) {
    const Spielstand staende[] = {vollerStand(), gespielterStand(1, 1), gespielterStand(7, 40),
                                  gespielterStand(12345, 150)};
    for (const Spielstand& st : staende) {
        const std::string text = spielstandText(st);
        Spielstand neu;
        ASSERT_TRUE(lies(text, neu));
        // Amounts finer than an eighth and reals of more than six digits are rounded by the first
        // save, so this comparison allows for what the file can hold.
        EXPECT_TRUE(gleichBisAufDatei(st, neu));
        // What the file cannot hold exactly is rounded once: the second file is the first.
        EXPECT_EQ(spielstandText(neu), text);
        Spielstand nochmal;
        ASSERT_TRUE(lies(spielstandText(neu), nochmal));
        // Spiel has no line in the file, so it is made equal by hand. All else must match exactly
        // now, because a state that came from a file holds only values the file can express.
        nochmal.Spiel = neu.Spiel;
        EXPECT_TRUE(nochmal == neu);
    }
}

// The full state with values the file holds exactly: whole production costs, qualities
// and cost factors with few digits.
Spielstand exakterStand() {
    Spielstand st = vollerStand();
    for (auto& proStadt : st.prokost)
        for (auto& proSorte : proStadt)
            for (Taler& p : proSorte) p = 1000;
    for (int c = 0; c < FIRMEN; ++c)
        for (int s = 0; s < SORTEN; ++s) {
            st.bierqual[c][s] = 1.5f;
            st.kostenf[c][s] = 2.25f;
        }
    return st;
}

// Beside the file the kept game holds, in a few lines, what the file holds less exactly;
// the file with those lines gives back the game to the bit.
TEST(savegame_Genau, DateiUndGenaueWerteGebenDenStandZurueck) {
    Spielstand voll = vollerStand();
    voll.stqual[0] = 0.1234567f;
    Spielstand gross = gespielterStand(7, 40);
    gross.geld[1][2] = 268436932.2_tl; // beyond the file's range
    gross.geld[2][3] = -5e11_tl;
    gross.prokost[0][1][2] = 4e7_tl + 1 / 3.0_tl;
    const Spielstand staende[] = {voll, gespielterStand(1, 1), gross};
    for (const Spielstand& st : staende) {
        const std::string text = spielstandText(st), genau = genaueWerte(st);
        Spielstand neu;
        ASSERT_TRUE(lies(text, neu));
        ASSERT_TRUE(genaueWerteSetzen(genau, neu));
        EXPECT_EQ(spielstandText(neu), text);
        EXPECT_EQ(genaueWerte(neu), genau);
        for (int c = 0; c < FIRMEN; ++c)
            for (int k = 0; k < STAEDTE; ++k) {
                EXPECT_TRUE(gleicheBits(neu.geld[c][k], st.geld[c][k])) << c << " " << k;
                for (int s = 0; s < SORTEN; ++s)
                    EXPECT_TRUE(gleicheBits(neu.prokost[c][s][k], st.prokost[c][s][k]));
            }
        EXPECT_EQ(neu.stqual[0], st.stqual[0]);
    }
    // The file alone cuts that money.
    Spielstand nurDatei;
    ASSERT_TRUE(lies(spielstandText(gross), nurDatei));
    EXPECT_EQ(nurDatei.geld[1][2], 268435455.875_tl);
    // A game the file holds exactly needs no line.
    EXPECT_EQ(genaueWerte(exakterStand()), "");
}

// Lines that are no exact form of the file's value are refused, all of them, and the game
// stays as the file gave it.
TEST(savegame_Genau, AbgelehnteZeilen) {
    Spielstand st = exakterStand();
    st.geld[0][1] = 268436932.2_tl;
    const std::string text = spielstandText(st), genau = genaueWerte(st);
    ASSERT_EQ(genau.find("\n"), genau.size() - 1) << genau; // one line: that money
    const std::string geldZeile = genau.substr(0, genau.size() - 1);
    const std::string nummer = geldZeile.substr(0, geldZeile.find(' '));
    const std::string bits = geldZeile.substr(nummer.size() + 1);
    const auto hex = [](std::uint64_t w, int ziffern) {
        std::string t;
        for (int i = ziffern - 1; i >= 0; --i) t += "0123456789abcdef"[(w >> (4 * i)) & 0xF];
        return t;
    };
    const auto betrag = [&](Taler w) {
        return nummer + " " + hex(w.vorzeichenExponent(), 4) + hex(w.mantisse(), 16);
    };
    const Taler viel = st.geld[0][1];
    std::string gross = geldZeile;
    for (char& ch : gross) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const std::string zeilen[] = {
        "2095 " + bits,                    // no such value
        "0 " + bits,                       // "runde" is exact in the file
        nummer,                            // the bits are missing
        nummer + " " + bits.substr(0, 19), // a digit too few
        gross,                             // capitals
        betrag(1000),                      // another amount, another file
        betrag(Erweitert::ausBits(viel.vorzeichenExponent(), viel.mantisse() & ~Erweitert::J)),
        "15 7f800000", // stqual[0] infinite
        "15 3f100000", // stqual[0] 0.5625, not 0.5
        "x",
    };
    ASSERT_NE(gross, geldZeile);
    for (const std::string& zeile : zeilen) {
        Spielstand neu;
        ASSERT_TRUE(lies(text, neu));
        const std::string vorher = spielstandText(neu) + genaueWerte(neu);
        EXPECT_FALSE(genaueWerteSetzen(geldZeile + "\n" + zeile + "\n", neu)) << zeile;
        EXPECT_EQ(spielstandText(neu) + genaueWerte(neu), vorher) << zeile;
    }
    Spielstand neu;
    ASSERT_TRUE(lies(text, neu));
    EXPECT_TRUE(genaueWerteSetzen("", neu));
    EXPECT_TRUE(genaueWerteSetzen(genau, neu));
    EXPECT_EQ(neu.geld[0][1], st.geld[0][1]);
}

TEST(savegame_Format, GespielterStandIstNichtTrivial) {
    // The round trip above is only worth something when the game has filled the tables.
    const Spielstand st = gespielterStand(7, 40);
    int brauereien = 0, zweiteMarken = 0;
    bool bruchGeld = false;
    for (int c = 0; c < FIRMEN; ++c) {
        // A quality other than 0 means that the slot holds a brand. A company counts once here,
        // whether it has one further brand or two.
        zweiteMarken += st.bierqual[c][1] != 0 || st.bierqual[c][2] != 0;
        for (int k = 0; k < STAEDTE; ++k) {
            // Whole amounts would pass through the scaling by 8 and the truncation unchanged, so
            // at least one account must have a fraction.
            bruchGeld |= st.geld[c][k] != abgeschnitten(st.geld[c][k]);
            for (int s = 0; s < SORTEN; ++s) brauereien += st.kapazitaet[c][s][k] > 0;
        }
    }
    // With ten companies, more than ten means that at least one has capacity in several places.
    EXPECT_GT(brauereien, 10);
    EXPECT_GT(zweiteMarken, 0);
    EXPECT_TRUE(bruchGeld);
    // A game starts in round 1, so 40 rounds played end in round 41.
    EXPECT_EQ(st.runde, 41);
}

TEST(savegame_Format, NurDieStartnamenUndDerNameDesSpielers) {
    Spielstand st = vollerStand();
    // Company 0 is a computer company here, the human being company 4. These three changes have no
    // line in the file and must be gone after loading.
    st.name[0] = "Jemand";
    st.brauerei[1][2] = "Anderes Bier";
    st.stadt[5] = "Anderswo";
    Spielstand neu;
    ASSERT_TRUE(lies(spielstandText(st), neu));
    Spielstand start;
    Namen(start);
    for (int c = 0; c < FIRMEN; ++c) {
        // Company 4 is left out because its name does come from the file; it is checked at the
        // end.
        if (c != 4) {
            EXPECT_EQ(neu.name[c], start.name[c]);
        }
        for (int s = 0; s < SORTEN; ++s) EXPECT_EQ(neu.brauerei[c][s], start.brauerei[c][s]);
    }
    for (int k = 0; k < STAEDTE; ++k) EXPECT_EQ(neu.stadt[k], start.stadt[k]);
    EXPECT_EQ(neu.name[4], "Hans Meier");
}

TEST(savegame_Format, ZeilenSechsBisFuenfzehnZaehlenNicht) {
    const Spielstand st = vollerStand();
    const std::string text = spielstandText(st);
    Spielstand erwartet;
    ASSERT_TRUE(lies(text, erwartet));
    std::string anders = text;
    const char* werte[] = {"-2147483648", "0", "+5", "2147483647", "-1",
                           "99999",       "7", "00", "123",        "-0"};
    for (int i = 0; i < 10; ++i) anders = mitZeile(anders, 6 + i, werte[i]);
    Spielstand neu;
    ASSERT_TRUE(lies(anders, neu));
    EXPECT_TRUE(neu == erwartet);
}

TEST(savegame_Format, ZeilenumbruecheBedeutenNichts) {
    const std::string text = spielstandText(vollerStand());
    Spielstand erwartet;
    ASSERT_TRUE(lies(text, erwartet));

    std::string eineZeile, crlf, eingerueckt = "\n\n  \t";
    for (const auto& z : zeilenVon(text)) {
        eineZeile += z + " ";
        crlf += z + "\r\n";
        eingerueckt += "  " + z + "\t\n";
    }
    // Text after the last value does not make the read fail, and the last value needs no newline
    // behind it.
    const std::string varianten[] = {eineZeile, crlf, eingerueckt, text + "mehr\n1 2 3\n",
                                     text.substr(0, text.size() - 1)};
    for (const std::string& v : varianten) {
        Spielstand neu;
        ASSERT_TRUE(lies(v, neu)) << v.substr(0, 40);
        EXPECT_TRUE(neu == erwartet) << v.substr(0, 40);
    }
}

// Every refusal names the value: its line, its field and what was found there, for the
// runner's standard error and the tests; the player's message stays the usual one.
TEST(savegame_Format, AbgelehnteTexte) {
    const std::string gut = spielstandText(vollerStand());
    const auto z = zeilenVon(gut);
    std::string bis2094, bis4;
    for (int i = 0; i < 2094; ++i) bis2094 += z[static_cast<std::size_t>(i)] + "\n";
    for (int i = 0; i < 4; ++i) bis4 += z[static_cast<std::size_t>(i)] + "\n";
    const std::string abbruch = "fehlt, die Datei endet vorher";
    const std::string ganz32 = "keine ganze 32-Bit-Zahl", reell = "keine endliche reelle Zahl";
    const std::string ganz16 = "keine ganze Zahl von -32768 bis 32767";
    const std::string firma = "keine ganze Zahl von 0 bis 9";
    struct Fall {
        const char* was;
        std::string text;
        long zeile;
        std::string feld, grund;
    };
    const Fall faelle[] = {
        {"leer", "", 1, "runde", abbruch},
        {"nur Leerraum", "\n \n\t\n", 4, "runde", abbruch},
        {"bricht nach Zeile 2094 ab", bis2094, 2095, "aktang[9][2][9]", abbruch},
        {"bricht vor dem Namen ab", bis4, 5, "name[spieler]", abbruch},
        {"abc in Zeile 1", mitZeile(gut, 1, "abc"), 1, "runde", ganz16},
        {"1.5 in einer Ganzzahl", mitZeile(gut, 298, "1.5"), 298, "angebot[0][0][0]", ganz32},
        {"12abc in einer Ganzzahl", mitZeile(gut, 97, "12abc"), 97, "geld[0][0]", ganz32},
        {"zwei Vorzeichen", mitZeile(gut, 97, "+-12"), 97, "geld[0][0]", ganz32},
        {"Vorzeichen allein", mitZeile(gut, 97, "-"), 97, "geld[0][0]", ganz32},
        {"Ganzzahl in Zeile 6 fehlt", mitZeile(gut, 6, "x"), 6, "geld[spieler][0]", ganz32},
        {"nan", mitZeile(gut, 16, "nan"), 16, "stqual[0]", reell},
        {"inf", mitZeile(gut, 37, "inf"), 37, "kostenf[0][0]", reell},
        {"-inf", mitZeile(gut, 297, "-inf"), 297, "preis[0][0][0]", reell},
        {"Gleitkomma zu groß", mitZeile(gut, 36, "1e39"), 36, "bierqual[0][0]", reell},
        {"Gleitkomma zu klein", mitZeile(gut, 36, "1e-46"), 36, "bierqual[0][0]", reell},
        {"Gleitkomma hexadezimal", mitZeile(gut, 36, "0x1p3"), 36, "bierqual[0][0]", reell},
        {"Gleitkomma mit Komma", mitZeile(gut, 36, "1,5"), 36, "bierqual[0][0]", reell},
        {"spieler 10", mitZeile(gut, 3, "10"), 3, "spieler", firma},
        {"spieler -1", mitZeile(gut, 3, "-1"), 3, "spieler", firma},
        {"instadt 10", mitZeile(gut, 4, "10"), 4, "instadt", firma},
        {"instadt -1", mitZeile(gut, 4, "-1"), 4, "instadt", firma},
        {"runde 40000", mitZeile(gut, 1, "40000"), 1, "runde", ganz16},
        {"SorteAngeboten -40000", mitZeile(gut, 2, "-40000"), 2, "SorteAngeboten", ganz16},
        {"lagerhaus 40000", mitZeile(gut, 96, "40000"), 96, "lagerhaus[0][0]", ganz16},
        {"lagerhaus der letzten Stadt", mitZeile(gut, 96 + 20 * 9 + 2 * 9, "x"),
         96 + 20 * 9 + 2 * 9, "lagerhaus[9][9]", ganz16},
        {"prokost in der Mitte", mitZeile(gut, 296 + 180 * 4 + 18 * 7 + 6 * 2 + 3, "x"),
         296 + 180 * 4 + 18 * 7 + 6 * 2 + 3, "prokost[4][2][7]", ganz32},
        {"32 Bit überschritten", mitZeile(gut, 97, "2147483648"), 97, "geld[0][0]", ganz32},
        {"32 Bit unterschritten", mitZeile(gut, 298, "-2147483649"), 298, "angebot[0][0][0]",
         ganz32},
    };
    for (const Fall& f : faelle) {
        Spielstand neu;
        EXPECT_FALSE(lies(f.text, neu)) << f.was;
        // The second read bypasses lies() to get at the error details, so the start names are set
        // here.
        Namen(neu);
        Lesefehler fehler;
        std::size_t ende = 0;
        ASSERT_FALSE(spielstandLesen(f.text, neu, ende, &fehler)) << f.was;
        EXPECT_EQ(fehler.zeile, f.zeile) << f.was;
        EXPECT_EQ(fehler.feld, f.feld) << f.was;
        EXPECT_EQ(fehler.grund, f.grund) << f.was;
    }
    Spielstand falsch;
    Namen(falsch);
    Lesefehler fehler;
    std::size_t ende = 0;
    ASSERT_FALSE(spielstandLesen(mitZeile(gut, 97, "12abc"), falsch, ende, &fehler));
    EXPECT_EQ(lesefehlerText(fehler), "Zeile 97: geld[0][0] \"12abc\": keine ganze 32-Bit-Zahl");
    ASSERT_FALSE(spielstandLesen(bis4, falsch, ende, &fehler));
    // With nothing found there is no word to quote, and the message leaves that part out.
    EXPECT_EQ(lesefehlerText(fehler), "Zeile 5: name[spieler]: fehlt, die Datei endet vorher");
    ASSERT_FALSE(
        spielstandLesen(mitZeile(gut, 36, std::string(100, '7') + "x"), falsch, ende, &fehler));
    // The word had 101 characters; only its first 40 are kept, which bounds the length of the
    // message.
    EXPECT_EQ(fehler.wert, std::string(40, '7'));

    // The edges of the ranges are values like any other, a denormal real included, which
    // every build reads as the same value and writes back alike.
    Spielstand neu;
    // Denormals are multiples of about 1.4013e-45. 1e-40 is not one, and the nearest prints as
    // 9.99995e-41. 7.1e-46 is just over half the smallest and rounds up to it, while 1e-46 in the
    // table above falls to 0.
    for (const auto& [gelesen, geschrieben] :
         {std::pair{"1e-40", "9.99995e-41"}, std::pair{"7.1e-46", "1.4013e-45"},
          std::pair{"1.17549e-38", "1.17549e-38"}, std::pair{"3.40282e38", "3.40282e+38"}}) {
        ASSERT_TRUE(lies(mitZeile(gut, 36, gelesen), neu)) << gelesen;
        EXPECT_EQ(zeilenVon(spielstandText(neu)).at(35), geschrieben) << gelesen;
    }
    EXPECT_TRUE(lies(mitZeile(mitZeile(gut, 1, "32767"), 96, "-32768"), neu));
    EXPECT_EQ(neu.runde, 32767);
    EXPECT_EQ(neu.lagerhaus[0][0], -32768);
    EXPECT_TRUE(lies(mitZeile(mitZeile(gut, 3, "9"), 4, "0"), neu));
    EXPECT_EQ(neu.spieler, 9);
    EXPECT_EQ(neu.name[9], "Hans Meier");
}

TEST(savegame_Namen, Wandler) {
    struct Fall {
        const char* name;
        const char* geschrieben; // wandler1
        const char* zurueck;     // wandler2 of that
    };
    // Blanks become "~" to keep the name one word, but the first character is left alone in both
    // directions. A "~" typed inside a name cannot be told from a blank and comes back as one.
    const Fall faelle[] = {
        {"Hans Meier", "Hans~Meier", "Hans Meier"},
        {"Hans~Meier", "Hans~Meier", "Hans Meier"},
        {"a b  c", "a~b~~c", "a b  c"},
        {"~Hans", "~Hans", "~Hans"},
        {" Hans Meier", " Hans~Meier", " Hans Meier"},
        {"Jörg Müller-Lüdenscheidt", "Jörg~Müller-Lüdenscheidt", "Jörg Müller-Lüdenscheidt"},
        {" ", " ", " "},
        {"", "", ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(wandler1(f.name), f.geschrieben) << f.name;
        EXPECT_EQ(wandler2(wandler1(f.name)), f.zurueck) << f.name;
    }
    // Both keep at most 49 characters, counted as characters, not bytes.
    EXPECT_EQ(wandler1(std::string(60, 'x')), std::string(49, 'x'));
    std::string umlaute, umlaute49;
    // An "ü" takes two bytes in UTF-8, so 49 of them are 98 bytes. A cut at 49 bytes would split a
    // letter.
    for (int i = 0; i < 55; ++i) umlaute += "ü";
    for (int i = 0; i < 49; ++i) umlaute49 += "ü";
    EXPECT_EQ(wandler1(umlaute), umlaute49);
    EXPECT_EQ(wandler2(umlaute), umlaute49);
}

TEST(savegame_Namen, NameImTextUndZurueck) {
    struct Fall {
        std::string name;
        std::string zeile5;
        std::string geladen;
    };
    std::string lang(60, 'x'), lang49(49, 'x'), umlaute, umlaute49;
    for (int i = 0; i < 50; ++i) umlaute += "Ä";
    for (int i = 0; i < 49; ++i) umlaute49 += "Ä";
    // A leading blank reaches the file but is skipped as whitespace on reading. Names of blanks
    // alone end in "~", which stays "~" because the first character is not turned back.
    const Fall faelle[] = {
        {"Hans Meier", "Hans~Meier", "Hans Meier"},
        {"Hans~Meier", "Hans~Meier", "Hans Meier"},
        // The reader skips the leading blank.
        {" Hans", " Hans", "Hans"},
        {" Hans Meier", " Hans~Meier", "Hans Meier"},
        {lang, lang49, lang49},
        {umlaute, umlaute49, umlaute49},
        // A name that leaves no word: "~" keeps every later value on its line.
        {" ", "~", "~"},
        {"  ", " ~", "~"},
        {"", "~", "~"},
        // Other whitespace would end the word too.
        {"Hans\tMeier", "Hans~Meier", "Hans Meier"},
    };
    for (const Fall& f : faelle) {
        Spielstand st = vollerStand();
        st.name[4] = f.name;
        const std::string text = spielstandText(st);
        EXPECT_EQ(zeilenVon(text).at(4), f.zeile5) << "[" << f.name << "]";
        Spielstand neu;
        ASSERT_TRUE(lies(text, neu)) << "[" << f.name << "]";
        EXPECT_EQ(neu.name[4], f.geladen) << "[" << f.name << "]";
        // Every later value is still in its place.
        st.name[4] = f.geladen;
        EXPECT_TRUE(gleichBisAufDatei(st, neu)) << "[" << f.name << "]";
    }
}

TEST(savegame_Namen, WindowsZeichensatz) {
    struct Fall {
        const char* zeile5;
        const char* geladen;
    };
    // Bytes that are not valid UTF-8 are taken as Windows-1252: "\xfc" is "ü", "\x80" is "€".
    // "M\xc3" breaks off inside a UTF-8 letter, so it counts as Windows-1252 too. "Stra\xdf" is
    // split from "e~Eins" because the hexadecimal escape would otherwise swallow the "e".
    const Fall faelle[] = {
        {"M\xfcller", "Müller"},
        {"Stra\xdf"
         "e~Eins",
         "Straße Eins"},
        {"\x80uro~\x84Zitat\x93", "€uro „Zitat“"},
        {"\xc4rger", "Ärger"},
        // Valid UTF-8 stays as it is.
        {"Müller", "Müller"},
        {"M\xc3", "MÃ"},
    };
    const std::string gut = spielstandText(vollerStand());
    for (const Fall& f : faelle) {
        Spielstand neu;
        ASSERT_TRUE(lies(mitZeile(gut, 5, f.zeile5), neu)) << f.geladen;
        EXPECT_EQ(neu.name[4], f.geladen);
    }
}

} // namespace
} // namespace sudko::test
