// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed world: names, demands, start wage factors, start qualities and cost factors.
#include "game/spielstand.h"

#include <cstdint>

namespace sudko {

// Writes the 50 names (brands, owners, cities) and touches nothing else.
void Namen(Spielstand& st);

// Start values of the world.
extern const std::int32_t startBedarf[STAEDTE];
extern const float startStqual[STAEDTE];
extern const float startBierqual[FIRMEN];
extern const float startKostenf[FIRMEN];
// Sum of the demands; the victory test divides by it.
constexpr std::int32_t GESAMTBEDARF = 114000;

} // namespace sudko
