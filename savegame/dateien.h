// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files on disk for the save commands.
#include <optional>
#include <string>

namespace sudko {

// The whole content of a regular file, or nothing when it cannot be opened or read, is no
// regular file (a folder, a pipe, a device: refused at once, without waiting for a writer),
// is longer than `hoechstens` bytes (refused rather than cut, so that no value past the
// limit is read short), or bears the name of a save's temporary file (never a game).
std::optional<std::string> dateiLesen(const std::string& pfad, std::size_t hoechstens);

// The largest save file read; a longer one is refused, never read in part. The game's 2095
// values take at most some 30 KB; the history after them at most 1200 rows of 30 values, the
// company values written out in full, which for the largest amount are 4934 characters: some
// 60 MB. The log after it takes some 25 bytes a record: a game of 32767 rounds with a dozen
// commands a round some 9 MB, and the start's history only where the game has dropped its
// rows since. So every file an ordinary game writes is read whole, and a file without end
// (a device) is not.
constexpr std::size_t LESEGRENZE = std::size_t{64} << 20;

enum class Schreibergebnis { Geschrieben, NichtZuOeffnen, Schreibfehler };

// Writes a file so that the previous one is never lost and never half written: the text goes
// to a new file beside the target, which replaces the target only after every byte was
// written and flushed. That file has no name while it is written where the system allows
// (a crash leaves nothing behind); elsewhere it is named ".sudko-" and six characters, and
// such files that a crash left are removed by the next save in the folder.
// A symbolic link is followed, also one whose target does not exist yet.
// NichtZuOeffnen: the target cannot be written at all (no name, no such folder, a folder,
// no right to write, a new file in a folder the player may not write, a temporary file's
// name); nothing was changed. Schreibfehler: writing failed, the target is no regular file
// (a device or a pipe is never replaced), or no file can be made beside an existing target
// (a folder the player may not write: written in place, a kill would leave it half old,
// half new); the target is as it was.
Schreibergebnis dateiSchreiben(const std::string& pfad, const std::string& text);

// Whether the last component of `pfad` is the name of a save's temporary file.
bool istZwischendatei(const std::string& pfad);

} // namespace sudko
