#pragma once
// The engine operations that need no user interface.
#include "game/spielstand.h"
#include "game/zufall.h"

#include <cstdint>

namespace sudko {

// Share points of a brand in a city, 0..200, from its quality distance and price ratio.
std::int16_t Anteile(float qualdiff, float preisdiff);

// Freight rate between two cities in Taler per 100 litres.
std::int16_t transkosten(std::int16_t i, std::int16_t k);

// The company value in Taler.
Taler wertung(const Spielstand& st, std::int16_t i);

// Clears the holdings of one company.
void firmaLoeschen(Spielstand& st, std::int16_t c);

// A company's sales in the last market, all cities and brands, and its share of the whole
// market in percent as the victory test forms it.
std::int32_t absatz(const Spielstand& st, std::int16_t c);
float marktanteil(std::int32_t absatz);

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
