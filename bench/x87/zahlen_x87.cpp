// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The money text of the x87 comparison build, in place of game/zahlen.cpp.
#include "game/zahlen.h"

#include <cstdio>

namespace sudko {

TalerText talerText(Taler wert) {
    TalerText t;
    std::snprintf(t.text, sizeof t.text, "%.0Lf", wert);
    return t;
}

} // namespace sudko
