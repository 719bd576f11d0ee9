// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/kartenpixel.h"

#include <algorithm>
#include <cmath>

namespace sudko::darstellung {

// Converts between map pixels and device pixels in both directions and picks the window's scale;
// abdeckung takes its number of device pixels from geraetepixel, so both agree on the size.
int geraetepixel(int bildpixel, double verhaeltnis) {
    return static_cast<int>(std::lround(bildpixel * verhaeltnis));
}

Abdeckung abdeckung(int bildpixel, double verhaeltnis) {
    // Below a ratio of one half a device pixel would cover more than two map pixels in full.
    verhaeltnis = std::max(0.5, verhaeltnis);
    const int n = geraetepixel(bildpixel, verhaeltnis);
    Abdeckung a;
    a.erster.resize(static_cast<std::size_t>(n));
    a.anteil.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double von = i / verhaeltnis, bis = (i + 1) / verhaeltnis;
        const int k = std::min(static_cast<int>(std::floor(von)), bildpixel - 1);
        a.erster[static_cast<std::size_t>(i)] = k;
        // At ratio 1.5 device pixel 1 spans 0.667 to 1.333 and gets the share 0.5. The last map
        // pixel has no next one to mix with, so its share is 1.
        a.anteil[static_cast<std::size_t>(i)] =
            k + 1 >= bildpixel ? 1.0 : std::min(1.0, (k + 1 - von) / (bis - von));
    }
    return a;
}

double fensterMassstab(double verhaeltnis, double geraet) {
    // Written as a negation so that NaN also becomes 1.
    if (!(geraet > 0)) geraet = 1;
    // The small addend keeps a product that rounding left just below a whole number from losing a
    // tenth. For 1.57 at geraet 2, 31.4 becomes 31 and the scale 1.55.
    const double zehntel = std::floor(verhaeltnis * 10 * geraet + 1e-6);
    return std::max(1.0, zehntel) / (10 * geraet);
}

int kartenpixel(double logisch) {
    return static_cast<int>(std::floor(logisch));
}

} // namespace sudko::darstellung
