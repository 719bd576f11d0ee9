// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a screen reader meets a template's controls: which control names a field the player
// fills in, which one stands after it as its unit, and the order in which the controls are
// read. A template has no labels of its own; a field is named by what stands before it, as
// a sighted player reads it: the text to its left on the same line, else the text to its
// right, else the nearest text above it. Texts the rules fill into a read-only field name a
// field too (the brand in front of a price).
#include "resources/dialogvorlagen.h"

#include <string_view>
#include <vector>

namespace sudko::vorlagen {

// What names element `feld` (an index into the template's elements) and what stands after
// it; -1 where nothing does. Only fields the player fills in or chooses from are named.
struct Beschriftung {
    int name = -1;
    int einheit = -1;
};
Beschriftung beschriftung(const Dialogvorlage& v, int feld);

// The template's elements in reading order: line by line from the top, each line from the
// left; a line holds the elements whose middle lies within the height of its first one.
std::vector<int> leseReihenfolge(const Dialogvorlage& v);

} // namespace sudko::vorlagen

namespace sudko::vorlagen {

// The map as a screen reader names it, and what can be done with one of its cities: select
// it (a left click) and open its information window (a right click).
inline constexpr Text kartenName = Text::KartenName;
inline constexpr Text kartenBeschreibung = Text::KartenBeschreibung;
inline constexpr Text aktionWaehlen = Text::Auswaehlen;
inline constexpr Text aktionStadtinfo = Text::Stadtinfo;

} // namespace sudko::vorlagen
