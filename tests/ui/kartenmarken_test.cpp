// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The map marks the selected city and the player's breweries and warehouses, drawn as the
// front-end core lays them out, in whole device pixels at any ratio the test runs with.
#include "ui_helfer.h"

#include "darstellung/kartenmarken.h"
#include "darstellung/kartenpixel.h"
#include "game/regeln.h"
#include "ui/karte.h"

#include <QImage>

using namespace sudko;
using namespace sudko::test;

class KartenmarkenTest : public QObject, protected Testfenster {
    Q_OBJECT

    Regelwerk& regeln() { return f->client()->regelwerk(); }

    // The map as the screen shows it, in device pixels.
    QImage bild() {
        ui::Karte* k = f->client()->karte();
        k->repaint();
        return k->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The map as it should look: the picture enlarged sharply to the screen's ratio, every
    // city's marks filled over it in whole device pixels, in the core's order.
    QImage erwartet(double r) {
        QImage z = ui::Karte::scharfVergroessert(f->client()->karte()->bild().toImage(), r);
        for (int k = 0; k < STAEDTE; ++k) {
            const Stadtgebiet g = stadtgebiet(k);
            const darstellung::Stadtmarken m = darstellung::stadtmarken(regeln().stand(), k);
            if (!(f->client()->karte()->marken()[k] == m)) return {};
            for (const darstellung::Markenteil& t :
                 darstellung::kartenmarken(m, g.links, g.oben, g.rechts, g.unten)) {
                const darstellung::Geraeterechteck d = darstellung::inGeraetepixeln(t, r);
                for (int y = d.y; y < d.y + d.hoehe; ++y)
                    for (int x = d.x; x < d.x + d.breite; ++x)
                        z.setPixel(x, y, 0xff000000 | t.farbe);
            }
        }
        return z;
    }

    // Every device pixel of the map as expected.
    void wieErwartet() {
        const QImage b = bild();
        const QImage e = erwartet(b.devicePixelRatio());
        QVERIFY2(!e.isNull(), "the map's marks are the game's");
        QCOMPARE(b.size(), e.size());
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if ((b.pixel(x, y) & 0xffffff) != (e.pixel(x, y) & 0xffffff))
                    QFAIL(qPrintable(QStringLiteral("device pixel %1,%2: %3, not %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(b.pixel(x, y) & 0xffffff, 6, 16)
                                         .arg(e.pixel(x, y) & 0xffffff, 6, 16)));
    }

private slots:
    void initTestCase() { programmEinstellungen(); }
    void init() { fensterOeffnen(4711u); }
    void cleanup() { fensterSchliessen(); }

    void auswahlBrauereiUndLagerhaus() {
        // Without a game the map is the picture alone.
        wieErwartet();
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        const int heimat = regeln().stand().instadt;
        const darstellung::Stadtmarken h = darstellung::stadtmarken(regeln().stand(), heimat);
        QVERIFY(h.ausgewaehlt && h.brauerei && !h.lager);
        wieErwartet();
        // A warehouse in the home city, then another city selected: the frame goes with the
        // selection, the buildings stay.
        helfer->dann([](QWidget* w) { ModalHelfer::klicke(w, QStringLiteral("ja")); });
        f->client()->befehl(3);
        QVERIFY(darstellung::stadtmarken(regeln().stand(), heimat).lager);
        const int ziel = (heimat + 1) % STAEDTE;
        f->client()->waehleStadt(ziel);
        QCOMPARE(int(regeln().stand().instadt), ziel);
        QVERIFY(darstellung::stadtmarken(regeln().stand(), ziel).ausgewaehlt);
        QVERIFY(!darstellung::stadtmarken(regeln().stand(), heimat).ausgewaehlt);
        wieErwartet();
    }
};

QTEST_MAIN(KartenmarkenTest)
#include "kartenmarken_test.moc"
