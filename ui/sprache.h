// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's language: chosen from the environment at start, and followed by the texts
// Qt brings (the buttons of its dialogs, the file dialogs, the context menus of the entry
// fields), which are German through Qt's own German translation and English without one.
#include "resources/texte.h"

#include <QString>

class QApplication;

namespace sudko::ui {

// A text of the string table in the current language.
QString qText(Text t);

// Sets the language gettext's order of variables asks for (German unless English comes
// first) and gives Qt's texts the same language; returns the language.
Sprache spracheEinrichten(QApplication& app);

// Installs Qt's German translation whatever the user's locale; false when it is missing.
bool deutschEinrichten(QApplication& app);

} // namespace sudko::ui
