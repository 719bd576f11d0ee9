// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "sudko-sim --nachspielen DATEI": plays a save file's log from its start and compares the
// game it reaches with the file's.
#include <cstdio>
#include <string>

namespace sudko::sim {

// 0 when the replay reaches the file's game: every value and the history as the file writes
// them (the selected city is the file's: selecting is no record). 1 when it does not, the first
// value that differs on `fehler` ("geld[3][2]: 1234 statt 1235", the replay's value first), or the
// record it refused. 2 when the file cannot be read, holds no log or a malformed one, the reason on
// `fehler`.
int nachspielen(const std::string& pfad, std::FILE* fehler);

} // namespace sudko::sim
