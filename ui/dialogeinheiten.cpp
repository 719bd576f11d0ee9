// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogeinheiten.h"

#include <QApplication>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace sudko::ui {

namespace {

// MulDiv of the 16-bit system: the product divided with rounding to nearest.
int mulDiv(int a, int b, int c) {
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

} // namespace

QFont vorlagenSchrift(std::string_view schrift, int grad) {
    QFont f;
    if (schrift == "Courier New") {
        f.setFamilies({"Liberation Mono", "DejaVu Sans Mono", "Courier New", "monospace"});
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
    } else {
        f.setFamilies({"Liberation Sans", "Arial", "DejaVu Sans", "sans-serif"});
        f.setStyleHint(QFont::SansSerif);
    }
    // Points at 96 dpi, rounded to whole pixels: 8 points give 11 pixels.
    f.setPixelSize(std::max(1, mulDiv(grad, 96, 72)));
    f.setKerning(false);
    return f;
}

QFont dialogSchrift(const vorlagen::Dialogvorlage& v) {
    // "MS Sans Serif" was a raster font whose smallest size is 8 points; a template asking for
    // less (the city information asks for 4) was drawn in 8 points, and its texts are written
    // for that width. Keeping that size keeps both the layout and the legibility.
    int grad = v.schriftGrad;
    if (v.schrift == "MS Sans Serif") grad = std::max(grad, 8);
    return vorlagenSchrift(v.schrift, grad);
}

QFont programmSchrift() {
    return vorlagenSchrift("MS Sans Serif", 8);
}

void schriftEinrichten() {
    const QFont f = programmSchrift();
    QApplication::setFont(f);
    // A platform theme may name fonts of its own for these classes; ours wins.
    for (const char* klasse : {"QMenuBar", "QMenu", "QMessageBox"})
        QApplication::setFont(f, klasse);
}

Dialogeinheiten::Dialogeinheiten(const QFont& schrift) {
    QFontMetrics fm(schrift);
    // The average width of the 52 letters, rounded, and the font's full height.
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    int breite = fm.horizontalAdvance(alphabet);
    basisX_ = std::max(1, (breite / 26 + 1) / 2);
    basisY_ = std::max(1, fm.height());
}

int Dialogeinheiten::x(int du) const {
    return mulDiv(du, basisX_, 4);
}
int Dialogeinheiten::y(int du) const {
    return mulDiv(du, basisY_, 8);
}

} // namespace sudko::ui
