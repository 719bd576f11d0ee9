// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The map on a screen with `verhaeltnis` device pixels per logical pixel (at least one half;
// the page scales the window, so a small screen may show it below its own size): which
// map pixels a device pixel covers, and which map pixel a pointer position lies on. The map's
// pixels are the logical pixels of the client window.
#include <vector>

namespace sudko::darstellung {

// How a row or column of device pixels covers the picture's pixels: device pixel i lies on
// picture pixel `erster[i]` with the share `anteil[i]` of its width, and on the next one with
// the rest. At a whole ratio every share is 1; at a fractional one a device pixel mixes at
// most the two picture pixels it straddles, so edges stay one device pixel wide. Below a
// ratio of 1 a device pixel may also touch a third picture pixel, whose part goes to the
// second.
struct Abdeckung {
    std::vector<int> erster;
    std::vector<double> anteil;
};

// The number of device pixels `bildpixel` picture pixels take.
int geraetepixel(int bildpixel, double verhaeltnis);
Abdeckung abdeckung(int bildpixel, double verhaeltnis);

// The scale of the whole window (map, buttons, menu, dialogs) for room `verhaeltnis` times
// its own size: the largest whole number of tenths of a device pixel per map pixel that
// fits, so that the map's 550 x 270 pixels cover whole device pixels; at least one tenth
// of a device pixel. `geraet` is the screen's device pixels per logical pixel.
double fensterMassstab(double verhaeltnis, double geraet);

// The map pixel a position in logical pixels lies on: the one it falls into, never the
// nearest (device pixel 139 at ratio 2 lies in logical pixel 69).
int kartenpixel(double logisch);

} // namespace sudko::darstellung
