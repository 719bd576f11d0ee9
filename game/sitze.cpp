// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/sitze.h"

namespace sudko {

int sitzVon(const Spielstand& st, int c) {
    // The bound FIRMEN keeps a larger sitzzahl from reading past the arrays.
    for (int i = 0; i < st.sitzzahl && i < FIRMEN; ++i)
        if (st.sitz[i] == c) return i;
    return -1;
}

bool istMensch(const Spielstand& st, int c) {
    // In single play sitzzahl is 0 and no seat matches, so spieler alone decides.
    return c == st.spieler || sitzVon(st, c) >= 0;
}

bool vertreten(const Spielstand& st, int c) {
    const int i = sitzVon(st, c);
    // The test of i comes first, as -1 is no valid index.
    return i >= 0 && st.vertreten[i];
}

bool spieltComputer(const Spielstand& st, int c) {
    return !istMensch(st, c) || vertreten(st, c);
}

int naechsterSitz(const Spielstand& st, int ab) {
    // The search does not wrap: with two seats, ab = 2 gives -1.
    for (int i = ab < 0 ? 0 : ab; i < st.sitzzahl && i < FIRMEN; ++i)
        if (!st.draussen[i] && !st.vertreten[i]) return i;
    return -1;
}

int menschenImSpiel(const Spielstand& st) {
    int n = 0;
    // Humans the computer stands in for count here, though naechsterSitz skips them.
    for (int i = 0; i < st.sitzzahl && i < FIRMEN; ++i)
        if (!st.draussen[i]) ++n;
    return n;
}

bool mitspielerMoeglich(const Spielstand& st) {
    if (st.Spiel == 0 || st.runde != 1) return false;
    if (st.sitzzahl == 0) return true;
    return st.sitzzahl < FIRMEN && st.sitz[0] == st.spieler;
}

void sitzeUebernehmen(Spielstand& ziel, const Spielstand& quelle) {
    ziel.sitzzahl = quelle.sitzzahl;
    // All ten places are copied, unused ones too, since operator== compares whole arrays.
    for (int i = 0; i < FIRMEN; ++i) {
        ziel.sitz[i] = quelle.sitz[i];
        ziel.draussen[i] = quelle.draussen[i];
        ziel.vertreten[i] = quelle.vertreten[i];
    }
    // Names are indexed by company, not seat: sitz[0] = 4 copies name[4].
    for (int i = 0; i < quelle.sitzzahl && i < FIRMEN; ++i)
        ziel.name[quelle.sitz[i]] = quelle.name[quelle.sitz[i]];
}

} // namespace sudko
