// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sprache.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>

namespace sudko::ui {

QString qText(Text t) {
    // The view's length goes along, so the text needs no terminating zero; the QString is a copy
    // that a later change of language leaves as it was.
    const std::string_view s = text(t);
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

Sprache spracheEinrichten(QApplication& app) {
    const Sprache s =
        spracheDerUmgebung([](const char* name) -> const char* { return std::getenv(name); });
    spracheSetzen(s);
    if (s == Sprache::Deutsch) {
        // The result is dropped: without Qt's translation file the language is still German, and
        // only Qt's own texts stay English.
        deutschEinrichten(app);
    } else {
        // Qt's own texts are English without a translation; dates and sizes in the file
        // dialog follow.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    return s;
}

bool deutschEinrichten(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Installing a translator does not pass ownership, so the application as parent keeps it alive
    // while in use.
    auto* uebersetzer = new QTranslator(&app);
    const bool geladen = uebersetzer->load(QStringLiteral("qtbase_de"),
                                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (geladen)
        QApplication::installTranslator(uebersetzer);
    else
        delete uebersetzer;
    return geladen;
}

} // namespace sudko::ui
