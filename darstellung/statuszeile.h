// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status line under the command buttons: the round, the player's money in the selected
// city and in all cities together, the city's demand and the player's beer on hand there,
// in the game's own number format. It is shown until the player switches it off under
// "Statistik"; a key has a screen reader read it.
#include "darstellung/tasten.h"
#include "game/spielstand.h"

#include <string>

namespace sudko::darstellung {

// The line for the game as it stands; "Kein Spiel" while none exists.
std::string statuszeile(const Spielstand& st);

// Whether the key, with its modifiers, is the one that reads the status line aloud: F2
// alone, wherever the main window's focus is.
bool statuszeileVorlesen(Taste t, bool umschalt, bool strg, bool alt);
inline constexpr Taste STATUSZEILE_TASTE = Taste::F2;

} // namespace sudko::darstellung
