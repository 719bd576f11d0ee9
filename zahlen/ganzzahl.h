// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole decimal numbers read from text that must be nothing else: a script's numbers and
// the integer values of a save file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sudko {

// The whole text as a decimal integer within [min, max], with at most one sign; anything
// else is nothing.
std::optional<std::int64_t> ganzeZahl(std::string_view text, std::int64_t min, std::int64_t max);

// Appends the number in decimal, as "%ld" writes it (several times quicker than the
// formatter): the writing side of the save file's whole numbers.
void ganzeZahlAnhaengen(std::string& text, std::int64_t wert);

} // namespace sudko
