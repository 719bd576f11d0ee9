// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/schriftwahl.h"

#include <algorithm>
#include <cmath>

namespace sudko::ui {

Schriftwahl vorlagenSchriftwahl(std::string_view schrift, int grad) {
    // Points at 96 dpi, rounded to whole pixels: 8 points give 11 pixels.
    const int pixel = static_cast<int>(std::lround(static_cast<double>(grad) * 96 / 72));
    return {schrift == "Courier New", std::max(1, pixel)};
}

Schriftwahl dialogSchriftwahl(const vorlagen::Dialogvorlage& v) {
    // "MS Sans Serif" was a raster font whose smallest size is 8 points; a template asking for
    // less (the city information asks for 4) was drawn in 8 points, and its texts are written
    // for that width. Keeping that size keeps both the layout and the legibility.
    int grad = v.schriftGrad;
    if (v.schrift == "MS Sans Serif") grad = std::max(grad, 8);
    return vorlagenSchriftwahl(v.schrift, grad);
}

} // namespace sudko::ui
