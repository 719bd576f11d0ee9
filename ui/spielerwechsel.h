// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen between two humans' turns at one screen: it covers the whole main window, so
// that the next player sees none of the last one's figures, says whose turn it is and has
// one button, which has the focus. A screen reader reads it as a dialog named for its text.
#include <string_view>

class QWidget;

namespace sudko::ui {

// Shows the screen over `besitzer`'s window until its button is pressed; returns IDOK.
int zeigeSpielerwechsel(QWidget* besitzer, std::string_view text, std::string_view titel);

} // namespace sudko::ui
