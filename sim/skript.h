#pragma once
// The lines of a game script: a keyword, then after one blank the fields separated by "|".
#include "game/ganzzahl.h"

#include <cstdint>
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

// The script's numbers are whole decimal numbers within their range.
using sudko::ganzeZahl;

// A script line that a player could not perform, or a malformed one.
struct Skriptfehler {
    std::string grund;
};

} // namespace sudko::sim
