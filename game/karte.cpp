// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/regeln.h"

namespace sudko {

namespace {

// The city areas in the order they are tested; a point must lie strictly inside.
struct Gebiet {
    int k;
    std::int16_t links, rechts, oben, unten;
};
constexpr Gebiet gebiete[STAEDTE] = {
    {1, 69, 156, 127, 151},  {2, 174, 251, 99, 141}, {0, 163, 234, 197, 223},
    {3, 132, 206, 21, 41},   {4, 313, 386, 30, 66},  {9, 309, 368, 136, 170},
    {5, 438, 501, 0, 33},    {8, 470, 545, 73, 100}, {7, 468, 544, 149, 175},
    {6, 425, 503, 215, 249},
};

} // namespace

Stadtgebiet stadtgebiet(int k) {
    for (const Gebiet& g : gebiete)
        if (g.k == k) return {g.links, g.rechts, g.oben, g.unten};
    return {0, 0, 0, 0};
}

int stadtBei(std::int16_t x, std::int16_t y) {
    int treffer = -1;
    for (const Gebiet& g : gebiete)
        if (g.links < x && x < g.rechts && g.oben < y && y < g.unten) treffer = g.k;
    return treffer;
}

} // namespace sudko
