// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogeinheiten.h"

#include "ui/schriftwahl.h"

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

// The Qt font for a choice of free font.
QFont schrift(Schriftwahl w) {
    QFont f;
    if (w.festeBreite) {
        f.setFamilies({"Liberation Mono", "DejaVu Sans Mono", "Courier New", "monospace"});
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
    } else {
        f.setFamilies({"Liberation Sans", "Arial", "DejaVu Sans", "sans-serif"});
        f.setStyleHint(QFont::SansSerif);
    }
    f.setPixelSize(w.pixel);
    f.setKerning(false);
    return f;
}

} // namespace

QFont vorlagenSchrift(std::string_view name, int grad) {
    return schrift(vorlagenSchriftwahl(name, grad));
}

QFont dialogSchrift(const vorlagen::Dialogvorlage& v) {
    return schrift(dialogSchriftwahl(v));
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
