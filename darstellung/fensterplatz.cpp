// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/fensterplatz.h"

#include <algorithm>

namespace sudko::darstellung {

namespace {

// `anfang` moved so that [anfang, anfang + laenge) lies in [von, bis) as far as it can.
int hinein(int anfang, int laenge, int von, int bis) {
    return std::max(von, std::min(anfang, bis - laenge));
}

} // namespace

Pixelrechteck fensterPlatz(const Pixelrechteck& haupt, const Pixelrechteck& schirm,
                           int mindestBreite, int mindestHoehe, int wunschBreite, int wunschHoehe,
                           int abstand) {
    const int rechts = schirm.x + schirm.breite, unten = schirm.y + schirm.hoehe;
    const int hauptRechts = haupt.x + haupt.breite, hauptUnten = haupt.y + haupt.hoehe;
    const int hoehe = std::max(mindestHoehe, std::min(wunschHoehe, schirm.hoehe));
    const int breite = std::max(mindestBreite, std::min(wunschBreite, schirm.breite));
    // Right of it: the whole height of the screen is free there.
    const int raumRechts = rechts - hauptRechts - abstand;
    if (raumRechts >= mindestBreite) {
        const int b = std::min(breite, raumRechts);
        return {hauptRechts + abstand, hinein(haupt.y, hoehe, schirm.y, unten), b, hoehe};
    }
    const int raumUnten = unten - hauptUnten - abstand;
    if (raumUnten >= mindestHoehe) {
        const int h = std::min(hoehe, raumUnten);
        return {hinein(haupt.x, breite, schirm.x, rechts), hauptUnten + abstand, breite, h};
    }
    const int raumLinks = haupt.x - schirm.x - abstand;
    if (raumLinks >= mindestBreite) {
        const int b = std::min(breite, raumLinks);
        return {haupt.x - abstand - b, hinein(haupt.y, hoehe, schirm.y, unten), b, hoehe};
    }
    return {rechts - mindestBreite, hinein(haupt.y, hoehe, schirm.y, unten), mindestBreite, hoehe};
}

} // namespace sudko::darstellung
