// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the processor's own long double is the x87 extended type (x86-64): there the
// exactness tests compare the software money type with the unit, operation by operation.
// The configure step asks this header too, so the one test decides whether they are built.
#include <limits>

namespace sudko {

inline constexpr bool HARDWARE_TALER = std::numeric_limits<long double>::digits == 64 &&
                                       std::numeric_limits<long double>::max_exponent == 16384;

} // namespace sudko
