// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seats of a game at one screen in the save file, in single play never written: a
// section after the history, before the log, and the same lines in the log's start:
//
//     Sitze                the section's line (not in the log's start)
//     sitze 3              3 seats in turn order, one a line:
//     4 0 Hans%20Meier     the company, 1 when its human is out, and the human's name, whole
//     7 0 Bert             (a text field as the log writes it)
//     1 1 Carla
//     2 0 Dora vertreten   the computer plays the seat while its human is away (a network
//                          game); the word only then
//
// The company at the screen (the file's "spieler") must be one of them; its name is the one
// the game's values hold. A file without the section is a game of one human; one whose
// section is malformed is refused.
#include "game/spielstand.h"
#include "savegame/spieldatei.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace sudko {

// The seat lines from "sitze" on; nothing in single play.
void sitzeAnhaengen(std::string& text, const Spielstand& st);
// The section with its line "Sitze"; nothing in single play.
void sitzabschnittAnhaengen(std::string& text, const Spielstand& st);

// The position of the line "Sitze" in `text` from `ab` to `bis`; npos when there is none.
std::size_t sitzeAnfang(std::string_view text, std::size_t ab, std::size_t bis);

// Reads the seat lines at the start of `text`, whose first line is line `ersteZeile` of the
// file, into `st`, whose company at the screen is read already. `laenge` and `zeilen` become
// the bytes and lines they take. False, with the reason, when they are malformed; `st` is
// then as it was.
bool sitzeLesen(std::string_view text, long ersteZeile, Spielstand& st, Lesefehler& fehler,
                std::size_t& laenge, long& zeilen);
// Reads the section, `abschnitt` from its line "Sitze" up to the log or the file's end, all
// of which it must take.
bool sitzabschnittLesen(std::string_view abschnitt, long ersteZeile, Spielstand& st,
                        Lesefehler& fehler);

} // namespace sudko
