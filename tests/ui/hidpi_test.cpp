// The main window on a screen with two device pixels per logical pixel (the test runs with
// QT_SCALE_FACTOR=2): twice the size on the screen, the map repeated pixel for pixel with no
// blending, and clicks in logical pixels still on the same cities.
#include "ui_helfer.h"

#include "game/regeln.h"
#include "ui/karte.h"

#include <QScreen>
#include <QWindow>

#include <memory>

using namespace sudko;
using namespace sudko::test;

class HidpiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ui::Hauptfenster> f;
    std::unique_ptr<ModalHelfer> helfer;

    ui::Client& client() { return *f->client(); }
    Spielstand& st() { return client().regelwerk().st; }

private slots:
    void initTestCase() { programmEinstellungen(); }

    void init() {
        f = std::make_unique<ui::Hauptfenster>(4711u);
        helfer = std::make_unique<ModalHelfer>();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        QCOMPARE(f->devicePixelRatio(), 2.0);
    }

    void cleanup() {
        helferFertig(*helfer);
        helfer.reset();
        f.reset();
    }

    void doppeltSoGross() {
        QCOMPARE(f->width(), 550);
        QCOMPARE(client().size(), QSize(550, 324));
        QCOMPARE(client().karte()->geometry(), QRect(0, 0, 550, 270));
        const QPixmap bild = f->grab();
        QCOMPARE(bild.devicePixelRatio(), 2.0);
        QCOMPARE(bild.size(), f->size() * 2);
    }

    // Every device pixel of the map is the map pixel it lies on: no blending at the edges
    // of the cities, the coast or the roads.
    void karteGanzzahligVergroessert() {
        const QImage quelle =
            client().karte()->bild().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(quelle.size(), QSize(550, 270));
        const QImage gezeigt =
            client().karte()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(gezeigt.size(), QSize(1100, 540));
        int falsch = 0;
        QPoint erster(-1, -1);
        for (int y = 0; y < gezeigt.height(); ++y)
            for (int x = 0; x < gezeigt.width(); ++x)
                if (gezeigt.pixel(x, y) != quelle.pixel(x / 2, y / 2)) {
                    if (falsch++ == 0) erster = {x, y};
                }
        QVERIFY2(falsch == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at %2,%3")
                                             .arg(falsch)
                                             .arg(erster.x())
                                             .arg(erster.y())));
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
};

QTEST_MAIN(HidpiTest)
#include "hidpi_test.moc"
