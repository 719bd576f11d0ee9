// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status line below the main window's buttons: the round, the money in the selected city
// and in all of them, the city's demand and the player's beer on hand there. A screen reader
// reads it when F2 gives it the keyboard.
#include "game/spielstand.h"

#include <QStatusBar>

class QLabel;

namespace sudko::ui {

class Statuszeile : public QStatusBar {
    Q_OBJECT
public:
    explicit Statuszeile(QWidget* parent = nullptr);

    QLabel* zeile() const { return zeile_; }
    // The line for the game as it stands.
    void aktualisieren(const Spielstand& st);
    // The keyboard goes to the line, and a screen reader reads it.
    void vorlesen();

private:
    QLabel* zeile_;
};

} // namespace sudko::ui
