// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/meldungen.h"

#include "game/oberflaeche.h"
#include "ui/dialogeinheiten.h"
#include "ui/sprache.h"

#include <QMessageBox>
#include <QPushButton>

namespace sudko::ui {

namespace {
constexpr int MB_TYPMASKE = 0x0f; // MB_OK 0, MB_YESNO 4
constexpr int MB_ICONMASKE = 0xf0;
constexpr int MB_YESNO = 0x04;
constexpr int MB_ICONQUESTION = 0x20;
constexpr int MB_ICONEXCLAMATION = 0x30;
constexpr int MB_ICONINFORMATION = 0x40;
constexpr int MB_ICONHAND = 0x10;
} // namespace

int zeigeMeldung(QWidget* besitzer, std::string_view text, std::string_view titel, int stil) {
    QMessageBox box(besitzer);
    box.setObjectName(QStringLiteral("meldung"));
    // As large as the main window is scaled.
    box.setFont(programmSchrift(fensterMassstab()));
    box.setProperty("stil", stil);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(QString::fromUtf8(titel));
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromUtf8(text));
    switch (stil & MB_ICONMASKE) {
    case MB_ICONHAND:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONEXCLAMATION:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONINFORMATION:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    if ((stil & MB_TYPMASKE) == MB_YESNO) {
        QPushButton* ja = box.addButton(qText(Text::Ja), QMessageBox::YesRole);
        QPushButton* nein = box.addButton(qText(Text::Nein), QMessageBox::NoRole);
        ja->setObjectName(QStringLiteral("ja"));
        nein->setObjectName(QStringLiteral("nein"));
        box.setDefaultButton(ja);
        box.exec();
        return box.clickedButton() == ja ? IDYES : IDNO;
    }
    QPushButton* ok = box.addButton(qText(Text::OK), QMessageBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ok"));
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return IDOK;
}

darstellung::Antwort frageUngesichert(QWidget* besitzer) {
    QMessageBox box(besitzer);
    box.setObjectName(QStringLiteral("ungesichert"));
    box.setFont(programmSchrift(fensterMassstab()));
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(QStringLiteral("SUDKO!"));
    box.setTextFormat(Qt::PlainText);
    box.setText(qText(Text::UngesichertFrage));
    box.setIcon(QMessageBox::Question);
    QPushButton* speichern = box.addButton(qText(Text::KnopfSpeichern), QMessageBox::AcceptRole);
    QPushButton* nicht = box.addButton(qText(Text::NichtSpeichern), QMessageBox::DestructiveRole);
    QPushButton* abbrechen = box.addButton(qText(Text::Abbrechen), QMessageBox::RejectRole);
    speichern->setObjectName(QStringLiteral("speichern"));
    nicht->setObjectName(QStringLiteral("nichtSpeichern"));
    abbrechen->setObjectName(QStringLiteral("abbrechen"));
    box.setDefaultButton(speichern);
    box.setEscapeButton(abbrechen);
    box.exec();
    if (box.clickedButton() == speichern) return darstellung::Antwort::Speichern;
    if (box.clickedButton() == nicht) return darstellung::Antwort::NichtSpeichern;
    return darstellung::Antwort::Abbrechen;
}

} // namespace sudko::ui
