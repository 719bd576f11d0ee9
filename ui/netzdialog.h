// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog "Netzspiel": the server's address, and a new game under the player's name, a
// free seat of a game, or a game to come back to with the token kept in the settings.
#include "ui/netzsitzung.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace sudko::ui {

class Netzdialog : public QDialog {
    Q_OBJECT
public:
    // The server's port unless the address names another.
    static constexpr int PORT = 47101;

    explicit Netzdialog(QWidget* parent = nullptr);
    // What the player asked for; nothing while the fields do not say it completely.
    std::optional<Netzauftrag> auftrag() const;

private:
    void pruefen();

    QLineEdit* server_;
    QRadioButton* anlegen_;
    QRadioButton* beitreten_;
    QRadioButton* zurueck_;
    QLineEdit* name_;
    QLineEdit* spiel_;
    QSpinBox* sitz_;
    QWidget* ok_;
};

} // namespace sudko::ui
