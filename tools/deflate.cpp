// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "deflate.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// Packs a byte vector into a zlib stream: a two-byte header, one deflate block with the fixed
// Huffman codes, and an Adler-32 checksum of the unpacked input. The main loop looks for earlier
// copies of the bytes ahead through hash chains and emits either a literal or a length and
// distance pair. Both pass as symbols into a bit writer that appends to the output vector, so the
// last partial byte must be flushed before the checksum is added.
constexpr std::size_t FENSTER = 32768, KUERZESTE = 3, LAENGSTE = 258, KETTE = 128;

constexpr std::array<int, 29> LAENGE_BASIS = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                              15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                              67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> LAENGE_BITS = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                             2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> ABSTAND_BASIS = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> ABSTAND_BITS = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                              6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Bits from the least significant on, as deflate packs them.
class Bits {
public:
    explicit Bits(std::vector<std::uint8_t>& aus) : aus_(aus) {}
    void schreiben(std::uint32_t wert, int anzahl) {
        for (int i = 0; i < anzahl; ++i) bit((wert >> i) & 1);
    }
    // A Huffman code goes in from its most significant bit.
    void code(std::uint32_t wert, int anzahl) {
        for (int i = anzahl - 1; i >= 0; --i) bit((wert >> i) & 1);
    }
    // Pads a partial byte with zero bits; on a byte boundary it adds nothing. bit() also calls it
    // for each full byte.
    void ende() {
        if (n_) aus_.push_back(akku_);
        n_ = 0;
        akku_ = 0;
    }

private:
    void bit(std::uint32_t b) {
        akku_ = static_cast<std::uint8_t>(akku_ | (b << n_));
        if (++n_ == 8) ende();
    }
    std::vector<std::uint8_t>& aus_;
    std::uint8_t akku_ = 0;
    int n_ = 0;
};

// A literal or length symbol in the fixed code.
void symbol(Bits& b, int s) {
    if (s < 144)
        b.code(static_cast<std::uint32_t>(0x30 + s), 8);
    else if (s < 256)
        b.code(static_cast<std::uint32_t>(0x190 + s - 144), 9);
    else if (s < 280)
        b.code(static_cast<std::uint32_t>(s - 256), 7);
    else
        b.code(static_cast<std::uint32_t>(0xC0 + s - 280), 8);
}

// Takes lengths 3 to 258 and distances 1 to 32768. Length 20 gives base 19, so symbol 269 and the
// extra value 1 in 2 bits; distance 100 gives base 97, so code 13 and the extra value 3 in 5 bits.
void wiederholung(Bits& b, int laenge, int abstand) {
    // Searching from the top makes 258 take its own last entry, with no extra bits, instead of the
    // range starting at 227.
    int i = static_cast<int>(LAENGE_BASIS.size()) - 1;
    while (LAENGE_BASIS[static_cast<std::size_t>(i)] > laenge) --i;
    symbol(b, 257 + i);
    b.schreiben(static_cast<std::uint32_t>(laenge - LAENGE_BASIS[static_cast<std::size_t>(i)]),
                LAENGE_BITS[static_cast<std::size_t>(i)]);
    int j = static_cast<int>(ABSTAND_BASIS.size()) - 1;
    while (ABSTAND_BASIS[static_cast<std::size_t>(j)] > abstand) --j;
    b.code(static_cast<std::uint32_t>(j), 5);
    b.schreiben(static_cast<std::uint32_t>(abstand - ABSTAND_BASIS[static_cast<std::size_t>(j)]),
                ABSTAND_BITS[static_cast<std::size_t>(j)]);
}

std::uint32_t adler32(const std::vector<std::uint8_t>& d) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t x : d) {
        a = (a + x) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

} // namespace

std::vector<std::uint8_t> zlib_gepackt(const std::vector<std::uint8_t>& roh) {
    std::vector<std::uint8_t> z = {0x78, 0x01};
    Bits b(z);
    b.schreiben(1, 1); // the last block
    b.schreiben(1, 2); // fixed codes
    const std::size_t n = roh.size();
    constexpr std::size_t HASH = 1 << 15;
    // kopf holds the newest position for each hash, vorher the next older one with the same hash;
    // -1 ends a chain.
    std::vector<std::ptrdiff_t> kopf(HASH, -1), vorher(n, -1);
    auto hash = [&](std::size_t i) {
        return ((static_cast<std::size_t>(roh[i]) << 10) ^
                (static_cast<std::size_t>(roh[i + 1]) << 5) ^ roh[i + 2]) &
               (HASH - 1);
    };
    auto eintragen = [&](std::size_t i) {
        // The hash reads three bytes, so the last two positions are never entered.
        if (i + KUERZESTE > n) return;
        const std::size_t h = hash(i);
        vorher[i] = kopf[h];
        kopf[h] = static_cast<std::ptrdiff_t>(i);
    };
    std::size_t i = 0;
    while (i < n) {
        std::size_t beste = 0, abstand = 0;
        if (i + KUERZESTE <= n) {
            std::ptrdiff_t k = kopf[hash(i)];
            const std::size_t hoechstens = std::min(LAENGSTE, n - i);
            for (std::size_t schritte = 0; k >= 0 && schritte < KETTE; ++schritte) {
                const auto kk = static_cast<std::size_t>(k);
                // Positions along a chain only get older, so once one is too far back the rest are
                // too.
                if (i - kk > FENSTER) break;
                // Comparing the bytes weeds out hash collisions. The copy may run past i into
                // itself: "aaaaaa" becomes one literal and a match of length 5 at distance 1.
                std::size_t l = 0;
                while (l < hoechstens && roh[kk + l] == roh[i + l]) ++l;
                // Strictly greater, so among equal lengths the nearest one stays.
                if (l > beste) {
                    beste = l;
                    abstand = i - kk;
                    if (l == hoechstens) break;
                }
                k = vorher[kk];
            }
        }
        if (beste >= KUERZESTE) {
            wiederholung(b, static_cast<int>(beste), static_cast<int>(abstand));
            // Positions inside the match are entered too, so later matches can start there.
            for (std::size_t e = 0; e < beste; ++e) eintragen(i + e);
            i += beste;
        } else {
            symbol(b, roh[i]);
            eintragen(i);
            ++i;
        }
    }
    symbol(b, 256); // end of the block
    b.ende();
    const std::uint32_t a = adler32(roh);
    // The checksum goes most significant byte first, unlike the bits of the block.
    for (int s = 24; s >= 0; s -= 8) z.push_back(static_cast<std::uint8_t>(a >> s));
    return z;
}
