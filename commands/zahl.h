// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the numbers the player types.
#include <string_view>

namespace sudko {

// Reads a decimal number the way the standard text-to-real conversion does in the "C"
// locale: leading blanks, an optional sign, digits with an optional point and fraction, an
// optional exponent (taken only when digits follow it). Reading stops at the first character
// that does not fit; text without a number gives 0. A comma is no decimal point.
//
// Unlike the standard conversion it knows no "inf", "nan" or hexadecimal notation, and it
// never returns an infinity: a number too large for a double gives the largest finite double
// with its sign, one too small gives 0 with its sign.
double zahlLesen(std::string_view text);

} // namespace sudko
