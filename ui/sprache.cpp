// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sprache.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace sudko::ui {

bool deutschEinrichten(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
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
