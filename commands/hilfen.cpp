// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/hilfen.h"

#include "game/transfer.h"

namespace sudko {

int stadtZurZeile(const Spielstand& st, std::string_view zeile) {
    // The ten city names begin with ten different pairs of letters.
    const std::string_view anfang = schneideZeichen(zeile, 2);
    if (zeichenZahl(anfang) < 2) return -1;
    int nach = -1;
    for (int k = 0; k < STAEDTE; ++k)
        if (schneideZeichen(st.stadt[k], 2) == anfang) nach = k;
    return nach;
}

} // namespace sudko
