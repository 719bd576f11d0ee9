// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/pruefsumme.h"

#include <cstdint>
#include <cstdio>

namespace sudko {

// Folds the text byte by byte into a 64-bit state that wraps on overflow and prints it at fixed
// width, leading zeros included.
std::string pruefsumme(std::string_view text) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : text) {
        // Without the cast, bytes from 0x80 on would sign-extend where char is signed.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

} // namespace sudko
