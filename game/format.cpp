// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/format.h"

#include "game/transfer.h"

#include <cstdarg>
#include <cstdio>

namespace sudko {

// Formats into a stack buffer first, which also yields the full length, so only texts of 256 bytes
// or more need a second pass; padding counts characters, not bytes.
std::string formatiere(const char* format, ...) {
    char puffer[256];
    std::va_list args;
    va_start(args, format);
    std::va_list kopie;
    // The first vsnprintf uses up args, so a second pass needs its own copy.
    va_copy(kopie, args);
    const int n = std::vsnprintf(puffer, sizeof puffer, format, args);
    va_end(args);
    std::string text;
    if (n < 0) {
        va_end(kopie);
        return text;
    }
    if (static_cast<std::size_t>(n) < sizeof puffer) {
        text.assign(puffer, static_cast<std::size_t>(n));
    } else {
        // One extra byte takes the terminating null: n = 300 gives 301, then 300 again.
        text.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(text.data(), text.size(), format, kopie);
        text.resize(static_cast<std::size_t>(n));
    }
    va_end(kopie);
    return text;
}

std::string linksbuendig(std::string_view text, std::size_t n) {
    std::string ergebnis(schneideZeichen(text, n));
    // Relies on the cut leaving at most n characters, or the unsigned difference would wrap.
    ergebnis.append(n - zeichenZahl(ergebnis), ' ');
    return ergebnis;
}

} // namespace sudko
