// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/meldungen.h"

#include "darstellung/meldungsknoepfe.h"
#include "game/oberflaeche.h"
#include "ui/dialogeinheiten.h"
#include "ui/sprache.h"

#include <QMessageBox>
#include <QPushButton>

namespace sudko::ui {

namespace {
// The second hex digit of a style picks the icon, the lowest one is left for the buttons: 0x24 &
// 0xf0 is 0x20, the question.
constexpr int MB_ICONMASKE = 0xf0;
constexpr int MB_ICONQUESTION = 0x20;
constexpr int MB_ICONEXCLAMATION = 0x30;
constexpr int MB_ICONINFORMATION = 0x40;
constexpr int MB_ICONHAND = 0x10;

// Qt's role of a button, which decides where its button box places it.
QMessageBox::ButtonRole rolle(int antwort, bool mitAbbruch) {
    // Beside a Cancel button, Yes and No become accept and discard, the roles Qt gives its own
    // Save and Discard; without one they keep the plain Yes and No roles.
    switch (antwort) {
    case IDYES:
        return mitAbbruch ? QMessageBox::AcceptRole : QMessageBox::YesRole;
    case IDNO:
        return mitAbbruch ? QMessageBox::DestructiveRole : QMessageBox::NoRole;
    case IDCANCEL:
        return QMessageBox::RejectRole;
    default:
        return QMessageBox::AcceptRole;
    }
}

// The box with the buttons the front-end core gives the style; the answer of the button
// pressed, that of Escape when the box is closed otherwise.
int zeigen(QWidget* besitzer, const QString& name, std::string_view text, std::string_view titel,
           int stil) {
    QMessageBox box(besitzer);
    box.setObjectName(name);
    // As large as the main window is scaled.
    box.setFont(programmSchrift(fensterMassstab()));
    box.setProperty("stil", stil);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(QString::fromUtf8(titel));
    // Without this Qt guesses the format, and a text that looks like HTML would be rendered as
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromUtf8(text));
    // Icon bits other than the four known values, zero included, leave the box without an icon.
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
    const darstellung::Meldungsknoepfe art = darstellung::meldungsknoepfe(stil);
    bool mitAbbruch = false;
    // A pass of its own before any button is made: the role of Yes or No depends on a Cancel that
    // may come later in the list.
    for (const darstellung::Meldungsknopf& k : art.knoepfe) mitAbbruch |= k.antwort == IDCANCEL;
    QList<QPushButton*> knoepfe;
    for (const darstellung::Meldungsknopf& k : art.knoepfe) {
        QPushButton* b = box.addButton(qText(k.text), rolle(k.antwort, mitAbbruch));
        // The name is passed with its length, so it needs no terminating zero. ModalHelfer finds a
        // button by this name.
        b->setObjectName(QString::fromUtf8(k.name.data(), static_cast<qsizetype>(k.name.size())));
        // The answer travels on the button itself, because the value exec() returns for buttons
        // added with a role is not one of the ID codes.
        b->setProperty("antwort", k.antwort);
        // Set by hand so that Escape and closing the window give the answer the core names, not
        // one Qt picks from the roles.
        if (k.antwort == art.abbruch) box.setEscapeButton(b);
        knoepfe.append(b);
    }
    // The first button of the core's list is the one Return presses; the list must not be empty
    // here.
    box.setDefaultButton(knoepfe.first());
    box.exec();
    const QAbstractButton* gedrueckt = box.clickedButton();
    // No button counts as pressed when the box is ended from code, as by the reject() in
    // ModalHelfer; the answer for Escape then stands in.
    return gedrueckt ? gedrueckt->property("antwort").toInt() : art.abbruch;
}

} // namespace

int zeigeMeldung(QWidget* besitzer, std::string_view text, std::string_view titel, int stil) {
    return zeigen(besitzer, QStringLiteral("meldung"), text, titel, stil);
}

// Same box under its own object name, with the pressed button's code turned into an Antwort by the
// core.
darstellung::Antwort frageUngesichert(QWidget* besitzer) {
    return darstellung::ungesichertAntwort(zeigen(besitzer, QStringLiteral("ungesichert"),
                                                  text(Text::UngesichertFrage), "SUDKO!",
                                                  darstellung::UNGESICHERT_STIL));
}

} // namespace sudko::ui
