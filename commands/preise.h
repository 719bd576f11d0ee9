// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace sudko {

// A price as the price field shows it: two decimals, as "%1.2f" gives them. A price that
// needs more than the field's 9 characters (1000000 Taler or more) is shown with fewer
// decimals, and from 1000000000 on in exponent form ("1.235e+09"), so that the field
// always reads back as nearly the same price; it is never cut to a different number.
std::string preisText(float preis);

// The price typed into a field: cut to whole hundredths, below 0 it becomes 0. A number
// beyond the largest 32-bit real becomes the largest 32-bit real.
float preisLesen(const std::string& feld);

} // namespace sudko
