// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where two save files' games differ: the first value, in file order, that one file holds
// otherwise than the other, named as a reason names it.
#include <optional>
#include <string>
#include <string_view>

namespace sudko {

struct Abweichung {
    // "geld[3][2]", "verlauf[4].wert[1]", "verlauf" (another number of rows), "sitz[1]" (a
    // seat's line at one screen), "sitze"
    std::string feld;
    std::string ist, soll;
};
// "geld[3][2]: 1234 statt 1235"
std::string abweichungText(const Abweichung& a);

// Compares the game's values, the history and the seats of two files' texts (what lies before the
// log's section): `ist` the one found, `soll` the one it should be. Values are compared as the file
// writes them. Nothing when every value is the same.
std::optional<Abweichung> ersteAbweichung(std::string_view ist, std::string_view soll);

} // namespace sudko
