// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window of the standings over time: its menu item, its two charts and how they follow
// the game through rounds, a load and a new game.
#include "ui_helfer.h"

#include "darstellung/verlaufsbild.h"
#include "game/verlauf.h"
#include "ui/verlaufsfenster.h"

#include <QChart>
#include <QChartView>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace sudko;
using namespace sudko::test;

class VerlaufTest : public QObject, protected Testfenster {
    Q_OBJECT

    Regelwerk& regeln() { return f->client()->regelwerk(); }
    ui::Verlaufsfenster& fenster() { return *f->verlauf(); }

    // Every company's line in both charts has one point a row, at the row's round, with the
    // row's value and share; the lines carry the owner names. Each marker is on a point of
    // its line.
    void passtZumVerlauf() {
        const Verlauf& v = regeln().rundenverlauf();
        // The company lines are the core's picture; the share chart's one series is the
        // victory line.
        QCOMPARE(fenster().anteilDiagramm()->series().size(), 1);
        for (int c = 0; c < FIRMEN; ++c)
            for (bool w : {true, false}) {
                const QList<QPointF> l = w ? fenster().wertLinie(c) : fenster().anteilLinie(c);
                const QList<QPointF> m = w ? fenster().wertMarken(c) : fenster().anteilMarken(c);
                QVERIFY(m.size() >= 1 || l.isEmpty());
                for (const QPointF& p : m) QVERIFY(l.contains(p));
            }
        for (int c = 0; c < FIRMEN; ++c) {
            const QList<QPointF> w = fenster().wertLinie(c);
            const QList<QPointF> a = fenster().anteilLinie(c);
            QCOMPARE(fenster().legende(c)->text(),
                     QString::fromStdString(regeln().stand().name[c]));
            QCOMPARE(static_cast<std::size_t>(w.size()), v.anzahl());
            QCOMPARE(static_cast<std::size_t>(a.size()), v.anzahl());
            for (qsizetype i = 0; i < w.size(); ++i) {
                const VerlaufZeile& z = v.zeile(static_cast<std::size_t>(i));
                QCOMPARE(w[i].x(), double(z.runde));
                QCOMPARE(w[i].y(), wertZahl(z.wert[c]));
                QCOMPARE(a[i].y(), double(anteilProzent(z.absatz[c])));
            }
        }
    }

    // Every text in a chart's scene that Qt Charts shortened to fit: an axis's number or
    // title ends in an ellipsis then.
    static QStringList gekuerzt(QChart* diagramm) {
        QStringList aus;
        for (QGraphicsItem* i : diagramm->scene()->items())
            if (auto* t = dynamic_cast<QGraphicsTextItem*>(i); t && t->isVisible()) {
                const QString text = t->toPlainText();
                if (text.contains(QChar(0x2026)) || text.contains(QStringLiteral("...")))
                    aus << text;
            }
        return aus;
    }

private slots:
    void initTestCase() { programmEinstellungen(); }

    void init() { fensterOeffnen(4711u); }

    void cleanup() { fensterSchliessen(); }

    void nurMitSpiel() {
        QAction* punkt = f->aktion(109);
        QVERIFY(punkt);
        QCOMPARE(punkt->text(), QStringLiteral("Verlauf"));
        QVERIFY(!punkt->isEnabled());
        // Even when asked for directly, no window opens without a game.
        f->client()->kommando(109);
        QVERIFY(!fenster().isVisible());
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        QVERIFY(punkt->isEnabled());
        punkt->trigger();
        QVERIFY(fenster().isVisible());
        QCOMPARE(fenster().windowTitle(), QStringLiteral("Verlauf"));
        // Non-modal: the main window's buttons still work with the window open.
        f->client()->befehl(5);
        QCOMPARE(regeln().stand().runde, std::int16_t{2});
        QVERIFY(fenster().isVisible());
    }

    void folgtDemSpiel() {
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        f->aktion(109)->trigger();
        passtZumVerlauf();
        QCOMPARE(fenster().wertLinie(0).size(), 1);

        for (int i = 0; i < 5; ++i) f->client()->befehl(5);
        QCOMPARE(fenster().wertLinie(0).size(), 6);
        passtZumVerlauf();

        // Saved after six rows, then two more rounds: loading the file draws its six rows.
        QTemporaryDir ordner;
        const std::string datei = QDir(ordner.path()).filePath("v.SKO").toStdString();
        Pruefzugang::fileDaten(regeln()).dateiname = datei;
        f->aktion(103)->trigger();
        QVERIFY(QFile::exists(QString::fromStdString(datei)));
        f->client()->befehl(5);
        f->client()->befehl(5);
        QCOMPARE(fenster().wertLinie(0).size(), 8);
        f->client()->ladeDatei(datei);
        QCOMPARE(fenster().wertLinie(0).size(), 6);
        passtZumVerlauf();

        // A new game starts the lines again, under the new owner's name.
        neuesSpiel(*f, *helfer, QStringLiteral("Bert"));
        QCOMPARE(fenster().wertLinie(0).size(), 1);
        QCOMPARE(fenster().legende(regeln().stand().spieler)->text(), QStringLiteral("Bert"));
        passtZumVerlauf();
    }

    // The table's columns are as wide as the view's own measure of every cell would make them,
    // for ordinary values and for values of thousands of digits, which the window measures
    // only once a column.
    void spaltenWieIhreTexte() {
        const auto wieDieAnsicht = [this] {
            QTableView* t = fenster().tabelle();
            QList<int> breiten;
            for (int k = 0; k < t->model()->columnCount(); ++k) breiten << t->columnWidth(k);
            t->resizeColumnsToContents();
            for (int k = 0; k < t->model()->columnCount(); ++k)
                QCOMPARE(breiten[k], t->columnWidth(k));
        };
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        for (int i = 0; i < 5; ++i) f->client()->befehl(5);
        f->aktion(109)->trigger();
        wieDieAnsicht();

        // A file whose last rows hold the largest amount, of either sign.
        QTemporaryDir ordner;
        const std::string datei = QDir(ordner.path()).filePath("v.SKO").toStdString();
        Pruefzugang::fileDaten(regeln()).dateiname = datei;
        f->aktion(103)->trigger();
        QFile q(QString::fromStdString(datei));
        QVERIFY(q.open(QIODevice::ReadWrite));
        // The rows go in before the log's section.
        std::string text = q.readAll().toStdString();
        const std::size_t zuege = text.find("\nZuege\n");
        QVERIFY(zuege != std::string::npos);
        text.resize(zuege + 1);
        Taler groesste = *wertLesen("18446744073709551615");
        for (int i = 0; i < 16320; ++i) groesste = groesste * 2;
        const std::string g = wertText(groesste);
        QCOMPARE(g.size(), std::size_t{4933});
        for (int r = 0; r < 2; ++r) {
            text += "6";
            for (int c = 0; c < FIRMEN; ++c)
                text += " 100 1000 " + std::string(c % 2 ? "-" : "") + g;
            text += "\n";
        }
        q.resize(0);
        q.write(QByteArray::fromStdString(text));
        q.close();
        f->client()->ladeDatei(datei);
        QCOMPARE(regeln().rundenverlauf().anzahl(), std::size_t{8});
        wieDieAnsicht();
    }

    void geschlossenZeichnetBeimOeffnen() {
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        f->aktion(109)->trigger();
        fenster().close();
        f->client()->befehl(5);
        f->client()->befehl(5);
        f->aktion(109)->trigger();
        QCOMPARE(fenster().wertLinie(0).size(), 3);
        passtZumVerlauf();
    }

    void spielerStaerkerUndSieglinie() {
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        for (int i = 0; i < 3; ++i) f->client()->befehl(5);
        f->aktion(109)->trigger();
        const int ich = regeln().stand().spieler;
        for (int c = 0; c < FIRMEN; ++c) {
            if (c == ich) continue;
            QVERIFY(fenster().linienBreite(ich) > fenster().linienBreite(c));
        }
        // Three rounds in, every share is far below 60 %: the axis follows the data and the
        // victory line is only named, as lying above the chart.
        QLineSeries* sieg = fenster().siegLinie();
        QCOMPARE(sieg->count(), 0);
        QCOMPARE(sieg->name(), QStringLiteral("Sieg (60 %, oberhalb)"));
        auto* y = qobject_cast<QValueAxis*>(
            fenster().anteilDiagramm()->axes(Qt::Vertical, sieg).value(0));
        QVERIFY(y);
        QVERIFY(y->max() < 60);
        QCOMPARE(y->titleText(), QStringLiteral("Marktanteil (%)"));
        auto* x =
            qobject_cast<QValueAxis*>(fenster().wertDiagramm()->axes(Qt::Horizontal).value(0));
        QVERIFY(x);
        QCOMPARE(x->titleText(), QStringLiteral("Runde"));
        QCOMPARE(x->min(), 1.0);
        QCOMPARE(x->max(), 4.0);
    }

    // Thirty rounds: the share axis reaches just above the largest share (at least ten
    // percent), so the lines fill the chart instead of its bottom eighth; the victory line is
    // drawn across the rounds where the axis reaches it and named above it otherwise.
    void anteilsachseNachDreissigRunden() {
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        for (int i = 0; i < 29; ++i) f->client()->befehl(5);
        f->aktion(109)->trigger();
        const Verlauf& v = regeln().rundenverlauf();
        QCOMPARE(v.letzte().runde, std::int16_t{30});
        double hoechster = 0;
        for (std::size_t i = 0; i < v.anzahl(); ++i)
            for (int c = 0; c < FIRMEN; ++c)
                hoechster = std::max(hoechster, double(anteilProzent(v.zeile(i).absatz[c])));
        QLineSeries* sieg = fenster().siegLinie();
        auto* y = qobject_cast<QValueAxis*>(
            fenster().anteilDiagramm()->axes(Qt::Vertical, sieg).value(0));
        QVERIFY(y);
        QCOMPARE(y->min(), 0.0);
        QVERIFY2(y->max() >= hoechster, qPrintable(QString::number(y->max())));
        QVERIFY2(y->max() <= std::max(10.0, 1.5 * hoechster),
                 qPrintable(QStringLiteral("%1 for %2").arg(y->max()).arg(hoechster)));
        if (y->max() >= 60) {
            QCOMPARE(sieg->count(), 2);
            QCOMPARE(sieg->at(1), QPointF(30, 60));
        } else {
            QCOMPARE(sieg->count(), 0);
            QVERIFY(sieg->name().contains(QStringLiteral("oberhalb")));
        }
    }

    // Round 1 alone: a line of one point has no length, and shows its point's marker.
    void einzelnerPunktWirdGezeichnet() {
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        f->aktion(109)->trigger();
        for (int c = 0; c < FIRMEN; ++c) {
            QCOMPARE(fenster().wertLinie(c).size(), 1);
            QCOMPARE(fenster().wertMarken(c).size(), 1);
            QCOMPARE(fenster().anteilMarken(c).size(), 1);
        }
    }

    // A full history of 1200 rounds, the first five companies' values and sales growing
    // smoothly with small steps, the others' jumping (a fixed sequence of numbers): at two
    // sizes of the window each chart looks as in the picture kept in tests/ui/verlauf_bilder/,
    // taken while Qt Charts drew every line and marker itself (SUDKO_BILDER_SCHREIBEN=1 writes
    // them anew). A pixel is off when a channel is more than 96 of 255 apart from the kept
    // picture's, and at most 2 % of the pixels may be off: one rasteriser's antialiasing
    // differs from another's by up to about a quarter of a pixel's coverage at a line's edge
    // (64 of 255 on a dark line over white), while a line moved by a pixel is a difference of
    // more than half the coverage. Of the pixels off (about 1 % at 440 pixels), most are
    // markers: which points of a dense line carry one depends on the pixel columns, now whole
    // pixels of the picture, so a marker may sit on a neighbouring point. A line one pixel
    // off along its length would be some 3 % of a chart.
    void vollerVerlaufSiehtAusWieVorher() {
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        Spielstand st = regeln().stand();
        unsigned z = 7;
        for (std::size_t i = 1; i < Verlauf::KAPAZITAET; ++i) {
            st.runde = static_cast<std::int16_t>(i + 1);
            for (int c = 0; c < FIRMEN; ++c) {
                z = z * 1103515245u + 12345u;
                const auto r = static_cast<std::int32_t>(z >> 8);
                const auto n = static_cast<std::int32_t>(i);
                st.geld[c][0] = static_cast<Taler>(c < 5 ? 100000 + n * 40 * (c + 1) + r % 3000
                                                         : r % 400000 - 150000);
                st.verkauf[c][0][0] = c < 5 ? 1000 * (c + 1) + n * 2 + r % 200 : r % 6000;
            }
            Pruefzugang::verlauf(regeln()).aufnehmen(st);
        }
        f->aktion(109)->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster()));
        const bool schreiben = qgetenv("SUDKO_BILDER_SCHREIBEN") == "1";
        for (const QSize wunsch : {QSize(760, 700), QSize(440, 660)}) {
            const QSize groesse = wunsch.expandedTo(fenster().minimumSizeHint());
            fenster().resize(groesse);
            QTRY_COMPARE(fenster().size(), groesse);
            QTest::qWait(50);
            for (bool w : {true, false}) {
                QChart* d = w ? fenster().wertDiagramm() : fenster().anteilDiagramm();
                auto* ansicht = qobject_cast<QChartView*>(d->scene()->views().value(0));
                QVERIFY(ansicht);
                const QImage bild = ansicht->grab().toImage().convertToFormat(QImage::Format_RGB32);
                const QString datei =
                    QStringLiteral(SUDKO_VERLAUF_BILDER "/%1-%2.png")
                        .arg(wunsch.width())
                        .arg(w ? QStringLiteral("wert") : QStringLiteral("anteil"));
                if (schreiben) {
                    QVERIFY(bild.save(datei));
                    continue;
                }
                // SUDKO_BILDER_AUSGABE=DIR keeps the pictures taken, to look at.
                if (const QString aus = qEnvironmentVariable("SUDKO_BILDER_AUSGABE");
                    !aus.isEmpty())
                    bild.save(aus + QLatin1Char('/') + QFileInfo(datei).fileName());
                const QImage alt = QImage(datei).convertToFormat(QImage::Format_RGB32);
                QCOMPARE(bild.size(), alt.size());
                long anders = 0;
                for (int y = 0; y < alt.height(); ++y)
                    for (int x = 0; x < alt.width(); ++x) {
                        const QRgb a = bild.pixel(x, y), b = alt.pixel(x, y);
                        if (std::abs(qRed(a) - qRed(b)) > 96 ||
                            std::abs(qGreen(a) - qGreen(b)) > 96 ||
                            std::abs(qBlue(a) - qBlue(b)) > 96)
                            ++anders;
                    }
                const long flaeche = static_cast<long>(alt.width()) * alt.height();
                QVERIFY2(
                    anders * 50 <= flaeche,
                    qPrintable(
                        QStringLiteral("%1: %2 of %3 pixels").arg(datei).arg(anders).arg(flaeche)));
            }
        }
    }

    // A history of 1200 rounds whose values jump about: each line draws at most four points a
    // pixel column of its chart, each one a row's, and neighbouring markers do not overlap,
    // at two sizes of the window.
    void langerVerlaufSiehtAusWieAlleZeilen() {
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        Spielstand st = regeln().stand();
        unsigned z = 7;
        for (std::size_t i = 1; i < Verlauf::KAPAZITAET; ++i) {
            st.runde = static_cast<std::int16_t>(i + 1);
            for (int c = 0; c < FIRMEN; ++c) {
                z = z * 1103515245u + 12345u;
                st.geld[c][0] = static_cast<Taler>(static_cast<std::int32_t>(z >> 12) - 200000);
                st.verkauf[c][0][0] = static_cast<std::int32_t>((z >> 8) % 20000);
            }
            Pruefzugang::verlauf(regeln()).aufnehmen(st);
        }
        QCOMPARE(regeln().rundenverlauf().anzahl(), Verlauf::KAPAZITAET);
        f->aktion(109)->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster()));
        const Verlauf& v = regeln().rundenverlauf();
        const double g = darstellung::verlaufsbild::markenGroesse;
        // The narrower size has fewer columns than rows: there the lines are reduced.
        for (const QSize wunsch : {QSize(760, 700), QSize(440, 660)}) {
            // No smaller than the window's layout allows.
            const QSize groesse = wunsch.expandedTo(fenster().minimumSizeHint());
            fenster().resize(groesse);
            QTRY_COMPARE(fenster().size(), groesse);
            QTest::qWait(50);
            for (bool w : {true, false}) {
                QChart* d = w ? fenster().wertDiagramm() : fenster().anteilDiagramm();
                auto* ansicht = qobject_cast<QChartView*>(d->scene()->views().value(0));
                QVERIFY(ansicht);
                const int spalten = static_cast<int>(std::ceil(d->plotArea().width())) + 1;
                for (int c = 0; c < FIRMEN; ++c) {
                    const QList<QPointF> l = w ? fenster().wertLinie(c) : fenster().anteilLinie(c);
                    QVERIFY(l.size() <= 4 * spalten);
                    for (qsizetype i = 0; i < l.size(); ++i) {
                        const int zeile = fenster().zeileDesPunkts(w, c, static_cast<int>(i));
                        QVERIFY(zeile >= 0);
                        const VerlaufZeile& r = v.zeile(static_cast<std::size_t>(zeile));
                        QCOMPARE(l[i],
                                 QPointF(r.runde, w ? std::clamp(wertZahl(r.wert[c]), -1e300, 1e300)
                                                    : double(anteilProzent(r.absatz[c]))));
                    }
                    // Neighbouring markers, where they lie in the chart, are a marker apart.
                    const QList<QPointF> m =
                        w ? fenster().wertMarken(c) : fenster().anteilMarken(c);
                    QList<QPointF> orte;
                    for (qsizetype i = 0, k = 0; i < l.size() && k < m.size(); ++i)
                        if (l[i] == m[k]) {
                            orte.append(fenster().punktOrt(w, c, static_cast<int>(i)));
                            ++k;
                        }
                    QCOMPARE(orte.size(), m.size());
                    for (qsizetype i = 1; i < orte.size(); ++i)
                        QVERIFY(std::abs(orte[i - 1].x() - orte[i].x()) >= g - 0.5 ||
                                std::abs(orte[i - 1].y() - orte[i].y()) >= g - 0.5);
                }
            }
        }
    }

    void hinweisNenntRundeFirmaUndWert() {
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        f->client()->befehl(5);
        f->aktion(109)->trigger();
        const int c = regeln().stand().spieler;
        const VerlaufZeile& z = regeln().rundenverlauf().zeile(1);
        QCOMPARE(fenster().hinweis(true, c, 1),
                 QStringLiteral("Runde 2\nAnna: %1 Taler")
                     .arg(QString::fromStdString(wertText(z.wert[c]))));
        // The share with one decimal, a point before it, as the game prints its numbers.
        QCOMPARE(fenster().hinweis(false, c, 1),
                 QStringLiteral("Runde 2\nAnna: %1 %")
                     .arg(QString::asprintf("%.1f", double(anteilProzent(z.absatz[c])))));
        QVERIFY(fenster().hinweis(true, c, 2).isEmpty());
    }

    void hinweisUnterDerMaus() {
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        for (int i = 0; i < 4; ++i) f->client()->befehl(5);
        f->aktion(109)->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster()));
        // Lines far enough apart that no other company's marker lies under the mouse.
        fenster().resize(760, 1000);
        QTRY_COMPARE(fenster().size(), QSize(760, 1000));
        // Drawn again for the charts' new size once their layout has settled.
        QTest::qWait(50);
        const int c = regeln().stand().spieler;
        auto* ansicht =
            qobject_cast<QChartView*>(fenster().wertDiagramm()->scene()->views().value(0));
        QVERIFY(ansicht);
        // The mouse on the point of round 3.
        const QPointF punkt = fenster().punktOrt(true, c, 2);
        const QPoint ziel = ansicht->mapFromScene(punkt);
        // Through the window, as the platform delivers the mouse.
        const QPoint imFenster = ansicht->viewport()->mapTo(&fenster(), ziel);
        // Along the player's own line from beside the next point, so that no other line is
        // crossed on the way and the first point under the mouse is already round 3's.
        const QPoint naechster = ansicht->viewport()->mapTo(
            &fenster(), ansicht->mapFromScene(fenster().punktOrt(true, c, 3)));
        QTest::mouseMove(fenster().windowHandle(), (imFenster * 3 + naechster) / 4);
        QTest::mouseMove(fenster().windowHandle(), imFenster);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), fenster().hinweis(true, c, 2));
        QVERIFY(QToolTip::text().startsWith(QStringLiteral("Runde 3\nAnna: ")));
    }

    // On a screen of 1024 x 768 (the test runs on one) the window opens beside the main
    // window, inside the screen and covering none of it, with every owner whole in its
    // legend, a name of 29 characters too; Escape closes it.
    void platzLegendeUndEscape() {
        QCOMPARE(f->screen()->geometry().size(), QSize(1024, 768));
        // Typed into the name dialog key by key, so without umlauts.
        const QString lang = QStringLiteral("Vrak'Dunov Brauereien Sudland");
        QCOMPARE(lang.size(), 29);
        neuesSpiel(*f, *helfer, lang);
        f->aktion(109)->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster()));
        const QRect v = fenster().frameGeometry(), h = f->frameGeometry();
        QVERIFY2(f->screen()->availableGeometry().contains(v),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(v.x())
                                .arg(v.y())
                                .arg(v.width())
                                .arg(v.height())));
        QVERIFY(!v.intersects(h));
        for (int c = 0; c < FIRMEN; ++c) {
            QLabel* l = fenster().legende(c);
            QCOMPARE(l->text(), QString::fromStdString(regeln().stand().name[c]));
            QVERIFY(l->isVisible());
            QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
            const QRect imFenster(l->mapTo(&fenster(), QPoint(0, 0)), l->size());
            QVERIFY2(fenster().rect().contains(imFenster), qPrintable(l->text()));
        }
        QCOMPARE(fenster().legende(regeln().stand().spieler)->text(), lang);
        QCOMPARE(fenster().siegLegende()->text(), fenster().siegLinie()->name());
        QVERIFY(fenster().siegLegende()->isVisible());
        fenster().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster()));
        QTest::keyClick(fenster().windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!fenster().isVisible());
        // The main window is untouched.
        QVERIFY(f->isVisible());
    }

    // The numbers of both charts' axes are whole at every size the window opens with: the
    // size it takes beside the main window on this screen, the least size it may take and
    // the size it wishes for, after one round, a few and many. Every mark of the vertical
    // axis has its number, whole in the chart between the axis's title and the plot.
    void achsenzahlenGanz() {
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        f->aktion(109)->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster()));
        const QSize groessen[] = {fenster().size(),
                                  QSize(400, 0).expandedTo(fenster().minimumSizeHint()),
                                  QSize(760, 700).expandedTo(fenster().minimumSizeHint())};
        for (int runden : {1, 5, 40}) {
            while (regeln().stand().runde < runden) f->client()->befehl(5);
            for (QSize g : groessen) {
                fenster().resize(g);
                QTRY_COMPARE(fenster().size(), g);
                QCoreApplication::processEvents();
                for (QChart* d : {fenster().wertDiagramm(), fenster().anteilDiagramm()}) {
                    const QString wo = QStringLiteral("round %1, %2x%3, %4")
                                           .arg(runden)
                                           .arg(g.width())
                                           .arg(g.height())
                                           .arg(d->title());
                    QVERIFY2(gekuerzt(d).isEmpty(),
                             qPrintable(wo + QStringLiteral(": ") + gekuerzt(d).join(' ')));
                    auto* y = qobject_cast<QValueAxis*>(d->axes(Qt::Vertical).value(0));
                    QVERIFY(y);
                    QRectF titel;
                    QStringList zahlen;
                    for (QGraphicsItem* i : d->scene()->items()) {
                        auto* t = dynamic_cast<QGraphicsTextItem*>(i);
                        if (!t || !t->isVisible()) continue;
                        const QRectF r = t->sceneBoundingRect();
                        if (t->toPlainText() == y->titleText())
                            titel = r;
                        else if (r.right() <= d->plotArea().left() + 1 && r.width() > 2)
                            zahlen << t->toPlainText();
                    }
                    QVERIFY2(!titel.isNull(), qPrintable(wo));
                    for (QGraphicsItem* i : d->scene()->items()) {
                        auto* t = dynamic_cast<QGraphicsTextItem*>(i);
                        if (!t || !t->isVisible() || !zahlen.contains(t->toPlainText())) continue;
                        const QRectF r = t->sceneBoundingRect();
                        QVERIFY2(r.left() >= titel.right() - 1 && r.left() >= 0,
                                 qPrintable(wo + QStringLiteral(": ") + t->toPlainText()));
                    }
                    // A number at every mark, none left out for want of room.
                    const QString oben =
                        QString::asprintf(y->labelFormat().toLatin1().constData(), y->max());
                    const auto marken = std::lround((y->max() - y->min()) / y->tickInterval()) + 1;
                    QVERIFY2(zahlen.contains(oben) && zahlen.size() == marken,
                             qPrintable(wo + QStringLiteral(": ") + zahlen.join(' ')));
                }
            }
        }
    }

    // The table takes the keyboard on the latest round when the window opens, and stays on
    // the latest, in its column, as rounds go by.
    void tabelleAufDerNeuestenRunde() {
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        for (int i = 0; i < 3; ++i) f->client()->befehl(5);
        f->aktion(109)->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster()));
        fenster().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster()));
        QTableView* t = fenster().tabelle();
        QTRY_VERIFY(t->hasFocus());
        QCOMPARE(t->currentIndex().row(), 3);
        QCOMPARE(t->currentIndex().data().toString(), QStringLiteral("4"));
        QTest::keyClick(t, Qt::Key_Right);
        QCOMPARE(t->currentIndex().column(), 1);
        f->client()->befehl(5);
        QCOMPARE(t->currentIndex().row(), 4);
        QCOMPARE(t->currentIndex().column(), 1);
        QTest::keyClick(t, Qt::Key_Up);
        QCOMPARE(t->currentIndex().row(), 3);
    }

    void mitDemHauptfensterZu() {
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        f->aktion(109)->trigger();
        QVERIFY(fenster().isVisible());
        f->close();
        QVERIFY(!fenster().isVisible());
    }
};

QTEST_MAIN(VerlaufTest)
#include "verlauf_test.moc"
