// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a company pays in a city, at the city's wage factor: the player's commands and the
// computer companies buy at the same prices. What each checks before it buys, and with
// which money, stays with the buyer.
#include "game/zahlen.h"
#include "game/zufall.h"

#include <cstdint>
#include <optional>

namespace sudko {

// A brewery of 1000 litres.
inline Taler brauereiPreis(float stqual) {
    return static_cast<Taler>(stqual) * 3000 + 15000;
}

// A warehouse.
inline Taler lagerhausPreis(float stqual) {
    return static_cast<Taler>(stqual) * 500 + 4500;
}

// 100 litres more capacity of a brewery.
inline Taler ausbauPreis(float stqual) {
    return static_cast<Taler>(stqual) * 100 + 1000;
}

// A brand's price in a city where it is new: three times its quality, stored as a 32-bit
// real (near the float limit the largest one rather than infinity).
inline float startPreis(float bierqual) {
    return reell32(static_cast<Taler>(bierqual) * 3);
}

// Of money sent to another city 95 % arrives: the amount times the 64-bit real nearest
// 0.95, widened. It is not the extended 0.95_tl, which differs in the last bits.
inline const Taler ANKUNFT = static_cast<Taler>(0.95);

// A new brand: its price, quality and cost factor.
struct Sortenangebot {
    Taler preis;
    float qual;
    float kostenf;
};

// The offer of a new brand in a city. The price comes first, with a surcharge drawn from
// the generator; `bezahlbar(preis)` is the buyer's own check, and only when it passes are
// the quality and the cost factor drawn. The quality lies near the city's wage factor,
// never below 0.5. Both spreads are float quotients, which equal the extended quotients
// stored as floats for every draw; the offsets are 64-bit reals widened.
template <class Pruefung>
std::optional<Sortenangebot> sorteAnbieten(Zufall& zufall, float stqual, Pruefung bezahlbar) {
    const auto aufschlag = static_cast<std::int16_t>(1000 * zufall.zieh(10));
    const Taler preis =
        (static_cast<Taler>(aufschlag) + static_cast<Taler>(stqual) * 10000) + 60000;
    if (!bezahlbar(preis)) return std::nullopt;

    const float qualStreuung = static_cast<float>(zufall.zieh(30)) / 100;
    float qual = static_cast<float>(static_cast<Taler>(stqual) - static_cast<Taler>(0.15) +
                                    static_cast<Taler>(qualStreuung));
    if (qual < 0.5) qual = 0.5;
    const float kostenStreuung = static_cast<float>(zufall.zieh(100)) / 1000;
    // A wage factor of 0 or nearly 0 would make the cost factor infinite: it is stored as
    // the largest 32-bit real instead.
    const float kostenf = reell32((3 * static_cast<Taler>(qual) - 1) / static_cast<Taler>(stqual) -
                                  static_cast<Taler>(0.05) + static_cast<Taler>(kostenStreuung));
    return Sortenangebot{preis, qual, kostenf};
}

} // namespace sudko
