// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu bar by keyboard: F10 or Alt with a mnemonic makes the bar active, and while it is,
// every key goes to the front-end core's walk, which says which entry is active and which
// item marked; this class only shows that on Qt's menu bar and runs the command chosen. No
// key reaches the window's buttons meanwhile.
#include "darstellung/menueleiste.h"

#include <QObject>

#include <functional>

class QAction;
class QMenuBar;
class QWidget;

namespace sudko::ui {

class Menuetastatur : public QObject {
    Q_OBJECT
public:
    // `aktion` gives the menu item of a command; `fenster` is the window of the bar.
    Menuetastatur(QMenuBar* leiste, std::function<QAction*(int)> aktion, QWidget* fenster);
    ~Menuetastatur() override;

    // Makes entry `kopf` active from the keyboard.
    void oeffnen(int kopf);
    const darstellung::Menuestand& stand() const { return stand_; }
    bool aktiv() const { return stand_.kopf >= 0; }

signals:
    // Before a command is chosen: the enabling of the items is asked for.
    void aktualisieren();

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override;

private:
    bool verfuegbar(int befehl) const;
    void zeigen(const darstellung::Menuestand& neu);
    bool fuerUns() const;

    QMenuBar* leiste_;
    std::function<QAction*(int)> aktion_;
    QWidget* fenster_;
    darstellung::Menuestand stand_;
};

} // namespace sudko::ui
