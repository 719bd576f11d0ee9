// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decimal constants to the extended real, correctly rounded (to nearest, ties to even) by
// exact integer arithmetic, so that the compiler evaluates them the same on every processor.
// Included by game/erweitert.h.
#include <cstdint>

namespace sudko {

namespace dezimal_detail {

// A nonnegative integer of up to 540 32-bit words: 10^5100 and more, enough for every
// constant in the extended range including its rounding. n counts the words in use.
struct Ganz {
    static constexpr int N = 540;
    std::uint32_t w[N] = {};
    int n = 0;

    constexpr bool null() const { return n == 0; }
    constexpr void kuerzen() {
        while (n > 0 && w[n - 1] == 0) --n;
    }
    constexpr int bits() const {
        return n == 0 ? 0 : (n - 1) * 32 + 32 - std::countl_zero(w[n - 1]);
    }
    constexpr bool bit(int i) const { return i / 32 < n && ((w[i / 32] >> (i % 32)) & 1); }
    constexpr void malPlus(std::uint32_t f, std::uint32_t summand) {
        std::uint64_t uebertrag = summand;
        for (int i = 0; i < n; ++i) {
            const std::uint64_t t = std::uint64_t{w[i]} * f + uebertrag;
            w[i] = static_cast<std::uint32_t>(t);
            uebertrag = t >> 32;
        }
        if (uebertrag) {
            if (n == N) throw "decimal constant too large";
            w[n++] = static_cast<std::uint32_t>(uebertrag);
        }
    }
    constexpr void links(int s) {
        if (s <= 0 || n == 0) return;
        if (bits() + s > N * 32) throw "decimal constant too large";
        const int wort = s / 32, rest = s % 32;
        const int neu = n + wort + 1 < N ? n + wort + 1 : N;
        for (int i = neu - 1; i >= 0; --i) {
            std::uint32_t x = i - wort >= 0 && i - wort < n ? w[i - wort] << rest : 0;
            if (rest && i - wort - 1 >= 0 && i - wort - 1 < n) x |= w[i - wort - 1] >> (32 - rest);
            w[i] = x;
        }
        n = neu;
        kuerzen();
    }
    constexpr void rechtsEins() {
        for (int i = 0; i < n; ++i) w[i] = (w[i] >> 1) | (i + 1 < n ? w[i + 1] << 31 : 0);
        kuerzen();
    }
    constexpr bool kleiner(const Ganz& b) const {
        if (n != b.n) return n < b.n;
        for (int i = n - 1; i >= 0; --i)
            if (w[i] != b.w[i]) return w[i] < b.w[i];
        return false;
    }
    constexpr void minus(const Ganz& b) { // b <= *this
        std::int64_t borgen = 0;
        for (int i = 0; i < n; ++i) {
            const std::int64_t t = std::int64_t{w[i]} - (i < b.n ? b.w[i] : 0) - borgen;
            w[i] = static_cast<std::uint32_t>(t);
            borgen = t < 0;
        }
        kuerzen();
    }
    // Times 10^k.
    constexpr void malZehnHoch(int k) {
        for (; k >= 9; k -= 9) malPlus(1000000000, 0);
        for (; k > 0; --k) malPlus(10, 0);
    }
};

} // namespace dezimal_detail

constexpr Erweitert Erweitert::ausDezimal(const char* text, int laenge) {
    using dezimal_detail::Ganz;
    Ganz d;
    int exponent10 = 0;
    int i = 0;
    bool nachKomma = false;
    for (; i < laenge && text[i] != 'e' && text[i] != 'E'; ++i) {
        const char z = text[i];
        if (z == '.') {
            nachKomma = true;
        } else if (z >= '0' && z <= '9') {
            d.malPlus(10, static_cast<std::uint32_t>(z - '0'));
            if (nachKomma) --exponent10;
        } else if (z != '\'') {
            throw "not a decimal constant";
        }
    }
    if (i < laenge) {
        ++i;
        bool minus = false;
        if (i < laenge && (text[i] == '-' || text[i] == '+')) minus = text[i++] == '-';
        int e = 0;
        for (; i < laenge; ++i) {
            if (text[i] < '0' || text[i] > '9' || e > 100000) throw "not a decimal constant";
            e = e * 10 + (text[i] - '0');
        }
        exponent10 += minus ? -e : e;
    }
    if (d.null()) return Erweitert();
    // Beyond the range the result is known without the big numbers: above the largest
    // finite value (about 1.19e4932) lies infinity, below half the smallest denormal
    // (about 1.8e-4951) zero.
    const int stellen = (d.bits() * 30103 + 99999) / 100000; // decimal digits, at most one more
    if (stellen + exponent10 > 4935) return unendlich(false);
    if (stellen + exponent10 < -4955) return Erweitert();
    // value = d * 10^exponent10, made q * 2^(e - BIAS - 127) with q's top bit at 127.
    u128 q = 0;
    bool klebt = false;
    int e = 0;
    if (exponent10 >= 0) {
        d.malZehnHoch(exponent10);
        const int l = d.bits();
        for (int b = 0; b < 128; ++b) {
            const int quelle = l - 128 + b;
            if (quelle >= 0 && d.bit(quelle)) q |= u128{1} << b;
        }
        for (int b = 0; b < l - 128; ++b) klebt |= d.bit(b);
        e = BIAS + l - 1;
    } else {
        Ganz teiler;
        teiler.w[0] = 1;
        teiler.n = 1;
        teiler.malZehnHoch(-exponent10);
        // Shift so that the quotient has 127 or 128 bits.
        const int s = 127 - (d.bits() - teiler.bits());
        d.links(s);
        teiler.links(-s);
        teiler.links(127);
        for (int b = 127; b >= 0; --b) {
            if (!d.kleiner(teiler)) {
                d.minus(teiler);
                q |= u128{1} << b;
            }
            teiler.rechtsEins();
        }
        klebt = !d.null();
        const int lz = (q >> 127) ? 0 : 1;
        q <<= lz;
        e = BIAS + 127 - s - lz;
    }
    return runde(false, e, q, klebt);
}

} // namespace sudko
