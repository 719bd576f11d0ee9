// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which free font stands in for a template font, without Qt: the desktop program and the page
// both draw their dialogs with this choice.
#include "resources/dialogvorlagen.h"

#include <string_view>

namespace sudko::ui {

struct Schriftwahl {
    bool festeBreite; // "Courier New" becomes a fixed-pitch font, anything else a sans-serif
    int pixel;        // the size in points at 96 dpi, rounded to whole pixels
};

Schriftwahl vorlagenSchriftwahl(std::string_view schrift, int grad);
// The font a dialog is drawn with (see the note on small sizes in the source).
Schriftwahl dialogSchriftwahl(const vorlagen::Dialogvorlage& v);

} // namespace sudko::ui
