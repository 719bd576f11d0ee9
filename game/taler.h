// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Money, and the operations the rules write on it often enough to give them a name.
//
// Money is the 80-bit x87 extended real: 64-bit significand, 15-bit exponent, round to
// nearest even; the rules depend on every bit of it. Erweitert computes it in software with
// the same results on every processor. Every extended intermediate of the rules is spelled
// Taler too, and its constants carry the suffix _tl (0.95_tl).
#include "zahlen/erweitert.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace sudko {

using Taler = Erweitert;

inline namespace literale {
template <char... Z> consteval Taler operator""_tl() {
    constexpr char text[] = {Z...};
    return Erweitert::ausDezimal(text, sizeof...(Z));
}
} // namespace literale

// The bits of an amount as the x87 unit stores them, sign and exponent and the significand,
// and the amount of given bits: the exact values a save file keeps beside its text.
constexpr std::uint16_t vorzeichenExponent(Taler wert) {
    return wert.vorzeichenExponent();
}
constexpr std::uint64_t mantisse(Taler wert) {
    return wert.mantisse();
}
constexpr Taler talerAusBits(std::uint16_t vorzeichenExponent, std::uint64_t mantisse) {
    return Erweitert::ausBits(vorzeichenExponent, mantisse);
}

// A real stored into a 32-bit integer (litres) is truncated toward zero. Values beyond the
// range of the integer saturate and NaN gives 0, so no typed or computed number can put an
// undefined value into a table. Read off the bits in one pass.
[[gnu::always_inline]] constexpr std::int32_t liter(Taler wert) {
    if (wert.istNaN()) return 0;
    const int e = wert.exponent();
    const int x = e - Erweitert::BIAS; // 2^x <= |value| < 2^(x+1) for normal values
    if (x < 0 || e == 0) return 0;
    if (x >= 31)
        return wert.negativ() ? std::numeric_limits<std::int32_t>::min()
                              : std::numeric_limits<std::int32_t>::max();
    const auto v = static_cast<std::int32_t>(wert.mantisse() >> (63 - x));
    return wert.negativ() ? -v : v;
}

// liter(v + d) with the litres v and the real d in extended precision, as the stock updates
// write it: rounded to 64 bits, truncated toward zero, saturated to 32 bits, NaN to 0. Where
// the real lies between 2^-12 and 2^52 (a float: 2^-41 and 2^23) the exact sum is a whole
// number of the real's last places below 2^96, rounded and cut there without building
// either operand; elsewhere the sum is formed as it is written.
template <typename F>
requires IstReell<F>
[[gnu::always_inline]] constexpr std::int32_t literSumme(std::int32_t v, F d) {
    using u128 = Erweitert::u128;
    constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    const ReellFelder<F> r(d);
    // d = +-D * 2^-f with D the real's significand as a whole number.
    const int f = ReellFelder<F>::BIAS_B + ReellFelder<F>::P - 1 - r.feld();
    if (static_cast<unsigned>(f - 1) < 64 && r.feld() != 0) [[likely]] {
        // Two's complement in 128 bits: v shifted up by f places, D added or taken away.
        const u128 gross = r.mantisse() >> (64 - ReellFelder<F>::P);
        const u128 n =
            (static_cast<u128>(static_cast<__int128>(v)) << f) + (r.negativ() ? 0 - gross : gross);
        const bool negativ = (n >> 127) != 0;
        const u128 a = negativ ? 0 - n : n;
        const auto hi = static_cast<std::uint64_t>(a >> 64);
        std::uint64_t ganz; // the whole part of |v + d| after the rounding
        if (hi == 0) [[likely]] {
            // Below 2^64 units the sum has no more than 64 bits: exact.
            ganz = (static_cast<std::uint64_t>(a) >> (f - 1)) >> 1;
        } else {
            const int k = 64 - std::countl_zero(hi); // places beyond 64 bits
            const u128 rest = a & ((u128{1} << k) - 1);
            const u128 halb = u128{1} << (k - 1);
            u128 g = a >> k;
            g += static_cast<u128>((rest > halb) | ((rest == halb) & (g & 1)));
            if (f < k) return negativ ? MIN : MAX; // 2^63 and more
            const u128 t = g >> (f - k);
            ganz = t > 0xFFFFFFFF ? 0xFFFFFFFF : static_cast<std::uint64_t>(t);
        }
        if (ganz > 0x7FFFFFFF) return negativ ? MIN : MAX;
        const auto w = static_cast<std::int32_t>(ganz);
        return negativ ? -w : w;
    }
    if ((r.bits << 1) == 0) return v; // v + 0
    return liter(Erweitert(v) + Erweitert(d));
}
// liter(v - d), the same way.
template <typename F>
requires IstReell<F>
[[gnu::always_inline]] constexpr std::int32_t literDifferenz(std::int32_t v, F d) {
    return literSumme(v, -d);
}

// static_cast<float>(static_cast<Taler>(a) - b) for two floats: the extended difference
// stored as a float. With at least 2 * 24 + 2 bits a double (as the extended real) rounds a
// difference of floats so that its rounding to a float is that of the exact difference: the
// double difference gives the same float. Infinities and NaNs form the difference as it is
// written.
inline float reellDifferenz(float a, float b) {
    const ReellFelder<float> ra(a), rb(b);
    if (ra.endlich() && rb.endlich()) [[likely]]
        return static_cast<float>(static_cast<double>(a) - static_cast<double>(b));
    return static_cast<float>(Erweitert(a) - Erweitert(b));
}

// static_cast<float>(static_cast<Taler>(x) / (static_cast<Taler>(y) * 3)) for two floats.
// y * 3 has at most 26 significant bits, and the quotient of a 24-bit by a 26-bit number is
// either one of the points where float rounding turns or more than 2^-53 of its size away
// from each of them; so the double quotient, within 2^-53 of the exact one, rounds to the
// float the extended quotient rounds to. Zero, infinite and NaN divisors, and infinite or
// NaN dividends, form the quotient as it is written.
inline float reellDurchDreifach(float x, float y) {
    const ReellFelder<float> rx(x), ry(y);
    if (rx.endlich() && ry.endlich() && (ry.bits << 1) != 0) [[likely]]
        return static_cast<float>(static_cast<double>(x) / (static_cast<double>(y) * 3));
    return static_cast<float>(Erweitert(x) / (Erweitert(y) * 3));
}

// absolut(static_cast<Taler>(a) - b) < grenze: two floats closer than a bound, their
// difference taken in extended precision. Normal floats at most 28 binary places apart have
// an exact difference of at most 53 bits, carry included, in a double too, and the
// comparison of exact values is exact; other operands form the difference as it is written.
inline bool reellNaeherAls(float a, float b, double grenze) {
    const ReellFelder<float> ra(a), rb(b);
    if (ra.normal() && rb.normal() && static_cast<unsigned>(ra.feld() - rb.feld() + 28) <= 56)
        [[likely]] {
        const double d = static_cast<double>(a) - static_cast<double>(b);
        return (d < 0 ? -d : d) < grenze;
    }
    return absolut(Erweitert(a) - Erweitert(b)) < Erweitert(grenze);
}

// static_cast<Taler>(n) * f for a 32-bit integer and a float. Where n is not 0 and f is
// normal the product has at most 31 + 24 bits, which the extended real holds: it is the
// integer product of n and the float's significand, placed without rounding.
[[gnu::always_inline]] inline Taler ganzMalReell(std::int32_t n, float f) {
    const ReellFelder<float> r(f);
    if (n != 0 && r.normal()) [[likely]] {
        const std::uint64_t betrag =
            n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
        const std::uint64_t p = betrag * (r.mantisse() >> 40); // below 2^55
        const int lz = std::countl_zero(p);
        // p * 2^(feld - 150), with p << lz as the significand.
        return Erweitert::ausTeilen((n < 0) != r.negativ(),
                                    r.feld() - 150 + Erweitert::BIAS + 63 - lz, p << lz);
    }
    return static_cast<Taler>(n) * f;
}

// static_cast<Taler>(n) * a * b for a 32-bit integer and two floats: the first product is
// exact (above), so the result is the exact product of all three, below 2^79 as an integer
// times a power of two, rounded once.
[[gnu::always_inline]] inline Taler ganzMalReellMalReell(std::int32_t n, float a, float b) {
    const ReellFelder<float> ra(a), rb(b);
    if (n != 0 && ra.normal() && rb.normal()) [[likely]] {
        using u128 = Erweitert::u128;
        const std::uint64_t betrag =
            n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
        const u128 q = u128{betrag * (ra.mantisse() >> 40)} * (rb.mantisse() >> 40);
        const auto hi = static_cast<std::uint64_t>(q >> 64);
        const int lz =
            hi != 0 ? std::countl_zero(hi) : 64 + std::countl_zero(static_cast<std::uint64_t>(q));
        // q * 2^(feld(a) + feld(b) - 300), with q << lz as 128 bits of significand.
        const bool negativ = (n < 0) != (ra.negativ() != rb.negativ());
        return Erweitert::gerundet(
            negativ, ra.feld() + rb.feld() - 300 + Erweitert::BIAS + 127 - lz, q << lz);
    }
    return static_cast<Taler>(n) * a * b;
}

// static_cast<double>(static_cast<Taler>(punkte) / alle * static_cast<Taler>(rest)): the
// part of the demand left that a market's pass allots by share points. With positive points
// and total and a rest other than 0 the quotient is the extended one, a normal number, and
// its product with the rest has at most 64 + 31 bits; the software rounds that product once
// to 64 bits and the result once more to the double's 53, as the multiplication and the
// conversion do, without forming the extended product.
[[gnu::always_inline]] inline double anteilAmRest(std::int32_t punkte, std::int32_t alle,
                                                  std::int32_t rest) {
    if (punkte > 0 && alle > 0 && rest != 0) [[likely]] {
        using u128 = Erweitert::u128;
        const Taler q = static_cast<Taler>(punkte) / static_cast<Taler>(alle);
        const int x = q.exponent() - Erweitert::BIAS; // 2^x <= q < 2^(x+1)
        const std::uint64_t betrag =
            rest < 0 ? 0 - static_cast<std::uint64_t>(rest) : static_cast<std::uint64_t>(rest);
        const u128 p = u128{q.mantisse()} * betrag; // from 2^63 to below 2^95
        const auto hi = static_cast<std::uint64_t>(p >> 64);
        // The places beyond 64 bits, dropped to nearest even; a carry out of the top moves
        // the significand one place down.
        int k = hi != 0 ? 64 - std::countl_zero(hi) : 0;
        u128 g = p;
        if (k != 0) {
            const auto unten = static_cast<std::uint64_t>(p) & ((std::uint64_t{1} << k) - 1);
            const std::uint64_t halb = std::uint64_t{1} << (k - 1);
            g = p >> k;
            g += static_cast<u128>((unten > halb) |
                                   ((unten == halb) & static_cast<std::uint64_t>(g & 1)));
            if ((g >> 64) != 0) {
                g >>= 1;
                ++k;
            }
        }
        // g * 2^(x + k - 63) with g's top bit at 63, rounded to 53 bits: d * 2^(x + k - 52)
        // with d from 2^52 to 2^53, whose top bit carries into the exponent field.
        const auto m = static_cast<std::uint64_t>(g);
        std::uint64_t d = m >> 11;
        const std::uint64_t unten = m & 0x7FF;
        d += static_cast<std::uint64_t>((unten > 0x400) | ((unten == 0x400) & (d & 1)));
        const std::uint64_t bits = (static_cast<std::uint64_t>(x + k + 1022) << 52) + d;
        return bitsAls<double>(bits | (rest < 0 ? std::uint64_t{1} << 63 : 0));
    }
    return static_cast<double>(static_cast<Taler>(punkte) / alle * static_cast<Taler>(rest));
}

// What a brand's sales bring in a city, as the booking adds it to the account.
[[gnu::always_inline]] inline Taler erloes(std::int32_t verkauf, float preis) {
    return ganzMalReell(verkauf, preis);
}

// One cell of the booking, as the rules write it:
//     kosten = static_cast<Taler>(kapazitaet) * lohn * faktor;
//     geld = geld - kosten;
//     geld = static_cast<Taler>(verkauf) * preis + geld;
// Most cells have neither capacity nor sales. With finite reals their cost is then a zero
// with the sign of lohn * faktor, and the revenue a zero with the sign of preis; a normal
// account minus the one plus the other is the account as it was, and a zero account stays a
// zero, negative only where it was, the cost positive and the revenue negative. The software
// takes these without the arithmetic.
[[gnu::always_inline]] inline void buchen(Taler& geld, Taler& kosten,
                                          const std::int32_t& kapazitaet, const float& lohn,
                                          const float& faktor, const std::int32_t& verkauf,
                                          const float& preis) {
    if ((kapazitaet | verkauf) == 0) [[likely]] {
        const ReellFelder<float> l(lohn), f(faktor), p(preis);
        // A float is infinite or NaN where its exponent field is all ones: its bits shifted
        // past the sign are 0xFF000000 or more.
        const std::uint32_t oben = std::max(std::max(l.bits << 1, f.bits << 1), p.bits << 1);
        const bool endlich = oben < 0xFF000000u;
        const bool geordnet = static_cast<unsigned>(geld.istNormaleZahl()) |
                              static_cast<unsigned>(geld.istNullwert());
        if (endlich && geordnet) [[likely]] {
            const bool kostenNegativ = ((l.bits ^ f.bits) >> 31) != 0;
            kosten = kostenNegativ ? -Taler() : Taler();
            // Only a negative zero account can change: to +0 unless the cost is +0 and the
            // revenue -0.
            if (geld.istNullwert() && geld.negativ() && (kostenNegativ || !p.negativ()))
                geld = Taler();
            return;
        }
    }
    kosten = ganzMalReellMalReell(kapazitaet, lohn, faktor);
    geld = geld - kosten;
    geld = erloes(verkauf, preis) + geld;
}

// t + n for a whole number n, rounded as Taler's addition. Where t is a normal number from 1
// to below 2^63, its last place is 2^-p for p from 1 to 63, and n is a whole number of those
// places; where n's places fit 64 bits and the sum keeps t's sign and binade, the sum of the
// significands is the exact result, which needs no rounding. Every other case (the sum
// crossing into another binade among them) adds as it is written.
[[gnu::always_inline]] inline Taler summeMitGanzzahl(Taler t, std::int64_t n) {
    const int x = t.exponent() - Erweitert::BIAS; // 2^x <= |t| < 2^(x+1)
    if (t.istNormaleZahl() && static_cast<unsigned>(x) <= 62) [[likely]] {
        const int p = 63 - x;
        const std::uint64_t betrag =
            n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
        if ((betrag >> (64 - p)) == 0) {
            const std::uint64_t stellen = betrag << p;
            const std::uint64_t m = t.mantisse();
            if ((n < 0) == t.negativ()) {
                const std::uint64_t summe = m + stellen;
                if (summe >= m) return Erweitert::ausTeilen(t.negativ(), t.exponent(), summe);
            } else {
                const std::uint64_t differenz = m - stellen;
                if (stellen <= m && (differenz >> 63) != 0)
                    return Erweitert::ausTeilen(t.negativ(), t.exponent(), differenz);
            }
        }
    }
    return t + Taler(n);
}

// A sum of money begun at zero, its terms added in the order given, each addition rounded
// as Taler's own: the value of
//     Taler summe = 0;  summe += a;  summe += b;  ...
// While every term is a whole number and the sum stays within 64-bit integers, every
// partial sum is a whole number the extended real holds exactly, so no addition rounds, and
// a zero sum is +0 as the unit's is (a sum begun at +0 turns -0 only by a rounding down);
// the software keeps that sum as an integer and forms the extended real only once a term
// is not whole or the integer would overflow.
class Geldsumme {
public:
    [[gnu::always_inline]] void plus(std::int64_t n) {
        if (ganz_) [[likely]] {
            std::int64_t summe;
            if (!__builtin_add_overflow(zahl_, n, &summe)) {
                zahl_ = summe;
                return;
            }
            wert_ = Taler(zahl_) + Taler(n);
            ganz_ = false;
            return;
        }
        wert_ = summeMitGanzzahl(wert_, n);
    }
    [[gnu::always_inline]] void plus(Taler t) {
        if (ganz_) [[likely]] {
            std::int64_t n, summe;
            if (ganzeZahl(t, n) && !__builtin_add_overflow(zahl_, n, &summe)) {
                zahl_ = summe;
                return;
            }
            wert_ = Taler(zahl_) + t;
            ganz_ = false;
            return;
        }
        wert_ += t;
    }
    [[gnu::always_inline]] Taler wert() const { return ganz_ ? Taler(zahl_) : wert_; }

private:
    // Whether t is a whole number below 2^63 in magnitude (a zero of either sign among them),
    // and which.
    [[gnu::always_inline]] static bool ganzeZahl(Taler t, std::int64_t& n) {
        if (t.istNullwert()) {
            n = 0;
            return true;
        }
        const int x = t.exponent() - Erweitert::BIAS; // 2^x <= |t| < 2^(x+1)
        if (!t.istNormaleZahl() || static_cast<unsigned>(x) > 62) return false;
        const std::uint64_t m = t.mantisse();
        if ((m << x) << 1 != 0) return false; // bits below the units' place
        const auto betrag = static_cast<std::int64_t>(m >> (63 - x));
        n = t.negativ() ? -betrag : betrag;
        return true;
    }

    std::int64_t zahl_ = 0;
    bool ganz_ = true;
    Taler wert_;
};

// A real stored into a 32-bit real rounds as the conversion does, but beyond the largest
// 32-bit real it saturates there instead of becoming infinite, and NaN gives 0: every value
// the rules store can be written to a save file and read back.
inline float reell32(Taler wert) {
    constexpr float groesste = std::numeric_limits<float>::max();
    // Within the binades of the normal floats the conversion is a rounding of the
    // significand; a carry out of it to infinity is the saturation.
    if (static_cast<unsigned>(wert.exponent() - (Erweitert::BIAS - 126)) < 254 &&
        (wert.mantisse() & Erweitert::J)) [[likely]] {
        const float f = static_cast<float>(wert);
        if (f > groesste) return groesste;
        if (f < -groesste) return -groesste;
        return f;
    }
    if (!(wert == wert)) return 0;
    if (wert > static_cast<Taler>(groesste)) return groesste;
    if (wert < -static_cast<Taler>(groesste)) return -groesste;
    return static_cast<float>(wert);
}

} // namespace sudko
