// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Three humans at one screen on the desktop: two join after "Neu" through the menu, the turn
// goes round with the screen between turns covering the window, the title names whose turn
// it is, "Firmenwerte" marks the humans' companies and each human is shown their own report.
#include "tests/ui/ui_helfer.h"
#include "ui/berichtsfenster.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace sudko::test {

class MitspielerTest : public QObject, Testfenster {
    Q_OBJECT

    ui::Client& client() { return *f->client(); }
    const Spielstand& st() { return client().regelwerk().stand(); }

    void mitspieler(const QString& name) {
        helfer->dann([name](QWidget* w) {
            QCOMPARE(ModalHelfer::vorlage(w), 1);
            QCOMPARE(w->windowTitle(), QStringLiteral("Mitspieler"));
            QTest::keyClicks(feld(w, 101), name);
            ModalHelfer::klicke(w, 1);
        });
        helfer->dann([name](QWidget* w) {
            QVERIFY(ModalHelfer::meldungstext(w).startsWith(name + QStringLiteral(" übernimmt")));
            ModalHelfer::klicke(w, QStringLiteral("ok"));
        });
        f->aktion(113)->trigger();
    }

    // "Nächste Runde" with the screen between turns answered; what it said, and whether it
    // covered the window, had the focus on its button and hid the last report.
    struct Wechsel {
        QString text, name;
        bool bedeckt = false, fokus = false, berichtVersteckt = false;
    };
    Wechsel weiter() {
        Wechsel w;
        helfer->dann([&](QWidget* d) {
            QCOMPARE(d->objectName(), QStringLiteral("spielerwechsel"));
            w.text = d->findChild<QLabel*>(QStringLiteral("wer"))->text();
            w.name = d->accessibleName();
            w.bedeckt = d->geometry().contains(f->geometry());
            QPushButton* ok = ModalHelfer::knopf(d, QStringLiteral("ok"));
            w.fokus = fokusIn(d) == ok;
            w.berichtVersteckt = !f->bericht()->isVisible();
            ok->click();
        });
        client().knopfMitId(5)->click();
        return w;
    }

    QStringList firmenwerte() { return test::firmenwerte(*f, *helfer); }

private slots:
    void initTestCase() { programmEinstellungen(); }
    void init() {
        QSettings(QStringLiteral("sudko"), QStringLiteral("sudko"))
            .remove(ui::Hauptfenster::berichtSchluessel());
        fensterOeffnen(3u);
    }
    void cleanup() { fensterSchliessen(); }

    void dreiSpielerEinMonat() {
        QVERIFY(!f->aktion(113)->isEnabled());
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        QVERIFY(f->aktion(113)->isEnabled());
        mitspieler(QStringLiteral("Bert"));
        mitspieler(QStringLiteral("Carla"));
        QCOMPARE(st().sitzzahl, 3);
        const QStringList namen{"Anna", "Bert", "Carla"};
        // Every human's company is marked in "Firmenwerte".
        int markiert = 0;
        for (const QString& z : firmenwerte()) markiert += z.startsWith(QStringLiteral("* "));
        QCOMPARE(markiert, 3);

        for (int runde = 1; runde <= 2; ++runde)
            for (int i = 1; i <= 3; ++i) {
                const QString wer = namen[i % 3];
                const Wechsel w = weiter();
                QCOMPARE(w.text, wer + QStringLiteral(" ist am Zug"));
                QCOMPARE(w.name, w.text);
                QVERIFY(w.bedeckt);
                QVERIFY(w.fokus);
                QVERIFY(w.berichtVersteckt);
                QCOMPARE(QString::fromStdString(st().name[st().spieler]), wer);
                QVERIFY(f->windowTitle().startsWith(QStringLiteral("SUDKO! - ") + wer + " in "));
                const int erwartet = i == 3 ? runde + 1 : runde;
                QVERIFY(f->windowTitle().endsWith(QStringLiteral(", %1.Runde").arg(erwartet)));
                // Nobody joins once the turn has gone on.
                QVERIFY(!f->aktion(113)->isEnabled());
                // From the second month on, each human's report of the month before, for
                // their own company and home city.
                if (runde == 2 || i == 3) {
                    QTRY_VERIFY(f->bericht()->isVisible());
                    const QString stadt = QString::fromStdString(st().stadt[st().spieler]);
                    QVERIFY2(f->bericht()->text()->toPlainText().contains(stadt),
                             qPrintable(stadt));
                } else {
                    QVERIFY(!f->bericht()->isVisible());
                }
            }
    }

    // A game of three humans saved by the runner in the first human's turn of its second
    // month goes on with every seat.
    void dateiDesLaeufers() {
        client().ladeDatei(SUDKO_DREI);
        QCOMPARE(st().sitzzahl, 3);
        QVERIFY(f->windowTitle().startsWith(QStringLiteral("SUDKO! - Anna in ")));
        QCOMPARE(weiter().text, QStringLiteral("Bert ist am Zug"));
        QCOMPARE(weiter().text, QStringLiteral("Carla ist am Zug"));
        QVERIFY(f->windowTitle().endsWith(QStringLiteral(", 2.Runde")));
        QCOMPARE(weiter().text, QStringLiteral("Anna ist am Zug"));
        QVERIFY(f->windowTitle().endsWith(QStringLiteral(", 3.Runde")));
    }
};

} // namespace sudko::test

QTEST_MAIN(sudko::test::MitspielerTest)
#include "mitspieler_test.moc"
