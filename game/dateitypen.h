// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The types the file dialogs offer, and the ending a chosen name gets. The texts write a
// filter as "description|pattern|" pairs; it is read here once, and every front end shows
// the list it gives.
#include <string>
#include <string_view>
#include <vector>

namespace sudko {

struct Dateityp {
    std::string beschreibung; // "Bier-Daten (*.SKO)"
    std::string muster;       // "*.sko"; several patterns are separated by ';'
    bool operator==(const Dateityp&) const = default;
};

// The types of a filter of "description|pattern|" pairs, in its order; a pair without a
// description, and a description without its pattern, are left out.
std::vector<Dateityp> dateitypen(std::string_view filter);

// The ending a type's pattern names with its dot (".sko" for "*.sko"), or "" when the
// pattern is not a single "*.ending" of letters and digits.
std::string endung(const Dateityp& typ);

// A chosen name with `endung` (without its dot) appended when the name's last part has no
// dot.
std::string mitEndung(std::string_view name, std::string_view endung);

} // namespace sudko
