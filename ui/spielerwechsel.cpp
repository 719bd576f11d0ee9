// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spielerwechsel.h"

#include "game/oberflaeche.h"
#include "resources/texte.h"
#include "ui/dialogeinheiten.h"
#include "ui/sprache.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sudko::ui {

// Builds a frameless, application-modal dialog on the stack, centres the enlarged text and one
// button between two stretches, and blocks in exec() until it is closed. The same text serves as
// the visible line, the dialog's accessible name and the button's description. `besitzer` must not
// be null, since its window is asked for at once.
int zeigeSpielerwechsel(QWidget* besitzer, std::string_view text, std::string_view titel) {
    QWidget* fenster = besitzer->window();
    QDialog d(fenster, Qt::Dialog | Qt::FramelessWindowHint);
    d.setObjectName(QStringLiteral("spielerwechsel"));
    d.setWindowModality(Qt::ApplicationModal);
    // A string_view need not end in a null character, so the length goes along.
    const QString wer = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    d.setWindowTitle(QString::fromUtf8(titel.data(), static_cast<qsizetype>(titel.size())));
    d.setAccessibleName(wer);
    // Opaque, over the whole window: nothing of the last turn shows through.
    d.setAutoFillBackground(true);
    d.setFont(programmSchrift(fensterMassstab()));

    auto* layout = new QVBoxLayout(&d);
    layout->addStretch();
    auto* zeile = new QLabel(wer, &d);
    zeile->setObjectName(QStringLiteral("wer"));
    zeile->setAlignment(Qt::AlignCenter);
    zeile->setTextFormat(Qt::PlainText);
    QFont gross = d.font();
    // A font sized in points reports a pixelSize() of -1, so the size is doubled in the unit it
    // was set in.
    if (gross.pixelSize() > 0)
        gross.setPixelSize(gross.pixelSize() * 2);
    else
        gross.setPointSizeF(gross.pointSizeF() * 2);
    gross.setBold(true);
    zeile->setFont(gross);
    layout->addWidget(zeile);
    auto* ok = new QPushButton(qText(Text::OK), &d);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setProperty("antwort", IDOK);
    ok->setDefault(true);
    ok->setAccessibleDescription(wer);
    zeile->setBuddy(ok);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    layout->addStretch();
    QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);

    // Title bar and borders are included; geometry() would leave them uncovered.
    d.setGeometry(fenster->frameGeometry());
    ok->setFocus();
    // Escape closes it as its button does: the turn has gone on either way.
    d.exec();
    return IDOK;
}

} // namespace sudko::ui
