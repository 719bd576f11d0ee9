// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/zufall.h"

#include <gtest/gtest.h>

#include <array>

namespace sudko {
namespace {

// The sequences were worked out by hand from state * 22695477 + 1, bits 16 to 30.
TEST(Zufall, FolgeIstFestgelegt) {
    Zufall z(12345);
    const std::array<std::int32_t, 10> erwartet = {15301, 24996, 10921, 23577, 19316,
                                                   10386, 21959, 16484, 32360, 16814};
    for (std::int32_t r : erwartet) EXPECT_EQ(z.rand(), r);
    // The numbers drawn show only bits 16 to 30, so the full state is compared as well, to cover
    // the remaining bits.
    EXPECT_EQ(z.zustand(), 1101967871u);
}

TEST(Zufall, SaatNullUndNeuSaeen) {
    Zufall z(0);
    // From 0 the state becomes 1, whose bits 16 to 30 are 0; the next state, 22695478, gives 346.
    EXPECT_EQ(z.rand(), 0);
    EXPECT_EQ(z.zustand(), 1u);
    EXPECT_EQ(z.rand(), 346);
    EXPECT_EQ(z.rand(), 130);
    z.saat(12345);
    EXPECT_EQ(z.rand(), 15301);
}

TEST(Zufall, ZiehenSkaliertMitAbschneiden) {
    // 15301 * 10 / 32768 = 4.67, 24996 * 5 / 32768 = 3.81, 10921 * 30 / 32768 = 9.998
    Zufall z(12345);
    EXPECT_EQ(z.zieh(10), 4);
    EXPECT_EQ(z.zieh(5), 3);
    // Rounding to nearest would give 10 here, and 5 and 4 above.
    EXPECT_EQ(z.zieh(30), 9);
}

} // namespace
} // namespace sudko
