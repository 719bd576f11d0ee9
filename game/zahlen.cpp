// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/zahlen.h"

namespace sudko {

TalerText talerText(Taler wert) {
    TalerText t;
    wert.ganzzahlText(t.text);
    return t;
}

} // namespace sudko
