// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's language: chosen from the environment at start, and followed by the texts
// Qt brings (the buttons of its dialogs, the file dialogs, the context menus of the entry
// fields), which Qt's own translations give in the same language (English, Qt's source,
// without one).
#include "resources/texte.h"

#include <QString>

class QApplication;

namespace sudko::ui {

// A text of the string table in the current language.
QString qText(Text t);

// Sets the language gettext's order of variables asks for (the first one the table has,
// German when none) and gives Qt's texts and the locale the same language; returns it.
Sprache spracheEinrichten(QApplication& app);

// Installs Qt's own translation into the language `kuerzel`; false where Qt has none.
bool qtUebersetzungLaden(QApplication& app, const QString& kuerzel);

// Installs Qt's German translation whatever the user's locale; false when it is missing.
bool deutschEinrichten(QApplication& app);

} // namespace sudko::ui
