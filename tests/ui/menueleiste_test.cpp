// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The menu bar by keyboard, with real key events sent to the main window as the platform
// delivers them: F10 and the arrows walk all four entries round the bar, Enter chooses the
// active entry and never presses a button, Escape leaves the bar.
#include "ui_helfer.h"

#include "ui/menuetastatur.h"
#include "ui/verlaufsfenster.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace sudko;
using namespace sudko::test;

class MenueleisteTest : public QObject, protected Testfenster {
    Q_OBJECT

    void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(f->windowHandle(), k, m);
    }
    QMenuBar* leiste() { return f->menuBar(); }
    int aktiverKopf() { return leiste()->actions().indexOf(leiste()->activeAction()); }
    QMenu* popup(int kopf) { return leiste()->actions().at(kopf)->menu(); }
    std::int16_t runde() { return f->client()->regelwerk().stand().runde; }

    // A game, and the focus on "Nächste Runde", where a stray Enter would play a round.
    void spielMitFokusAufKnopf() {
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        QTRY_COMPARE(helfer->offen(), std::size_t{0});
        // The offscreen platform does not hand the activation back when a modal window
        // closes, as a window manager does.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QPushButton* weiter = f->client()->knopfMitId(5);
        weiter->setFocus();
        QTRY_VERIFY(weiter->hasFocus());
    }

    // Entry `kopf` is the active one: a pop-up entry with its pop-up open, any other
    // highlighted with no pop-up open.
    void istAktiv(int kopf) {
        QTRY_COMPARE(aktiverKopf(), kopf);
        QVERIFY(f->menueTastatur()->aktiv());
        if (QMenu* m = popup(kopf))
            QTRY_VERIFY(m->isVisible());
        else
            QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    }

private slots:
    void initTestCase() { programmEinstellungen(); }

    void init() {
        fensterOeffnen(4711u);
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
    }

    void cleanup() {
        // No test leaves the bar active.
        if (f->menueTastatur()->aktiv()) taste(Qt::Key_Escape);
        fensterSchliessen();
    }

    void pfeileGehenUmDieGanzeLeiste() {
        spielMitFokusAufKnopf();
        taste(Qt::Key_F10);
        istAktiv(0);
        QCOMPARE(popup(0)->activeAction(), f->aktion(101));
        for (int kopf : {1, 2, 3, 0, 1}) {
            taste(Qt::Key_Right);
            istAktiv(kopf);
        }
        for (int kopf : {0, 3, 2, 1, 0, 3}) {
            taste(Qt::Key_Left);
            istAktiv(kopf);
        }
        // Up and down on an entry without a pop-up stay there.
        taste(Qt::Key_Right);
        taste(Qt::Key_Right);
        taste(Qt::Key_Down);
        istAktiv(1);
        taste(Qt::Key_Escape);
        QTRY_COMPARE(leiste()->activeAction(), nullptr);
        QVERIFY(!f->menueTastatur()->aktiv());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        // None of the keys reached the buttons.
        QCOMPARE(runde(), std::int16_t{1});
        QVERIFY(f->client()->knopfMitId(5)->hasFocus());
    }

    void enterWaehltDenEintrag() {
        spielMitFokusAufKnopf();
        // "Statistik": the company values, not the focused button's round.
        int vorlage = 0;
        helfer->dann([&](QWidget* w) {
            vorlage = ModalHelfer::vorlage(w);
            ModalHelfer::klicke(w, 1);
        });
        taste(Qt::Key_F10);
        taste(Qt::Key_Right);
        istAktiv(1);
        taste(Qt::Key_Return);
        QTRY_COMPARE(vorlage, 8);
        QVERIFY(!f->menueTastatur()->aktiv());
        QCOMPARE(runde(), std::int16_t{1});
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));

        // "Verlauf", two steps to the right.
        taste(Qt::Key_F10);
        taste(Qt::Key_Right);
        taste(Qt::Key_Right);
        istAktiv(2);
        taste(Qt::Key_Return);
        QTRY_VERIFY(f->verlauf()->isVisible());
        f->verlauf()->close();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));

        // "Hilfe", one step to the left and round, then down past "Einführung" to "Info".
        vorlage = 0;
        helfer->dann([&](QWidget* w) {
            vorlage = ModalHelfer::vorlage(w);
            ModalHelfer::klicke(w, 1);
        });
        taste(Qt::Key_F10);
        taste(Qt::Key_Left);
        istAktiv(3);
        QCOMPARE(popup(3)->activeAction(), f->aktion(107));
        taste(Qt::Key_Down);
        QTRY_COMPARE(popup(3)->activeAction(), f->aktion(115));
        taste(Qt::Key_Down);
        QTRY_COMPARE(popup(3)->activeAction(), f->aktion(108));
        taste(Qt::Key_Return);
        QTRY_COMPARE(vorlage, 9);
        QCOMPARE(runde(), std::int16_t{1});
    }

    // Before a game the grayed items are passed over, and "Verlauf" chooses nothing.
    void vorEinemSpiel() {
        taste(Qt::Key_F10);
        istAktiv(0);
        taste(Qt::Key_Down);
        QTRY_COMPARE(popup(0)->activeAction(), f->aktion(102));
        taste(Qt::Key_Down);
        QTRY_COMPARE(popup(0)->activeAction(), f->aktion(105));
        taste(Qt::Key_Down);
        QTRY_COMPARE(popup(0)->activeAction(), f->aktion(101));
        taste(Qt::Key_Left);
        taste(Qt::Key_Left);
        istAktiv(2);
        taste(Qt::Key_Return);
        QTRY_VERIFY(!f->menueTastatur()->aktiv());
        QVERIFY(!f->verlauf()->isVisible());
    }

    // Alt with a mnemonic opens its entry, and the walk goes on from there.
    void altMitBuchstabe() {
        taste(Qt::Key_H, Qt::AltModifier);
        istAktiv(3);
        QCOMPARE(popup(3)->activeAction(), f->aktion(107));
        taste(Qt::Key_Left);
        istAktiv(2);
        taste(Qt::Key_Left);
        istAktiv(1);
        // A mnemonic of the bar while it is active opens that entry.
        taste(Qt::Key_S);
        istAktiv(0);
        taste(Qt::Key_Escape);
        QTRY_VERIFY(!f->menueTastatur()->aktiv());
    }
};

QTEST_MAIN(MenueleisteTest)
#include "menueleiste_test.moc"
