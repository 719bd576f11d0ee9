// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's keys outside the menu bar and the dialogs: the keys the window takes
// wherever its focus is, the keys of the map, and the city a key steps to. A front end maps
// its toolkit's key to a Taste, asks here and carries out the answer.
#include "darstellung/tasten.h"

#include <span>

namespace sudko::darstellung {

// What a key does in the main window.
struct Fenstertat {
    enum class Art { Keine, Menue, Stadt };
    Art art = Art::Keine;
    int kopf = 0;          // Art::Menue: the entry of the bar opened
    int stadt = -1;        // Art::Stadt: the city clicked at its middle
    bool rechts = false;   // Art::Stadt: with the right button, the city's information
    bool zurKarte = false; // the keyboard goes to the map afterwards, where a game exists
    bool operator==(const Fenstertat&) const = default;
};

// A key the window takes wherever its focus is; a desktop binds each as a shortcut.
struct Fensterkuerzel {
    Taste taste;
    bool umschalt;
};
std::span<const Fensterkuerzel> fensterkuerzel();

// A key of fensterkuerzel() with its modifiers; `instadt` is the selected city. F10 opens
// the menu bar at its first entry; F6 and Shift+F6 select the next or the previous city and
// take the keyboard to the map; a digit selects its city; Shift+F10 and the context-menu key
// stand for the right button on the selected city. With Ctrl or Alt no key is one of these.
Fenstertat fensterTaste(Taste t, bool umschalt, bool strg, bool alt, int instadt);

// A key without modifiers while the map has the keyboard: the arrows step from city to city,
// ← and ↑ back, → and ↓ on; Home and End select the first and the last city; Enter shows
// the selected city's information.
Fenstertat kartenTaste(Taste t, int instadt);

// The city `schritt` places after city `k` in the order of their numbers, round the map.
int naechsteStadt(int k, int schritt);

// The point in the client window that a key's click on city `k` hits: its area's middle.
struct Kartenpunkt {
    int x, y;
    bool operator==(const Kartenpunkt&) const = default;
};
Kartenpunkt stadtMitte(int k);

} // namespace sudko::darstellung
