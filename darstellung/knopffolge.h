// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order in which Tab walks the main window's command buttons.
#include <array>
#include <cstddef>

namespace sudko::darstellung {

// The buttons' slots as they are read: the upper row from left to right, then the lower
// one; buttons at one place keep the order of their slots.
std::array<std::size_t, 8> knopfFolge();

} // namespace sudko::darstellung
