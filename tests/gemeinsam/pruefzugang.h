// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests' and benchmarks' door into the game: a position set up value by value, a
// generator put back, a file name or a month's setting given without the commands. No
// program includes this; the front ends read the game through Regelwerk's own accessors and
// change it only by its commands, records and named operations.
#include "commands/regelwerk.h"

namespace sudko {

struct Pruefzugang {
    static Spielstand& st(Regelwerk& r) { return r.st; }
    static Zufall& zufall(Regelwerk& r) { return r.zufall; }
    static FileDaten& fileDaten(Regelwerk& r) { return r.fileDaten; }
    static TDiaUeTraPu& uebertragung(Regelwerk& r) { return r.uebertragung; }
    static const TDiaUeTraPu& uebertragung(const Regelwerk& r) { return r.uebertragung; }
    static Verlauf& verlauf(Regelwerk& r) { return r.verlauf; }
    static Monatsaufnahme& monat(Regelwerk& r) { return r.monat; }
};

} // namespace sudko
