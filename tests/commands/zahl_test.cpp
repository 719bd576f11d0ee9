// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/zahl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace sudko {
namespace {

struct Fall {
    std::string text;
    double wert;
};

// The decimal notation of the standard conversion, in the "C" locale whatever the player's.
TEST(ZahlLesen, LiestDezimalschreibweise) {
    const Fall faelle[] = {
        {"12", 12},
        {"  7", 7},
        {"\t\n-3.5", -3.5},
        {"+4", 4},
        {"99.9", 99.9},
        {"0.1", 0.1},
        {".5", 0.5},
        {"5.", 5},
        {"2,5", 2}, // a comma ends the number
        {"1e3", 1000},
        {"1E+2", 100},
        {"2.5e-1", 0.25},
        {"-1.5e2", -150},
        {"1e", 1}, // an exponent without digits is not part of the number
        {"1e+", 1},
        {"7e-x", 7},
        {"12abc", 12},
        {"3.x", 3},
        {"1 000", 1},
        {"00012", 12},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"0.00001e309", 1e304}, // large exponent, but the number itself is in range
        {"100000e-310", 1e-305},
    };
    for (const Fall& f : faelle) EXPECT_EQ(zahlLesen(f.text), f.wert) << '"' << f.text << '"';
}

TEST(ZahlLesen, OhneZahlIstNull) {
    for (const char* text : {"", "   ", "abc", ".", "-", "+", "- 5", "e5", ",5", "inf", "INF",
                             "-infinity", "nan", "NaN(1)", "x12"}) {
        EXPECT_EQ(zahlLesen(text), 0.0) << '"' << text << '"';
    }
}

TEST(ZahlLesen, KeineHexschreibweise) {
    EXPECT_EQ(zahlLesen("0x10"), 0.0);
    EXPECT_EQ(zahlLesen("0x1p3"), 0.0);
    EXPECT_EQ(zahlLesen("-0X1A"), -0.0);
}

// No typed number may bring an infinity into the game.
TEST(ZahlLesen, UeberlaufGibtGroessteEndlicheZahl) {
    const double max = std::numeric_limits<double>::max();
    EXPECT_EQ(zahlLesen("1e999"), max);
    EXPECT_EQ(zahlLesen("-9e9999999999"), -max);
    EXPECT_EQ(zahlLesen("100000e304"), max);
    EXPECT_EQ(zahlLesen("1e-999"), 0.0);
    EXPECT_EQ(zahlLesen("0.0001e-320"), 0.0);
    EXPECT_EQ(zahlLesen("0e99999"), 0.0);
    EXPECT_TRUE(std::isfinite(zahlLesen("1797693134862315807937289714053034150799e270")));
}

TEST(ZahlLesen, NegativeNullBehaeltIhrVorzeichen) {
    EXPECT_TRUE(std::signbit(zahlLesen("-0")));
    EXPECT_FALSE(std::signbit(zahlLesen("0")));
}

} // namespace
} // namespace sudko
