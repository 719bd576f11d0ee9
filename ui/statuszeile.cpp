// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statuszeile.h"

#include "darstellung/statuszeile.h"
#include "ui/sprache.h"

#include <QAccessible>
#include <QLabel>

namespace sudko::ui {

// Keeps a single label across the status bar, filled from the game state by aktualisieren().
// vorlesen() gives that label the focus and announces it to assistive technology.
Statuszeile::Statuszeile(QWidget* parent) : QStatusBar(parent), zeile_(new QLabel(this)) {
    setObjectName(QStringLiteral("statuszeile"));
    setSizeGripEnabled(false);
    zeile_->setObjectName(QStringLiteral("statuszeileText"));
    zeile_->setAccessibleDescription(qText(Text::StatuszeileName));
    // Tab goes through the buttons only; F2 brings the keyboard here.
    zeile_->setFocusPolicy(Qt::ClickFocus);
    addWidget(zeile_, 1);
}

void Statuszeile::aktualisieren(const Spielstand& st) {
    const QString text = QString::fromStdString(darstellung::statuszeile(st));
    // An unchanged text touches neither the label nor its accessible name.
    if (text == zeile_->text()) return;
    zeile_->setText(text);
    zeile_->setAccessibleName(text);
}

void Statuszeile::vorlesen() {
    if (!isVisible()) return;
    zeile_->setFocus(Qt::ShortcutFocusReason);
    // With the focus already here, setFocus() changes nothing; this event is still sent, so a
    // repeated request is announced too.
    QAccessibleEvent e(zeile_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

} // namespace sudko::ui
