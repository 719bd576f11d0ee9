// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game as every peer of a network game holds it: the save text that the server keeps and
// every client compares, its check sum, and a game brought back from such a text.
#include "commands/regelwerk.h"
#include "savegame/pruefsumme.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace sudko::netz {

// The save text of the game in play with the selected city put to the first one: each
// player selects cities of their own on their screen, which is no part of the common game.
std::string netzText(Regelwerk& regeln);

// Makes the game what a save text with its log holds: the log played from its start, so that
// the game, its generator and its log are the text's to the byte. False, with the reason in
// `fehler`, for a text that holds no log or whose log does not give the text's game; the game
// is then undefined and must not be played on.
bool ausText(Regelwerk& regeln, std::string_view text, std::string& fehler);

// The number of seats a network game has: the humans at one screen, or the one human of a
// game without seats.
int sitzzahl(const Spielstand& st);
// Whether seat `sitz`'s human is out (their company was dissolved).
bool ausgeschieden(const Spielstand& st, int sitz);
// The seat whose turn it is in the game.
int sitzAmZug(const Spielstand& st);
// Whether the computer plays seat `sitz` while its player is away.
bool vertretenerSitz(const Spielstand& st, int sitz);
// Hands the turn over ("Nächste Runde") until it is seat `sitz`'s: the game as that seat's
// player sees it in the month. A seat the computer plays is given back first, as the month's
// records will give it back now that its player has returned. False when the seat is out or
// none of the game.
bool zumSitz(Regelwerk& regeln, int sitz);
// The hand-over: the next seat's turn, or the month after the last seat.
Zug uebergabe();
// The server's record that the computer plays seat `sitz` (`an`), or gives it back.
Zug vertretung(int sitz, bool an);

} // namespace sudko::netz
