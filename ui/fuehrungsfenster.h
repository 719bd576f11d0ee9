// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first-game guide in a small window beside the main window that blocks nothing: the
// hint that is due, "Weiter" for the next one and "Keine Hinweise mehr". Enter goes on,
// Escape turns the guide off. The guide's state is kept in the program's settings.
#include "darstellung/fuehrung.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace sudko {
class Regelwerk;
}

namespace sudko::ui {

class Fuehrungsfenster : public QDialog {
    Q_OBJECT
public:
    explicit Fuehrungsfenster(const Regelwerk& regeln, QWidget* parent = nullptr);

    // Where the guide's state is kept.
    static QString schluessel();
    QLabel* text() const { return text_; }
    QPushButton* weiter() const { return weiter_; }
    QPushButton* aus() const { return aus_; }
    void neben(QWidget* hauptfenster) { neben_ = hauptfenster; }

public slots:
    // The hint due now, after a command: shown, or the window closed when none is due.
    void pruefen();
    // The guide from the start, for the game in play.
    void vonVorn();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void merken() const;
    void platzieren();

    const Regelwerk& regeln_;
    darstellung::Fuehrung fuehrung_;
    QLabel* text_;
    QPushButton* weiter_;
    QPushButton* aus_;
    QWidget* neben_ = nullptr;
};

} // namespace sudko::ui
