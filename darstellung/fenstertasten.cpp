// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/fenstertasten.h"

#include "game/regeln.h"

#include <array>

namespace sudko::darstellung {

namespace {

// Turns keys into what the main window does with them. One table serves both the list of shortcuts
// a front end binds and the lookup in fensterTaste, so the two agree. While the map has the
// keyboard, the switch in kartenTaste answers instead. Both build their answers for a city with
// klick and step with naechsteStadt. Nothing is kept between calls; the selected city comes in as
// an argument.
static_assert(STAEDTE <= 10, "every city has a digit");

enum class Wirkung { Menue, Schritt, Stadt, Info };

struct Belegung {
    Fensterkuerzel kuerzel;
    Wirkung wirkung;
    int wert; // the bar's entry, the step or the city
};

constexpr std::array<Belegung, 5 + STAEDTE> belegung = [] {
    std::array<Belegung, 5 + STAEDTE> b{{
        {{Taste::F10, false}, Wirkung::Menue, 0},
        {{Taste::F6, false}, Wirkung::Schritt, 1},
        {{Taste::F6, true}, Wirkung::Schritt, -1},
        {{Taste::F10, true}, Wirkung::Info, 0},
        {{Taste::Kontextmenue, false}, Wirkung::Info, 0},
    }};
    // Digit k selects city k; the cast needs the digit keys to follow one another in Taste,
    // beginning at Ziffer0.
    for (int k = 0; k < STAEDTE; ++k)
        b[static_cast<std::size_t>(5 + k)] = {
            {static_cast<Taste>(static_cast<int>(Taste::Ziffer0) + k), false}, Wirkung::Stadt, k};
    return b;
}();

constexpr std::array<Fensterkuerzel, belegung.size()> kuerzelListe = [] {
    std::array<Fensterkuerzel, belegung.size()> k{};
    for (std::size_t i = 0; i < belegung.size(); ++i) k[i] = belegung[i].kuerzel;
    return k;
}();

Fenstertat klick(int stadt, bool rechts = false) {
    Fenstertat t;
    t.art = Fenstertat::Art::Stadt;
    t.stadt = stadt;
    t.rechts = rechts;
    return t;
}

} // namespace

std::span<const Fensterkuerzel> fensterkuerzel() {
    return kuerzelListe;
}

int naechsteStadt(int k, int schritt) {
    // In C++ the remainder of a negative number is not positive, hence the addition and the second
    // remainder: city 0 with step -1 gives -1, then STAEDTE - 1.
    return ((k + schritt) % STAEDTE + STAEDTE) % STAEDTE;
}

Fenstertat fensterTaste(Taste t, bool umschalt, bool strg, bool alt, int instadt) {
    if (strg || alt) return {};
    for (const Belegung& b : belegung) {
        // Shift has to match exactly, so F6 finds its own row with and without it, and Shift with
        // a digit finds none.
        if (b.kuerzel.taste != t || b.kuerzel.umschalt != umschalt) continue;
        switch (b.wirkung) {
        case Wirkung::Menue: {
            Fenstertat m;
            m.art = Fenstertat::Art::Menue;
            m.kopf = b.wert;
            return m;
        }
        case Wirkung::Schritt: {
            Fenstertat s = klick(naechsteStadt(instadt, b.wert));
            s.zurKarte = true;
            return s;
        }
        case Wirkung::Stadt:
            return klick(b.wert);
        case Wirkung::Info:
            return klick(instadt, true);
        }
    }
    return {};
}

Fenstertat kartenTaste(Taste t, int instadt) {
    switch (t) {
    case Taste::Links:
    case Taste::Hoch:
        return klick(naechsteStadt(instadt, -1));
    case Taste::Rechts:
    case Taste::Runter:
        return klick(naechsteStadt(instadt, 1));
    case Taste::PosEins:
        return klick(0);
    case Taste::Ende:
        return klick(STAEDTE - 1);
    case Taste::Enter:
        return klick(instadt, true);
    default:
        return {};
    }
}

Kartenpunkt stadtMitte(int k) {
    const Stadtgebiet g = stadtgebiet(k);
    return {(g.links + g.rechts) / 2, (g.oben + g.unten) / 2};
}

} // namespace sudko::darstellung
