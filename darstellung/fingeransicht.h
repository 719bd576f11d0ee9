// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which layout a screen gets: the program's window, scaled to fit, or on a small touch
// screen a layout for fingers of its own (the map and a bar of the commands filling the
// screen, every window over the whole screen).

namespace sudko::darstellung {

// The window is scaled to fit; where a finger is the screen's pointer and the window would be
// shown at less than this, its buttons (20 pixels high) and its 11-pixel text are too small
// for a fingertip, and the layout for fingers takes its place.
inline constexpr double FINGER_MASSSTAB = 1.5;

// Whether a screen `breite` x `hoehe` (CSS or logical pixels), whose pointer is a finger
// where `finger` is set, shows the layout for fingers. `fensterBreite` x `fensterHoehe` is
// the window with its margin at its own size. A screen that holds the window at
// FINGER_MASSSTAB or more keeps it, as does every screen with a mouse.
bool fingerAnsicht(double breite, double hoehe, double fensterBreite, double fensterHoehe,
                   bool finger);

} // namespace sudko::darstellung
