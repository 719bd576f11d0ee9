// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogeinheiten.h"

#include "darstellung/schriftwahl.h"

#include <QApplication>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace sudko::ui {

namespace {

// The Qt font for a choice of free font.
QFont schrift(darstellung::Schriftwahl w) {
    QFont f;
    QStringList familien;
    // The order matters: Qt tries the families from first to last, and the style hint set below
    // guides its choice when none of them is installed.
    for (std::string_view n : darstellung::familien(w.festeBreite))
        familien << QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size()));
    f.setFamilies(familien);
    if (w.festeBreite) {
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
    } else {
        f.setStyleHint(QFont::SansSerif);
    }
    // Pixels rather than points keep the size independent of the screen's DPI setting.
    f.setPixelSize(w.pixel);
    // Without kerning a letter's advance does not depend on its neighbour, so the alphabet's
    // measured width is not narrowed by letter pairs.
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
    return schrift(darstellung::dialogSchriftwahl(v));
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
