// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 80-bit extended real of the x87 unit, in software: the same bits on every processor.
//
// Layout and meaning as the hardware stores it: a 64-bit significand with an explicit
// integer bit, then 15 exponent bits (bias 16383) and the sign. Every operation rounds once,
// to nearest with ties to even, at 64 bits of precision (the precision the unit is set to
// on Linux), with gradual underflow into denormals and overflow to infinity, since every
// exception is masked. Where the unit answers an invalid operation it gives its default
// quiet NaN, the "real indefinite" (sign set, significand 0xC000000000000000); encodings the
// unit refuses as operands (unnormals, pseudo-infinities, pseudo-NaNs) give it too. A NaN
// operand comes back quieted, of two the one with the larger significand.
//
// The common case, two normal operands and a normal result, runs inline without any call;
// zeros, denormals, infinities and NaNs take the out-of-line path.
#include <bit>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace sudko {

// std::bit_cast where the standard library has it; the WebAssembly one (libc++ 14) lacks
// it, but its compiler has the builtin the standard one is made of.
template <typename Nach, typename Von> constexpr Nach bitsAls(const Von& wert) noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<Nach>(wert);
#else
    return __builtin_bit_cast(Nach, wert);
#endif
}

// The binary reals that Erweitert multiplies without widening them first.
template <typename F>
concept IstReell = std::is_same_v<F, float> || std::is_same_v<F, double>;

// A float's or double's fields: the biased exponent of its format, and the significand
// with the integer bit at the top as the extended real has it where the real is normal.
template <typename F>
requires IstReell<F>
struct ReellFelder {
    static constexpr int P = std::is_same_v<F, float> ? 24 : 53;
    static constexpr int EB = std::is_same_v<F, float> ? 8 : 11;
    static constexpr int BIAS_B = (1 << (EB - 1)) - 1;
    // The extended real's exponent bias, integer bit and sign bit.
    static constexpr int BIAS_E = 16383;
    static constexpr std::uint64_t J = std::uint64_t{1} << 63;
    static constexpr std::uint64_t VORZEICHEN_E = 0x8000;
    using U = std::conditional_t<std::is_same_v<F, float>, std::uint32_t, std::uint64_t>;
    [[gnu::always_inline]] constexpr explicit ReellFelder(F f) : bits(bitsAls<U>(f)) {}
    constexpr int feld() const { return static_cast<int>((bits >> (P - 1)) & ((1u << EB) - 1)); }
    constexpr bool negativ() const { return (bits >> (P - 1 + EB)) != 0; }
    // The sign where the extended real has it.
    constexpr std::uint64_t vorzeichen() const {
        return (static_cast<std::uint64_t>(bits) >> (P + EB - 16)) & VORZEICHEN_E;
    }
    constexpr bool normal() const { return static_cast<unsigned>(feld() - 1) < (1u << EB) - 2; }
    constexpr bool endlich() const { return feld() != (1 << EB) - 1; }
    // The biased exponent of the extended real of the same value, where the real is normal.
    constexpr int exponent() const { return feld() - BIAS_B + BIAS_E; }
    constexpr std::uint64_t mantisse() const {
        return J | (static_cast<std::uint64_t>(bits & ((U{1} << (P - 1)) - 1)) << (64 - P));
    }
    U bits;
};

class Erweitert {
public:
    using u128 = unsigned __int128;

    constexpr Erweitert() = default;
    template <typename I>
    requires std::is_integral_v<I>
    [[gnu::always_inline]] constexpr Erweitert(
        I wert) { // NOLINT(google-explicit-constructor): money mixes with counts
        if (wert == 0) return;
        std::uint64_t betrag;
        std::uint64_t vorzeichen = 0;
        if constexpr (std::is_signed_v<I>) {
            betrag =
                wert < 0 ? 0 - static_cast<std::uint64_t>(wert) : static_cast<std::uint64_t>(wert);
            if (wert < 0) vorzeichen = VORZEICHEN;
        } else {
            betrag = static_cast<std::uint64_t>(wert);
        }
        const int lz = std::countl_zero(betrag);
        m_ = betrag << lz;
        se_ = vorzeichen | static_cast<std::uint64_t>(BIAS + 63 - lz);
    }
    [[gnu::always_inline]] constexpr Erweitert(float wert) {
        ausBinaer<std::uint32_t, 24, 8>(bitsAls<std::uint32_t>(wert));
    }
    [[gnu::always_inline]] constexpr Erweitert(double wert) {
        ausBinaer<std::uint64_t, 53, 11>(bitsAls<std::uint64_t>(wert));
    }
    static constexpr Erweitert ausBits(std::uint16_t vorzeichenExponent, std::uint64_t mantisse) {
        const int e = vorzeichenExponent & EXP_MAX;
        const bool normal = static_cast<unsigned>(e - 1) < EXP_MAX - 1 && (mantisse & J);
        const bool null = e == 0 && mantisse == 0;
        const bool ungeordnet = (e == EXP_MAX && mantisse != J) || (e != 0 && !(mantisse & J));
        return roh(vorzeichenExponent | (normal ? 0 : SONDERFALL) | (null ? NULLWERT : 0) |
                       (ungeordnet ? UNGEORDNET : 0),
                   mantisse);
    }
    constexpr std::uint16_t vorzeichenExponent() const { return static_cast<std::uint16_t>(se_); }
    constexpr std::uint64_t mantisse() const { return m_; }

    [[gnu::always_inline]] explicit constexpr operator float() const {
        return bitsAls<float>(zuBinaer<std::uint32_t, 24, 8>());
    }
    [[gnu::always_inline]] explicit constexpr operator double() const {
        return bitsAls<double>(zuBinaer<std::uint64_t, 53, 11>());
    }
    // Truncated toward zero; NaN and values out of range give the unit's "integer
    // indefinite", the smallest integer.
    [[gnu::always_inline]] explicit constexpr operator std::int64_t() const {
        const int e = exponent();
        if (e == EXP_MAX || ungueltig()) return INT64_MIN_;
        const int x = e - BIAS; // 2^x <= |value| < 2^(x+1), for denormals x is below -16000
        if (m_ == 0 || x < 0) return 0;
        if (x >= 63) return INT64_MIN_;
        const std::uint64_t v = m_ >> (63 - x);
        return negativ() ? static_cast<std::int64_t>(0 - v) : static_cast<std::int64_t>(v);
    }
    [[gnu::always_inline]] explicit constexpr operator std::int32_t() const {
        const std::int64_t v = static_cast<std::int64_t>(*this);
        if (v < INT32_MIN_ || v > -(INT32_MIN_ + 1)) return INT32_MIN_;
        return static_cast<std::int32_t>(v);
    }

    [[gnu::always_inline]] friend Erweitert operator+(Erweitert a, Erweitert b) {
        if (normal(a, b))
            return summe(a.se_ & VORZEICHEN, a.exponent(), a.m_, b.se_ & VORZEICHEN, b.exponent(),
                         b.m_);
        if (istNull(b)) {
            if (istNormal(a)) return a;
            if (istNull(a)) return roh(a.se_ & b.se_, 0);
        } else if (istNull(a) && istNormal(b)) {
            return b;
        }
        return langsam(a, b, ADDITION);
    }
    [[gnu::always_inline]] friend Erweitert operator-(Erweitert a, Erweitert b) {
        if (normal(a, b))
            return summe(a.se_ & VORZEICHEN, a.exponent(), a.m_, ~b.se_ & VORZEICHEN, b.exponent(),
                         b.m_);
        if (istNull(b)) {
            if (istNormal(a)) return a;
            if (istNull(a)) return roh(a.se_ & (b.se_ ^ VORZEICHEN), 0);
        } else if (istNull(a) && istNormal(b)) {
            return -b;
        }
        return langsam(a, b, SUBTRAKTION);
    }
    [[gnu::always_inline]] friend Erweitert operator*(Erweitert a, Erweitert b) {
        if (normal(a, b))
            return produkt((a.se_ ^ b.se_) & VORZEICHEN, a.exponent() + b.exponent() - BIAS, a.m_,
                           b.m_);
        if (istNull(a) ? istNormal(b) || istNull(b) : istNull(b) && istNormal(a))
            return vorzeichenNull(a.se_ ^ b.se_);
        return langsam(a, b, MULTIPLIKATION);
    }
    // Products with a 32- or 64-bit real, the rules' commonest operation: the real's bits
    // are read directly instead of being widened first, with the same result as the widened
    // product. Only an exact float or double takes this path (an integer operand still
    // converts to Erweitert).
    template <typename F>
    requires IstReell<F>
    [[gnu::always_inline]] friend Erweitert operator*(Erweitert a, F f) {
        return malReell<false>(a, f);
    }
    template <typename F>
    requires IstReell<F>
    [[gnu::always_inline]] friend Erweitert operator*(F f, Erweitert a) {
        return malReell<true>(a, f);
    }
    [[gnu::always_inline]] friend Erweitert operator/(Erweitert a, Erweitert b) {
        if (normal(a, b))
            return quotient((a.se_ ^ b.se_) & VORZEICHEN, a.exponent() - b.exponent() + BIAS, a.m_,
                            b.m_);
        if (istNull(a) && istNormal(b)) return vorzeichenNull(a.se_ ^ b.se_);
        return langsam(a, b, DIVISION);
    }
    [[gnu::always_inline]] Erweitert& operator+=(Erweitert b) { return *this = *this + b; }
    [[gnu::always_inline]] Erweitert& operator-=(Erweitert b) { return *this = *this - b; }
    [[gnu::always_inline]] Erweitert& operator*=(Erweitert b) { return *this = *this * b; }
    [[gnu::always_inline]] Erweitert& operator/=(Erweitert b) { return *this = *this / b; }
    // Sign changes touch the sign bit only, as the unit's FCHS and FABS do, even for NaNs.
    constexpr Erweitert operator-() const { return roh(se_ ^ VORZEICHEN, m_); }
    constexpr Erweitert operator+() const { return *this; }
    friend constexpr Erweitert absolut(Erweitert a) {
        return roh(a.se_ & ~std::uint64_t{VORZEICHEN}, a.m_);
    }
    // Rounded toward minus infinity to a whole number.
    friend Erweitert abgerundet(Erweitert a);

    // Comparisons: a NaN (or an encoding the unit refuses) is unordered with everything;
    // both zeros are equal.
    [[gnu::always_inline]] friend constexpr bool operator==(Erweitert a, Erweitert b) {
        if (nullKonstante(b)) return (a.se_ & (NULLWERT | UNGEORDNET)) == NULLWERT;
        return (static_cast<unsigned>(geordnet(a, b)) &
                static_cast<unsigned>(a.schluessel() == b.schluessel())) != 0;
    }
    [[gnu::always_inline]] friend constexpr bool operator<(Erweitert a, Erweitert b) {
        // Against a zero the compiler knows, the sign and the marks decide: below zero is
        // every negative value but a zero and the unordered ones, above it every positive.
        if (nullKonstante(b)) return (a.se_ & (VORZEICHEN | NULLWERT | UNGEORDNET)) == VORZEICHEN;
        if (nullKonstante(a)) return (b.se_ & (VORZEICHEN | NULLWERT | UNGEORDNET)) == 0;
        return (static_cast<unsigned>(geordnet(a, b)) &
                static_cast<unsigned>(a.schluessel() < b.schluessel())) != 0;
    }
    [[gnu::always_inline]] friend constexpr bool operator<=(Erweitert a, Erweitert b) {
        if (nullKonstante(b))
            return (a.se_ & UNGEORDNET) == 0 && (a.se_ & (VORZEICHEN | NULLWERT)) != 0;
        if (nullKonstante(a))
            return (b.se_ & UNGEORDNET) == 0 && (b.se_ & (VORZEICHEN | NULLWERT)) != VORZEICHEN;
        return (static_cast<unsigned>(geordnet(a, b)) &
                static_cast<unsigned>(a.schluessel() <= b.schluessel())) != 0;
    }
    [[gnu::always_inline]] friend constexpr bool operator>(Erweitert a, Erweitert b) {
        return b < a;
    }
    [[gnu::always_inline]] friend constexpr bool operator>=(Erweitert a, Erweitert b) {
        return b <= a;
    }

    // The whole-number decimal text of "%.0Lf": rounded to nearest with ties to even on the
    // exact binary value, "-" for every negative sign (also "-0"), "inf" and "nan" with it.
    // Returns the length; the buffer needs TEXT_LAENGE characters.
    static constexpr int TEXT_LAENGE = 4960;
    int ganzzahlText(char* puffer) const;

    // A decimal constant, correctly rounded. Evaluated by the compiler for the _tl suffix.
    static constexpr Erweitert ausDezimal(const char* text, int laenge);

    static constexpr std::uint16_t VORZEICHEN = 0x8000;
    static constexpr int EXP_MAX = 0x7FFF;
    static constexpr int BIAS = 16383;
    static constexpr std::uint64_t J = std::uint64_t{1} << 63;
    static constexpr std::uint64_t LEISE = std::uint64_t{1} << 62;
    static constexpr Erweitert unendlich(bool negativ) {
        return ausBits(static_cast<std::uint16_t>(EXP_MAX | (negativ ? VORZEICHEN : 0)), J);
    }

    // The sign bit, the biased exponent field (0 for zeros and denormals, EXP_MAX for
    // infinities and NaNs), whether the value is a NaN or an encoding the unit refuses, which
    // every operation treats as its NaN, and whether it is a normal number.
    constexpr bool negativ() const { return (se_ & VORZEICHEN) != 0; }
    constexpr int exponent() const { return static_cast<int>(se_ & EXP_MAX); }
    constexpr bool istNaN() const { return (exponent() == EXP_MAX && m_ != J) || ungueltig(); }
    // A normal number from its parts: the sign, the biased exponent (1 to EXP_MAX - 1) and
    // the significand with its integer bit set. And q * 2^(e - BIAS - 127) for q with its top
    // bit at 127, rounded once to nearest even: an exact product of wider integers.
    static constexpr Erweitert ausTeilen(bool negativ, int e, std::uint64_t m) {
        return roh((negativ ? VORZEICHEN : 0) | static_cast<std::uint64_t>(e), m);
    }
    [[gnu::always_inline]] static constexpr Erweitert gerundet(bool negativ, int e, u128 q) {
        return runde(negativ, e, q, false);
    }
    // Neither zero nor denormal, infinite or NaN; a zero of either sign.
    constexpr bool istNormaleZahl() const { return istNormal(*this); }
    constexpr bool istNullwert() const { return istNull(*this); }

private:
    static constexpr Erweitert unbestimmt() { return ausBits(0xFFFF, J | LEISE); }
    // Beside sign and exponent the word holds marks, so that the common cases are one test
    // each: every value but a normal number is marked, zeros twice, and the values that are
    // unordered with everything (NaNs and the encodings the unit refuses) have their own.
    static constexpr std::uint64_t SONDERFALL = std::uint64_t{1} << 16;
    static constexpr std::uint64_t NULLWERT = std::uint64_t{1} << 17;
    static constexpr std::uint64_t UNGEORDNET = std::uint64_t{1} << 18;
    static constexpr std::int64_t INT64_MIN_ = -0x7FFFFFFFFFFFFFFF - 1;
    static constexpr std::int32_t INT32_MIN_ = -0x7FFFFFFF - 1;
    enum Art { ADDITION, SUBTRAKTION, MULTIPLIKATION, DIVISION };

    // Unnormals, pseudo-infinities and pseudo-NaNs: a clear integer bit with a nonzero
    // exponent. (Pseudo-denormals, the integer bit set with a zero exponent, are valid.)
    constexpr bool ungueltig() const { return exponent() != 0 && !(m_ & J); }
    // Neither operand a NaN nor a refused encoding.
    static constexpr bool geordnet(Erweitert a, Erweitert b) {
        return ((a.se_ | b.se_) & UNGEORDNET) == 0;
    }
    // Orders the values that are no NaN; a pseudo-denormal compares as the normal number it
    // equals.
    constexpr __int128 schluessel() const {
        const std::uint64_t e =
            static_cast<std::uint64_t>(exponent()) | ((exponent() == 0) & (m_ >> 63));
        const __int128 k = static_cast<__int128>((u128{e} << 64) | m_);
        return negativ() ? -k : k;
    }
    // A zero of either sign that the compiler knows where the operation is inlined (the 0 of
    // `geld < 0`): comparisons with it test marks only. Elsewhere false, and the general
    // comparison gives the same answer.
    [[gnu::always_inline]] static constexpr bool nullKonstante(Erweitert x) {
        return !std::is_constant_evaluated() && __builtin_constant_p(x.se_) &&
               __builtin_constant_p(x.m_) && (x.se_ & NULLWERT) != 0;
    }
    // A normal number: exponent 1..32766 with the integer bit set.
    static constexpr bool istNormal(Erweitert x) { return (x.se_ & SONDERFALL) == 0; }
    static constexpr bool istNull(Erweitert x) { return (x.se_ & NULLWERT) != 0; }
    // Both operands normal numbers; zeros with a normal number are the next common case.
    static constexpr bool normal(Erweitert a, Erweitert b) {
        return ((a.se_ | b.se_) & SONDERFALL) == 0;
    }
    // Sign and exponent with their marks as they are, and the significand.
    static constexpr Erweitert roh(std::uint64_t se, std::uint64_t m) {
        Erweitert e;
        e.se_ = se;
        e.m_ = m;
        return e;
    }
    // A zero with the sign bit of `vorzeichen`.
    static constexpr Erweitert vorzeichenNull(std::uint64_t vorzeichen) {
        return roh((vorzeichen & VORZEICHEN) | SONDERFALL | NULLWERT, 0);
    }
    static Erweitert langsam(Erweitert a, Erweitert b, Art art);
    // a * f, or f * a with links: both orders give the same result but for the NaN that a
    // pair of NaNs passes on, which the widened product chooses.
    template <bool LINKS, typename F>
    [[gnu::always_inline]] static Erweitert malReell(Erweitert a, F f) {
        const ReellFelder<F> r(f);
        if (istNormal(a) && r.normal()) [[likely]]
            return produkt((a.se_ ^ r.vorzeichen()) & VORZEICHEN,
                           a.exponent() + r.exponent() - BIAS, a.m_, r.mantisse());
        // Zero times any finite real is a zero with the signs' product.
        if (istNull(a) && r.endlich()) return roh(a.se_ ^ r.vorzeichen(), 0);
        return LINKS ? Erweitert(f) * a : a * Erweitert(f);
    }

    // The building blocks, also for the out-of-line path. Exponents are biased and may be
    // below 1 for normalised denormal operands; significands have their top bit set.

    // q has its top bit at 127 and stands for q * 2^(e - BIAS - 127); klebt says that nonzero
    // bits below q were lost. Rounds to nearest even and packs, denormal or infinite.
    [[gnu::always_inline]] static constexpr Erweitert runde(bool negativ, int e, u128 q,
                                                            bool klebt) {
        return rundeBruch(negativ ? VORZEICHEN : 0, e, static_cast<std::uint64_t>(q >> 64),
                          static_cast<std::uint64_t>(q) | klebt);
    }
    [[gnu::noinline]] static constexpr Erweitert rundeDenormal(bool negativ, int e, u128 q,
                                                               bool klebt) {
        const int schieben = 1 - e;
        if (schieben >= 128) {
            q = 0;
            klebt = true;
        } else {
            klebt |= (q << (128 - schieben)) != 0;
            q >>= schieben;
        }
        std::uint64_t hi = static_cast<std::uint64_t>(q >> 64);
        const std::uint64_t lo = static_cast<std::uint64_t>(q) | klebt;
        hi += (lo > J) | ((lo == J) & hi);
        return ausBits(static_cast<std::uint16_t>((negativ ? VORZEICHEN : 0) | (hi >> 63)), hi);
    }
    // m + bruch / 2^64 (m with its top bit set, bruch the bits below it, a nonzero bit lost
    // below those ORed into its lowest one) times 2^(e - BIAS - 63), rounded to nearest even
    // and packed, denormal or infinite as needed.
    [[gnu::always_inline]] static constexpr Erweitert
    rundeBruch(std::uint64_t vorzeichen, int e, std::uint64_t m, std::uint64_t bruch) {
        // Up where the fraction is above half, or half with an odd last bit; all ones rounded
        // up carry into the next binade, whose significand is the integer bit alone.
        const std::uint64_t r = m + static_cast<std::uint64_t>((bruch | (m & 1)) > J);
        const int er = e + static_cast<int>(r < m);
        if (static_cast<unsigned>(er - 1) >= EXP_MAX - 1) [[unlikely]]
            return e < 1 ? rundeDenormal(vorzeichen != 0, e, (u128{m} << 64) | bruch, false)
                         : unendlich(vorzeichen != 0);
        return roh(vorzeichen | static_cast<std::uint64_t>(er), r | J);
    }
    // Signs as Erweitert holds them (VORZEICHEN or 0).
    [[gnu::always_inline]] static constexpr Erweitert
    summe(std::uint64_t sa, int ea, std::uint64_t ma, std::uint64_t sb, int eb, std::uint64_t mb) {
        // The operand with the larger exponent first. Less than 64 places apart, the smaller
        // one shifted into two words loses nothing: the sum is exact before its one rounding.
        const bool tausch = ea < eb;
        const int e = tausch ? eb : ea;
        const unsigned abstand = static_cast<unsigned>(tausch ? eb - ea : ea - eb);
        const bool gleich = sa == sb;
        if (abstand >= 64) [[unlikely]]
            return summeSelten(sa != 0, ea, ma, sb != 0, eb, mb);
        const std::uint64_t a = tausch ? mb : ma;
        const std::uint64_t b = tausch ? ma : mb;
        const std::uint64_t bh = b >> abstand, bl = (b << (63 - abstand)) << 1;
        const std::uint64_t s = tausch ? sb : sa;
        if (gleich) {
            // A carry out of the top moves the sum one place down; the place that falls out
            // sticks to the lowest bit of the fraction.
            const std::uint64_t sum = a + bh;
            const bool ueber = sum < a;
            const std::uint64_t m = ueber ? J | sum >> 1 : sum;
            const std::uint64_t bruch = ueber ? sum << 63 | bl >> 1 | (bl & 1) : bl;
            return rundeBruch(s, e + ueber, m, bruch);
        }
        // a * 2^64 - (bh * 2^64 + bl), word by word: the low word of a is empty, so it
        // borrows exactly where bl is not.
        std::uint64_t lo = 0 - bl;
        std::uint64_t hi = a - bh - static_cast<std::uint64_t>(bl != 0);
        if (abstand >= 2) [[likely]] {
            // At least two places apart, the difference keeps its top bit at 63 or 62.
            const bool unten = (hi >> 63) == 0;
            return rundeBruch(s, e - unten, unten ? hi << 1 | lo >> 63 : hi, unten ? lo << 1 : lo);
        }
        // Closer, the top places may cancel (exactly: only the half place of a distance of
        // one falls below), and of equal exponents the difference may turn negative.
        std::uint64_t sr = s;
        if (abstand == 0 && (hi >> 63)) {
            hi = 0 - hi;
            sr ^= VORZEICHEN;
        }
        if (hi == 0 && lo == 0) return Erweitert();
        const int lz = hi ? std::countl_zero(hi) : 64 + std::countl_zero(lo);
        const u128 r = ((u128{hi} << 64) | lo) << lz;
        return rundeBruch(sr, e - lz, static_cast<std::uint64_t>(r >> 64),
                          static_cast<std::uint64_t>(r));
    }
    [[gnu::noinline]] static constexpr Erweitert summeSelten(bool sa, int ea, std::uint64_t ma,
                                                             bool sb, int eb, std::uint64_t mb) {
        // The operand with the larger exponent first; of equal exponents the difference may
        // come out negative and is turned round. 62 guard bits below the significand.
        const bool tausch = ea < eb;
        const int e = tausch ? eb : ea;
        const int abstand = tausch ? eb - ea : ea - eb;
        const u128 a = u128{tausch ? mb : ma} << 62;
        const u128 b0 = u128{tausch ? ma : mb} << 62;
        // Within the guard bits nothing falls out; beyond them what does sticks to the
        // lowest bit.
        const u128 b = abstand <= 62 ? b0 >> (abstand & 63) : weitRechts(b0, abstand);
        bool s = tausch ? sb : sa;
        if (sa == sb) {
            const u128 r = a + b; // top bit at 125 or 126
            const int oben = static_cast<int>(r >> 126);
            return runde(s, e + oben, oben ? r << 1 : r << 2, false);
        }
        u128 r = a - b;
        if (abstand >= 2) [[likely]] {
            // b is below a quarter of a: the difference has its top bit at 124 or 125.
            const int oben = static_cast<int>(r >> 125);
            return runde(s, e + oben - 1, oben ? r << 2 : r << 3, false);
        }
        if (r >> 127) {
            r = 0 - r;
            s = !s;
        }
        if (r == 0) return Erweitert();
        const std::uint64_t hi = static_cast<std::uint64_t>(r >> 64);
        const int lz =
            hi ? std::countl_zero(hi) : 64 + std::countl_zero(static_cast<std::uint64_t>(r));
        return runde(s, e + 2 - lz, r << lz, false);
    }
    static constexpr u128 weitRechts(u128 b, int d) {
        if (d >= 128) return 1;
        return (b >> d) | ((b << (128 - d)) != 0);
    }
    [[gnu::always_inline]] static constexpr Erweitert produkt(std::uint64_t s, int e,
                                                              std::uint64_t ma, std::uint64_t mb) {
        const u128 p = u128{ma} * mb;
        const std::uint64_t hi = static_cast<std::uint64_t>(p >> 64);
        const std::uint64_t lo = static_cast<std::uint64_t>(p);
        const bool oben = (hi >> 63) != 0;
        return rundeBruch(s, e + oben, oben ? hi : hi << 1 | lo >> 63, oben ? lo : lo << 1);
    }
    [[gnu::always_inline]] static constexpr Erweitert quotient(std::uint64_t s, int e,
                                                               std::uint64_t ma, std::uint64_t mb) {
        const std::uint64_t eins = ma >= mb;
        const std::uint64_t rest = ma - (eins ? mb : 0);
        std::uint64_t q;
        std::uint64_t r;
        teile(rest, mb, q, r);
        if (eins) return rundeBruch(s, e, J | q >> 1, q << 63 | (r != 0));
        // Below 1: one more quotient bit is the half place, the remainder after it sticks.
        // Twice the remainder against the divisor, without leaving 64 bits: r against mb - r.
        const std::uint64_t gegen = mb - r;
        const bool bit = r >= gegen;
        const bool klebt = r != (bit ? gegen : 0);
        return rundeBruch(s, e - 1, q, static_cast<std::uint64_t>(bit) << 63 | klebt);
    }

private:
    // (hi * 2^64) / d with hi < d: the quotient fits 64 bits.
    static constexpr void teile(std::uint64_t hi, std::uint64_t d, std::uint64_t& q,
                                std::uint64_t& r) {
#if defined(__x86_64__)
        if (!std::is_constant_evaluated()) {
            std::uint64_t lo = 0;
            __asm__("divq %[d]" : "=a"(q), "=d"(r) : [d] "r"(d), "a"(lo), "d"(hi));
            return;
        }
#endif
        const u128 n = u128{hi} << 64;
        q = static_cast<std::uint64_t>(n / d);
        r = static_cast<std::uint64_t>(n % d);
    }

    template <typename U, int P, int EB> [[gnu::always_inline]] constexpr void ausBinaer(U bits) {
        constexpr int BIAS_B = (1 << (EB - 1)) - 1;
        constexpr U FRAC = (U{1} << (P - 1)) - 1;
        const bool s = (bits >> (P - 1 + EB)) != 0;
        const int e = static_cast<int>((bits >> (P - 1)) & ((1u << EB) - 1));
        const std::uint64_t f = static_cast<std::uint64_t>(bits & FRAC);
        const std::uint16_t vs = s ? VORZEICHEN : 0;
        if (static_cast<unsigned>(e - 1) < (1u << EB) - 2) [[likely]] {
            se_ = vs | static_cast<std::uint64_t>(e - BIAS_B + BIAS);
            m_ = J | (f << (64 - P));
        } else if (e == (1 << EB) - 1) {
            // Infinity, or a NaN: loading quiets a signalling NaN and keeps the payload.
            se_ = vs | EXP_MAX | SONDERFALL | (f ? UNGEORDNET : 0);
            m_ = J | (f << (64 - P)) | (f ? LEISE : 0);
        } else if (e == 0) {
            se_ = vs | SONDERFALL | NULLWERT;
            if (f == 0) return;
            const int lz = std::countl_zero(f);
            m_ = f << lz;
            se_ = vs | static_cast<std::uint64_t>(BIAS - BIAS_B + 1 + 63 - lz - (P - 1));
        }
    }
    // Stored into the binary format with P significand bits and EB exponent bits: rounded to
    // nearest even, denormal or infinite as needed; a NaN keeps the top of its payload.
    template <typename U, int P, int EB> [[gnu::always_inline]] constexpr U zuBinaer() const {
        constexpr int BIAS_B = (1 << (EB - 1)) - 1;
        const U s = negativ() ? U{1} << (P - 1 + EB) : 0;
        const int e = exponent();
        if (static_cast<unsigned>(e - (BIAS - BIAS_B + 1)) < 2 * BIAS_B && (m_ & J)) {
            // A normal result, the common case: the hidden bit carries into the exponent
            // field, and a carry out of rounding onward to infinity.
            constexpr int WEG = 64 - P;
            constexpr std::uint64_t HALB = std::uint64_t{1} << (WEG - 1);
            U r = static_cast<U>(m_ >> WEG);
            const std::uint64_t rest = m_ & ((std::uint64_t{1} << WEG) - 1);
            r += static_cast<U>((rest > HALB) | ((rest == HALB) & static_cast<std::uint64_t>(r)));
            return s | ((static_cast<U>(e - BIAS + BIAS_B - 1) << (P - 1)) + r);
        }
        return zuBinaerSonst<U, P, EB>();
    }
    template <typename U, int P, int EB> constexpr U zuBinaerSonst() const {
        constexpr int BIAS_B = (1 << (EB - 1)) - 1;
        constexpr U EXP_B = (U{1} << EB) - 1;
        const U s = negativ() ? U{1} << (P - 1 + EB) : 0;
        if (ungueltig()) return U{1} << (P - 1 + EB) | EXP_B << (P - 1) | U{1} << (P - 2);
        const int e = exponent();
        if (e == EXP_MAX) {
            if (m_ == J) return s | EXP_B << (P - 1);
            const U f = static_cast<U>((m_ >> (64 - P)) & ((std::uint64_t{1} << (P - 1)) - 1));
            return s | EXP_B << (P - 1) | f | U{1} << (P - 2);
        }
        if (m_ == 0) return s;
        // Normalised: m * 2^(x - 63).
        const int lz = std::countl_zero(m_);
        const std::uint64_t m = m_ << lz;
        const int x = (e == 0 ? 1 : e) - BIAS - lz;
        if (x > BIAS_B) return s | EXP_B << (P - 1);
        const int behalten = x >= 1 - BIAS_B ? P : P - (1 - BIAS_B - x);
        if (behalten < 0) return s;
        const int weg = 64 - behalten; // 64 - P ... 64
        const u128 mm = m;
        U r = static_cast<U>(mm >> weg);
        const std::uint64_t rest = static_cast<std::uint64_t>(mm & ((u128{1} << weg) - 1));
        const std::uint64_t halb = std::uint64_t{1} << (weg - 1);
        r += static_cast<U>((rest > halb) | ((rest == halb) & static_cast<std::uint64_t>(r)));
        if (x >= 1 - BIAS_B) return s | ((static_cast<U>(x + BIAS_B - 1) << (P - 1)) + r);
        return s | r;
    }

    std::uint64_t m_ = 0;
    // Sign and exponent in the low 16 bits of a whole word, the marks above them: the value
    // is copied as two words, and a 16-bit store followed by a 64-bit load would stall the
    // processor's store forwarding on every money update. A default value is +0.
    std::uint64_t se_ = SONDERFALL | NULLWERT;
};

} // namespace sudko

// The limits of the extended format, as the hardware type has them.
template <> class std::numeric_limits<sudko::Erweitert> {
    using E = sudko::Erweitert;

public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr bool has_denorm_loss = false;
    static constexpr bool is_iec559 = true;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = false;
    static constexpr bool traps = false;
    static constexpr bool tinyness_before = false;
    static constexpr std::float_round_style round_style = std::round_to_nearest;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int min_exponent = -16381;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent = 16384;
    static constexpr int max_exponent10 = 4932;
    static constexpr E min() noexcept { return E::ausBits(1, E::J); }
    static constexpr E max() noexcept { return E::ausBits(0x7FFE, ~std::uint64_t{0}); }
    static constexpr E lowest() noexcept { return E::ausBits(0xFFFE, ~std::uint64_t{0}); }
    static constexpr E epsilon() noexcept { return E::ausBits(E::BIAS - 63, E::J); }
    static constexpr E round_error() noexcept { return E::ausBits(E::BIAS - 1, E::J); }
    static constexpr E infinity() noexcept { return E::unendlich(false); }
    static constexpr E quiet_NaN() noexcept { return E::ausBits(0x7FFF, E::J | E::LEISE); }
    static constexpr E signaling_NaN() noexcept {
        return E::ausBits(0x7FFF, E::J | (E::LEISE >> 1));
    }
    static constexpr E denorm_min() noexcept { return E::ausBits(0, 1); }
};

#include "zahlen/erweitert_dezimal.h"
