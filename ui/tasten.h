// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's keys as the front-end core names them, both ways.
#include "darstellung/tasten.h"

#include <Qt>

namespace sudko::ui {

// The core's key for a Qt key code; Taste::Andere for a key no rule names.
darstellung::Taste taste(int qtTaste);
// The Qt key code of a core key; 0 for Taste::Andere.
int qtTaste(darstellung::Taste t);

} // namespace sudko::ui
