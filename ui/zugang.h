// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Qt's accessibility bridge sees beyond the standard widgets: the map's ten cities as
// children of the map, each with its name, its selected state and two actions, and the
// template dialogs' controls in reading order.

namespace sudko::ui {

// Installs the accessibility factory for the map and the template dialogs; once is enough,
// more calls do nothing.
void zugangEinrichten();

} // namespace sudko::ui
