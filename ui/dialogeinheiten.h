// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialog units: a template gives positions and sizes in quarters of the dialog font's average
// character width and eighths of its height, so a dialog keeps its layout with any font.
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
// The font a dialog is drawn with (see the note on small sizes in the source).
QFont dialogSchrift(const vorlagen::Dialogvorlage& v);
// The dialogs' font, 8 points of the sans-serif, for every window of the program: menu,
// command buttons and message boxes included, whatever the desktop's theme would give them.
QFont programmSchrift();
void schriftEinrichten();

class Dialogeinheiten {
public:
    explicit Dialogeinheiten(const QFont& schrift);
    int basisX() const { return basisX_; }
    int basisY() const { return basisY_; }
    int x(int du) const;
    int y(int du) const;
    QPoint punkt(int dx, int dy) const { return {x(dx), y(dy)}; }
    QSize groesse(int dcx, int dcy) const { return {x(dcx), y(dcy)}; }
    QRect rechteck(int dx, int dy, int dcx, int dcy) const {
        return {punkt(dx, dy), groesse(dcx, dcy)};
    }

private:
    int basisX_;
    int basisY_;
};

} // namespace sudko::ui
