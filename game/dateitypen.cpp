// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dateitypen.h"

#include <algorithm>

namespace sudko {

// Splits a dialog filter into types, reads a plain ending from a type's pattern and completes a
// chosen name; endung keeps the dot, while mitEndung adds its own.
std::vector<Dateityp> dateitypen(std::string_view filter) {
    std::vector<Dateityp> typen;
    std::vector<std::string_view> teile;
    for (std::size_t anfang = 0; anfang <= filter.size();) {
        // Without a further '|', min turns npos into the size, so anfang passes the end and the
        // loop stops.
        const std::size_t schnitt = std::min(filter.find('|', anfang), filter.size());
        teile.push_back(filter.substr(anfang, schnitt - anfang));
        anfang = schnitt + 1;
    }
    // "a|b|" splits into "a", "b" and "", whose unpaired last part this bound skips.
    for (std::size_t i = 0; i + 1 < teile.size(); i += 2)
        if (!teile[i].empty()) typen.push_back({std::string(teile[i]), std::string(teile[i + 1])});
    return typen;
}

std::string endung(const Dateityp& typ) {
    const std::string_view m = typ.muster;
    if (m.size() < 3 || m.substr(0, 2) != "*.") return {};
    // A ';' or second '*' fails here, so "*.sko;*.bak" yields "".
    const bool einfach = std::all_of(m.begin() + 2, m.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
    return einfach ? std::string(m.substr(1)) : std::string();
}

std::string mitEndung(std::string_view name, std::string_view endung) {
    const auto schnitt = name.rfind('/');
    // Dots in directories don't count: "v1.2/spiel" with "sko" becomes "v1.2/spiel.sko".
    const std::string_view letzte =
        schnitt == std::string_view::npos ? name : name.substr(schnitt + 1);
    std::string aus(name);
    if (letzte.find('.') == std::string_view::npos) aus.append(".").append(endung);
    return aus;
}

} // namespace sudko
