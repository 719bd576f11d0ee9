// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files on disk for the save commands.
#include <optional>
#include <string>

namespace sudko {

// The whole content of a regular file, or nothing when it cannot be opened or read, is no
// regular file (a folder, a pipe, a device: refused at once, without waiting for a writer),
// or is longer than `hoechstens` bytes (refused rather than cut, so that no value past the
// limit is read short).
std::optional<std::string> dateiLesen(const std::string& pfad, std::size_t hoechstens);

enum class Schreibergebnis { Geschrieben, NichtZuOeffnen, Schreibfehler };

// Writes a file so that the previous one is never lost: the text goes to a new file beside
// the target, which replaces the target only after every byte was written and flushed.
// Where no file can be made beside it (a folder the player may not write), an existing,
// writable target is written in place instead, every write checked.
// A symbolic link is followed, also one whose target does not exist yet.
// NichtZuOeffnen: the target cannot be written at all (no name, no such folder, a folder,
// no right to write); nothing was changed. Schreibfehler: writing failed, or the target is
// no regular file (a device or a pipe is never replaced); a replaced file is as it was.
Schreibergebnis dateiSchreiben(const std::string& pfad, const std::string& text);

} // namespace sudko
