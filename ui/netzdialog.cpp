// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/netzdialog.h"

#include "ui/sprache.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace sudko::ui {

Netzdialog::Netzdialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("netzdialog"));
    setWindowTitle(qText(Text::Netzspiel));
    auto* form = new QFormLayout(this);
    server_ = new QLineEdit(QStringLiteral("ws://127.0.0.1:%1").arg(PORT), this);
    server_->setObjectName(QStringLiteral("server"));
    form->addRow(qText(Text::NetzServer), server_);
    // The three radio buttons share the dialog as parent, which makes them exclude one another
    // without a button group.
    anlegen_ = new QRadioButton(qText(Text::NetzAnlegen), this);
    beitreten_ = new QRadioButton(qText(Text::NetzBeitreten), this);
    zurueck_ = new QRadioButton(qText(Text::NetzZurueck), this);
    anlegen_->setObjectName(QStringLiteral("anlegen"));
    beitreten_->setObjectName(QStringLiteral("beitreten"));
    zurueck_->setObjectName(QStringLiteral("zurueck"));
    // Checked before the signals are connected, so pruefen() does not yet run while ok_ and the
    // fields are unset.
    anlegen_->setChecked(true);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("name"));
    name_->setMaxLength(64);
    spiel_ = new QLineEdit(this);
    spiel_->setObjectName(QStringLiteral("spiel"));
    spiel_->setMaxLength(64);
    sitz_ = new QSpinBox(this);
    sitz_->setObjectName(QStringLiteral("sitz"));
    // The range leaves out -1, which in a Netzauftrag means coming back, so a seat chosen here
    // cannot be mistaken for it.
    sitz_->setRange(0, 9);
    form->addRow(anlegen_);
    form->addRow(qText(Text::NetzName), name_);
    form->addRow(beitreten_);
    form->addRow(zurueck_);
    form->addRow(qText(Text::NetzSpiel), spiel_);
    form->addRow(qText(Text::NetzSitz), sitz_);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = knoepfe->button(QDialogButtonBox::Ok);
    form->addRow(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QRadioButton* r : {anlegen_, beitreten_, zurueck_})
        connect(r, &QRadioButton::toggled, this, &Netzdialog::pruefen);
    // The seat box is not connected: any value in its range is valid and cannot change whether OK
    // is enabled.
    for (QLineEdit* f : {server_, name_, spiel_})
        connect(f, &QLineEdit::textChanged, this, &Netzdialog::pruefen);
    // Brings the fields and OK into line with the preset choice; with the name still empty, OK
    // starts disabled.
    pruefen();
}

// Reads the fields afresh at each call, for pruefen() as well as for the caller. An address passes
// only with the scheme ws or wss and a host, so one starting with http gives nothing.
std::optional<Netzauftrag> Netzdialog::auftrag() const {
    Netzauftrag a;
    a.url = QUrl(server_->text().trimmed());
    if (!a.url.isValid() ||
        (a.url.scheme() != QLatin1String("ws") && a.url.scheme() != QLatin1String("wss")) ||
        a.url.host().isEmpty())
        return std::nullopt;
    // A new game needs only a name that is not blank; the game and seat fields are ignored, and
    // sitz stays -1. Netzsitzung looks at anlegen first, so that -1 is not taken for coming back.
    if (anlegen_->isChecked()) {
        a.anlegen = name_->text().trimmed();
        if (a.anlegen.isEmpty()) return std::nullopt;
        return a;
    }
    a.spiel = spiel_->text().trimmed();
    if (a.spiel.isEmpty()) return std::nullopt;
    // For coming back sitz keeps its default of -1, on which Netzsitzung sends the kept token
    // instead of asking for a seat.
    if (beitreten_->isChecked()) a.sitz = sitz_->value();
    return a;
}

// Disabled fields keep their text, so switching between the choices loses nothing. OK follows
// auftrag() itself, so the dialog cannot be accepted by its button with an incomplete request.
void Netzdialog::pruefen() {
    name_->setEnabled(anlegen_->isChecked());
    spiel_->setEnabled(!anlegen_->isChecked());
    sitz_->setEnabled(beitreten_->isChecked());
    ok_->setEnabled(auftrag().has_value());
}

} // namespace sudko::ui
