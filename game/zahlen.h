// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widths of the game's numbers and the conversions between them.
#include "game/taler.h"

#include <cstdint>
#include <limits>

namespace sudko {

// The text of "%.0Lf": the whole number nearest to the amount, ties to even, with a "-" for
// every negative sign, "inf" or "nan" where the amount is one. For a field of width N the
// rules print it with "%Ns".
struct TalerText {
    char text[Erweitert::TEXT_LAENGE];
    const char* c_str() const { return text; }
};
TalerText talerText(Taler wert);

// A 32-bit integer sum that would overflow saturates instead of wrapping.
inline std::int32_t summe32(std::int64_t wert) {
    if (wert > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (wert < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(wert);
}

} // namespace sudko
