// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "game/zahlen.h"

#include <cstdint>

namespace sudko {

// The most expansion steps offered at once: the count is a 16-bit number.
constexpr std::int16_t MAX_SCHRITTE = 32767;

// The largest n >= 1 with kosten * n <= geld (products in extended precision), capped at
// MAX_SCHRITTE; the caller has made sure that one step is affordable.
std::int16_t schritteMoeglich(Taler kosten, Taler geld);

} // namespace sudko
