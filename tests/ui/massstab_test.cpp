// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window grows: its whole content (map, buttons, menu, dialogs) is scaled to fit, the map
// on whole device pixels; Ctrl+0 returns to its own size, and the size is kept for the next
// start.
#include "ui_helfer.h"

#include "game/regeln.h"
#include "ui/karte.h"

#include <QDialog>
#include <QMenuBar>
#include <QPushButton>

using namespace sudko;
using namespace sudko::test;

class MassstabTest : public QObject, protected Testfenster {
    Q_OBJECT

    ui::Client& client() { return *f->client(); }

    void groesse(QSize g) {
        f->resize(g);
        QTRY_COMPARE(f->size(), g);
    }

    // The size the city window of the home city has at the scale now.
    QSize stadtfenster() {
        QSize gesehen;
        helfer->dann([&gesehen](QWidget* w) {
            gesehen = w->size();
            static_cast<QDialog*>(w)->reject();
        });
        client().zeigeStadtinfo();
        return gesehen;
    }

private slots:
    void initTestCase() { programmEinstellungen(); }
    void init() { fensterOeffnen(4711u); }
    void cleanup() { fensterSchliessen(); }

    void doppeltUndZurueck() {
        const QSize grund = f->grundGroesse();
        QCOMPARE(f->size(), grund);
        QCOMPARE(f->massstab(), 1.0);
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        const QSize info = stadtfenster();
        const QRect knopf = client().knopf(0)->geometry();
        const int schrift = client().knopf(0)->fontInfo().pixelSize();

        groesse(grund * 2);
        QCOMPARE(f->massstab(), 2.0);
        ui::Karte* karte = client().karte();
        QCOMPARE(karte->size(), QSize(1100, 540));
        // The content in the middle of the client area, every button twice its size at twice
        // its place, its text twice as large; the menu's too.
        const QPoint versatz = karte->pos();
        QCOMPARE(client().knopf(0)->geometry(),
                 QRect(versatz + knopf.topLeft() * 2, knopf.size() * 2));
        QCOMPARE(client().knopf(0)->fontInfo().pixelSize(), 2 * schrift);
        QCOMPARE(f->menuBar()->fontInfo().pixelSize(), 2 * schrift);
        QVERIFY(versatz.x() >= 0 && versatz.y() >= 0);
        QVERIFY(client().rect().contains(client().knopf(7)->geometry()));
        // Each map pixel a square of two by two device pixels.
        const QImage bild = karte->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage vorlage = karte->bild().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(bild.size(), QSize(1100, 540));
        for (const QPoint p : {QPoint(20, 20), QPoint(300, 100), QPoint(549, 269), QPoint(0, 0)})
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                // Away from the marks, which the map test checks.
                if (client().regelwerk().stand().instadt == stadtBei(p.x(), p.y())) continue;
                QCOMPARE(bild.pixel(p * 2 + d), vorlage.pixel(p));
            }
        // A click on the scaled map selects the city under it.
        const int ziel = (client().regelwerk().stand().instadt + 1) % STAEDTE;
        QTest::mouseClick(&client(), Qt::LeftButton, Qt::NoModifier,
                          versatz + ui::Client::stadtMitte(ziel) * 2);
        QCOMPARE(int(client().regelwerk().stand().instadt), ziel);
        // The dialogs grow with the window, as their font does: to at most twice their size
        // (a font twice the size is not quite twice as wide), and not much less.
        const QSize gross = stadtfenster();
        const auto nahe = [](int doppelt, int ist) {
            return ist <= doppelt && ist >= doppelt * 9 / 10;
        };
        QVERIFY2(nahe(2 * info.width(), gross.width()) && nahe(2 * info.height(), gross.height()),
                 qPrintable(QStringLiteral("%1x%2 at scale 1, %3x%4 at 2")
                                .arg(info.width())
                                .arg(info.height())
                                .arg(gross.width())
                                .arg(gross.height())));

        // Ctrl+0: the window's own size, everything as at the start.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QTest::keyClick(f.get(), Qt::Key_0, Qt::ControlModifier);
        QTRY_COMPARE(f->size(), grund);
        QCOMPARE(f->massstab(), 1.0);
        QCOMPARE(client().knopf(0)->geometry(), knopf);
        QCOMPARE(karte->geometry(), QRect(0, 0, 550, 270));
        QCOMPARE(stadtfenster(), info);
    }

    // Between the whole scales the largest tenth that fits; the next start opens at the
    // size of the last, scaled as it was.
    void zwischengroesseGemerkt() {
        const QSize grund = f->grundGroesse();
        const QSize g(grund.width() * 6 / 5 + 10, grund.height() * 5 / 4);
        groesse(g);
        QCOMPARE(f->massstab(), 1.2);
        QCOMPARE(client().karte()->size(), QSize(660, 324));
        fensterSchliessen();
        fensterOeffnen(4711u);
        QCOMPARE(f->size(), g);
        QCOMPARE(f->massstab(), 1.2);
        // Back to its own size for the tests after it.
        groesse(grund);
    }
};

QTEST_MAIN(MassstabTest)
#include "massstab_test.moc"
