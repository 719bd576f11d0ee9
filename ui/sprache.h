// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text of the program is German, also the ones Qt brings: the buttons of its dialogs,
// the file dialogs and the context menus of the entry fields.
class QApplication;

namespace sudko::ui {

// Installs Qt's German translation whatever the user's locale; false when it is missing.
bool deutschEinrichten(QApplication& app);

} // namespace sudko::ui
