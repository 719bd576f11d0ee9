// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hilfefenster.h"

#include "ui/sprache.h"

#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace sudko::ui {

Hilfefenster::Hilfefenster(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("hilfe"));
    setWindowTitle(qText(Text::HilfeTitel));
    browser_->setAccessibleName(qText(Text::Handbuch));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setOpenExternalLinks(false);
    QFont schrift = browser_->font();
    schrift.setPixelSize(13);
    browser_->setFont(schrift);
    browser_->setSource(QUrl(QStringLiteral("qrc:/sudko/") + QString::fromUtf8(handbuchDatei())));
    resize(620, 520);
    // A window of its own has no Cancel button; Escape closes it as it closes a dialog.
    auto* schliessen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(schliessen, &QShortcut::activated, this, &QWidget::close);
}

void Hilfefenster::zeigeInhalt() {
    browser_->home();
    browser_->verticalScrollBar()->setValue(0);
    show();
    raise();
    activateWindow();
}

} // namespace sudko::ui
