// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small pieces the player commands share.
#include "game/spielstand.h"

#include <string>
#include <string_view>

namespace sudko {

// The warnings of every command that finds too little money in the selected city.
inline constexpr std::string_view ZU_WENIG_GELD = "Sie haben nicht genügend Geld in der Stadt";
inline constexpr std::string_view KEIN_GELD = "Sie haben kein Geld in der Stadt";

// The first line of the dialogs that build and expand a brewery in a city.
std::string brauereiDerMarke(const std::string& stadt);

// The city whose name begins with the same two characters as `zeile` (a list line or a
// city name), the last match counting; -1 when none does, for instance for an empty line.
int stadtZurZeile(const Spielstand& st, std::string_view zeile);

} // namespace sudko
