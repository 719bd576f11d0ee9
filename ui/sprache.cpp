// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sprache.h"

#include <QApplication>
#include <QFileInfo>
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
    // Dates and sizes in the file dialog follow the catalog's locale, and Qt's own texts its
    // translation of them where Qt has one (English, its source, needs none).
    QLocale::setDefault(QLocale(QString::fromUtf8(sprachinfo(s).gebiet)));
    qtUebersetzungLaden(app, QString::fromUtf8(kuerzel(s)));
    return s;
}

bool qtUebersetzungLaden(QApplication& app, const QString& kuerzel) {
    auto* uebersetzer = new QTranslator(&app);
    const QString pfad = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Only the language's own file: load() would fall back to one without the suffix.
    const bool geladen =
        QFileInfo::exists(pfad + QStringLiteral("/qtbase_") + kuerzel + QStringLiteral(".qm")) &&
        uebersetzer->load(QStringLiteral("qtbase_") + kuerzel, pfad);
    if (geladen)
        QApplication::installTranslator(uebersetzer);
    else
        delete uebersetzer;
    return geladen;
}

bool deutschEinrichten(QApplication& app) {
    QLocale::setDefault(QLocale(QString::fromUtf8(sprachinfo(Sprache::Deutsch).gebiet)));
    return qtUebersetzungLaden(app, QStringLiteral("de"));
}

} // namespace sudko::ui
