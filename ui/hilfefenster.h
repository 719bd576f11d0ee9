// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's manual in a window of its own, opened at its contents.
#include <QWidget>

class QTextBrowser;

namespace sudko::ui {

class Hilfefenster : public QWidget {
    Q_OBJECT
public:
    explicit Hilfefenster(QWidget* parent = nullptr);
    QTextBrowser* browser() const { return browser_; }

public slots:
    // Shows the window at the start of the manual.
    void zeigeInhalt();

private:
    QTextBrowser* browser_;
};

} // namespace sudko::ui
