// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A nonnegative whole number of up to 540 32-bit words, 10^5100 and more: every decimal
// constant in the extended range with what its rounding needs, the whole part of every
// extended value, and every whole number of money in a text. The one big number of the
// extended real's decimal reading and printing; the compiler evaluates it for constants.
#include <bit>
#include <cstdint>

namespace sudko {

struct GrossZahl {
    static constexpr int N = 540;
    std::uint32_t w[N] = {};
    int n = 0; // words in use, the highest nonzero

    constexpr GrossZahl() = default;
    constexpr explicit GrossZahl(std::uint64_t wert) {
        w[0] = static_cast<std::uint32_t>(wert);
        w[1] = static_cast<std::uint32_t>(wert >> 32);
        n = 2;
        kuerzen();
    }

    constexpr bool null() const { return n == 0; }
    constexpr void kuerzen() {
        while (n > 0 && w[n - 1] == 0) --n;
    }
    // The number of binary places (0 for zero).
    constexpr int bits() const {
        return n == 0 ? 0 : (n - 1) * 32 + 32 - std::countl_zero(w[n - 1]);
    }
    constexpr bool bit(int i) const { return i / 32 < n && ((w[i / 32] >> (i % 32)) & 1); }
    // Times f, plus summand.
    constexpr void malPlus(std::uint32_t f, std::uint32_t summand) {
        std::uint64_t uebertrag = summand;
        for (int i = 0; i < n; ++i) {
            const std::uint64_t t = std::uint64_t{w[i]} * f + uebertrag;
            w[i] = static_cast<std::uint32_t>(t);
            uebertrag = t >> 32;
        }
        if (uebertrag) {
            if (n == N) throw "number too large";
            w[n++] = static_cast<std::uint32_t>(uebertrag);
        }
    }
    // Divided by D, the remainder returned.
    template <std::uint32_t D> constexpr std::uint32_t geteilt() {
        std::uint64_t rest = 0;
        for (int i = n - 1; i >= 0; --i) {
            const std::uint64_t t = (rest << 32) | w[i];
            w[i] = static_cast<std::uint32_t>(t / D);
            rest = t % D;
        }
        kuerzen();
        return static_cast<std::uint32_t>(rest);
    }
    // Times 2^s.
    constexpr void links(int s) {
        if (s <= 0 || n == 0) return;
        if (bits() + s > N * 32) throw "number too large";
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
    constexpr bool kleiner(const GrossZahl& b) const {
        if (n != b.n) return n < b.n;
        for (int i = n - 1; i >= 0; --i)
            if (w[i] != b.w[i]) return w[i] < b.w[i];
        return false;
    }
    constexpr void minus(const GrossZahl& b) { // b <= *this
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

} // namespace sudko
