// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine operations that need no user interface.
#include "game/spielstand.h"
#include "game/zufall.h"

#include <cstdint>

namespace sudko {

// Share points of a brand in a city, 0..200, from its quality distance and price ratio.
std::int16_t Anteile(float qualdiff, float preisdiff);

namespace detail {
// Freight in Taler per 100 litres; only the pairs above the diagonal are looked up.
inline constexpr std::int16_t fracht[STAEDTE][STAEDTE] = {
    {0, 21, 11, 23, 24, 30, 24, 34, 42, 16}, {21, 0, 10, 22, 23, 29, 30, 37, 41, 22},
    {11, 10, 0, 12, 13, 19, 20, 27, 31, 12}, {23, 22, 12, 0, 13, 19, 29, 27, 31, 21},
    {24, 23, 13, 13, 0, 6, 16, 14, 18, 8},   {30, 29, 19, 19, 6, 0, 22, 20, 12, 14},
    {24, 30, 20, 29, 16, 22, 0, 10, 28, 8},  {34, 37, 27, 27, 14, 20, 10, 0, 18, 18},
    {42, 41, 31, 31, 18, 12, 28, 18, 0, 26}, {16, 22, 12, 21, 8, 14, 8, 18, 26, 0},
};
} // namespace detail

// Freight rate between two cities in Taler per 100 litres. Inline: the computer companies
// ask for it in their innermost loop.
inline std::int16_t transkosten(std::int16_t i, std::int16_t k) {
    if (i < 0 || i >= STAEDTE || k < 0 || k >= STAEDTE) return 0;
    return i < k ? detail::fracht[i][k] : detail::fracht[k][i];
}

// The company value in Taler.
Taler wertung(const Spielstand& st, std::int16_t i);

// Clears the holdings of one company.
void firmaLoeschen(Spielstand& st, std::int16_t c);

// A company's sales in the last market, all cities and brands, and its share of the whole
// market in percent as the victory test forms it.
std::int32_t absatz(const Spielstand& st, std::int16_t c);
// A company's capacity, all cities and brands, as a 64-bit sum (never overflowing).
std::int64_t gesamtKapazitaet(const Spielstand& st, std::int16_t c);
float marktanteil(std::int32_t absatz);

// The share points brand s of company c scores in city k at its price there, as the
// city's market gives them to a brand with stock.
std::int16_t anteilspunkte(const Spielstand& st, int c, int s, int k);
// The market of one city.
void markt(Spielstand& st, int k);

// The booking of the round for every company, with the wage factors' random steps.
void buchung(Spielstand& st, Zufall& zufall);

// The area of a city on the map, in client-window pixels; a point selects the city when
// it lies strictly inside.
struct Stadtgebiet {
    std::int16_t links, rechts, oben, unten;
};
Stadtgebiet stadtgebiet(int k);
// The city whose area holds the client-window point, or -1.
int stadtBei(std::int16_t x, std::int16_t y);

} // namespace sudko
