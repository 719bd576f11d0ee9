// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/zahlen.h"

#include <cstdio>

namespace sudko {

TalerText talerText(Taler wert) {
    TalerText t;
#if SUDKO_TALER_SOFTWARE
    wert.ganzzahlText(t.text);
#else
    std::snprintf(t.text, sizeof t.text, "%.0Lf", wert);
#endif
    return t;
}

} // namespace sudko
