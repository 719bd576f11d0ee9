// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogeinheiten.h"

#include "darstellung/schriftwahl.h"

#include <QApplication>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace sudko::ui {

namespace {

double massstab_ = 1;

// The Qt font for a choice of free font, `massstab` times its size.
QFont schrift(darstellung::Schriftwahl w, double massstab = 1) {
    w.pixel = std::max(1, static_cast<int>(std::lround(w.pixel * massstab)));
    QFont f;
    QStringList familien;
    for (std::string_view n : darstellung::familien(w.festeBreite))
        familien << QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size()));
    f.setFamilies(familien);
    if (w.festeBreite) {
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
    } else {
        f.setStyleHint(QFont::SansSerif);
    }
    f.setPixelSize(w.pixel);
    f.setKerning(false);
    return f;
}

int alphabetBreite(const QFont& f) {
    const std::string_view a = darstellung::ALPHABET;
    return QFontMetrics(f).horizontalAdvance(QString::fromLatin1(a.data(), qsizetype(a.size())));
}

} // namespace

QFont vorlagenSchrift(std::string_view name, int grad) {
    return schrift(darstellung::vorlagenSchriftwahl(name, grad));
}

QFont dialogSchrift(const vorlagen::Dialogvorlage& v) {
    const darstellung::Schriftwahl w = darstellung::dialogSchriftwahl(v);
    if (massstab_ == 1) return schrift(w);
    // A font twice the size is not quite twice as wide: the largest size whose dialog units
    // are at most the scale's multiple of the own size's, so that the dialog grows with the
    // window and its texts fit it as they fit at its own size.
    const QFont eigene = schrift(w);
    const double breite = massstab_ * alphabetBreite(eigene);
    const double hoehe = massstab_ * QFontMetrics(eigene).height();
    QFont beste = schrift(w, massstab_);
    for (int pixel = beste.pixelSize(); pixel > w.pixel; --pixel) {
        QFont f = beste;
        f.setPixelSize(pixel);
        if (alphabetBreite(f) <= breite && QFontMetrics(f).height() <= hoehe) return f;
        beste = f;
    }
    return beste;
}

void setzeFensterMassstab(double massstab) {
    massstab_ = massstab;
}

double fensterMassstab() {
    return massstab_;
}

QFont programmSchrift(double massstab) {
    return schrift(darstellung::programmSchriftwahl(), massstab);
}

QFont programmSchrift() {
    return schrift(darstellung::programmSchriftwahl());
}

void schriftEinrichten() {
    const QFont f = programmSchrift();
    // This call comes before the ones for single classes, because setting the general font
    // discards fonts already set per class.
    QApplication::setFont(f);
    // A platform theme may name fonts of its own for these classes; ours wins.
    for (const char* klasse : {"QMenuBar", "QMenu", "QMessageBox"})
        QApplication::setFont(f, klasse);
}

// The units hold only for the font measured here: the alphabet's width and the line height, both
// in pixels.
Dialogeinheiten::Dialogeinheiten(const QFont& schrift)
    : kern_(alphabetBreite(schrift), QFontMetrics(schrift).height()) {}

} // namespace sudko::ui
