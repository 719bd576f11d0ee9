// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu bar by keyboard: which entry of the bar is active, which item of its pop-up is
// marked, and what a key does to that. The bar's entries and their pop-ups are those of the
// menu resource; a front end keeps the state, asks here what a key makes of it and draws
// the answer.
#include "darstellung/tasten.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sudko::darstellung {

struct Menuepunkt {
    int befehl; // the command id; 0 for a separator
    std::string text;
    std::string mnemonic;
};

struct Menuekopf {
    std::string text;
    std::string mnemonic;
    int befehl; // a command of the bar itself, or 0 for a pop-up
    std::vector<Menuepunkt> punkte;
};

// The bar as the menu resource gives it.
const std::vector<Menuekopf>& menueleiste();

// The state of the bar: `kopf` is the active entry (-1 while the bar is not active),
// `markiert` the command of the marked item of its pop-up (0 for none).
struct Menuestand {
    int kopf = -1;
    int markiert = 0;
    bool operator==(const Menuestand&) const = default;
};

// What a key did: the new state, the command chosen (0 for none; the bar is then left), and
// whether the key was one of the bar's.
struct Menueantwort {
    Menuestand stand;
    int befehl = 0;
    bool verbraucht = true;
};

// Whether a command can be chosen now.
using Verfuegbar = std::function<bool(int befehl)>;

// Entry `kopf` opened from the keyboard (F10 opens the first, Alt with a mnemonic its
// entry): its first available item marked.
Menuestand menueOeffnen(int kopf, const Verfuegbar& verfuegbar);
// The entry whose mnemonic is `buchstabe` (lower case), or -1.
int kopfMitMnemonic(std::string_view buchstabe);

// A key while the bar is active. ← and → go to the neighbouring entry, round the bar in both
// directions; ↑ and ↓ walk the available items of the pop-up, round it; Enter and the space
// bar choose the marked item, or the entry itself when it is a command; a letter chooses the
// available item with that mnemonic, else opens the entry with it; Escape, F10 and Alt leave
// the bar.
Menueantwort menueTaste(const Menuestand& stand, Taste t, std::string_view buchstabe,
                        const Verfuegbar& verfuegbar);

} // namespace sudko::darstellung
