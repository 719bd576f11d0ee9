// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A message box's buttons by its style: their texts, the answers they give and their names,
// the one that has the focus first, and the answer Escape gives. Both front ends build
// their boxes from this.
#include "darstellung/sicherung.h"
#include "resources/texte.h"

#include <string_view>
#include <vector>

namespace sudko::darstellung {

// The front ends' own style beside the rules' (MB_WARNUNG, MB_INFO, MB_FRAGE): the question
// before a game with changes goes, "Speichern", "Nicht speichern" and "Abbrechen".
inline constexpr int MB_SPEICHERN = 0x03;
// That question's box: the three buttons and the question mark.
inline constexpr int UNGESICHERT_STIL = MB_SPEICHERN | 0x20;

struct Meldungsknopf {
    Text text;
    int antwort;           // IDOK, IDYES, IDNO or IDCANCEL
    std::string_view name; // the button's name, for tests and scripts
    bool operator==(const Meldungsknopf&) const = default;
};

struct Meldungsknoepfe {
    std::vector<Meldungsknopf> knoepfe; // in their order; the first has the focus
    int abbruch;                        // what Escape answers
};

// The buttons of a box of style `stil` (its low four bits): Yes and No for a question, No
// on Escape; the three of MB_SPEICHERN, Cancel on Escape; else OK alone.
Meldungsknoepfe meldungsknoepfe(int stil);

// The answer of the question before a game goes, by the button the box answered with.
Antwort ungesichertAntwort(int knopf);

} // namespace sudko::darstellung
