// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/knopffolge.h"

#include "resources/dialogvorlagen.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace sudko::darstellung {

// Sorts slot numbers and leaves the buttons where they are; the pair compares y before x. Slots 0
// to 7 index the templates, so there have to be at least eight.
std::array<std::size_t, 8> knopfFolge() {
    const auto k = vorlagen::befehlsknoepfe();
    std::array<std::size_t, 8> folge{};
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    std::stable_sort(folge.begin(), folge.end(), [&k](std::size_t a, std::size_t b) {
        return std::pair(k[a].y, k[a].x) < std::pair(k[b].y, k[b].x);
    });
    return folge;
}

} // namespace sudko::darstellung
