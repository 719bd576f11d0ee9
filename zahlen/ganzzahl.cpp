// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "zahlen/ganzzahl.h"

#include <charconv>

namespace sudko {

// Converts between text and 64-bit integers through from_chars and to_chars, so neither direction
// depends on the locale.
std::optional<std::int64_t> ganzeZahl(std::string_view text, std::int64_t min, std::int64_t max) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a minus but no plus, so the plus is stripped above; without this check
        // "+-5" would read as -5.
        if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    }
    std::int64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // "12a" stops at the a, short of the end; empty text and overflow set fehler.
    if (fehler != std::errc() || ende != text.data() + text.size() || wert < min || wert > max)
        return std::nullopt;
    return wert;
}

void ganzeZahlAnhaengen(std::string& text, std::int64_t wert) {
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room.
    char puffer[24];
    const char* ende = std::to_chars(puffer, puffer + sizeof puffer, wert).ptr;
    text.append(puffer, static_cast<std::size_t>(ende - puffer));
}

} // namespace sudko
