// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/fingeransicht.h"

#include <algorithm>

namespace sudko::darstellung {

// The smaller of the two ratios is the scale at which the whole window fits; a window without size
// is refused before the division.
bool fingerAnsicht(double breite, double hoehe, double fensterBreite, double fensterHoehe,
                   bool finger) {
    if (!finger || fensterBreite <= 0 || fensterHoehe <= 0) return false;
    return std::min(breite / fensterBreite, hoehe / fensterHoehe) < FINGER_MASSSTAB;
}

} // namespace sudko::darstellung
