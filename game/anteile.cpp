// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/regeln.h"

namespace sudko {

namespace {

// Share points by quality-distance row and price-ratio column.
constexpr std::int16_t Tabelle[7][10] = {
    {2, 6, 10, 15, 25, 40, 70, 100, 160, 200}, {1, 4, 8, 12, 19, 30, 50, 80, 110, 180},
    {1, 3, 6, 9, 14, 23, 35, 55, 90, 150},     {0, 2, 5, 7, 12, 19, 28, 43, 65, 110},
    {0, 1, 3, 5, 9, 13, 20, 32, 48, 80},       {0, 0, 2, 4, 7, 10, 15, 22, 38, 54},
    {0, 0, 1, 2, 5, 7, 12, 18, 28, 39},
};

} // namespace

// The float arguments are widened and compared with double bounds, so the float nearest a
// decimal bound can fall on either side of it, just as the market has always counted.
std::int16_t Anteile(float qualdiff, float preisdiff) {
    const double q = qualdiff < 0 ? -static_cast<double>(qualdiff) : qualdiff;
    const double p = preisdiff;
    // Written as "not inside" so that a NaN scores nothing instead of reaching the table.
    if (!(q < 0.35)) return 0;
    if (!(p <= 1.2)) return 0;

    int qd;
    if (q < 0.05)
        qd = 0;
    else if (q < 0.1)
        qd = 1;
    else if (q < 0.15)
        qd = 2;
    else if (q < 0.2)
        qd = 3;
    else if (q < 0.25)
        qd = 4;
    else if (q < 0.3)
        qd = 5;
    else
        qd = 6;

    int pd;
    if (p > 1.1)
        pd = 0;
    else if (p > 1.0)
        pd = 1;
    else if (p > 0.9)
        pd = 2;
    else if (p > 0.8)
        pd = 3;
    else if (p > 0.7)
        pd = 4;
    else if (p > 0.6)
        pd = 5;
    else if (p > 0.5)
        pd = 6;
    else if (p > 0.4)
        pd = 7;
    else if (p > 0.3)
        pd = 8;
    else
        pd = 9;

    return Tabelle[qd][pd];
}

} // namespace sudko
