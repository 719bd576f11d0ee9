// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history in the save file, after the game's 2095 values: a line "Verlauf", then one
// line a row, oldest first: the round, then for each company c = 0..9 its sales, capacity
// and value, 31 whole numbers separated by single blanks. A reader that stops after the
// game's values reads these files as before.
#include "game/verlauf.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace sudko {

std::string verlaufText(const Verlauf& verlauf);
// One row as the section writes it, without the line end: row i of a history, or a row on
// its own (whose values beyond 2^63 are printed for it).
std::string verlaufZeileText(const Verlauf& verlauf, std::size_t i);
std::string verlaufZeileText(const VerlaufZeile& z);

// Reads the section from the text that follows the game's values into an empty history.
// Rows are taken up to the first damaged one (a value that is no number of its kind, a row
// of other than 31 values, a round below the one before or above `hoechsteRunde`, the
// loaded game's round); the rest is dropped. A value of more than some hundred digits,
// far beyond any game, is kept as the text it was read as and written back so; as an
// amount it counts as the largest of its sign. Returns false when the text holds no section
// at all.
// One row as the section writes it, the texts kept of its values into `texte`; false when the
// line is no such row (its round is not checked against the rows before it).
bool verlaufZeileLesen(std::string_view zeile, VerlaufZeile& z, Verlauf::Texte& texte);

bool verlaufLesen(std::string_view rest, Verlauf& verlauf,
                  std::int16_t hoechsteRunde = std::numeric_limits<std::int16_t>::max());

} // namespace sudko
