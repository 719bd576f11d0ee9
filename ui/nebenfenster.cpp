// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/nebenfenster.h"

#include "darstellung/fensterplatz.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace sudko::ui {

void nebenPlatzieren(QWidget& fenster, const QWidget* neben, QSize innen, QSize wunsch,
                     QMargins rahmen) {
    // Without a neighbour or a screen the window keeps the geometry it has.
    if (!neben) return;
    const QScreen* schirm = neben->screen();
    if (!schirm) return;
    const QRect haupt = neben->frameGeometry();
    const QRect flaeche = schirm->availableGeometry();
    // The core reckons with outer rectangles, so the frame is added to the needed size.
    const darstellung::Pixelrechteck r = darstellung::fensterPlatz(
        {haupt.x(), haupt.y(), haupt.width(), haupt.height()},
        {flaeche.x(), flaeche.y(), flaeche.width(), flaeche.height()},
        innen.width() + rahmen.left() + rahmen.right(),
        innen.height() + rahmen.top() + rahmen.bottom(), wunsch.width(), wunsch.height(), 12);
    // setGeometry takes the area inside the frame, so the margins come off again: 412 wide with 6
    // left and right gives 400.
    fenster.setGeometry(QRect(r.x, r.y, r.breite, r.hoehe) - rahmen);
}

} // namespace sudko::ui
