// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which Tab walks the main window's command buttons.
#include "darstellung/knopffolge.h"
#include "resources/dialogvorlagen.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace sudko;

TEST(Knopffolge, ZeilenweiseVonLinksNachRechts) {
    const auto folge = darstellung::knopfFolge();
    const auto k = vorlagen::befehlsknoepfe();
    // Every slot once.
    auto sortiert = folge;
    std::sort(sortiert.begin(), sortiert.end());
    for (std::size_t i = 0; i < sortiert.size(); ++i) EXPECT_EQ(sortiert[i], i);
    // Each button below the one before it, or in its row and to its right.
    for (std::size_t i = 1; i < folge.size(); ++i) {
        const vorlagen::Befehlsknopf& a = k[folge[i - 1]];
        const vorlagen::Befehlsknopf& b = k[folge[i]];
        EXPECT_TRUE(a.y < b.y || (a.y == b.y && a.x < b.x)) << folge[i - 1] << " " << folge[i];
    }
    // The resource's buttons stand in two rows of four.
    EXPECT_EQ(k[folge[0]].y, k[folge[3]].y);
    EXPECT_LT(k[folge[3]].y, k[folge[4]].y);
    EXPECT_EQ(k[folge[4]].y, k[folge[7]].y);
}
