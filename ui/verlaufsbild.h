// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the history window draws its two charts, without Qt: the desktop program and the page
// take their colours, titles and line widths from here.
#include "game/spielstand.h"

#include <cstdint>
#include <string_view>

namespace sudko::ui::verlaufsbild {

// Ten colours that stay apart on a white ground, one per company, as 0xRRGGBB.
inline constexpr std::uint32_t farben[FIRMEN] = {
    0x1f77b4, 0xff7f0e, 0x2ca02c, 0xd62728, 0x9467bd,
    0x8c564b, 0xe377c2, 0x7f7f7f, 0xbcbd22, 0x17becf,
};
inline constexpr std::string_view wertTitel = "Firmenwert je Runde";
inline constexpr std::string_view wertAchse = "Firmenwert (Taler)";
inline constexpr std::string_view anteilTitel = "Marktanteil je Runde";
inline constexpr std::string_view anteilAchse = "Marktanteil (%)";
inline constexpr std::string_view rundenAchse = "Runde";
// The human's own company stands out with a wider line.
inline constexpr double linie = 1.5;
inline constexpr double eigeneLinie = 3.5;

} // namespace sudko::ui::verlaufsbild
