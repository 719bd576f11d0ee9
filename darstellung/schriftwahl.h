// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which free font stands in for a template font, without Qt: the desktop program and the page
// both draw their dialogs, menus and charts with this choice.
#include "resources/dialogvorlagen.h"

#include <span>
#include <string_view>

namespace sudko::darstellung {

struct Schriftwahl {
    bool festeBreite; // "Courier New" becomes a fixed-pitch font, anything else a sans-serif
    int pixel;        // the size in points at 96 dpi, rounded to whole pixels
};

Schriftwahl vorlagenSchriftwahl(std::string_view schrift, int grad);
// The font a dialog is drawn with (see the note on small sizes in the source).
Schriftwahl dialogSchriftwahl(const vorlagen::Dialogvorlage& v);
// The font of every other window: menu, command buttons, message boxes, charts.
Schriftwahl programmSchriftwahl();
// The families asked for, best first, the last a generic one.
std::span<const std::string_view> familien(bool festeBreite);

} // namespace sudko::darstellung
