// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The summary at the end of a game on the desktop: a game loaded in its 35th round, played
// with the button until the player's company goes bankrupt; the summary opens after the
// message of the end and is held against "Firmenwerte" as it showed the companies right
// before that month, and against the history; "Neues Spiel" there begins a new game.
#include "darstellung/verlaufsbild.h"
#include "tests/ui/ui_helfer.h"
#include "ui/berichtsfenster.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace sudko::test {

namespace {

QRegularExpressionMatch passt(const QString& muster, const QString& zeile) {
    return QRegularExpression(QStringLiteral("^") + muster + QStringLiteral("$")).match(zeile);
}

} // namespace

class SpielendeTest : public QObject, Testfenster {
    Q_OBJECT

    ui::Client& client() { return *f->client(); }
    const Spielstand& st() { return client().regelwerk().stand(); }

    QStringList firmenwerte() { return test::firmenwerte(*f, *helfer); }

    // The history's text of the player's company value at the beginning of round `runde`.
    QString wertImVerlauf(int runde) {
        const Verlauf& v = client().regelwerk().rundenverlauf();
        for (std::size_t i = 0; i < v.anzahl(); ++i)
            if (v.zeile(i).runde == runde)
                return QString::fromStdString(v.wertText(i, st().spieler));
        return QStringLiteral("(no row)");
    }

    QString anteilImVerlauf(int runde) {
        const Verlauf& v = client().regelwerk().rundenverlauf();
        for (std::size_t i = 0; i < v.anzahl(); ++i)
            if (v.zeile(i).runde == runde)
                return QString::fromStdString(darstellung::verlaufsbild::anteilText(
                    anteilProzent(v.zeile(i).absatz[st().spieler])));
        return QStringLiteral("(no row)");
    }

private slots:
    void initTestCase() { programmEinstellungen(); }
    void init() { fensterOeffnen(3u); }
    void cleanup() { fensterSchliessen(); }

    void pleiteZeigtDieZusammenfassung() {
        client().ladeDatei(SUDKO_MONAT34);
        QVERIFY(st().Spiel != 0);
        // The price the golden script sets, so that the company goes bankrupt soon.
        helfer->dann([](QWidget* w) {
            QCOMPARE(ModalHelfer::vorlage(w), 7);
            feld(w, 105)->setText(QStringLiteral("3.20"));
            ModalHelfer::klicke(w, 1);
        });
        client().knopfMitId(8)->click();

        const QString ich = QString::fromStdString(st().name[st().spieler]);
        ui::Berichtsfenster* ende = f->spielende();
        QStringList werte;
        QString titel;
        QString meldung;
        for (int m = 0; m < 6 && !ende->isVisible(); ++m) {
            werte = firmenwerte();
            titel = client().titelzeile();
            // A company worth less than nothing is dissolved as the month begins.
            const bool pleite = std::any_of(werte.begin(), werte.end(), [&](const QString& z) {
                return z.startsWith(ich + QLatin1Char(' ')) && z.contains(QStringLiteral(" -"));
            });
            if (pleite)
                helfer->dann([&](QWidget* w) {
                    meldung = ModalHelfer::meldungstext(w);
                    ModalHelfer::klicke(w, QStringLiteral("ok"));
                });
            client().knopfMitId(5)->click();
            QVERIFY(!ende->isVisible() || pleite);
        }
        QTRY_VERIFY(ende->isVisible());
        // The message of the end stays as it was.
        QCOMPARE(meldung,
                 QStringLiteral("Die Firma von %1 ist Pleite und wurde aufgelöst").arg(ich));
        QCOMPARE(ende->windowTitle(), QStringLiteral("Spielende"));
        QCOMPARE(ende->text()->accessibleName(), ende->windowTitle());
        QVERIFY(ende->text()->isReadOnly());

        const QStringList z = ende->text()->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(z.value(0), QStringLiteral("%1 ist pleite, die Firma ist aufgelöst.").arg(ich));
        int stand = 0, punkte = 0, monate = 0, runden = 0, anteil = 0;
        for (const QString& zeile : z) {
            if (auto m = passt(QStringLiteral("(\\d+) Runden gespielt"), zeile); m.hasMatch()) {
                // The title named the round the game ended in, which was not played.
                QVERIFY2(
                    titel.endsWith(QStringLiteral(", %1.Runde").arg(m.captured(1).toInt() + 1)),
                    qPrintable(titel));
                ++runden;
            } else if (auto m = passt(QStringLiteral("\\d+\\. (.+): (-?\\d+) Taler, (\\d+)%, "
                                                     "Absatz (\\d+) l, Kapazität (\\d+) l"),
                                      zeile);
                       m.hasMatch()) {
                // "Firmenwerte" lists the companies that brew: "name sold/capacity share% value
                // Taler".
                const QString name = m.captured(1);
                const auto w = std::find_if(werte.begin(), werte.end(), [&](const QString& x) {
                    return x.startsWith(name + QLatin1Char(' '));
                });
                if (m.captured(5) == QLatin1String("0")) {
                    QVERIFY2(w == werte.end(), qPrintable(zeile));
                } else {
                    QVERIFY2(w != werte.end(), qPrintable(zeile + " / " + werte.join("; ")));
                    const auto t = passt(
                        QStringLiteral(".{17} +(\\d+)/ *(\\d+) +(\\d+)% +(-?\\d+) Taler"), *w);
                    QVERIFY2(t.hasMatch(), qPrintable(*w));
                    QCOMPARE(
                        QStringList({t.captured(1), t.captured(2), t.captured(3), t.captured(4)}),
                        QStringList({m.captured(4), m.captured(5), m.captured(3), m.captured(2)}));
                }
                ++stand;
            } else if (auto m = passt(QStringLiteral("(\\d+)\\.Runde: (-?\\d+) Taler"), zeile);
                       m.hasMatch()) {
                QCOMPARE(m.captured(2), wertImVerlauf(m.captured(1).toInt()));
                ++punkte;
            } else if (auto m =
                           passt(QStringLiteral("(?:Bester|Schlechtester) Monat: (\\d+)\\.Runde, "
                                                "Firmenwert (-?\\d+) Taler \\(vorher (-?\\d+)\\)"),
                                 zeile);
                       m.hasMatch()) {
                const int runde = m.captured(1).toInt();
                QCOMPARE(m.captured(3), wertImVerlauf(runde));
                QCOMPARE(m.captured(2), wertImVerlauf(runde + 1));
                ++monate;
            } else if (auto m =
                           passt(QStringLiteral("Höchster Marktanteil: ([\\d.]+)% zu Beginn der "
                                                "(\\d+)\\.Runde"),
                                 zeile);
                       m.hasMatch()) {
                // As the history window's table shows the share of that round.
                QCOMPARE(m.captured(1) + QStringLiteral(" %"),
                         anteilImVerlauf(m.captured(2).toInt()));
                ++anteil;
            }
        }
        QCOMPARE(stand, FIRMEN);
        QCOMPARE(runden, 1);
        QCOMPARE(monate, 2);
        QCOMPARE(anteil, 1);
        QVERIFY2(punkte >= 2, qPrintable(z.join(" | ")));

        // "Neues Spiel" begins one as the menu does; the summary goes.
        helfer->dann([](QWidget* w) { ModalHelfer::klicke(w, QStringLiteral("nichtSpeichern")); });
        helfer->dann([](QWidget* w) {
            QCOMPARE(ModalHelfer::vorlage(w), 1);
            feld(w, 101)->setText(QStringLiteral("Erna"));
            ModalHelfer::klicke(w, 1);
        });
        helfer->dann([](QWidget* w) { ModalHelfer::klicke(w, QStringLiteral("ok")); });
        QPushButton* neu = nullptr;
        for (QPushButton* b : ende->findChildren<QPushButton*>())
            if (b != ende->schliessen()) neu = b;
        QVERIFY(neu);
        QCOMPARE(neu->text(), QStringLiteral("&Neues Spiel"));
        neu->click();
        QTRY_VERIFY(!ende->isVisible());
        QVERIFY2(client().titelzeile().endsWith(QStringLiteral(", 1.Runde")),
                 qPrintable(client().titelzeile()));
        QCOMPARE(QString::fromStdString(st().name[st().spieler]), QStringLiteral("Erna"));
    }
};

} // namespace sudko::test

QTEST_MAIN(sudko::test::SpielendeTest)
#include "spielende_test.moc"
