// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message boxes of the rules: a text, a caption and a style that gives the buttons and
// the icon (0x30 warning with OK, 0x40 information with OK, 0x24 question with Yes and No).
#include "darstellung/sicherung.h"

#include <string_view>

class QWidget;

namespace sudko::ui {

// Shows the box modally over `besitzer` and returns IDOK, IDYES or IDNO.
int zeigeMeldung(QWidget* besitzer, std::string_view text, std::string_view titel, int stil);

// The question before a game with changes that are not saved goes: "Speichern" (the
// default), "Nicht speichern" or "Abbrechen" (also Escape and the window's closing).
darstellung::Antwort frageUngesichert(QWidget* besitzer);

} // namespace sudko::ui
