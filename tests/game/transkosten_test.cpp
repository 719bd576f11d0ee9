// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/regeln.h"

#include <gtest/gtest.h>

namespace sudko {
namespace {

// Holds the expected freight cost between any two of the ten cities and compares transkosten with
// it, first for all 100 ordered pairs and then for a few single routes. The table is symmetric
// with a zero diagonal, so a changed cost has to be entered twice, at [i][k] and at [k][i].
constexpr std::int16_t Fracht[10][10] = {
    {0, 21, 11, 23, 24, 30, 24, 34, 42, 16}, {21, 0, 10, 22, 23, 29, 30, 37, 41, 22},
    {11, 10, 0, 12, 13, 19, 20, 27, 31, 12}, {23, 22, 12, 0, 13, 19, 29, 27, 31, 21},
    {24, 23, 13, 13, 0, 6, 16, 14, 18, 8},   {30, 29, 19, 19, 6, 0, 22, 20, 12, 14},
    {24, 30, 20, 29, 16, 22, 0, 10, 28, 8},  {34, 37, 27, 27, 14, 20, 10, 0, 18, 18},
    {42, 41, 31, 31, 18, 12, 28, 18, 0, 26}, {16, 22, 12, 21, 8, 14, 8, 18, 26, 0},
};

TEST(Transkosten, JedesStaedtepaarInBeideRichtungen) {
    for (std::int16_t i = 0; i < 10; ++i)
        for (std::int16_t k = 0; k < 10; ++k) {
            EXPECT_EQ(transkosten(i, k), Fracht[i][k]) << i << " -> " << k;
            EXPECT_EQ(transkosten(i, k), transkosten(k, i)) << i << " <-> " << k;
        }
}

TEST(Transkosten, BekannteStrecken) {
    EXPECT_EQ(transkosten(3, 3), 0);
    // 42 is the largest cost in the table, and the 6 between cities 4 and 5 is the smallest
    // between two different cities.
    EXPECT_EQ(transkosten(0, 8), 42);
    EXPECT_EQ(transkosten(8, 0), 42);
    EXPECT_EQ(transkosten(4, 5), 6);
    EXPECT_EQ(transkosten(9, 0), 16);
    EXPECT_EQ(transkosten(6, 9), 8);
}

} // namespace
} // namespace sudko
