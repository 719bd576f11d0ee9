// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small pieces the player commands share.
#include "game/spielstand.h"

#include <string_view>

namespace sudko {

// The city whose name begins with the same two characters as `zeile` (a list line or a
// city name), the last match counting; -1 when none does, for instance for an empty line.
int stadtZurZeile(const Spielstand& st, std::string_view zeile);

} // namespace sudko
