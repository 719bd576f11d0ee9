// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/regeln.h"
#include "tests/gemeinsam/fallname.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

using sudko::test::Fallname;

namespace sudko {
namespace {

constexpr std::int16_t Punkte[7][10] = {
    {2, 6, 10, 15, 25, 40, 70, 100, 160, 200}, {1, 4, 8, 12, 19, 30, 50, 80, 110, 180},
    {1, 3, 6, 9, 14, 23, 35, 55, 90, 150},     {0, 2, 5, 7, 12, 19, 28, 43, 65, 110},
    {0, 1, 3, 5, 9, 13, 20, 32, 48, 80},       {0, 0, 2, 4, 7, 10, 15, 22, 38, 54},
    {0, 0, 1, 2, 5, 7, 12, 18, 28, 39},
};

// Every cell, hit in the middle of its buckets and from both sides of the quality level.
TEST(Anteile, JedeZelleDerTabelle) {
    for (int qd = 0; qd < 7; ++qd)
        for (int pd = 0; pd < 10; ++pd) {
            const float abstand = 0.025f + 0.05f * static_cast<float>(qd);
            const float verhaeltnis = pd == 9 ? 0.25f : 1.15f - 0.1f * static_cast<float>(pd);
            EXPECT_EQ(Anteile(abstand, verhaeltnis), Punkte[qd][pd]) << qd << "/" << pd;
            EXPECT_EQ(Anteile(-abstand, verhaeltnis), Punkte[qd][pd]) << qd << "/" << pd;
        }
}

struct Fall {
    float qualdiff, preisdiff;
    std::int16_t punkte;
};

class AnteileGrenzen : public ::testing::TestWithParam<Fall> {};

TEST_P(AnteileGrenzen, Punkte) {
    const Fall f = GetParam();
    EXPECT_EQ(Anteile(f.qualdiff, f.preisdiff), f.punkte)
        << "qualdiff " << f.qualdiff << ", preisdiff " << f.preisdiff;
}

// The floats nearest 1.2, 1.1, 0.8, 0.6, 0.4, 0.3 lie above those decimals, the ones nearest
// 0.9 and 0.7 below; for the quality distance, 0.35 lies below and 0.05, 0.1, 0.15, 0.2, 0.3
// above. 0.25, 0.5 and 1 are exact.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AnteileGrenzen,
    ::testing::Values(Fall{0, 1, 10}, Fall{0, 0, 200}, Fall{0, -1, 200}, Fall{0.12f, 0.65f, 23},
                      Fall{-0.12f, 0.65f, 23}, Fall{0.3f, 0.25f, 39}, Fall{0.25f, 0.5f, 22},
                      Fall{0.34f, 1.15f, 0}, Fall{0.36f, 0.1f, 0}, Fall{-0.36f, 0.1f, 0},
                      // price ratio bounds
                      Fall{0, 1.2f, 0}, Fall{0, std::nextafter(1.2f, 0.0f), 2}, Fall{0, 1.21f, 0},
                      Fall{0, 1.1f, 2}, Fall{0, 1.0f, 10}, Fall{0, std::nextafter(1.0f, 2.0f), 6},
                      Fall{0, 0.9f, 15}, Fall{0, 0.8f, 15}, Fall{0, 0.7f, 40}, Fall{0, 0.6f, 40},
                      Fall{0, 0.5f, 100}, Fall{0.2f, 0.4f, 32}, Fall{0, 0.3f, 160},
                      Fall{0, std::nextafter(0.3f, 0.0f), 200},
                      // quality distance bounds
                      Fall{0.35f, 1, 1}, Fall{-0.35f, 1, 1},
                      Fall{std::nextafter(0.35f, 1.0f), 1, 0}, Fall{0.049f, 1, 10},
                      Fall{0.05f, 1, 8}, Fall{0.1f, 1, 6}, Fall{0.15f, 1, 5}, Fall{0.2f, 1, 3},
                      Fall{0.25f, 1, 2}, Fall{0.3f, 1, 1}, Fall{std::nextafter(0.05f, 0.0f), 1, 10},
                      Fall{std::nextafter(0.25f, 0.0f), 1, 3}),
    [](const auto& i) {
        const auto& f = i.param;
        // The table holds one case twice.
        return Fallname()("nr", i.index)("qual", f.qualdiff)("preis", f.preisdiff)("punkte",
                                                                                   f.punkte)
            .text();
    });

} // namespace
} // namespace sudko
