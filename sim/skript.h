// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a game script: a keyword, then after one blank the fields separated by "|".
#include "zahlen/ganzzahl.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sudko::sim {

struct Zeile {
    std::string wort;
    std::vector<std::string> felder;
};

// Splits a line. Nothing for a line to skip (empty, or a comment).
std::optional<Zeile> zeileLesen(std::string_view text);

// The longest script line, without its line end. A longer one is a script error, so that a
// script without line ends (a device that never ends) cannot fill the memory.
constexpr std::size_t ZEILE_HOECHSTENS = 1 << 20;

enum class Gelesen { Zeile, Ende, ZuLang };

// The next line of a script into `text`, without its "\n". A last line without a line end
// is a line too. ZuLang once `hoechstens` bytes were read without a line end.
Gelesen zeileHolen(std::istream& ein, std::string& text, std::size_t hoechstens = ZEILE_HOECHSTENS);

// The most rounds one "weiter" may ask for.
constexpr std::int64_t RUNDEN_HOECHSTENS = 1000000000;

// The script's numbers are whole decimal numbers within their range.
using sudko::ganzeZahl;

// A script line that a player could not perform, or a malformed one.
struct Skriptfehler {
    std::string grund;
};

} // namespace sudko::sim
