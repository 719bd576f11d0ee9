#pragma once
// Files on disk for the save commands.
#include <optional>
#include <string>

namespace sudko {

// The whole content of a file, or nothing when it cannot be opened or read. Reading stops
// after `hoechstens` bytes: a save file is far smaller, and nothing after its last value
// is used.
std::optional<std::string> dateiLesen(const std::string& pfad, std::size_t hoechstens);

enum class Schreibergebnis { Geschrieben, NichtZuOeffnen, Schreibfehler };

// Writes a file so that the previous one is never lost: the text goes to a new file beside
// the target, which replaces the target only after every byte was written and flushed.
// NichtZuOeffnen: the target cannot be written at all (no name, no such folder, no right
// to write); nothing was changed. Schreibfehler: writing failed; the old file is as it was.
Schreibergebnis dateiSchreiben(const std::string& pfad, const std::string& text);

} // namespace sudko
