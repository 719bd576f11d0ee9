# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# SUDKO_HARDWARE_TALER: whether long double is the x87 extended type here, as
# tests/gemeinsam/hardware_taler.h tells; the exactness tests and the x87 benchmarks need it.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_INCLUDES ${PROJECT_SOURCE_DIR})
check_cxx_source_compiles([=[
#include "tests/gemeinsam/hardware_taler.h"
static_assert(sudko::HARDWARE_TALER);
int main() { return 0; }
]=] SUDKO_HARDWARE_TALER)
unset(CMAKE_REQUIRED_INCLUDES)
