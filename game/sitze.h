// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seats of a game at one screen: which companies humans hold, and whose turn follows.
#include "game/spielstand.h"

#include <cstdint>

namespace sudko {

// Whether a human holds company `c`: the one at the screen, or any seat's, also one whose
// human is out (nobody plays a dissolved human company).
bool istMensch(const Spielstand& st, int c);
// The seat of company `c`, -1 for a company no seat holds.
int sitzVon(const Spielstand& st, int c);
// Whether the computer plays company `c` of a human who is away.
bool vertreten(const Spielstand& st, int c);
// Whether the computer plays company `c` in the month: one no human holds, or one it plays
// for a human who is away.
bool spieltComputer(const Spielstand& st, int c);
// The first seat from `ab` on whose human is still in and plays it, -1 when there is none.
int naechsterSitz(const Spielstand& st, int ab);
// How many humans are still in; 0 in single play.
int menschenImSpiel(const Spielstand& st);
// Whether more humans may join: a game of its first month that no hand-over has reached
// yet, with a company no human holds.
bool mitspielerMoeglich(const Spielstand& st);
// The seats of `quelle` and their humans' names, taken into `ziel`.
void sitzeUebernehmen(Spielstand& ziel, const Spielstand& quelle);

} // namespace sudko
