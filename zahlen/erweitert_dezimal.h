// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decimal constants to the extended real, correctly rounded (to nearest, ties to even) by
// exact integer arithmetic, so that the compiler evaluates them the same on every processor.
// Included by zahlen/erweitert.h.
#include "zahlen/grosszahl.h"

namespace sudko {

constexpr Erweitert Erweitert::ausDezimal(const char* text, int laenge) {
    GrossZahl d;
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
        GrossZahl teiler(1);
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
