// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The software extended real against the x87 unit, operation by operation, to the bit.
// Every operation sees the same operand sets: a table of hard cases (the operation's own
// and the value classes crossed with each other), random bit patterns of every class,
// pairs built to meet the operation's rounding edges, and amounts as the game produces
// them. Operations on encodings the unit refuses (unnormals, pseudo-infinities,
// pseudo-NaNs) are compared too: both give the real indefinite. The only operands left
// out are those where C++ gives the hardware no defined result: integer conversions out of
// range and the printing of refused encodings, which the rules never produce.
#include "game/taler.h"
#include "game/zahlen.h"
#include "tests/gemeinsam/hardware_taler.h"
#include "zahlen/erweitert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace sudko {
namespace {

static_assert(HARDWARE_TALER, "the reference is the x87 unit's long double");

using E = Erweitert;
constexpr std::uint64_t J = E::J;
constexpr int BIAS = E::BIAS;

long double hw(E x) {
    long double l = 0;
    std::memset(&l, 0, sizeof l);
    const std::uint64_t m = x.mantisse();
    const std::uint16_t se = x.vorzeichenExponent();
    std::memcpy(&l, &m, 8);
    std::memcpy(reinterpret_cast<char*>(&l) + 8, &se, 2);
    return l;
}
E sw(long double l) {
    std::uint64_t m;
    std::uint16_t se;
    std::memcpy(&m, &l, 8);
    std::memcpy(&se, reinterpret_cast<const char*>(&l) + 8, 2);
    return E::ausBits(se, m);
}
E bits(std::uint16_t se, std::uint64_t m) {
    return E::ausBits(se, m);
}
bool gleich(E a, E b) {
    return a.vorzeichenExponent() == b.vorzeichenExponent() && a.mantisse() == b.mantisse();
}

std::string zeige(E x) {
    char t[64];
    std::snprintf(t, sizeof t, "%04x:%016llx", x.vorzeichenExponent(),
                  static_cast<unsigned long long>(x.mantisse()));
    return t;
}

// Counts the differences and reports the first few of them.
class Abweichungen {
public:
    explicit Abweichungen(const char* operation) : operation_(operation) {}
    ~Abweichungen() {
        EXPECT_EQ(anzahl_, 0u) << operation_ << ": " << anzahl_ << " of " << geprueft_;
    }
    void pruefe(bool gleich, const std::function<std::string()>& text) {
        ++geprueft_;
        if (gleich) return;
        if (anzahl_++ < 10) ADD_FAILURE() << operation_ << ": " << text();
    }
    std::size_t geprueft() const { return geprueft_; }

private:
    const char* operation_;
    std::size_t anzahl_ = 0;
    std::size_t geprueft_ = 0;
};

// The value classes, both signs: zeros, denormals and pseudo-denormals, the smallest and
// largest normals, numbers around 1 and the game's constants, infinities, quiet and
// signalling NaNs with and without payload, the real indefinite, and refused encodings.
std::vector<E> klassen() {
    const std::vector<E> positiv = {
        bits(0, 0),
        bits(0, 1),
        bits(0, 2),
        bits(0, 3),
        bits(0, J - 1),
        bits(0, J >> 1),
        bits(0, J),     // pseudo-denormal: the smallest normal's value
        bits(0, J | 1), // pseudo-denormal
        bits(1, J),
        bits(1, J | 1),
        bits(1, ~0ull),
        bits(2, J),
        bits(64, J),
        bits(BIAS - 64, J),
        bits(BIAS - 1, J),
        bits(BIAS - 1, ~0ull),
        bits(BIAS, J),
        bits(BIAS, J | 1),
        bits(BIAS, ~0ull),
        bits(BIAS + 1, J | (J >> 1)),
        sw(0.1L),
        sw(0.95L),
        sw(1.15L),
        sw(10.0L),
        sw(100.0L),
        sw(static_cast<long double>(0.95)),
        sw(2147483647.0L),
        sw(2147483648.0L),
        sw(9223372036854775807.0L),
        bits(BIAS + 63, J),
        bits(BIAS + 64, J),
        bits(0x7FFE, J),
        bits(0x7FFE, ~0ull),
        bits(0x7FFD, ~0ull),
        bits(0x7FFF, J),                // infinity
        bits(0x7FFF, J | E::LEISE),     // quiet NaN
        bits(0x7FFF, J | E::LEISE | 5), // quiet NaN with payload
        bits(0x7FFF, ~0ull),
        bits(0x7FFF, J | 1), // signalling NaN
        bits(0x7FFF, J | 0x123456789ull),
        bits(0x7FFF, 0),        // pseudo-infinity
        bits(0x7FFF, E::LEISE), // pseudo-NaN
        bits(BIAS, J >> 1),     // unnormal
        bits(1, 0),             // unnormal zero
    };
    std::vector<E> alle;
    for (E x : positiv) {
        alle.push_back(x);
        alle.push_back(-x);
    }
    return alle;
}

// Random bit patterns, weighted toward the interesting exponents: near 0 (denormals and
// pseudo-denormals), around 1, near overflow, all ones (infinity and NaNs), and anywhere.
class Zufallsbits {
public:
    explicit Zufallsbits(std::uint64_t saat) : g_(saat) {}
    std::uint64_t roh() { return g_(); }
    int exponent() {
        switch (g_() % 8) {
        case 0:
            return static_cast<int>(g_() % 4);
        case 1:
            return 0x7FFF;
        case 2:
            return 0x7FFF - static_cast<int>(g_() % 4);
        case 3:
            return static_cast<int>(g_() % 0x8000);
        case 4:
            return 1 + static_cast<int>(g_() % 70);
        default:
            return BIAS - 80 + static_cast<int>(g_() % 160);
        }
    }
    std::uint64_t mantisse() {
        const std::uint64_t r = g_();
        switch (g_() % 16) {
        case 0:
            return r & ~J; // unnormal, denormal, pseudo-NaN
        case 1:
            return J;
        case 2:
            return ~0ull;
        case 3:
            return J | (r & 0xFF);
        case 4:
            return J | (r << 40); // short significands meet ties in products
        default:
            return r | J;
        }
    }
    E wert() {
        const std::uint16_t vorzeichen = (g_() & 1) ? E::VORZEICHEN : 0;
        return bits(static_cast<std::uint16_t>(vorzeichen | exponent()), mantisse());
    }
    // A partner for x whose exponent lies within 70 of x's, so that the two overlap, cancel
    // or meet at the rounding bit.
    E nahe(E x) {
        const int e = x.vorzeichenExponent() & 0x7FFF;
        int f = e + static_cast<int>(g_() % 141) - 70;
        if (f < 0) f = 0;
        if (f > 0x7FFF) f = 0x7FFF;
        std::uint64_t m = mantisse();
        if (g_() % 4 == 0) m = x.mantisse() ^ (g_() & 0xF); // near-cancellation
        const std::uint16_t vorzeichen = (g_() & 1) ? E::VORZEICHEN : 0;
        return bits(static_cast<std::uint16_t>(vorzeichen | f), m);
    }
    double einheit() { return std::uniform_real_distribution<double>(0, 1)(g_); }
    std::mt19937_64& g() { return g_; }

private:
    std::mt19937_64 g_;
};

// Amounts as the rules make them: prices and qualities as floats widened, litres, money
// sums of those, the factors 0.95 and 1.15, eighths of a Taler from the save file.
std::vector<E> spielwerte(std::size_t n) {
    std::mt19937_64 g(7);
    std::vector<E> w;
    long double geld = 20000;
    for (std::size_t i = 0; i < n; ++i) {
        const float qual = static_cast<float>(0.5 + (g() % 1000) / 1000.0);
        const float preis = static_cast<float>((g() % 300) / 100.0);
        const long double liter =
            static_cast<long double>(static_cast<std::int32_t>(g() % 200000) - 50000);
        switch (g() % 6) {
        case 0:
            geld = geld * static_cast<long double>(1.15);
            break;
        case 1:
            geld = static_cast<long double>(preis) * liter + geld;
            break;
        case 2:
            geld -= static_cast<long double>(qual) * 3000 + 15000;
            break;
        case 3:
            geld = geld * static_cast<long double>(0.95);
            break;
        case 4:
            geld = static_cast<long double>(static_cast<std::int32_t>(g())) / 8;
            break;
        default:
            geld = liter / (static_cast<long double>(qual) * 3);
            break;
        }
        w.push_back(sw(geld));
        w.push_back(sw(static_cast<long double>(qual)));
        w.push_back(sw(liter));
    }
    return w;
}

using Binaer = std::function<E(E, E)>;
using BinaerHw = std::function<long double(long double, long double)>;

// Every binary operation against the unit: its table of hard cases, the value classes
// crossed, random patterns, random near pairs, game values crossed with their neighbours.
void vergleicheBinaer(const char* name, const Binaer& s, const BinaerHw& h,
                      const std::vector<std::pair<E, E>>& tabelle) {
    Abweichungen ab(name);
    auto eins = [&](E a, E b) {
        const E soll = sw(h(hw(a), hw(b)));
        const E ist = s(a, b);
        ab.pruefe(gleich(soll, ist), [&] {
            return zeige(a) + " " + zeige(b) + ": unit " + zeige(soll) + ", software " + zeige(ist);
        });
    };
    for (const auto& [a, b] : tabelle) eins(a, b);
    const std::vector<E> k = klassen();
    for (E a : k)
        for (E b : k) eins(a, b);
    Zufallsbits z(std::hash<std::string>{}(name));
    for (int i = 0; i < 1000000; ++i) eins(z.wert(), z.wert());
    for (int i = 0; i < 1500000; ++i) {
        const E a = z.wert();
        eins(a, z.nahe(a));
    }
    const std::vector<E> spiel = spielwerte(200000);
    for (std::size_t i = 0; i + 1 < spiel.size(); ++i) eins(spiel[i], spiel[i + 1]);
}

// Odd integers whose exact product has 65 bits, so that its last bit is exactly half an
// ulp, at exponents chosen by the caller: normal, denormal or overflowing results.
std::vector<std::pair<E, E>>
produktHalbe(int n, const std::function<std::pair<int, int>(std::mt19937_64&)>& exponenten) {
    std::mt19937_64 g(11);
    std::vector<std::pair<E, E>> t;
    while (static_cast<int>(t.size()) < n) {
        const std::uint64_t a = (g() >> 31) | 1, b = (g() >> 31) | 1;
        const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
        if ((p >> 64) != 1) continue;
        const auto [ea, eb] = exponenten(g);
        t.push_back({bits(static_cast<std::uint16_t>(ea), E(a).mantisse()),
                     bits(static_cast<std::uint16_t>(eb), E(b).mantisse())});
    }
    return t;
}

TEST(Erweitert, AdditionWieDieEinheit) {
    std::vector<std::pair<E, E>> t = {
        {bits(BIAS + 63, J), sw(0.5L)},              // 2^63 + 1/2: tie, stays even
        {bits(BIAS + 63, J | 1), sw(0.5L)},          // odd: rounds up
        {bits(BIAS + 63, J), sw(0.5L + 0x1p-60L)},   // just above the tie
        {bits(BIAS, J), bits(BIAS - 64, J)},         // 1 + half an ulp
        {bits(BIAS, ~0ull), bits(BIAS - 64, J)},     // carry into the next binade
        {bits(0x7FFE, ~0ull), bits(0x7FFE - 64, J)}, // to infinity by rounding
        {bits(0x7FFE, ~0ull), bits(0x7FFE - 65, J)}, // stays finite
        {bits(1, J), -bits(0, 1)},                   // into the denormals
        {bits(0, J - 1), bits(0, 1)},                // denormal to normal
        {sw(1.0L), -sw(1.0L)},                       // +0
        {-bits(0, 0), -bits(0, 0)},                  // -0
        {bits(BIAS, J), -bits(BIAS - 1, ~0ull)},     // cancellation to one bit
        {bits(BIAS + 100, J), -bits(BIAS, J | 1)},   // far below, just under half
    };
    vergleicheBinaer(
        "+", [](E a, E b) { return a + b; }, [](long double a, long double b) { return a + b; }, t);
}

TEST(Erweitert, SubtraktionWieDieEinheit) {
    const std::vector<std::pair<E, E>> t = {
        {sw(1.0L), sw(1.0L)},
        {-bits(0, 0), bits(0, 0)},
        {bits(BIAS, J), bits(BIAS - 65, J | 1)},
        {bits(BIAS, J), bits(BIAS - 64, J)},
        {bits(1, J), bits(0, J - 1)},
        {bits(0x7FFF, J), bits(0x7FFF, J)}, // inf - inf
    };
    vergleicheBinaer(
        "-", [](E a, E b) { return a - b; }, [](long double a, long double b) { return a - b; }, t);
}

TEST(Erweitert, MultiplikationWieDieEinheit) {
    std::vector<std::pair<E, E>> t = produktHalbe(20000, [](std::mt19937_64& g) {
        return std::pair{BIAS + static_cast<int>(g() % 40), BIAS - static_cast<int>(g() % 40)};
    });
    for (const auto& p : produktHalbe(20000, [](std::mt19937_64& g) { // around the denormals
             return std::pair{1 + static_cast<int>(g() % 40), BIAS - static_cast<int>(g() % 100)};
         }))
        t.push_back(p);
    for (const auto& p : produktHalbe(5000, [](std::mt19937_64& g) { // around overflow
             return std::pair{0x7FFE - static_cast<int>(g() % 4),
                              BIAS + static_cast<int>(g() % 3) - 1};
         }))
        t.push_back(p);
    const std::vector<std::pair<E, E>> fest = {
        {bits(0x7FFE, ~0ull), sw(1.0L + 0x1p-63L)},
        {bits(0x4000 + 8190, J), bits(0x4000 + 8192, J)},
        {bits(1, J), sw(0.5L)},
        {bits(1, J | 1), sw(0.5L)}, // tie in the denormals
        {bits(1, J | 3), sw(0.5L)},
        {bits(1, J), bits(BIAS - 64, J)}, // to the smallest denormal
        {bits(1, J), bits(BIAS - 65, J)}, // half of it: tie to zero
        {bits(1, J), bits(BIAS - 65, J | 1)},
        {bits(0, 0), bits(0x7FFF, J)}, // 0 * inf
        {-bits(0, 0), sw(3.0L)},
    };
    t.insert(t.end(), fest.begin(), fest.end());
    vergleicheBinaer(
        "*", [](E a, E b) { return a * b; }, [](long double a, long double b) { return a * b; }, t);
}

// The product with a 32- or 64-bit real, in both orders, reads the real's bits directly:
// every class of extended operand against every class of real (zeros, denormals, the
// normal range's ends, infinities, quiet and signalling NaNs), random patterns of both,
// reals whose short significand meets a tie, products into the denormals and beyond the
// largest finite, and game amounts with game factors.
template <typename F, typename U> void vergleicheMalReell(const char* name, U besonders) {
    Abweichungen ab(name);
    auto reell = [](U b) {
        F f;
        std::memcpy(&f, &b, sizeof f);
        return f;
    };
    auto eins = [&](E a, U b) {
        const F f = reell(b);
        // Widened through memory first, as the rules' operands are: a product with the
        // real in memory would not quiet a signalling NaN before choosing between NaNs.
        volatile long double breit = f;
        const E soll = sw(hw(a) * breit);
        const E links = sw(breit * hw(a));
        const E ist = a * f;
        const E istLinks = f * a;
        ab.pruefe(gleich(soll, ist) && gleich(links, istLinks), [&] {
            return zeige(a) + " * " + std::to_string(b) + ": unit " + zeige(soll) + " / " +
                   zeige(links) + ", software " + zeige(ist) + " / " + zeige(istLinks);
        });
    };
    constexpr int BITS = 8 * sizeof(U);
    constexpr U VZ = U{1} << (BITS - 1);
    constexpr int P = std::numeric_limits<F>::digits;
    constexpr U UNENDLICH = static_cast<U>(~U{0} >> P << (P - 1)) & ~VZ;
    const U eins_ = static_cast<U>(UNENDLICH >> 1 & UNENDLICH);
    std::vector<U> muster = {0,
                             1,
                             (U{1} << (P - 1)) - 1,
                             U{1} << (P - 1),
                             (U{1} << (P - 1)) + 1,
                             eins_,
                             static_cast<U>(eins_ + 1),
                             static_cast<U>(UNENDLICH - 1),
                             UNENDLICH,
                             static_cast<U>(UNENDLICH + 1),
                             static_cast<U>(UNENDLICH | U{1} << (P - 2)),
                             static_cast<U>(UNENDLICH | U{1} << (P - 2) | 1),
                             static_cast<U>(~VZ),
                             besonders};
    const std::size_t positiv = muster.size();
    for (std::size_t i = 0; i < positiv; ++i) muster.push_back(muster[i] | VZ);
    const std::vector<E> k = klassen();
    for (E a : k)
        for (U b : muster) eins(a, b);
    Zufallsbits z(std::hash<std::string>{}(name));
    for (int i = 0; i < 1000000; ++i) {
        auto b = static_cast<U>(z.g()());
        if (i % 4 == 0) b = static_cast<U>((b & ~U{0xFF}) | 1); // short: ties in the product
        eins(z.wert(), b);
    }
    for (int i = 0; i < 200000; ++i) { // around the denormals and overflow of the product
        const int e = (i % 2) ? 1 + static_cast<int>(z.g()() % 1200)
                              : 0x7FFE - static_cast<int>(z.g()() % 1200);
        eins(bits(static_cast<std::uint16_t>(e), J | z.g()()), static_cast<U>(z.g()()));
    }
    const std::vector<E> spiel = spielwerte(100000);
    for (std::size_t i = 0; i + 1 < spiel.size(); ++i) {
        const F f = static_cast<F>(hw(spiel[i + 1]));
        U b;
        std::memcpy(&b, &f, sizeof b);
        eins(spiel[i], b);
    }
}

TEST(Erweitert, MultiplikationMitReellWieDieEinheit) {
    vergleicheMalReell<float, std::uint32_t>("* float", 0x3F933333);           // 1.15f
    vergleicheMalReell<double, std::uint64_t>("* double", 0x3FF2666666666666); // 1.15
}

// Litres and a real added in extended precision and stored as litres (the market's and the
// transports' stock updates): the unit's sum, truncated and saturated as the rules do. The
// counts at and around the 32-bit limits and zero, against reals of every class, reals at
// both ends of the range the sum is cut from bits directly, reals a few last places from a
// whole number (where the 64-bit rounding of the sum decides the litres), the count's
// negation, random patterns and game amounts.
template <typename F, typename U> void vergleicheLiterSumme(const char* name) {
    Abweichungen ab(name);
    auto eins = [&](std::int32_t v, U b) {
        F d;
        std::memcpy(&d, &b, sizeof d);
        volatile long double breit = d;
        const long double summe = static_cast<long double>(v) + breit;
        std::int32_t soll;
        if (summe != summe)
            soll = 0;
        else if (summe >= 2147483647.0L)
            soll = std::numeric_limits<std::int32_t>::max();
        else if (summe <= -2147483648.0L)
            soll = std::numeric_limits<std::int32_t>::min();
        else
            soll = static_cast<std::int32_t>(summe);
        const std::int32_t ist = literSumme(v, d);
        ab.pruefe(soll == ist, [&] {
            char t[96];
            std::snprintf(t, sizeof t, "%d + %a: unit %d, software %d", v, static_cast<double>(d),
                          soll, ist);
            return std::string(t);
        });
    };
    constexpr int P = std::numeric_limits<F>::digits;
    constexpr int EB = 8 * static_cast<int>(sizeof(U)) - P;
    constexpr int BIAS_B = (1 << (EB - 1)) - 1;
    constexpr U VZ = U{1} << (8 * sizeof(U) - 1);
    auto reell = [](F f) {
        U b;
        std::memcpy(&b, &f, sizeof b);
        return b;
    };
    // A real with the biased exponent field e and the fraction bits `bruch`.
    auto feld = [](int e, U bruch) {
        return static_cast<U>((static_cast<U>(e) << (P - 1)) | (bruch & ((U{1} << (P - 1)) - 1)));
    };
    const std::vector<std::int32_t> zaehler = {0,
                                               1,
                                               -1,
                                               2,
                                               -2,
                                               1000,
                                               -1000,
                                               1 << 20,
                                               (1 << 30) + 1,
                                               0x7FFFFFFF,
                                               0x7FFFFFFE,
                                               -0x7FFFFFFF,
                                               -0x7FFFFFFF - 1};
    const U unendlich = feld((1 << EB) - 1, 0);
    std::vector<U> muster = {0,
                             1,
                             (U{1} << (P - 1)) - 1,
                             feld(1, 0),
                             feld(BIAS_B, 0),
                             feld(BIAS_B, 1),
                             feld(BIAS_B - 1, ~U{0}),
                             unendlich,
                             static_cast<U>(unendlich | 1),
                             static_cast<U>(unendlich | U{1} << (P - 2)),
                             static_cast<U>(~VZ)};
    // Where the cut from bits begins and ends: f = BIAS_B + P - 1 - e from -2 to 70.
    for (int f = -2; f <= 70; ++f)
        for (U bruch : {U{0}, U{1}, static_cast<U>(~U{0}), static_cast<U>(U{1} << (P - 2))})
            muster.push_back(feld(BIAS_B + P - 1 - f, bruch));
    const std::size_t positiv = muster.size();
    for (std::size_t i = 0; i < positiv; ++i) muster.push_back(muster[i] | VZ);
    for (std::int32_t v : zaehler)
        for (U b : muster) eins(v, b);
    Zufallsbits z(std::hash<std::string>{}(name));
    auto zaehlerZufall = [&] {
        switch (z.roh() % 4) {
        case 0:
            return zaehler[z.roh() % zaehler.size()];
        case 1:
            return static_cast<std::int32_t>(z.roh() % 200000) - 100000;
        case 2:
            return static_cast<std::int32_t>(z.roh() >> (33 + z.roh() % 31));
        default:
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(z.roh()));
        }
    };
    for (int i = 0; i < 1000000; ++i) eins(zaehlerZufall(), static_cast<U>(z.roh()));
    for (int i = 0; i < 1000000; ++i) {
        // Reals within a few last places of a whole number or of -v, either sign, with
        // counts whose size makes the sum's 64-bit rounding reach the litres.
        const std::int32_t v = zaehlerZufall();
        const double ganz =
            (z.roh() % 3 == 0) ? -static_cast<double>(v) : static_cast<double>(z.roh() % 100000);
        F d = static_cast<F>(ganz);
        const int schritte = static_cast<int>(z.roh() % 9) - 4;
        const F richtung = (schritte < 0) ? -std::numeric_limits<F>::infinity()
                                          : std::numeric_limits<F>::infinity();
        for (int s = 0; s < (schritte < 0 ? -schritte : schritte); ++s)
            d = std::nextafter(d, richtung);
        if (z.roh() % 5 == 0) d = static_cast<F>(z.roh() % 1000) / 1000 + d; // a fraction
        U b = reell(d);
        if (z.roh() % 2) b ^= VZ;
        eins(v, b);
        eins(v, static_cast<U>(reell(d) ^ VZ));
    }
    const std::vector<E> spiel = spielwerte(100000);
    for (std::size_t i = 0; i + 1 < spiel.size(); ++i)
        eins(liter(spiel[i]), reell(static_cast<F>(hw(spiel[i + 1]))));
}

// The market's two floats of a brand: quality minus wage factor, and price by three times
// the quality, each formed in extended precision and stored as a float; and the taste test
// of the stock moves, the difference's size against a bound. Pairs of every
// float class, exponents at and around the distance where the difference stops fitting a
// double, quotients at the float limits and among the denormals, and random patterns.
TEST(Erweitert, ReellDifferenzUndQuotientWieDieEinheit) {
    Abweichungen ab("float - float, |float - float| < double, float / (3 float)");
    auto reell = [](std::uint32_t b) {
        float f;
        std::memcpy(&f, &b, sizeof f);
        return f;
    };
    auto eins = [&](std::uint32_t ba, std::uint32_t bb) {
        const float a = reell(ba), b = reell(bb);
        volatile long double la = a, lb = b;
        const float differenz = static_cast<float>(la - lb);
        const float quotient = static_cast<float>(la / (lb * 3));
        const float d = reellDifferenz(a, b), q = reellDurchDreifach(a, b);
        // The bound as the rules use it, and the difference itself as a bound.
        const double grenzen[] = {0.35, static_cast<double>(differenz)};
        bool naeher = true;
        for (const double g : grenzen) {
            volatile long double lg = g;
            const long double betrag = la - lb < 0 ? -(la - lb) : la - lb;
            naeher = naeher && (reellNaeherAls(a, b, g) == (betrag < lg));
        }
        ab.pruefe(naeher && std::memcmp(&differenz, &d, 4) == 0 &&
                      std::memcmp(&quotient, &q, 4) == 0,
                  [&] {
                      char t[160];
                      std::snprintf(t, sizeof t, "%a, %a: unit %a / %a, software %a / %a",
                                    static_cast<double>(a), static_cast<double>(b),
                                    static_cast<double>(differenz), static_cast<double>(quotient),
                                    static_cast<double>(d), static_cast<double>(q));
                      return std::string(t);
                  });
    };
    std::vector<std::uint32_t> muster = {0,          1,          0x007FFFFF, 0x00800000,
                                         0x00800001, 0x3F800000, 0x3F800001, 0x3F7FFFFF,
                                         0x3F933333, 0x40400000, 0x7F7FFFFF, 0x7F000000,
                                         0x7F800000, 0x7FC00000, 0x7F800001, 0x7FFFFFFF};
    const std::size_t positiv = muster.size();
    for (std::size_t i = 0; i < positiv; ++i) muster.push_back(muster[i] | 0x80000000u);
    for (std::uint32_t a : muster)
        for (std::uint32_t b : muster) eins(a, b);
    Zufallsbits z(43);
    for (int i = 0; i < 1000000; ++i)
        eins(static_cast<std::uint32_t>(z.roh()), static_cast<std::uint32_t>(z.roh()));
    for (int i = 0; i < 1000000; ++i) {
        // Exponent fields 25..33 apart (either way), where a difference outgrows a double's
        // 53 bits, or anywhere from 150 below to 150 above.
        const auto a = static_cast<std::uint32_t>(z.roh());
        std::uint32_t ea = (a >> 23) & 0xFF;
        int abstand = 25 + static_cast<int>(z.roh() % 9);
        if (z.roh() % 2) abstand = -abstand;
        if (i % 3 == 0) abstand = static_cast<int>(z.roh() % 300) - 150;
        int eb = static_cast<int>(ea) - abstand;
        if (eb < 0 || eb > 254) eb = static_cast<int>(z.roh() % 255);
        std::uint32_t b = (static_cast<std::uint32_t>(z.roh()) & 0x807FFFFFu) |
                          (static_cast<std::uint32_t>(eb) << 23);
        if (z.roh() % 4 == 0) b &= ~0xFFFu; // short significands: ties
        // All ones below the leading bit: a borrow or carry through the whole significand,
        // where a double's rounding can land on a float's tie.
        if (z.roh() % 4 == 1) b |= 0x7FFFFFu;
        eins(a, b);
    }
}

// A cell of the booking, the capacity's cost taken from the account and the sales' revenue
// added, against the unit's expression: accounts of every class and the game's, counts zero
// (most cells) and not, and floats of every class, the three floats' signs and the zero
// account's sign crossed, where the cell's shortcut must give each zero its sign.
TEST(Erweitert, BuchenWieDieEinheit) {
    Abweichungen ab("buchen");
    auto reell = [](std::uint32_t b) {
        float f;
        std::memcpy(&f, &b, sizeof f);
        return f;
    };
    auto eins = [&](E geld, std::int32_t kapazitaet, std::uint32_t bl, std::uint32_t bf,
                    std::int32_t verkauf, std::uint32_t bp) {
        const float lohn = reell(bl), faktor = reell(bf), preis = reell(bp);
        volatile long double l = lohn, f = faktor, p = preis;
        const long double kostenHw = static_cast<long double>(kapazitaet) * l * f;
        long double geldHw = hw(geld) - kostenHw;
        geldHw = static_cast<long double>(verkauf) * p + geldHw;
        E kosten = bits(0x1234, J | 77); // overwritten
        E g = geld;
        buchen(g, kosten, kapazitaet, lohn, faktor, verkauf, preis);
        ab.pruefe(gleich(g, sw(geldHw)) && gleich(kosten, sw(kostenHw)), [&] {
            char t[160];
            std::snprintf(t, sizeof t, " %d * %a * %a, %d * %a: unit ", kapazitaet,
                          static_cast<double>(lohn), static_cast<double>(faktor), verkauf,
                          static_cast<double>(preis));
            return zeige(geld) + t + zeige(sw(geldHw)) + " / " + zeige(sw(kostenHw)) +
                   ", software " + zeige(g) + " / " + zeige(kosten);
        });
    };
    const std::vector<std::uint32_t> reelle = {0,          1,          0x007FFFFF, 0x00800000,
                                               0x3F800000, 0x3F933333, 0x3E99999A, 0x7F7FFFFF,
                                               0x7F800000, 0x7FC00000, 0x7F800001, 0x7FFFFFFF};
    std::vector<std::uint32_t> muster;
    for (std::uint32_t r : reelle) {
        muster.push_back(r);
        muster.push_back(r | 0x80000000u);
    }
    const std::vector<std::int32_t> zahlen = {0, 1, -1, 100, 250000, -0x7FFFFFFF - 1};
    const std::vector<E> k = klassen();
    for (E geld : k)
        for (std::int32_t kap : {0, 1, 100})
            for (std::int32_t verkauf : {0, 50})
                for (std::uint32_t l : muster)
                    for (std::uint32_t f : {0x3F800000u, 0xBF800000u, 0x7F800000u, 0u})
                        for (std::uint32_t p : {0x3F800000u, 0x80000000u, 0x7FC00000u, 0u})
                            eins(geld, kap, l, f, verkauf, p);
    Zufallsbits z(47);
    const std::vector<E> spiel = spielwerte(100000);
    for (int i = 0; i < 1000000; ++i) {
        const E geld = i % 2 ? spiel[z.roh() % spiel.size()] : z.wert();
        // Most cells empty, as in a game; the rest with counts and floats of every kind.
        const bool leer = z.roh() % 4 != 0;
        const std::int32_t kap = leer ? 0 : zahlen[z.roh() % zahlen.size()];
        const std::int32_t verkauf = leer ? 0 : zahlen[z.roh() % zahlen.size()];
        auto reellZufall = [&] {
            return z.roh() % 3 == 0 ? muster[z.roh() % muster.size()]
                                    : static_cast<std::uint32_t>(z.roh());
        };
        eins(geld, kap, reellZufall(), reellZufall(), verkauf, reellZufall());
    }
}

// The booking's products of a count and one or two floats, which the software forms as
// integer products: counts of every size and sign (the smallest among them) against floats
// of every class, and random counts and float patterns.
TEST(Erweitert, ProdukteMitGanzzahlWieDieEinheit) {
    Abweichungen ab1("ganzMalReell"), ab2("ganzMalReellMalReell");
    auto reell = [](std::uint32_t b) {
        float f;
        std::memcpy(&f, &b, sizeof f);
        return f;
    };
    auto eins = [&](std::int32_t n, std::uint32_t ba, std::uint32_t bb) {
        const float a = reell(ba), b = reell(bb);
        volatile long double la = a, lb = b;
        const long double einfach = static_cast<long double>(n) * la;
        const long double doppelt = einfach * lb;
        auto text = [&] {
            char t[96];
            std::snprintf(t, sizeof t, "%d * %a * %a", n, static_cast<double>(a),
                          static_cast<double>(b));
            return std::string(t);
        };
        const E e1 = ganzMalReell(n, a), e2 = ganzMalReellMalReell(n, a, b);
        ab1.pruefe(gleich(e1, sw(einfach)), [&] { return text() + ": " + zeige(e1); });
        ab2.pruefe(gleich(e2, sw(doppelt)), [&] { return text() + ": " + zeige(e2); });
    };
    const std::vector<std::uint32_t> reelle = {0,          1,          0x007FFFFF, 0x00800000,
                                               0x00800001, 0x3F800000, 0x3F7FFFFF, 0x3F933333,
                                               0x3E99999A, 0x7F7FFFFF, 0x7F000000, 0x7F800000,
                                               0x7FC00000, 0x7F800001, 0x7FFFFFFF};
    std::vector<std::uint32_t> muster;
    for (std::uint32_t r : reelle) {
        muster.push_back(r);
        muster.push_back(r | 0x80000000u);
    }
    const std::vector<std::int32_t> zahlen = {0,
                                              1,
                                              -1,
                                              2,
                                              3,
                                              100,
                                              -1000,
                                              250000,
                                              0x7FFFFFFF,
                                              -0x7FFFFFFF,
                                              0xFFFFFF,
                                              0x1000001,
                                              -0x7FFFFFFF - 1};
    for (std::int32_t n : zahlen)
        for (std::uint32_t a : muster)
            for (std::uint32_t b : muster) eins(n, a, b);
    Zufallsbits z(53);
    for (int i = 0; i < 2000000; ++i) {
        const std::uint64_t r = z.roh();
        std::int32_t n = static_cast<std::int32_t>(r);
        if (r % 4 == 0) n = zahlen[(r >> 32) % zahlen.size()];
        if (r % 4 == 1) n >>= (r >> 40) % 31; // short counts, as the game's
        auto reellZufall = [&] {
            const std::uint64_t q = z.roh();
            if (q % 5 == 0) return muster[(q >> 8) % muster.size()];
            // Short significands meet ties; all ones meet the rounding's carry.
            auto b = static_cast<std::uint32_t>(q >> 32);
            if (q % 5 == 1) b &= 0xFFFFF000u;
            if (q % 5 == 2) b |= 0x007FFFFFu;
            return b;
        };
        eins(n, reellZufall(), reellZufall());
    }
}

// A market's share of the demand left, points / total * rest as a double, against the unit:
// the points and totals a market has (1 to a few thousand), the ends of the 32-bit range,
// rests of either sign, and the cases the software leaves to the general expression (no
// points, no total, no rest). Random operands meet the product's rounding at 64 bits and
// the double's ties after it.
TEST(Erweitert, AnteilAmRestWieDieEinheit) {
    Abweichungen ab("anteilAmRest");
    auto eins = [&](std::int32_t punkte, std::int32_t alle, std::int32_t rest) {
        volatile long double lp = punkte, la = alle, lr = rest;
        const double einheit = static_cast<double>(lp / la * lr);
        const double software = anteilAmRest(punkte, alle, rest);
        ab.pruefe(std::memcmp(&einheit, &software, sizeof einheit) == 0, [&] {
            char t[128];
            std::snprintf(t, sizeof t, "%d / %d * %d: unit %a, software %a", punkte, alle, rest,
                          einheit, software);
            return std::string(t);
        });
    };
    const std::vector<std::int32_t> zahlen = {0,
                                              1,
                                              -1,
                                              2,
                                              3,
                                              7,
                                              11,
                                              200,
                                              1999,
                                              114000,
                                              0x7FFFFFFF,
                                              -0x7FFFFFFF,
                                              -10,
                                              4096,
                                              6000,
                                              1 << 30,
                                              -0x7FFFFFFF - 1};
    for (std::int32_t p : zahlen)
        for (std::int32_t a : zahlen)
            for (std::int32_t r : zahlen) eins(p, a, r);
    Zufallsbits z(67);
    for (int i = 0; i < 2000000; ++i) {
        const std::uint64_t w = z.roh();
        // As in a market: points up to 200, a total up to 6000, a demand left up to 2^20;
        // or any 31-bit operands.
        if (i % 2 == 0) {
            const auto alle = static_cast<std::int32_t>(1 + (w % 6000));
            const auto punkte = static_cast<std::int32_t>(1 + ((w >> 16) % 200));
            auto rest = static_cast<std::int32_t>((w >> 32) % (1 << 20));
            if ((w >> 60) == 0) rest = -rest;
            eins(punkte, alle, rest);
        } else {
            const auto r2 = z.roh();
            eins(static_cast<std::int32_t>(w) >> (w % 31), static_cast<std::int32_t>(w >> 32),
                 static_cast<std::int32_t>(r2) >> ((r2 >> 40) % 31));
        }
    }
}

// An amount plus a whole number, against the unit: amounts of every class and the game's,
// whole numbers of every size, and pairs made to meet the edges of the software's exact
// case: the sum at the top or the bottom of the amount's binade or just past it, the whole
// number's places at the width of 64 bits, and amounts from 1 to 2^63.
TEST(Erweitert, SummeMitGanzzahlWieDieEinheit) {
    Abweichungen ab("summeMitGanzzahl");
    auto eins = [&](E t, std::int64_t n) {
        const long double soll = hw(t) + static_cast<long double>(n);
        const E ist = summeMitGanzzahl(t, n);
        ab.pruefe(gleich(ist, sw(soll)), [&] {
            return zeige(t) + " + " + std::to_string(n) + ": unit " + zeige(sw(soll)) +
                   ", software " + zeige(ist);
        });
    };
    const std::vector<std::int64_t> ganze = {0,
                                             1,
                                             -1,
                                             5000,
                                             15000,
                                             -15000,
                                             11 * 249000,
                                             std::int64_t{1} << 40,
                                             std::int64_t{1} << 62,
                                             -(std::int64_t{1} << 62),
                                             std::numeric_limits<std::int64_t>::max(),
                                             std::numeric_limits<std::int64_t>::min()};
    std::vector<E> werte = klassen();
    const std::vector<E> spiel = spielwerte(20000);
    werte.insert(werte.end(), spiel.begin(), spiel.end());
    for (E t : werte)
        for (std::int64_t n : ganze) eins(t, n);
    Zufallsbits z(73);
    for (int i = 0; i < 2000000; ++i) {
        const std::uint64_t r = z.roh();
        // An amount from 2^-2 to 2^64, its significand random, full of ones or of zeros.
        const int x = static_cast<int>(r % 67) - 2;
        std::uint64_t m = z.roh() | E::J;
        if (r % 5 == 0) m = ~std::uint64_t{0};
        if (r % 5 == 1) m = E::J | (z.roh() & 0xFF);
        const E t =
            bits(static_cast<std::uint16_t>(((r >> 8) & 1 ? E::VORZEICHEN : 0) | (BIAS + x)), m);
        std::int64_t n;
        const int p = 63 - x;
        switch ((r >> 9) % 4) {
        case 0: // to the top of the binade or one place past it, or down to its bottom
            if (p >= 1 && p <= 63) {
                const std::uint64_t bis = ((~std::uint64_t{0} - m) >> p) + ((r >> 11) & 1);
                n = static_cast<std::int64_t>(bis >> ((r >> 12) % 2));
                if ((r >> 13) & 1)
                    n = -static_cast<std::int64_t>((m - E::J) >> p) - ((r >> 14) & 1);
            } else {
                n = static_cast<std::int64_t>(z.roh() >> (r % 64));
            }
            break;
        case 1:
            n = ganze[(r >> 16) % ganze.size()];
            break;
        default:
            n = static_cast<std::int64_t>(z.roh()) >> ((r >> 16) % 64);
            break;
        }
        if ((r >> 15) & 1) n = n == std::numeric_limits<std::int64_t>::min() ? n : -n;
        eins(t, n);
    }
}

// A sum begun at zero and its terms added in order, against the unit's long double: whole
// terms (small, near 2^62 and 2^63, the smallest 64-bit integer) until the integer
// overflows, amounts that are whole or not, zeros of both signs, infinities and NaNs.
TEST(Erweitert, GeldsummeWieDieEinheit) {
    Abweichungen ab("Geldsumme");
    Zufallsbits z(61);
    const std::vector<E> spiel = spielwerte(20000);
    const std::vector<E> k = klassen();
    const std::vector<std::int64_t> ganze = {0,
                                             1,
                                             -1,
                                             5000,
                                             15000,
                                             std::int64_t{1} << 62,
                                             -(std::int64_t{1} << 62),
                                             std::numeric_limits<std::int64_t>::max(),
                                             std::numeric_limits<std::int64_t>::min(),
                                             std::numeric_limits<std::int64_t>::max() - 4999};
    const std::vector<E> gleichGanz = {E(7),
                                       E(-15000),
                                       sw(9223372036854775807.0L),
                                       sw(-9223372036854775808.0L),
                                       sw(4611686018427387904.0L),
                                       -E(),
                                       E(),
                                       sw(0.5L),
                                       sw(-2.5L),
                                       sw(1e30L)};
    for (int i = 0; i < 200000; ++i) {
        Geldsumme summe;
        long double soll = 0;
        std::string text;
        const int terme = 1 + static_cast<int>(z.roh() % 40);
        for (int t = 0; t < terme; ++t) {
            const std::uint64_t r = z.roh();
            if (r % 3 == 0) {
                std::int64_t n = static_cast<std::int64_t>(z.roh()) >> (z.roh() % 64);
                if (r % 9 == 0) n = ganze[(r >> 8) % ganze.size()];
                if (r % 9 == 3) n = static_cast<std::int64_t>((r >> 8) % 30000);
                summe.plus(n);
                soll += static_cast<long double>(n);
                text += " " + std::to_string(n);
            } else {
                E w;
                switch ((r >> 4) % 6) {
                case 0:
                    w = k[(r >> 8) % k.size()];
                    break;
                case 1:
                    w = z.wert();
                    break;
                case 2:
                case 3:
                    w = gleichGanz[(r >> 8) % gleichGanz.size()];
                    break;
                default:
                    w = spiel[(r >> 8) % spiel.size()];
                    break;
                }
                summe.plus(w);
                soll += hw(w);
                text += " " + zeige(w);
            }
        }
        const E ist = summe.wert();
        ab.pruefe(gleich(ist, sw(soll)), [&] {
            return "0" + text + ": unit " + zeige(sw(soll)) + ", software " + zeige(ist);
        });
    }
}

TEST(Erweitert, LiterSummeWieDieEinheit) {
    vergleicheLiterSumme<float, std::uint32_t>("liter + float");
    vergleicheLiterSumme<double, std::uint64_t>("liter + double");
}

// Money stored into a 32-bit real: rounded as the conversion rounds, the largest float beyond
// it, NaN (and every refused encoding) to 0, as the unit's value gives. Around the binades
// where floats turn denormal or infinite, the classes, random patterns and game amounts.
TEST(Erweitert, Reell32WieDieEinheit) {
    Abweichungen ab("reell32");
    auto eins = [&](E a) {
        const long double l = hw(a);
        constexpr float groesste = std::numeric_limits<float>::max();
        float soll = static_cast<float>(l);
        if (l != l)
            soll = 0;
        else if (l > groesste)
            soll = groesste;
        else if (l < -groesste)
            soll = -groesste;
        const float ist = reell32(a);
        ab.pruefe(std::memcmp(&soll, &ist, sizeof soll) == 0, [&] {
            char t[64];
            std::snprintf(t, sizeof t, ": unit %a, software %a", static_cast<double>(soll),
                          static_cast<double>(ist));
            return zeige(a) + t;
        });
    };
    for (E a : klassen()) eins(a);
    Zufallsbits z(41);
    for (int i = 0; i < 1000000; ++i) eins(z.wert());
    for (int i = 0; i < 400000; ++i) {
        // Exponents around 2^-150 .. 2^-126 and 2^127 .. 2^128, significands near ties.
        const int e = (i % 2) ? BIAS - 150 + static_cast<int>(z.g()() % 30)
                              : BIAS + 125 + static_cast<int>(z.g()() % 5);
        std::uint64_t m = J | z.g()();
        if (i % 3 == 0) m = (m & ~((std::uint64_t{1} << 40) - 1)) | (std::uint64_t{1} << 39);
        if (i % 5 == 0) m = ~std::uint64_t{0} - (z.g()() & 0xFFFFFFFFFF);
        const std::uint16_t vz = (z.g()() & 1) ? E::VORZEICHEN : 0;
        eins(bits(static_cast<std::uint16_t>(vz | e), m));
    }
    for (E a : spielwerte(100000)) eins(a);
}

TEST(Erweitert, DivisionWieDieEinheit) {
    std::vector<std::pair<E, E>> t = {
        {sw(1.0L), sw(3.0L)},
        {sw(2.0L), sw(3.0L)},
        {sw(10000.0L), sw(0.95L)},
        {sw(1.0L), bits(0, 0)},
        {-sw(1.0L), bits(0, 0)},
        {bits(0, 0), bits(0, 0)},
        {bits(0x7FFF, J), bits(0x7FFF, J)},
        {bits(0x7FFE, ~0ull), bits(BIAS - 1, ~0ull)}, // overflow
        {bits(1, J), bits(BIAS + 63, J)},             // exact denormal
        {bits(0, 3), sw(2.0L)},                       // tie in the denormals
        {bits(0, 3), sw(4.0L)},
        {bits(0, 5), sw(4.0L)},
        {bits(0, 1), sw(2.0L)}, // half the smallest: tie to zero
        {bits(0, 1), sw(-2.0L + 0x1p-62L)},
    };
    std::mt19937_64 g(5);
    for (int i = 0; i < 20000; ++i) { // denormal quotients a power of two apart
        const E a = bits(static_cast<std::uint16_t>(g() % 3), g() | (g() % 2 ? J : 0));
        t.push_back({a, bits(static_cast<std::uint16_t>(BIAS + g() % 66), J)});
    }
    vergleicheBinaer(
        "/", [](E a, E b) { return a / b; }, [](long double a, long double b) { return a / b; }, t);
}

TEST(Erweitert, VergleicheWieDieEinheit) {
    const std::vector<std::pair<E, E>> t = {
        {bits(0, J), bits(1, J)}, // pseudo-denormal equals the smallest normal
        {bits(0, J | 7), bits(1, J | 7)}, {bits(0, 0), -bits(0, 0)},
        {bits(0, 1), -bits(0, 1)},        {bits(BIAS, J), bits(BIAS, J | 1)},
    };
    struct Vergleich {
        const char* name;
        std::function<bool(E, E)> s;
        std::function<bool(long double, long double)> h;
    };
    const Vergleich vergleiche[] = {
        {"==", std::equal_to<E>(), std::equal_to<long double>()},
        {"!=", std::not_equal_to<E>(), std::not_equal_to<long double>()},
        {"<", std::less<E>(), std::less<long double>()},
        {"<=", std::less_equal<E>(), std::less_equal<long double>()},
        {">", std::greater<E>(), std::greater<long double>()},
        {">=", std::greater_equal<E>(), std::greater_equal<long double>()},
    };
    for (const Vergleich& v : vergleiche) {
        Abweichungen ab(v.name);
        auto eins = [&](E a, E b) {
            const bool soll = v.h(hw(a), hw(b)), ist = v.s(a, b);
            ab.pruefe(soll == ist, [&] { return zeige(a) + " " + zeige(b); });
        };
        for (const auto& [a, b] : t) eins(a, b);
        const std::vector<E> k = klassen();
        for (E a : k)
            for (E b : k) eins(a, b);
        Zufallsbits z(3);
        for (int i = 0; i < 500000; ++i) {
            const E a = z.wert();
            eins(a, z.nahe(a));
            eins(a, a);
        }
    }
}

// One-operand operations: sign changes, floor, stores into float and double, truncation.
// Comparisons with a zero the compiler knows, as the rules write them (geld < 0, kosten > 0),
// test the marks alone: each against the unit, with both zeros, on every class and on random
// and game values.
TEST(Erweitert, VergleicheMitNullWieDieEinheit) {
    Abweichungen ab("Vergleich mit 0");
    auto eins = [&](E a) {
        const long double l = hw(a);
        const bool soll[] = {
            l<0, l <= 0, l> 0, l >= 0,     l == 0,    0 < l,     0 <= l, 0 > l, 0 >= l,
            l < -0.0L,         l <= -0.0L, -0.0L < l, l == -0.0L};
        const bool ist[] = {
            a<0, a <= 0, a> 0, a >= 0,     a == 0,    0 < a,     0 <= a, 0 > a, 0 >= a,
            a < -E(0),         a <= -E(0), -E(0) < a, a == -E(0)};
        ab.pruefe(std::memcmp(soll, ist, sizeof soll) == 0, [&] { return zeige(a); });
    };
    for (E a : klassen()) eins(a);
    Zufallsbits z(53);
    for (int i = 0; i < 200000; ++i) eins(z.wert());
    for (E a : spielwerte(20000)) eins(a);
}

TEST(Erweitert, EinstelligeWieDieEinheit) {
    struct Einstellig {
        const char* name;
        std::function<bool(E)> gleichErgebnis;
    };
    const auto bitsGleich = [](auto a, auto b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const Einstellig ops[] = {
        {"neg", [](E a) { return gleich(-a, sw(-hw(a))); }},
        {"fabs", [](E a) { return gleich(absolut(a), sw(std::fabs(hw(a)))); }},
        {"floor", [](E a) { return gleich(abgerundet(a), sw(std::floor(hw(a)))); }},
        {"float",
         [&](E a) { return bitsGleich(static_cast<float>(a), static_cast<float>(hw(a))); }},
        {"double",
         [&](E a) { return bitsGleich(static_cast<double>(a), static_cast<double>(hw(a))); }},
        {"int32",
         [](E a) {
             const long double h = hw(a);
             if (!(h > -2147483649.0L && h < 2147483648.0L)) return true; // undefined in C++
             return static_cast<std::int32_t>(a) == static_cast<std::int32_t>(h);
         }},
        {"litres",
         [](E a) {
             // Truncated, saturating, NaN to 0, as the rules store litres.
             const long double h = hw(a);
             std::int32_t soll = 0;
             if (h >= 2147483647.0L)
                 soll = INT32_MAX;
             else if (h <= -2147483648.0L)
                 soll = INT32_MIN;
             else if (h == h)
                 soll = static_cast<std::int32_t>(h);
             return liter(a) == soll;
         }},
        {"int64",
         [](E a) {
             const long double h = hw(a);
             if (!(h >= -0x1p63L && h < 0x1p63L)) return true;
             return static_cast<std::int64_t>(a) == static_cast<std::int64_t>(h);
         }},
    };
    Zufallsbits z(9);
    std::vector<E> werte = klassen();
    for (int i = 0; i < 1000000; ++i) werte.push_back(z.wert());
    for (int i = 0; i < 300000; ++i) {
        // Around the float and double rounding boundaries: a double or float's bits with the
        // dropped bits exactly half, just above or below, at every exponent the formats reach.
        const std::uint64_t r = z.roh() | J;
        const std::uint64_t unten[] = {0x400,        0x3FF,        0x401,
                                       0x8000000000, 0x7FFFFFFFFF, 0x8000000001};
        const std::uint64_t u = unten[i % 6];
        const std::uint64_t maske = i % 6 < 3 ? 0x7FF : 0xFFFFFFFFFF;
        const int e = BIAS - 1100 + static_cast<int>(z.roh() % 2200);
        werte.push_back(
            bits(static_cast<std::uint16_t>(e | (i & 1 ? 0x8000 : 0)), (r & ~maske) | u));
    }
    for (int i = 0; i < 200000; ++i) { // fractions, negative and positive, near whole numbers
        const long double ganz =
            static_cast<long double>(static_cast<std::int64_t>(z.roh()) >> (z.roh() % 64));
        werte.push_back(sw(ganz + (i % 3 - 1) * 0.5L));
        werte.push_back(sw(ganz + static_cast<long double>(z.einheit())));
        werte.push_back(sw(std::nextafter(ganz, 0.0L)));
    }
    for (E w : spielwerte(100000)) werte.push_back(w);
    for (const Einstellig& op : ops) {
        Abweichungen ab(op.name);
        for (E a : werte) ab.pruefe(op.gleichErgebnis(a), [&] { return zeige(a); });
    }
}

// From the integer widths and the binary formats: exact, with NaNs quieted.
TEST(Erweitert, UmwandlungenInDenTyp) {
    Abweichungen ab("from integers and binary formats");
    for (int i = -32768; i <= 32767; ++i) {
        const auto w = static_cast<std::int16_t>(i);
        ab.pruefe(gleich(E(w), sw(static_cast<long double>(w))), [&] { return std::to_string(i); });
    }
    std::mt19937_64 g(13);
    std::vector<std::int64_t> ganze = {0,
                                       1,
                                       -1,
                                       INT32_MAX,
                                       INT32_MIN,
                                       INT64_MAX,
                                       INT64_MIN,
                                       INT64_MAX - 1,
                                       INT64_MIN + 1,
                                       (1ll << 53) + 1,
                                       -(1ll << 53) - 1};
    for (int i = 0; i < 1000000; ++i) ganze.push_back(static_cast<std::int64_t>(g()) >> (g() % 64));
    for (std::int64_t w : ganze) {
        const auto w32 = static_cast<std::int32_t>(w);
        ab.pruefe(gleich(E(w), sw(static_cast<long double>(w))), [&] { return std::to_string(w); });
        ab.pruefe(gleich(E(w32), sw(static_cast<long double>(w32))),
                  [&] { return std::to_string(w32); });
        const auto u = static_cast<std::uint64_t>(w);
        ab.pruefe(gleich(E(u), sw(static_cast<long double>(u))), [&] { return std::to_string(u); });
    }
    std::vector<std::uint64_t> muster = {0,
                                         1,
                                         0x7FF0000000000000,
                                         0x7FF0000000000001,
                                         0x7FF8000000000000,
                                         0xFFF8000000000000,
                                         0x000FFFFFFFFFFFFF,
                                         0x0010000000000000,
                                         0x7FEFFFFFFFFFFFFF,
                                         0x8000000000000000};
    for (int i = 0; i < 2000000; ++i) muster.push_back(g());
    for (std::uint64_t m : muster) {
        double d;
        std::memcpy(&d, &m, 8);
        ab.pruefe(gleich(E(d), sw(static_cast<long double>(d))), [&] { return std::to_string(m); });
        float f;
        const auto m32 = static_cast<std::uint32_t>(m >> (m % 2 ? 32 : 0));
        std::memcpy(&f, &m32, 4);
        ab.pruefe(gleich(E(f), sw(static_cast<long double>(f))),
                  [&] { return std::to_string(m32); });
    }
}

// "%.0Lf": ties to even on the exact value, every magnitude up to the largest finite.
TEST(Erweitert, GanzzahlTextWieDieBibliothek) {
    Abweichungen ab("%.0Lf");
    std::vector<E> werte;
    for (E k : klassen())
        if (!(k.vorzeichenExponent() & 0x7FFF) || (k.mantisse() & J)) werte.push_back(k);
    for (int i = -40; i <= 40; ++i) werte.push_back(sw(i * 0.5L)); // every tie, both parities
    Zufallsbits z(17);
    for (int i = 0; i < 200000; ++i) {
        const int e = BIAS - 70 + static_cast<int>(z.roh() % 200);
        werte.push_back(bits(static_cast<std::uint16_t>(e | (i & 1 ? 0x8000 : 0)), z.roh() | J));
        werte.push_back(
            bits(static_cast<std::uint16_t>(e), (z.roh() | J) & ~((1ull << (z.roh() % 64)) - 1)));
    }
    for (int i = 0; i < 2000; ++i)
        werte.push_back(bits(static_cast<std::uint16_t>(z.roh() % 0x7FFF), z.roh() | J));
    for (E w : spielwerte(50000)) werte.push_back(w);
    char soll[5000];
    char ist[E::TEXT_LAENGE];
    for (E w : werte) {
        std::snprintf(soll, sizeof soll, "%.0Lf", hw(w));
        w.ganzzahlText(ist);
        ab.pruefe(std::strcmp(soll, ist) == 0,
                  [&] { return zeige(w) + ": " + soll + " / " + ist; });
    }
    EXPECT_GT(ab.geprueft(), 400000u);
}

// The limits of the format, value by value, against the hardware type's.
TEST(Erweitert, GrenzenWieDieEinheit) {
    using L = std::numeric_limits<long double>;
    using S = std::numeric_limits<E>;
    const std::pair<E, long double> werte[] = {
        {S::min(), L::min()},
        {S::max(), L::max()},
        {S::lowest(), L::lowest()},
        {S::epsilon(), L::epsilon()},
        {S::round_error(), L::round_error()},
        {S::infinity(), L::infinity()},
        {S::quiet_NaN(), L::quiet_NaN()},
        {S::signaling_NaN(), L::signaling_NaN()},
        {S::denorm_min(), L::denorm_min()},
    };
    for (const auto& [s, l] : werte)
        EXPECT_TRUE(gleich(s, sw(l))) << zeige(s) << " / " << zeige(sw(l));
    EXPECT_EQ(S::digits, L::digits);
    EXPECT_EQ(S::digits10, L::digits10);
    EXPECT_EQ(S::max_digits10, L::max_digits10);
    EXPECT_EQ(S::min_exponent, L::min_exponent);
    EXPECT_EQ(S::min_exponent10, L::min_exponent10);
    EXPECT_EQ(S::max_exponent, L::max_exponent);
    EXPECT_EQ(S::max_exponent10, L::max_exponent10);
    EXPECT_EQ(S::tinyness_before, L::tinyness_before);
}

// Decimal constants as the compiler reads them into long double (correctly rounded).
TEST(Erweitert, DezimalkonstantenWieDerUebersetzer) {
    Abweichungen ab("decimal");
    std::vector<std::string> texte = {
        "0.95",
        "1.15",
        "0.1",
        "1e30",
        "1e-12",
        "86315.78947368421052743769905646331608295440673828125",
        "2.0552448631860897876322269439697265625E-12",
        "4.44089209850062616169452667236328125E-14",
        "79000.000476837158203125",
        "1234.56",
        "2147483647.0",
        "18446744073709551615",
        "18446744073709551616",
        "18446744073709551617",
        "9223372036854775808.5",
        "1e300",
        "1e-300",
        "0.000000000000000000000000000001",
        "123456789012345678901234567890123456789012345678901234567890",
        // The ends of the range: the largest finite value and just beyond, the denormals,
        // half the smallest denormal and below.
        "1e4000",
        "1.18973149535723176502e4932",
        "1.18973149535723176508575932662800702e4932",
        "1.2e4932",
        "1e4933",
        "1e5000",
        "1e-4000",
        "3.3621031431120935063e-4932",
        "1e-4940",
        "3.64519953188247460253e-4951",
        "3.6451995318824746025284059336194198163990508156935633437209804870287e-4951",
        "1.8225997659412373012642029668097099081995254078467816718604902435e-4951",
        "1.8225997659412373012642029668097099081995254078467816718604902436e-4951",
        "1e-4951",
        "1e-5000",
    };
    std::mt19937_64 g(19);
    for (int i = 0; i < 100000; ++i) {
        std::string t = std::to_string(g() % 1000000000);
        const int stellen = static_cast<int>(g() % 30);
        if (stellen) t += "." + std::to_string(g()).substr(0, static_cast<std::size_t>(stellen));
        if (g() % 2) t += "e" + std::to_string(static_cast<int>(g() % 80) - 40);
        texte.push_back(t);
    }
    for (const std::string& t : texte) {
        const E soll = sw(std::strtold(t.c_str(), nullptr));
        const E ist = E::ausDezimal(t.c_str(), static_cast<int>(t.size()));
        ab.pruefe(gleich(soll, ist), [&] { return t + ": " + zeige(soll) + " / " + zeige(ist); });
    }
    // The same arithmetic, evaluated by the compiler.
    static_assert(E::ausDezimal("0.5", 3).mantisse() == J);
    static_assert(E::ausDezimal("3", 1).vorzeichenExponent() == BIAS + 1);
}

} // namespace
} // namespace sudko
