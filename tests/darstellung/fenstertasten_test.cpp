// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keys and the map's, as both front ends carry them out.
#include "darstellung/fenstertasten.h"
#include "game/regeln.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace sudko::darstellung;
using Art = Fenstertat::Art;

namespace {

// Expected result for opening a menu; the fields not set here keep the defaults of Fenstertat.
Fenstertat menue(int kopf) {
    Fenstertat t;
    t.art = Art::Menue;
    t.kopf = kopf;
    return t;
}

// Both flags default to false, so a case that leaves them out expects a plain choice of city k.
Fenstertat stadt(int k, bool rechts = false, bool zurKarte = false) {
    Fenstertat t;
    t.art = Art::Stadt;
    t.stadt = k;
    t.rechts = rechts;
    t.zurKarte = zurKarte;
    return t;
}

// Relies on the digit keys standing in a row in Taste, starting at Ziffer0; k must be 0 to 9.
Taste ziffer(int k) {
    return static_cast<Taste>(static_cast<int>(Taste::Ziffer0) + k);
}

} // namespace

// F6 steps from instadt to the next city and wraps, 9 to 0; with Shift it steps back, 0 to 9. A
// digit names its city whatever instadt is, while Shift+F10 and ContextMenu act on instadt itself.
TEST(Fenstertasten, UeberallImFenster) {
    struct Fall {
        const char* name; // the browser's name of the key
        bool umschalt, strg, alt;
        int instadt;
        Fenstertat tat;
    };
    const Fall faelle[] = {
        {"F10", false, false, false, 4, menue(0)},
        {"F6", false, false, false, 4, stadt(5, false, true)},
        {"F6", false, false, false, 9, stadt(0, false, true)},
        {"F6", true, false, false, 4, stadt(3, false, true)},
        {"F6", true, false, false, 0, stadt(9, false, true)},
        {"0", false, false, false, 4, stadt(0)},
        {"7", false, false, false, 4, stadt(7)},
        {"9", false, false, false, 4, stadt(9)},
        {"F10", true, false, false, 4, stadt(4, true)},
        {"ContextMenu", false, false, false, 6, stadt(6, true)},
        // With Ctrl or Alt, or with Shift where the key has no such meaning: nothing.
        {"F10", false, true, false, 4, {}},
        {"F6", false, false, true, 4, {}},
        {"3", false, true, false, 4, {}},
        {"3", true, false, false, 4, {}},
        {"ContextMenu", true, false, false, 4, {}},
        {"a", false, false, false, 4, {}},
        {"Enter", false, false, false, 4, {}},
        {"ArrowDown", false, false, false, 4, {}},
    };
    // The key goes through tasteAusName first, so a failure here can come from the name lookup as
    // well as from fensterTaste.
    for (const Fall& f : faelle)
        EXPECT_EQ(fensterTaste(tasteAusName(f.name), f.umschalt, f.strg, f.alt, f.instadt), f.tat)
            << f.name << " umschalt " << f.umschalt;
}

TEST(Fenstertasten, KuerzelSindDieTastenDieEtwasTun) {
    // Every shortcut a desktop binds does something, and a key it does not bind does not.
    const auto k = fensterkuerzel();
    for (const Fensterkuerzel& f : k)
        EXPECT_NE(fensterTaste(f.taste, f.umschalt, false, false, 0).art, Art::Keine)
            << static_cast<int>(f.taste);
    // Checks the other direction too, with and without Shift. The loop ends at Ziffer9, so a key
    // added to Taste after it would go untested.
    for (int t = 0; t <= static_cast<int>(Taste::Ziffer9); ++t)
        for (bool umschalt : {false, true}) {
            const Taste taste = static_cast<Taste>(t);
            const bool gebunden = std::any_of(k.begin(), k.end(), [&](const Fensterkuerzel& f) {
                return f.taste == taste && f.umschalt == umschalt;
            });
            EXPECT_EQ(gebunden, fensterTaste(taste, umschalt, false, false, 0).art != Art::Keine)
                << t << " " << umschalt;
        }
    // Ties the digits to the number of cities: the last city must still have a digit of its own.
    EXPECT_EQ(fensterTaste(ziffer(sudko::STAEDTE - 1), false, false, false, 0),
              stadt(sudko::STAEDTE - 1));
}

// Right and Down step forward, Left and Up back, both around the ends. A digit does nothing here,
// although fensterTaste answers it.
TEST(Fenstertasten, AufDerKarte) {
    struct Fall {
        const char* name;
        int instadt;
        Fenstertat tat;
    };
    const Fall faelle[] = {
        {"ArrowRight", 4, stadt(5)},
        {"ArrowDown", 9, stadt(0)},
        {"ArrowLeft", 4, stadt(3)},
        {"ArrowUp", 0, stadt(9)},
        {"Home", 4, stadt(0)},
        {"End", 4, stadt(9)},
        {"Enter", 4, stadt(4, true)},
        {"PageDown", 4, {}},
        {"3", 4, {}},
        {"Escape", 4, {}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(kartenTaste(tasteAusName(f.name), f.instadt), f.tat) << f.name;
}

// Steps may be negative or longer than a full round: 3 - 13 is -10 and lands on 0. For 0 - 1 a
// bare % would leave -1 instead of 9.
TEST(Fenstertasten, NaechsteStadtRundUmDieKarte) {
    struct Fall {
        int k, schritt, ziel;
    };
    for (const Fall f : {Fall{0, 1, 1}, Fall{9, 1, 0}, Fall{0, -1, 9}, Fall{5, -1, 4},
                         Fall{3, 10, 3}, Fall{3, -13, 0}})
        EXPECT_EQ(naechsteStadt(f.k, f.schritt), f.ziel) << f.k << " " << f.schritt;
}

TEST(Fenstertasten, StadtMitteLiegtInIhremGebiet) {
    for (int k = 0; k < sudko::STAEDTE; ++k) {
        const Kartenpunkt p = stadtMitte(k);
        // The point must fit in 16 bits, or the narrowing would look up a different place.
        EXPECT_EQ(sudko::stadtBei(static_cast<std::int16_t>(p.x), static_cast<std::int16_t>(p.y)),
                  k);
    }
}
