// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "game/spielstand.h"
#include "game/zufall.h"

#include <cstdint>

namespace sudko {

// The whole monthly turn of computer company c.
void computer(Spielstand& st, Zufall& zufall, std::int16_t c);

} // namespace sudko
