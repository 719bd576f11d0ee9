// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the history window draws its two charts, without Qt: the desktop program and the page
// take their colours, line patterns, markers, titles and line widths from here.
#include "game/spielstand.h"
#include "resources/texte.h"

#include <cstdint>

namespace sudko::ui::verlaufsbild {

// Ten lines that can be told apart without their colours. The colours, one per company as
// 0xRRGGBB, come from palettes chosen to stay apart for the common kinds of colour
// blindness, each darkened where needed to stand out at least 3 : 1 against the white
// ground. Each company has besides a marker on its points and, for the second five, a
// dashed line, so that no two lines share both.
inline constexpr std::uint32_t farben[FIRMEN] = {
    0x0072b2, 0xd55e00, 0x009e73, 0xcc79a7, 0x8e6c00,
    0x332288, 0x882255, 0x117733, 0x999933, 0x5e5e5e,
};
enum class Marke { Kreis, Quadrat, Dreieck, Raute, Kreuz };
inline constexpr Marke marken[FIRMEN] = {
    Marke::Kreis, Marke::Quadrat, Marke::Dreieck, Marke::Raute, Marke::Kreuz,
    Marke::Kreis, Marke::Quadrat, Marke::Dreieck, Marke::Raute, Marke::Kreuz,
};
inline constexpr bool gestrichelt[FIRMEN] = {false, false, false, false, false,
                                             true,  true,  true,  true,  true};
// A dashed line's dash and gap, in multiples of its width; the victory line's, in pixels.
inline constexpr double strich = 4, luecke = 2;
inline constexpr double siegStrich = 6, siegLuecke = 4;
// The markers' size in pixels.
inline constexpr double markenGroesse = 7;
inline constexpr Text wertTitel = Text::WertTitel;
inline constexpr Text wertAchse = Text::WertAchse;
inline constexpr Text anteilTitel = Text::AnteilTitel;
inline constexpr Text anteilAchse = Text::AnteilAchse;
inline constexpr Text rundenAchse = Text::Runde;
// The human's own company stands out with a wider line.
inline constexpr double linie = 1.5;
inline constexpr double eigeneLinie = 3.5;

} // namespace sudko::ui::verlaufsbild
