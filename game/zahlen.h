#pragma once
// The widths of the game's numbers and the conversions between them.
#include <cmath>
#include <cstdint>
#include <limits>

namespace sudko {

// Money is an 80-bit x87 extended float; the rules depend on its 64-bit mantissa. Every
// extended intermediate of the rules is spelled Taler too, and its constants carry the
// suffix _tl (0.95_tl), so that one alias decides the type.
using Taler = long double;
static_assert(std::numeric_limits<long double>::digits == 64,
              "money needs the x87 extended type with a 64-bit mantissa");

inline namespace literale {
constexpr Taler operator""_tl(long double wert) {
    return wert;
}
constexpr Taler operator""_tl(unsigned long long wert) {
    return static_cast<Taler>(wert);
}
} // namespace literale

// A real stored into a 32-bit integer (litres) is truncated toward zero. Values beyond the
// range of the integer saturate and NaN gives 0, so no typed or computed number can put an
// undefined value into a table.
inline std::int32_t liter(Taler wert) {
    if (!(wert == wert)) return 0;
    if (wert >= 2147483647.0_tl) return std::numeric_limits<std::int32_t>::max();
    if (wert <= -2147483648.0_tl) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(wert);
}

// A 32-bit integer sum that would overflow saturates instead of wrapping.
inline std::int32_t summe32(std::int64_t wert) {
    if (wert > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (wert < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(wert);
}

} // namespace sudko
