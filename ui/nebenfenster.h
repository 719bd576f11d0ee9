// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window of its own beside the main window (the history, the month's report, the guide):
// placed on the main window's screen where the front-end core says.
#include <QMargins>
#include <QSize>

class QWidget;

namespace sudko::ui {

// Places `fenster` beside `neben` (nothing without it or its screen): it needs `innen` and
// wants `wunsch`; `rahmen` is the frame, taken to be the main window's, that the sizes
// include (none: the sizes are the window's own).
void nebenPlatzieren(QWidget& fenster, const QWidget* neben, QSize innen, QSize wunsch,
                     QMargins rahmen = {});

} // namespace sudko::ui
