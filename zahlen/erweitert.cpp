// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "zahlen/erweitert.h"
#include "zahlen/grosszahl.h"

#include <cstring>

namespace sudko {

namespace {

using u128 = Erweitert::u128;

// Does by hand what extended floating-point numbers need beyond the plain case, working on sign
// and exponent in one word and a 64-bit significand with an explicit top bit. Erweitert::langsam
// sorts out invalid encodings, NaNs, infinities and zeros in that order, then normalises the rest
// for the building blocks that compute the result. abgerundet rounds down to a whole number, and
// ganzzahlText prints the nearest whole number in decimal. No state is kept between calls.
struct Teile {
    bool negativ;
    int e; // biased; below 1 for a normalised denormal
    std::uint64_t m;
};

// A finite nonzero operand (never a zero) with its significand's top bit set. Denormals and
// pseudo-denormals both stand for m * 2^(1 - BIAS - 63).
Teile normalisiert(Erweitert x) {
    const std::uint16_t se = x.vorzeichenExponent();
    int e = se & Erweitert::EXP_MAX;
    std::uint64_t m = x.mantisse();
    if (e == 0) {
        // m is not zero, so lz is at most 63 and the shift is defined. Each place moved left costs
        // one in the exponent: m = 1 gives lz = 63, the top bit alone and e = -62. A
        // pseudo-denormal has lz = 0 and gets e = 1.
        const int lz = std::countl_zero(m);
        m <<= lz;
        e = 1 - lz;
    }
    return {(se & Erweitert::VORZEICHEN) != 0, e, m};
}

// A sign as Erweitert's building blocks take it.
std::uint64_t maske(bool negativ) {
    return negativ ? Erweitert::VORZEICHEN : 0;
}

Erweitert null(bool negativ) {
    return Erweitert::ausBits(negativ ? Erweitert::VORZEICHEN : 0, 0);
}

Erweitert leise(Erweitert x) {
    return Erweitert::ausBits(x.vorzeichenExponent(), x.mantisse() | Erweitert::LEISE);
}

bool istNull(Erweitert x) {
    return (x.vorzeichenExponent() & Erweitert::EXP_MAX) == 0 && x.mantisse() == 0;
}
bool istUnendlich(Erweitert x) {
    return (x.vorzeichenExponent() & Erweitert::EXP_MAX) == Erweitert::EXP_MAX &&
           x.mantisse() == Erweitert::J;
}
bool istEchtesNaN(Erweitert x) {
    return (x.vorzeichenExponent() & Erweitert::EXP_MAX) == Erweitert::EXP_MAX &&
           x.mantisse() != Erweitert::J && (x.mantisse() & Erweitert::J);
}
// A nonzero exponent demands the top bit J. Encodings without it are invalid operands, and langsam
// and abgerundet answer them with unbestimmt().
bool istUngueltig(Erweitert x) {
    return (x.vorzeichenExponent() & Erweitert::EXP_MAX) != 0 && !(x.mantisse() & Erweitert::J);
}

// Of two NaNs the unit keeps a quiet one over a signalling one, else the larger significand,
// and of equal significands the positive NaN.
Erweitert nanErgebnis(Erweitert a, Erweitert b) {
    // At least one operand must be a NaN: with none, the first return would alter an ordinary b.
    const bool an = istEchtesNaN(a), bn = istEchtesNaN(b);
    if (!an) return leise(b);
    if (!bn) return leise(a);
    const bool aLeise = a.mantisse() & Erweitert::LEISE, bLeise = b.mantisse() & Erweitert::LEISE;
    if (aLeise != bLeise) return aLeise ? a : b;
    if (a.mantisse() != b.mantisse()) return leise(a.mantisse() > b.mantisse() ? a : b);
    return leise(a.vorzeichenExponent() < b.vorzeichenExponent() ? a : b); // the positive one
}

} // namespace

Erweitert Erweitert::langsam(Erweitert a, Erweitert b, Art art) {
    if (istUngueltig(a) || istUngueltig(b)) return unbestimmt();
    if (istEchtesNaN(a) || istEchtesNaN(b)) return nanErgebnis(a, b);
    const bool sa = a.negativ();
    // Subtraction is addition with the sign of b turned, so 5 - 3 adds 5 and -3. From here on sb
    // counts, not the sign stored in b, which is why an infinite b is rebuilt from sb.
    const bool sb = b.negativ() != (art == SUBTRAKTION);
    const bool ai = istUnendlich(a), bi = istUnendlich(b);
    const bool a0 = istNull(a), b0 = istNull(b);
    switch (art) {
    case ADDITION:
    case SUBTRAKTION: {
        if (ai && bi) return sa == sb ? a : unbestimmt();
        if (ai) return a;
        if (bi) return unendlich(sb);
        // Two zeros give -0 only if both count as negative; +0 and -0 give +0.
        if (a0 && b0) return null(sa && sb);
        if (a0) {
            const Teile y = normalisiert(b);
            return runde(sb, y.e, u128{y.m} << 64, false);
        }
        const Teile x = normalisiert(a);
        if (b0) return runde(sa, x.e, u128{x.m} << 64, false);
        const Teile y = normalisiert(b);
        return summe(maske(sa), x.e, x.m, maske(sb), y.e, y.m);
    }
    case MULTIPLIKATION: {
        const bool s = sa != sb;
        if ((ai && b0) || (bi && a0)) return unbestimmt();
        if (ai || bi) return unendlich(s);
        if (a0 || b0) return null(s);
        const Teile x = normalisiert(a), y = normalisiert(b);
        // Both exponents contain BIAS, so one is taken off: 1 * 1 gives BIAS + BIAS - BIAS. In the
        // division the two cancel and one is added back.
        return produkt(maske(s), x.e + y.e - BIAS, x.m, y.m);
    }
    case DIVISION: {
        const bool s = sa != sb;
        if ((ai && bi) || (a0 && b0)) return unbestimmt();
        if (ai || b0) return unendlich(s);
        if (bi || a0) return null(s);
        const Teile x = normalisiert(a), y = normalisiert(b);
        return quotient(maske(s), x.e - y.e + BIAS, x.m, y.m);
    }
    }
    return unbestimmt();
}

Erweitert abgerundet(Erweitert a) {
    if (istUngueltig(a)) return Erweitert::unbestimmt();
    if (istEchtesNaN(a)) return leise(a);
    if (istUnendlich(a) || istNull(a)) return a;
    const int e = a.exponent();
    const int x = e - Erweitert::BIAS;
    // Zero has already returned, so what is left here lies strictly between -1 and 1: a negative
    // value goes down to -1, a positive one to +0.
    if (e == 0 || x < 0) return a.negativ() ? Erweitert(-1) : null(false);
    if (x >= 63) return a;
    // Masks the 63 - x fraction bits. For 2.5, x is 1 and clearing the low 62 bits leaves 2; for
    // -2.5 one unit of 2^62 is then added to the magnitude, giving -3.
    const std::uint64_t bruch = (std::uint64_t{1} << (63 - x)) - 1;
    if ((a.m_ & bruch) == 0) return a;
    std::uint64_t m = a.m_ & ~bruch;
    int exp = e;
    if (a.negativ()) {
        m += bruch + 1;
        // The carry ran out of the top, as for -1.5, where 1 becomes 2: the significand restarts
        // at J with the next exponent.
        if (m == 0) {
            m = Erweitert::J;
            ++exp;
        }
    }
    return Erweitert::ausBits(static_cast<std::uint16_t>((a.se_ & Erweitert::VORZEICHEN) | exp), m);
}

namespace {

// Decimal digits of an unsigned integer, most significant first; returns the end.
char* ziffern(char* p, u128 v) {
    char rueckwaerts[40];
    int n = 0;
    // Runs at least once, so that zero yields one digit. The 39 digits of the largest u128 fit.
    do {
        rueckwaerts[n++] = static_cast<char>('0' + static_cast<int>(v % 10));
        v /= 10;
    } while (v);
    while (n) *p++ = rueckwaerts[--n];
    return p;
}

// m * 2^k for k > 64: blocks of nine decimal digits divided off the whole number, printed
// from the highest.
char* grosseZiffern(char* p, std::uint64_t m, int k) {
    constexpr std::uint32_t MILLIARDE = 1000000000;
    GrossZahl zahl(m);
    zahl.links(k);
    std::uint32_t block[GrossZahl::N * 32 / 29 + 1];
    int n = 0;
    while (!zahl.null()) block[n++] = zahl.geteilt<MILLIARDE>();
    // m must not be zero, or there would be no highest block. That block is printed without
    // leading zeros, the others padded to nine digits: 5000000007 is 5 followed by 000000007.
    p = ziffern(p, block[n - 1]);
    for (int i = n - 2; i >= 0; --i) {
        std::uint32_t b = block[i];
        for (int j = 8; j >= 0; --j) {
            p[j] = static_cast<char>('0' + b % 10);
            b /= 10;
        }
        p += 9;
    }
    return p;
}

} // namespace

// Returns the length without the closing zero. The caller's buffer must hold thousands of digits
// for the largest values. The sign is written before rounding and stays, so -0.25 gives -0.
int Erweitert::ganzzahlText(char* puffer) const {
    char* p = puffer;
    if (negativ()) *p++ = '-';
    if (istNaN()) {
        std::memcpy(p, "nan", 3);
        p += 3;
    } else if (exponent() == EXP_MAX) {
        std::memcpy(p, "inf", 3);
        p += 3;
    } else if (m_ == 0 || exponent() == 0) {
        *p++ = '0';
    } else {
        const int k = exponent() - BIAS - 63; // the value is m * 2^k
        // Up to k = 64 the shifted significand still fits into 128 bits.
        if (k >= 0 && k <= 64) {
            p = ziffern(p, u128{m_} << k);
        } else if (k > 64) {
            p = grosseZiffern(p, m_, k);
        } else if (k < -64) {
            *p++ = '0';
        } else {
            const int s = -k; // 1..64
            // A shift by 64 is undefined, hence the special case for values from 0.5 to below 1.
            std::uint64_t ganz = s == 64 ? 0 : m_ >> s;
            const std::uint64_t rest = m_ << (64 - s);
            // `rest` holds the fraction moved to the top, so J is exactly one half. A tie adds the
            // lowest bit of `ganz` and thus goes to the even number: 2.5 gives 2, 3.5 gives 4.
            ganz += (rest > J) | ((rest == J) & ganz);
            p = ziffern(p, ganz);
        }
    }
    *p = '\0';
    return static_cast<int>(p - puffer);
}

} // namespace sudko
