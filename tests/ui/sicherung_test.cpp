// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A game with changes that are not saved is not lost silently: New, Open, Exit and the
// window's closing ask first; and the keys of the file commands, of undo and redo.
#include "ui_helfer.h"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

using namespace sudko;
using namespace sudko::test;

class SicherungTest : public QObject, protected Testfenster {
    Q_OBJECT

    Regelwerk& regeln() { return f->client()->regelwerk(); }
    QTemporaryDir ordner;

    // A game of two rounds, saved nowhere yet.
    void zweiRunden() {
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        QVERIFY(!f->client()->ungesichert());
        f->client()->befehl(5);
        QVERIFY(f->client()->ungesichert());
    }

private slots:
    void initTestCase() {
        programmEinstellungen();
        QVERIFY(ordner.isValid());
    }
    void init() { fensterOeffnen(4711u); }
    void cleanup() { fensterSchliessen(); }

    void frageMitIhrenKnoepfen() {
        zweiRunden();
        QStringList gesehen;
        helfer->dann([&gesehen](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            gesehen << box->windowTitle() << box->text();
            for (QAbstractButton* b : box->buttons()) gesehen << b->text();
            ModalHelfer::klicke(w, QStringLiteral("abbrechen"));
        });
        f->aktion(101)->trigger();
        QCOMPARE(gesehen.value(0), QStringLiteral("SUDKO!"));
        QVERIFY(gesehen.value(1).contains(QStringLiteral("seit dem letzten Speichern")));
        QStringList knoepfe = gesehen.mid(2);
        knoepfe.sort();
        QCOMPARE(knoepfe, (QStringList{"Abbrechen", "Nicht speichern", "Speichern"}));
        // Cancelled: the game goes on as it was.
        QCOMPARE(regeln().stand().runde, std::int16_t{2});
        QVERIFY(f->client()->ungesichert());
    }

    // "Nicht speichern" lets New replace the game; "Speichern" writes it first, to the file
    // chosen last, and New goes on; a saved game is replaced without a question.
    void neuNachDenAntworten() {
        zweiRunden();
        nichtSpeichern(*helfer);
        neuesSpiel(*f, *helfer, QStringLiteral("Bert"));
        QCOMPARE(regeln().stand().runde, std::int16_t{1});
        QCOMPARE(QString::fromStdString(regeln().stand().name[regeln().stand().spieler]), "Bert");

        f->client()->befehl(5);
        const QString datei = ordner.filePath(QStringLiteral("bert.sko"));
        Pruefzugang::fileDaten(regeln()).dateiname = datei.toStdString();
        helfer->dann([](QWidget* w) { ModalHelfer::klicke(w, QStringLiteral("speichern")); });
        neuesSpiel(*f, *helfer, QStringLiteral("Cleo"));
        QFile f1(datei);
        QVERIFY(f1.open(QIODevice::ReadOnly));
        QVERIFY(f1.readAll().contains("Bert"));
        QCOMPARE(QString::fromStdString(regeln().stand().name[regeln().stand().spieler]), "Cleo");

        // Saved through the menu (Ctrl+S): nothing to ask.
        f->client()->befehl(5);
        Pruefzugang::fileDaten(regeln()).dateiname =
            ordner.filePath(QStringLiteral("cleo.sko")).toStdString();
        QVERIFY(f->client()->ungesichert());
        f->aktion(103)->trigger();
        QVERIFY(!f->client()->ungesichert());
        neuesSpiel(*f, *helfer, QStringLiteral("Dora"));
        QCOMPARE(QString::fromStdString(regeln().stand().name[regeln().stand().spieler]), "Dora");
    }

    // The window's closing and "Ende" ask too; cancelled, the window stays.
    void schliessenFragt() {
        zweiRunden();
        helfer->dann([](QWidget* w) { ModalHelfer::klicke(w, QStringLiteral("abbrechen")); });
        f->close();
        QVERIFY(f->isVisible());
        helfer->dann([](QWidget* w) { ModalHelfer::klicke(w, QStringLiteral("abbrechen")); });
        f->aktion(105)->trigger();
        QVERIFY(f->isVisible());
        nichtSpeichern(*helfer);
        f->aktion(105)->trigger();
        QVERIFY(!f->isVisible());
    }

    void tastenDerDateibefehle() {
        QCOMPARE(f->aktion(101)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(f->aktion(102)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(f->aktion(103)->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        zweiRunden();
        Pruefzugang::fileDaten(regeln()).dateiname =
            ordner.filePath(QStringLiteral("taste.sko")).toStdString();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QTest::keyClick(f.get(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!f->client()->ungesichert());
        QVERIFY(QFile::exists(ordner.filePath(QStringLiteral("taste.sko"))));
    }

    // Ctrl+Z takes the warehouse back, Ctrl+Shift+Z builds it again; the items are grayed
    // while there is nothing to take back or to give again.
    void tastenVonRueckgaengigUndWiederholen() {
        QCOMPARE(f->aktion(110)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(f->aktion(111)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        QVERIFY(!f->aktion(110)->isEnabled());
        const std::string vorher = regeln().dateiText();
        helfer->dann([](QWidget* w) { ModalHelfer::klicke(w, QStringLiteral("ja")); });
        f->client()->befehl(3);
        const std::string mitLager = regeln().dateiText();
        QVERIFY(mitLager != vorher);
        QVERIFY(f->aktion(110)->isEnabled());
        QVERIFY(!f->aktion(111)->isEnabled());
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QTest::keyClick(f.get(), Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(regeln().dateiText(), vorher);
        QVERIFY(!f->aktion(110)->isEnabled());
        QVERIFY(f->aktion(111)->isEnabled());
        QTest::keyClick(f.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(regeln().dateiText(), mitLager);
        QVERIFY(!f->aktion(111)->isEnabled());
    }
};

QTEST_MAIN(SicherungTest)
#include "sicherung_test.moc"
