// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts of the desktop program and the dialog units measured in them; the choice of font
// and what follows from the measuring are the front-end core's.
#include "darstellung/dialogeinheiten.h"
#include "resources/dialogvorlagen.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace sudko::ui {

// The free font that stands in for a template font: "MS Sans Serif" becomes a sans-serif of
// similar metrics, "Courier New" a fixed-pitch font. Sizes are in points at 96 dpi and are
// set in pixels, so the layout does not depend on the screen's resolution.
QFont vorlagenSchrift(std::string_view schrift, int grad);
// The font a dialog is drawn with, at the main window's scale: a dialog grows with it.
QFont dialogSchrift(const vorlagen::Dialogvorlage& v);
// The main window's scale, which its dialogs and message boxes take on (1 at its own size).
void setzeFensterMassstab(double massstab);
double fensterMassstab();
// The program's font at the main window's scale.
QFont programmSchrift(double massstab);
// The dialogs' font, 8 points of the sans-serif, for every window of the program: menu,
// command buttons and message boxes included, whatever the desktop's theme would give them.
QFont programmSchrift();
void schriftEinrichten();

// Dialog units of a Qt font.
class Dialogeinheiten {
public:
    explicit Dialogeinheiten(const QFont& schrift);
    int basisX() const { return kern_.basisX(); }
    int basisY() const { return kern_.basisY(); }
    int x(int du) const { return kern_.x(du); }
    int y(int du) const { return kern_.y(du); }
    QPoint punkt(int dx, int dy) const { return {x(dx), y(dy)}; }
    QSize groesse(int dcx, int dcy) const { return {x(dcx), y(dcy)}; }
    QRect rechteck(int dx, int dy, int dcx, int dcy) const {
        return {punkt(dx, dy), groesse(dcx, dcy)};
    }
    const darstellung::Dialogeinheiten& kern() const { return kern_; }

private:
    darstellung::Dialogeinheiten kern_;
};

} // namespace sudko::ui
