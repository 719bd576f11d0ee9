// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a screen with more device pixels than logical ones (the test runs with
// QT_SCALE_FACTOR=2 and again with 1.5): the window that many times the size on the screen,
// the map sharp (at 2 each map pixel a square of device pixels, at 1.5 blended only where a
// device pixel straddles the border of two map pixels), and clicks in logical pixels still
// on the same cities.
#include "ui_helfer.h"

#include "game/regeln.h"
#include "ui/karte.h"

#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace sudko;
using namespace sudko::test;

class HidpiTest : public QObject, protected Testfenster {
    Q_OBJECT

    // The ratio the test runs at.
    qreal verhaeltnis = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();

    ui::Client& client() { return *f->client(); }
    Spielstand& st() { return Pruefzugang::st(client().regelwerk()); }

private slots:
    void initTestCase() { programmEinstellungen(); }

    void init() {
        fensterOeffnen(4711u);
        QVERIFY(verhaeltnis > 1);
        QCOMPARE(f->devicePixelRatio(), verhaeltnis);
    }

    void cleanup() { fensterSchliessen(); }

    void groesserUmDasVerhaeltnis() {
        QCOMPARE(f->width(), 550);
        QCOMPARE(client().size(), QSize(550, 324));
        QCOMPARE(client().karte()->geometry(), QRect(0, 0, 550, 270));
        const QPixmap bild = f->grab();
        QCOMPARE(bild.devicePixelRatio(), verhaeltnis);
        QCOMPARE(bild.size(), (QSizeF(f->size()) * verhaeltnis).toSize());
    }

    // Every device pixel of the map that lies on one map pixel has exactly its colour: no
    // blending inside the cities, the coast or the roads. At a whole ratio that is every
    // device pixel; at a fractional one a device pixel that straddles a border mixes the
    // map pixels by the share of its area on each, so that every map pixel covers the same
    // area of the screen and the sea's checkerboard shows no grid (repeating pixels unevenly
    // would give some map pixels two device pixels and their neighbours one).
    void karteScharfVergroessert() {
        const QImage quelle =
            client().karte()->bild().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(quelle.size(), QSize(550, 270));
        const QImage gezeigt =
            client().karte()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(gezeigt.size(), (QSizeF(550, 270) * verhaeltnis).toSize());
        // The share of device pixel i's width or height that lies on map pixel k.
        const auto anteil = [this](int i, int k) {
            const double von = i / verhaeltnis, bis = (i + 1) / verhaeltnis;
            return std::max(0.0, std::min(bis, k + 1.0) - std::max(von, double(k))) * verhaeltnis;
        };
        int falsch = 0, gemischt = 0;
        QString erster;
        for (int y = 0; y < gezeigt.height(); ++y) {
            const int y0 = std::min(int(y / verhaeltnis), 269);
            for (int x = 0; x < gezeigt.width(); ++x) {
                const int x0 = std::min(int(x / verhaeltnis), 549);
                double soll[3] = {0, 0, 0}, summe = 0;
                int farben = 0;
                for (int yy = y0; yy <= std::min(y0 + 1, 269); ++yy)
                    for (int xx = x0; xx <= std::min(x0 + 1, 549); ++xx) {
                        const double w = anteil(x, xx) * anteil(y, yy);
                        if (w < 1e-9) continue;
                        ++farben;
                        summe += w;
                        const QRgb c = quelle.pixel(xx, yy);
                        soll[0] += w * qRed(c);
                        soll[1] += w * qGreen(c);
                        soll[2] += w * qBlue(c);
                    }
                const QRgb ist = gezeigt.pixel(x, y);
                const int ist3[3] = {qRed(ist), qGreen(ist), qBlue(ist)};
                bool gut = true;
                for (int c = 0; c < 3; ++c)
                    gut = gut &&
                          std::abs(ist3[c] - std::lround(soll[c] / summe)) <= (farben == 1 ? 0 : 1);
                if (farben > 1) ++gemischt;
                if (!gut && falsch++ == 0)
                    erster = QStringLiteral("%1,%2: %3 %4 %5 instead of %6 %7 %8")
                                 .arg(x)
                                 .arg(y)
                                 .arg(ist3[0])
                                 .arg(ist3[1])
                                 .arg(ist3[2])
                                 .arg(soll[0] / summe)
                                 .arg(soll[1] / summe)
                                 .arg(soll[2] / summe);
            }
        }
        QVERIFY2(falsch == 0,
                 qPrintable(
                     QStringLiteral("%1 pixels differ, the first at %2").arg(falsch).arg(erster)));
        // At a whole ratio no device pixel straddles a border.
        if (verhaeltnis == std::floor(verhaeltnis)) QCOMPARE(gemischt, 0);
    }

    // Two rows of two pixels at 1.5: the middle device pixel of each row and column lies
    // half on either pixel and mixes them half and half; the others keep their colour.
    void vergroesserungEinerKleinenVorlage() {
        QImage klein(2, 2, QImage::Format_RGB32);
        klein.setPixel(0, 0, qRgb(0, 0, 0));
        klein.setPixel(1, 0, qRgb(200, 100, 0));
        klein.setPixel(0, 1, qRgb(0, 0, 200));
        klein.setPixel(1, 1, qRgb(0, 0, 200));
        const QImage g = ui::Karte::scharfVergroessert(klein, 1.5);
        QCOMPARE(g.size(), QSize(3, 3));
        QCOMPARE(g.devicePixelRatio(), 1.5);
        const QList<QRgb> erwartet = {
            qRgb(0, 0, 0),   qRgb(100, 50, 0),  qRgb(200, 100, 0),  //
            qRgb(0, 0, 100), qRgb(50, 25, 100), qRgb(100, 50, 100), //
            qRgb(0, 0, 200), qRgb(0, 0, 200),   qRgb(0, 0, 200),
        };
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) QCOMPARE(g.pixel(x, y), erwartet[y * 3 + x]);
        // At 2 the same picture is each pixel doubled.
        const QImage doppelt = ui::Karte::scharfVergroessert(klein, 2);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) QCOMPARE(doppelt.pixel(x, y), klein.pixel(x / 2, y / 2));
    }

    // The test's click is handed to the window in device pixels, as a screen gives it; the
    // program must see it in logical pixels, where the city areas are.
    void klickTrifftDieStadt_data() {
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<int>("stadt"); // -1: the selection stays
        for (int k = 0; k < STAEDTE; ++k)
            QTest::newRow(qPrintable(QStringLiteral("Mitte %1").arg(k)))
                << ui::Client::stadtMitte(k) << k;
        QTest::newRow("Thomsdorf innen") << QPoint(70, 128) << 1;
        QTest::newRow("Thomsdorf linke Grenze") << QPoint(69, 128) << -1;
        QTest::newRow("LaMiella innen") << QPoint(500, 32) << 5;
        QTest::newRow("LaMiella rechte Grenze") << QPoint(501, 32) << -1;
        // Twice the middle of Lügstein lies on no city.
        QTest::newRow("doppelte Koordinaten") << ui::Client::stadtMitte(0) * 2 << -1;
    }
    void klickTrifftDieStadt() {
        QFETCH(QPoint, punkt);
        QFETCH(int, stadt);
        neuesSpiel(*f, *helfer, QStringLiteral("Karla"));
        const int vorher = stadt == 2 ? 3 : 2;
        st().instadt = static_cast<std::int16_t>(vorher);
        QTest::mouseClick(client().karte(), Qt::LeftButton, {}, punkt);
        QCOMPARE(int(st().instadt), stadt < 0 ? vorher : stadt);

        // A right click opens the information of the same city.
        QString titel;
        helfer->dann([&](QWidget* w) {
            titel = w->windowTitle();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QTest::mouseClick(client().karte(), Qt::RightButton, {}, punkt);
        QCOMPARE(titel, QString::fromStdString(st().stadt[stadt < 0 ? vorher : stadt]));
    }

    // A device pixel between two logical ones (device pixel 139 at ratio 2 is logical 69.5)
    // lies in the logical pixel it falls into, never the nearest: Thomsdorf's area begins
    // right of x = 69, so 69.5 and 69.9 stay outside it and 70.4 is inside.
    void bruchteilDesPixelsWirdAbgeschnitten_data() {
        QTest::addColumn<QPointF>("punkt");
        QTest::addColumn<bool>("getroffen");
        QTest::newRow("69.5") << QPointF(139 / 2.0, 128.5) << false;
        QTest::newRow("69.9") << QPointF(69.9, 128) << false;
        QTest::newRow("70.4") << QPointF(70.4, 128) << true;
        // LaMiella's area ends left of x = 501: 500.6 is still inside.
        QTest::newRow("500.6") << QPointF(500.6, 32.7) << true;
    }
    void bruchteilDesPixelsWirdAbgeschnitten() {
        QFETCH(QPointF, punkt);
        QFETCH(bool, getroffen);
        neuesSpiel(*f, *helfer, QStringLiteral("Karla"));
        st().instadt = 3;
        // As the platform hands a press to the window: in logical pixels, fractional.
        const QPointF global = client().mapToGlobal(punkt);
        QMouseEvent druck(QEvent::MouseButtonPress, punkt, punkt, global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&client(), &druck);
        const int erwartet = !getroffen ? 3 : punkt.x() < 300 ? 1 : 5;
        QCOMPARE(int(st().instadt), erwartet);
    }
};

QTEST_MAIN(HidpiTest)
#include "hidpi_test.moc"
