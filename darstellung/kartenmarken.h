// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the map marks over its picture, and how: the selected city, and the player's own
// breweries and warehouses. Both front ends draw these rectangles and name the cities with
// these texts. The marks differ by shape, never by colour alone, and each is black on
// white, so that it stands out on land and sea, in high contrast and to colour-blind eyes:
// the selected city is framed by a white band between two black lines; a brewery is a white
// square with a black centre in its area's top left corner, a warehouse a white bar with
// two black doors in its top right corner.
#include "game/spielstand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sudko::darstellung {

struct Stadtmarken {
    bool ausgewaehlt = false;
    bool brauerei = false; // the player brews a brand there
    bool lager = false;    // the player has a warehouse there
    bool operator==(const Stadtmarken&) const = default;
};
// City k's marks in the game `st`; none without a game.
Stadtmarken stadtmarken(const Spielstand& st, int k);

inline constexpr std::uint32_t MARKE_SCHWARZ = 0x000000;
inline constexpr std::uint32_t MARKE_WEISS = 0xffffff;

// A filled rectangle of a mark, in map pixels, and its colour as 0xRRGGBB.
struct Markenteil {
    int x, y, breite, hoehe;
    std::uint32_t farbe;
    bool operator==(const Markenteil&) const = default;
};
// The marks of a city whose area on the map reaches from (links, oben) to (rechts, unten),
// as the rules give it, in the order they are drawn.
std::vector<Markenteil> kartenmarken(const Stadtmarken& m, int links, int oben, int rechts,
                                     int unten);

// A mark's rectangle on a screen with `verhaeltnis` device pixels per map pixel: whole
// device pixels, edges rounded as the map's pixels are.
struct Geraeterechteck {
    int x, y, breite, hoehe;
};
Geraeterechteck inGeraetepixeln(const Markenteil& t, double verhaeltnis);

// The city's name as a screen reader reads it: "Kha'Sar, ausgewählt, eigene Brauerei,
// eigenes Lagerhaus".
std::string stadtText(std::string_view name, const Stadtmarken& m);

} // namespace sudko::darstellung
