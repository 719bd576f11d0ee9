// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widths of the game's numbers and the conversions between them.
#include "game/erweitert.h"
#include "game/hardware_taler.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace sudko {

// Money is the 80-bit x87 extended real: 64-bit significand, 15-bit exponent, round to
// nearest even; the rules depend on every bit of it. Where the processor has it as long
// double (x86-64) the build may use the hardware; elsewhere, or by choice, Erweitert
// computes it in software with the same results. Every extended intermediate of the rules
// is spelled Taler too, and its constants carry the suffix _tl (0.95_tl), so that this one
// alias decides the type.
#if SUDKO_TALER_SOFTWARE
using Taler = Erweitert;

inline namespace literale {
template <char... Z> consteval Taler operator""_tl() {
    constexpr char text[] = {Z...};
    return Erweitert::ausDezimal(text, sizeof...(Z));
}
} // namespace literale
#else
using Taler = long double;
static_assert(HARDWARE_TALER, "hardware money needs the x87 extended type");

inline namespace literale {
constexpr Taler operator""_tl(long double wert) {
    return wert;
}
constexpr Taler operator""_tl(unsigned long long wert) {
    return static_cast<Taler>(wert);
}
} // namespace literale

inline Taler absolut(Taler wert) {
    return std::fabs(wert);
}
inline Taler abgerundet(Taler wert) {
    return std::floor(wert);
}
#endif

// The text of "%.0Lf": the whole number nearest to the amount, ties to even, with a "-" for
// every negative sign, "inf" or "nan" where the amount is one. For a field of width N the
// rules print it with "%Ns".
struct TalerText {
    char text[Erweitert::TEXT_LAENGE];
    const char* c_str() const { return text; }
};
TalerText talerText(Taler wert);

// A real stored into a 32-bit integer (litres) is truncated toward zero. Values beyond the
// range of the integer saturate and NaN gives 0, so no typed or computed number can put an
// undefined value into a table.
inline std::int32_t liter(Taler wert) {
#if SUDKO_TALER_SOFTWARE
    return wert.gesaettigt32();
#else
    if (!(wert == wert)) return 0;
    if (wert >= 2147483647.0_tl) return std::numeric_limits<std::int32_t>::max();
    if (wert <= -2147483648.0_tl) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(wert);
#endif
}

// liter(v + d) and liter(v - d) with the litres v and the real d in extended precision, as
// the stock updates write them; the software type finds the litres without building the
// sum, the hardware computes the expression as it stands.
template <typename F>
requires IstReell<F>
inline std::int32_t literSumme(std::int32_t v, F d) {
#if SUDKO_TALER_SOFTWARE
    return Erweitert::literSumme(v, d);
#else
    return liter(static_cast<Taler>(v) + d);
#endif
}
template <typename F>
requires IstReell<F>
inline std::int32_t literDifferenz(std::int32_t v, F d) {
#if SUDKO_TALER_SOFTWARE
    return Erweitert::literSumme(v, -d);
#else
    return liter(static_cast<Taler>(v) - d);
#endif
}

// static_cast<float>(static_cast<Taler>(a) - b) and
// static_cast<float>(static_cast<Taler>(x) / (static_cast<Taler>(y) * 3)) for floats: the
// extended difference and quotient stored as floats, which the software type finds through
// an exact double where that gives the same float.
inline float reellDifferenz(float a, float b) {
#if SUDKO_TALER_SOFTWARE
    return Erweitert::differenzReell32(a, b);
#else
    return static_cast<float>(static_cast<Taler>(a) - b);
#endif
}
inline float reellDurchDreifach(float x, float y) {
#if SUDKO_TALER_SOFTWARE
    return Erweitert::durchDreifachReell32(x, y);
#else
    return static_cast<float>(static_cast<Taler>(x) / (static_cast<Taler>(y) * 3));
#endif
}

// absolut(static_cast<Taler>(a) - b) < grenze: two floats closer than a bound, their
// difference taken in extended precision.
inline bool reellNaeherAls(float a, float b, double grenze) {
#if SUDKO_TALER_SOFTWARE
    return Erweitert::naeherAls(a, b, grenze);
#else
    return absolut(static_cast<Taler>(a) - b) < grenze;
#endif
}

// A real stored into a 32-bit real rounds as the conversion does, but beyond the largest
// 32-bit real it saturates there instead of becoming infinite, and NaN gives 0: every value
// the rules store can be written to a save file and read back.
inline float reell32(Taler wert) {
    constexpr float groesste = std::numeric_limits<float>::max();
#if SUDKO_TALER_SOFTWARE
    // Within the range of normal floats the conversion is a rounding of the significand; a
    // carry out of it to infinity is the saturation.
    if (const float f = wert.alsNormalesReell32(); f == f) [[likely]] {
        if (f > groesste) return groesste;
        if (f < -groesste) return -groesste;
        return f;
    }
#endif
    if (!(wert == wert)) return 0;
    if (wert > static_cast<Taler>(groesste)) return groesste;
    if (wert < -static_cast<Taler>(groesste)) return -groesste;
    return static_cast<float>(wert);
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
