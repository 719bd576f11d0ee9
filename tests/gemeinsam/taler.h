// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests ask of money beyond the rules: the whole part, the sign of a zero, the next
// larger amount, and a readable text in failure messages.
#include "game/zahlen.h"

#include <cstdio>
#include <ostream>

namespace sudko {

inline Taler abgeschnitten(Taler x) {
    return x < 0 ? -abgerundet(-x) : abgerundet(x);
}

inline bool vorzeichenNegativ(Taler x) {
    return x.negativ();
}

// The smallest amount above x, for x positive and finite.
inline Taler naechstGroesser(Taler x) {
    std::uint16_t se = x.vorzeichenExponent();
    std::uint64_t m = x.mantisse() + 1;
    if (m == 0) {
        m = Erweitert::J;
        ++se;
    }
    return Erweitert::ausBits(se, m);
}

inline std::ostream& operator<<(std::ostream& aus, Erweitert x) {
    char bits[40];
    std::snprintf(bits, sizeof bits, " [%04x:%016llx]", x.vorzeichenExponent(),
                  static_cast<unsigned long long>(x.mantisse()));
    return aus << static_cast<double>(x) << bits;
}

} // namespace sudko
