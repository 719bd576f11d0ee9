// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/schriftwahl.h"

#include <algorithm>
#include <cmath>

namespace sudko::darstellung {

namespace {
// The Liberation fonts have the metrics of the fonts the templates were laid out with.
constexpr std::string_view serifenlos[] = {"Liberation Sans", "Arial", "DejaVu Sans", "sans-serif"};
constexpr std::string_view festbreit[] = {"Liberation Mono", "DejaVu Sans Mono", "Courier New",
                                          "monospace"};
} // namespace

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

Schriftwahl programmSchriftwahl() {
    return vorlagenSchriftwahl("MS Sans Serif", 8);
}

std::span<const std::string_view> familien(bool festeBreite) {
    if (festeBreite) return festbreit;
    return serifenlos;
}

} // namespace sudko::darstellung
