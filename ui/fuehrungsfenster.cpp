// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fuehrungsfenster.h"

#include "commands/regelwerk.h"
#include "ui/hauptfenster.h"
#include "ui/nebenfenster.h"
#include "ui/sprache.h"
#include "ui/tasten.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace sudko::ui {

namespace {

// Each call returns a fresh QSettings on the same organisation and application names, so the
// constructor's read and the write in merken() meet in one store.
QSettings einstellungen() {
    return QSettings(QStringLiteral("sudko"), QStringLiteral("sudko"));
}

} // namespace

// The guide's progress is restored from its stored text; with no stored value, ausText() receives
// an empty string. The window stays hidden until pruefen() has a hint to show.
Fuehrungsfenster::Fuehrungsfenster(const Regelwerk& regeln, QWidget* parent)
    : QDialog(parent), regeln_(regeln),
      fuehrung_(darstellung::Fuehrung::ausText(
          einstellungen().value(schluessel()).toString().toStdString())),
      text_(new QLabel(this)), weiter_(new QPushButton(qText(Text::EinfuehrungWeiter), this)),
      aus_(new QPushButton(qText(Text::EinfuehrungAus), this)) {
    setObjectName(QStringLiteral("einfuehrung"));
    // Not modal, so the game stays playable while a hint is open.
    setModal(false);
    setWindowTitle(qText(Text::Einfuehrung));
    setWindowIcon(Hauptfenster::symbol());
    setAccessibleDescription(qText(Text::EinfuehrungTasten));
    text_->setObjectName(QStringLiteral("einfuehrungText"));
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text_->setFocusPolicy(Qt::StrongFocus);
    weiter_->setObjectName(QStringLiteral("einfuehrungWeiter"));
    aus_->setObjectName(QStringLiteral("einfuehrungAus"));
    // The keys are the guide's own (keyPressEvent), not a default button's.
    weiter_->setAutoDefault(false);
    aus_->setAutoDefault(false);
    connect(weiter_, &QPushButton::clicked, this, &Fuehrungsfenster::pruefen);
    // beenden() comes before merken(), so that the ended state is what gets stored.
    connect(aus_, &QPushButton::clicked, this, [this] {
        fuehrung_.beenden();
        merken();
        close();
    });
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(text_, 1);
    auto* leiste = new QHBoxLayout;
    leiste->addStretch(1);
    leiste->addWidget(weiter_);
    leiste->addWidget(aus_);
    spalte->addLayout(leiste);
}

QString Fuehrungsfenster::schluessel() {
    return QStringLiteral("einfuehrung/stand");
}

void Fuehrungsfenster::merken() const {
    einstellungen().setValue(schluessel(), QString::fromStdString(fuehrung_.alsText()));
}

// Asks the guide for the next hint on the current game. The state is stored before the early
// return, so it is kept whether or not a hint comes; without one, an open window closes.
void Fuehrungsfenster::pruefen() {
    const auto hinweis = fuehrung_.naechster(regeln_.stand(), regeln_.rundenverlauf());
    merken();
    if (!hinweis) {
        if (isVisible()) close();
        return;
    }
    const QString t = qText(*hinweis);
    text_->setText(t);
    text_->setAccessibleName(t);
    // Placed only on opening: a window already visible stays where the player moved it.
    if (!isVisible()) platzieren();
    show();
    raise();
    activateWindow();
    text_->setFocus(Qt::OtherFocusReason);
    // The text may hold the focus already, in which case no focus change would announce the new
    // hint; this event tells assistive technology that the name changed.
    QAccessibleEvent e(text_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

void Fuehrungsfenster::vonVorn() {
    fuehrung_.vonVorn(regeln_.stand(), regeln_.rundenverlauf());
    merken();
    pruefen();
}

void Fuehrungsfenster::keyPressEvent(QKeyEvent* e) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return QDialog::keyPressEvent(e);
    switch (darstellung::fuehrungTaste(taste(e->key()))) {
    case darstellung::Fuehrungstat::Weiter:
        // The space bar on a focused button presses it, as everywhere.
        if (focusWidget() == aus_ && e->key() == Qt::Key_Space) break;
        return pruefen();
    // Goes through the button's click, so the key ends and stores the guide just as the mouse
    // does.
    case darstellung::Fuehrungstat::Aus:
        return aus_->click();
    case darstellung::Fuehrungstat::Keine:
        break;
    }
    QDialog::keyPressEvent(e);
}

void Fuehrungsfenster::platzieren() {
    // The hint is raised to at least 300 x 140 in each direction separately: 320 x 120 becomes 320
    // x 140.
    nebenPlatzieren(*this, neben_, minimumSizeHint().expandedTo(QSize(300, 140)), QSize(360, 160));
}

} // namespace sudko::ui
