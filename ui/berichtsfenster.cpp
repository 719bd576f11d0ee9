// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/berichtsfenster.h"

#include "ui/hauptfenster.h"
#include "ui/nebenfenster.h"
#include "ui/sprache.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sudko::ui {

Berichtsfenster::Berichtsfenster(QWidget* parent)
    : QDialog(parent), text_(new QPlainTextEdit(this)),
      schliessen_(new QPushButton(qText(Text::Schliessen), this)), leiste_(new QHBoxLayout) {
    setObjectName(QStringLiteral("bericht"));
    setModal(false);
    setSizeGripEnabled(true);
    setWindowTitle(qText(Text::Monatsbericht));
    setWindowIcon(Hauptfenster::symbol());
    text_->setObjectName(QStringLiteral("berichtText"));
    text_->setReadOnly(true);
    // Read-only, the text still takes the keyboard: the arrow keys go through its lines and
    // a screen reader reads them.
    text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setTabChangesFocus(true);
    schliessen_->setObjectName(QStringLiteral("berichtSchliessen"));
    // Enter in the text does not close the window; Escape does, as in every dialog.
    schliessen_->setAutoDefault(false);
    connect(schliessen_, &QPushButton::clicked, this, &QWidget::close);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(text_, 1);
    leiste_->addStretch(1);
    leiste_->addWidget(schliessen_);
    spalte->addLayout(leiste_);
}

QPushButton* Berichtsfenster::knopfDazu(const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setAutoDefault(false);
    leiste_->insertWidget(leiste_->indexOf(schliessen_), b);
    return b;
}

void Berichtsfenster::zeigen(const std::string& titel, const std::vector<std::string>& zeilen) {
    const QString name = QString::fromStdString(titel);
    setWindowTitle(name);
    text_->setAccessibleName(name);
    QStringList liste;
    for (const std::string& z : zeilen) liste << QString::fromStdString(z);
    text_->setPlainText(liste.join(QLatin1Char('\n')));
    text_->moveCursor(QTextCursor::Start);
    if (!isVisible()) platzieren();
    show();
    raise();
    activateWindow();
    text_->setFocus(Qt::OtherFocusReason);
    // Qt tells the accessibility bridge nothing of a new title, and a window that stays open
    // gets a new text: a screen reader is told that both changed.
    for (QObject* o : {static_cast<QObject*>(this), static_cast<QObject*>(text_)}) {
        QAccessibleEvent e(o, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
}

void Berichtsfenster::platzieren() {
    nebenPlatzieren(*this, neben_, minimumSizeHint().expandedTo(QSize(320, 200)), QSize(520, 420));
}

} // namespace sudko::ui
