// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Money as the x87 unit's own long double, for the benchmarks only: the benchmark build
// compiles the rules once more with this header in place of game/taler.h (its include path
// comes first) and in a namespace of their own, so that one program measures the round with
// either type. The operations are the expressions the software type's named helpers stand
// for; the results are the same bits.
#include "zahlen/erweitert.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace sudko {

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the comparison needs the x87 extended type");

using Taler = long double;

inline namespace literale {
constexpr Taler operator""_tl(long double wert) {
    return wert;
}
constexpr Taler operator""_tl(unsigned long long wert) {
    return static_cast<Taler>(wert);
}
} // namespace literale

inline std::uint16_t vorzeichenExponent(Taler wert) {
    std::uint16_t se;
    std::memcpy(&se, reinterpret_cast<const char*>(&wert) + 8, sizeof se);
    return se;
}
inline std::uint64_t mantisse(Taler wert) {
    std::uint64_t m;
    std::memcpy(&m, &wert, sizeof m);
    return m;
}
inline Taler talerAusBits(std::uint16_t vorzeichenExponent, std::uint64_t mantisse) {
    Taler wert = 0;
    std::memset(&wert, 0, sizeof wert);
    std::memcpy(&wert, &mantisse, sizeof mantisse);
    std::memcpy(reinterpret_cast<char*>(&wert) + 8, &vorzeichenExponent, sizeof vorzeichenExponent);
    return wert;
}

inline Taler absolut(Taler wert) {
    return std::fabs(wert);
}
inline Taler abgerundet(Taler wert) {
    return std::floor(wert);
}

inline std::int32_t liter(Taler wert) {
    if (!(wert == wert)) return 0;
    if (wert >= 2147483647.0_tl) return std::numeric_limits<std::int32_t>::max();
    if (wert <= -2147483648.0_tl) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(wert);
}

template <typename F>
requires IstReell<F>
inline std::int32_t literSumme(std::int32_t v, F d) {
    return liter(static_cast<Taler>(v) + d);
}
template <typename F>
requires IstReell<F>
inline std::int32_t literDifferenz(std::int32_t v, F d) {
    return liter(static_cast<Taler>(v) - d);
}

inline float reellDifferenz(float a, float b) {
    return static_cast<float>(static_cast<Taler>(a) - b);
}
inline float reellDurchDreifach(float x, float y) {
    return static_cast<float>(static_cast<Taler>(x) / (static_cast<Taler>(y) * 3));
}
inline bool reellNaeherAls(float a, float b, double grenze) {
    return absolut(static_cast<Taler>(a) - b) < grenze;
}

inline double anteilAmRest(std::int32_t punkte, std::int32_t alle, std::int32_t rest) {
    return static_cast<double>(static_cast<Taler>(punkte) / alle * static_cast<Taler>(rest));
}

inline Taler ganzMalReell(std::int32_t n, float f) {
    return static_cast<Taler>(n) * f;
}
inline Taler ganzMalReellMalReell(std::int32_t n, float a, float b) {
    return static_cast<Taler>(n) * a * b;
}

inline Taler erloes(std::int32_t verkauf, float preis) {
    return static_cast<Taler>(verkauf) * preis;
}

[[gnu::always_inline]] inline void buchen(Taler& geld, Taler& kosten,
                                          const std::int32_t& kapazitaet, const float& lohn,
                                          const float& faktor, const std::int32_t& verkauf,
                                          const float& preis) {
    kosten = static_cast<Taler>(kapazitaet) * lohn * faktor;
    geld = geld - kosten;
    geld = static_cast<Taler>(verkauf) * preis + geld;
}

class Geldsumme {
public:
    template <typename I>
    requires std::is_integral_v<I>
    void plus(I n) { wert_ += static_cast<Taler>(n); }
    void plus(Taler t) { wert_ += t; }
    Taler wert() const { return wert_; }

private:
    Taler wert_ = 0;
};

inline float reell32(Taler wert) {
    constexpr float groesste = std::numeric_limits<float>::max();
    if (!(wert == wert)) return 0;
    if (wert > static_cast<Taler>(groesste)) return groesste;
    if (wert < -static_cast<Taler>(groesste)) return -groesste;
    return static_cast<float>(wert);
}

} // namespace sudko
