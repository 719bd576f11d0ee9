// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The month's report on the desktop: ten months played with the button, each report read
// from its window and held against what the city windows, their sales figures and
// "Firmenwerte" show for the same month; the switch under "Statistik" and its kept choice.
#include "tests/ui/ui_helfer.h"
#include "ui/berichtsfenster.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>

namespace sudko::test {

namespace {

// The rounds played, and so the reports compared, by zehnMonateWieDieFenster.
constexpr int MONATE = 10;

// The program's settings, as it keeps them.
QSettings einstellungen() {
    // A new object on each call: QSettings objects of the same name share their values within the
    // program, so a test sees at once what the window has stored.
    return QSettings(QStringLiteral("sudko"), QStringLiteral("sudko"));
}

// Matches the whole line, not a part of it. The pattern goes between the anchors without a group,
// so alternatives in it need their own (?:...); a bare "a|b" would mean "^a" or "b$".
QRegularExpressionMatch passt(const QString& muster, const QString& zeile) {
    return QRegularExpression(QStringLiteral("^") + muster + QStringLiteral("$")).match(zeile);
}

// What the city window and its sales figures show of one city.
struct Stadtansicht {
    // Entry 0 is the line with demand and account, entries 1 to 3 are the first brewery lines;
    // vergleichen relies on this order.
    QStringList felder;  // the city information's lines
    QStringList verkauf; // the sales figures' lines
};

} // namespace

// Plays rounds through the real window and checks the report's text line by line against other
// windows opened in the same month. Queued handlers read and close those windows while the call
// that opened them is still running. A failed check inside a helper or handler only leaves that
// function, so the calling test has to ask whether it failed.
class BerichtTest : public QObject, Testfenster {
    Q_OBJECT

    ui::Client& client() { return *f->client(); }
    // Fetched anew on each call, so it follows a window that a test has closed and opened again;
    // valid only while a window exists.
    const Spielstand& st() { return client().regelwerk().stand(); }

    int stadtMitNamen(const QString& name) {
        for (int k = 0; k < STAEDTE; ++k)
            if (QString::fromStdString(st().stadt[k]) == name) return k;
        return -1;
    }

    // Both handlers are queued before the window opens: the first reads the city's lines and
    // clicks through to the sales figures, the second reads those and closes them. They write into
    // the local result by reference, so both must have run before this returns.
    Stadtansicht stadtOeffnen(int k) {
        Stadtansicht a;
        helfer->dann([&](QWidget* w) {
            QCOMPARE(ModalHelfer::vorlage(w), 2);
            // The lines as the window reads them: demand and account, then the breweries.
            for (int id : {109, 102, 103, 104, 105, 106, 107, 108})
                if (QLineEdit* e = feld(w, id)) a.felder << e->text();
            ModalHelfer::klicke(w, 1); // "Verkaufszahlen"
        });
        helfer->dann([&](QWidget* w) {
            QCOMPARE(ModalHelfer::vorlage(w), 3);
            a.verkauf = zeilen(liste(w, 101));
            ModalHelfer::klicke(w, 1);
        });
        client().zeigeStadtinfoVon(k);
        return a;
    }

    QStringList firmenwerte() { return test::firmenwerte(*f, *helfer); }

    // The report's lines against the windows of the same month.
    void vergleichen(const QStringList& bericht) {
        const QString ich = QString::fromStdString(st().name[st().spieler]);
        const QStringList werte = firmenwerte();
        // The space after the name keeps "Bock" from finding the line of "Bockmann". A name that
        // is not listed gives an empty string.
        const auto werteZeile = [&](const QString& name) {
            for (const QString& z : werte)
                if (z.startsWith(name + QLatin1Char(' '))) return z;
            return QString();
        };
        // Carried from line to line: a city's demand line sets these, and the brand lines below it
        // are compared with that city's sales figures.
        QString stadtName;
        Stadtansicht stadt;
        // Lines of no known form are passed over, so without these counts a report in changed
        // wording would pass with nothing compared.
        int sorten = 0, konten = 0, anteile = 0;
        for (const QString& zeile : bericht) {
            if (auto m = passt(QStringLiteral("(.+), Bedarf (\\d+) l:"), zeile); m.hasMatch()) {
                stadtName = m.captured(1);
                const int k = stadtMitNamen(stadtName);
                QVERIFY2(k >= 0, qPrintable(zeile));
                stadt = stadtOeffnen(k);
                QVERIFY2(stadt.felder.value(0).startsWith(
                             QStringLiteral("Bedarf: %1 l,").arg(m.captured(2))),
                         qPrintable(stadt.felder.value(0)));
            } else if (auto m = passt(QStringLiteral("(.+): (\\d+) von (\\d+) l verkauft \\(\\d+% "
                                                     "des Bedarfs\\) zu ([\\d.]+) Taler, "
                                                     "(?:Konkurrenz ([\\d.]+) bis ([\\d.]+)|"
                                                     "keine Konkurrenz)"),
                                      zeile);
                       m.hasMatch()) {
                // "<owner>'s <brand>, quality, price, offer, sold"
                const QString kopf = ich + QStringLiteral("'s ") + m.captured(1) + ", ";
                // The player's other brands are neither the wanted line nor competition, so they
                // land in neither variable.
                QString eigene;
                QStringList preiseAndere;
                for (const QString& v : stadt.verkauf) {
                    const QStringList teile = v.split(QStringLiteral(", "));
                    if (v.startsWith(kopf))
                        eigene = v;
                    else if (!v.startsWith(ich + QStringLiteral("'s ")))
                        preiseAndere << teile.value(2);
                }
                QVERIFY2(!eigene.isEmpty(), qPrintable(zeile + " / " + stadt.verkauf.join("; ")));
                // With the head cut off, the fields are quality, price, offer, sold. "Hans Meier's
                // Gold, 70, 1.20, 300, 250" leaves 1.20 at 1, 300 at 2 and 250 at 3, which fits
                // "Gold: 250 von 300 l verkauft" at 1.20 Taler.
                const QStringList t = eigene.mid(kopf.size()).split(QStringLiteral(", "));
                QCOMPARE(t.value(1), m.captured(4));
                QCOMPARE(t.value(2), m.captured(3));
                QCOMPARE(t.value(3), m.captured(2));
                // Capture 5 is empty exactly when the line says "keine Konkurrenz".
                QCOMPARE(preiseAndere.isEmpty(), m.captured(5).isEmpty());
                if (!preiseAndere.isEmpty()) {
                    QVERIFY(preiseAndere.contains(m.captured(5)));
                    QVERIFY(preiseAndere.contains(m.captured(6)));
                }
                ++sorten;
            } else if (auto m = passt(QStringLiteral("(.+): Einnahmen (-?\\d+), Brauen (-?\\d+), "
                                                     "Konto (-?\\d+) Taler \\(vorher -?\\d+\\)"),
                                      zeile);
                       m.hasMatch()) {
                const int k = stadtMitNamen(m.captured(1));
                QVERIFY2(k >= 0, qPrintable(zeile));
                // Opened by the name in this line, not taken from the last demand line, so account
                // lines may stand anywhere in the report.
                const Stadtansicht a = stadtOeffnen(k);
                QVERIFY2(a.felder.value(0).contains(QRegularExpression(
                             QStringLiteral("Kontostand: +%1 Taler$")
                                 .arg(QRegularExpression::escape(m.captured(4))))),
                         qPrintable(a.felder.value(0) + " / " + zeile));
                // One brewery of the player's there: its line ends with what brewing cost.
                QStringList brauereien;
                for (const QString& z : a.felder.mid(1, 3))
                    if (!z.trimmed().isEmpty()) brauereien << z;
                // With several breweries the report's figure covers the whole city and no single
                // line shows it, so only a lone brewery is compared.
                if (brauereien.size() == 1)
                    QVERIFY2(brauereien[0].contains(QRegularExpression(
                                 QStringLiteral(", +%1\\)$").arg(m.captured(3)))),
                             qPrintable(brauereien[0] + " / " + zeile));
                ++konten;
            } else if (auto m = passt(QStringLiteral("Zusammen: Einnahmen -?\\d+, Brauen -?\\d+, "
                                                     "Firmenwert (-?\\d+) Taler"),
                                      zeile);
                       m.hasMatch()) {
                // The blank before the number in the pattern below keeps 50 from matching "150
                // Taler".
                const QString z = werteZeile(ich);
                QVERIFY2(
                    z.contains(QRegularExpression(QStringLiteral(" %1 Taler$").arg(m.captured(1)))),
                    qPrintable(z + " / " + zeile));
            } else if (auto m = passt(QStringLiteral("(?:Marktführer: )?(.+?)(?::| mit) (\\d+)%"
                                                     "(?: \\(vorher \\d+%\\))?"),
                                      zeile);
                       m.hasMatch()) {
                // "Marktführer: Hans Meier mit 40% (vorher 38%)" and "Hans Meier: 40%" both give
                // the name "Hans Meier" and the share 40.
                const QString z = werteZeile(m.captured(1));
                if (z.isEmpty()) continue; // a company without capacity is not listed
                QVERIFY2(z.contains(QRegularExpression(QStringLiteral(" %1% ").arg(m.captured(2)))),
                         qPrintable(z + " / " + zeile));
                ++anteile;
            }
        }
        // Every month has the player's beer on sale, an account and the standings.
        QVERIFY2(sorten > 0 && konten > 0 && anteile > 0, qPrintable(bericht.join(" | ")));
    }

private slots:
    void initTestCase() { programmEinstellungen(); }
    void init() {
        // Removed before the window is built, so that a choice stored by an earlier test or run
        // does not decide whether the switch starts on.
        einstellungen().remove(ui::Hauptfenster::berichtSchluessel());
        fensterOeffnen(5u);
    }
    void cleanup() { fensterSchliessen(); }

    void zehnMonateWieDieFenster() {
        QVERIFY(f->aktion(112)->isChecked());
        neuesSpiel(*f, *helfer, QStringLiteral("Hans Meier"));
        ui::Berichtsfenster* b = f->bericht();
        QVERIFY(!b->isVisible());
        for (int m = 0; m < MONATE; ++m) {
            client().knopfMitId(5)->click();
            QTRY_VERIFY(b->isVisible());
            QCOMPARE(b->text()->accessibleName(), b->windowTitle());
            QVERIFY(b->text()->isReadOnly());
            QVERIFY(b->windowTitle().startsWith(QStringLiteral("Monatsbericht ")));
            // The report must not be modal: the city windows are opened while it is still showing.
            QCOMPARE(QApplication::activeModalWidget(), nullptr);
            const QStringList zeilen = b->text()->toPlainText().split(QLatin1Char('\n'));
            // The report has the keyboard, at its first line; Escape closes it.
            if (m == 0) {
                QTRY_VERIFY(b->text()->hasFocus());
                QCOMPARE(b->text()->textCursor().position(), 0);
                QTest::keyClick(b->text(), Qt::Key_Escape);
                QTRY_VERIFY(!b->isVisible());
            }
            vergleichen(zeilen);
            // A failed check in vergleichen returns only from there; without this the remaining
            // months would still be played.
            if (QTest::currentTestFailed()) return;
        }
        // A command that is no round shows no report again.
        b->close();
        QStringList werte = firmenwerte();
        QVERIFY(!werte.isEmpty());
        QVERIFY(!b->isVisible());
    }

    void schalterUndGemerkteWahl() {
        neuesSpiel(*f, *helfer, QStringLiteral("Hans Meier"));
        QAction* schalter = f->aktion(112);
        QVERIFY(schalter->isCheckable());
        schalter->trigger();
        QVERIFY(!schalter->isChecked());
        QCOMPARE(einstellungen().value(ui::Hauptfenster::berichtSchluessel()).toBool(), false);
        // The game's saved text shows that the round was really played although no report
        // appeared.
        const std::string vorher = client().regelwerk().dateiText();
        client().knopfMitId(5)->click();
        QVERIFY(!f->bericht()->isVisible());
        QVERIFY(client().regelwerk().dateiText() != vorher);
        // The next start keeps the choice; switched on again, the next round has its report.
        fensterSchliessen();
        // init does not run between these two windows, so the stored choice survives and the new
        // window has to read it.
        fensterOeffnen(5u);
        QVERIFY(!f->aktion(112)->isChecked());
        neuesSpiel(*f, *helfer, QStringLiteral("Hans Meier"));
        client().knopfMitId(5)->click();
        QVERIFY(!f->bericht()->isVisible());
        f->aktion(112)->trigger();
        QVERIFY(f->aktion(112)->isChecked());
        client().knopfMitId(5)->click();
        QTRY_VERIFY(f->bericht()->isVisible());
        // This game's first round was played with the switch off, so the first report shown is
        // that of round 2.
        QCOMPARE(f->bericht()->windowTitle(), QStringLiteral("Monatsbericht 2.Runde"));
    }
};

} // namespace sudko::test

// Supplies main with a QApplication; the moc file follows because the Q_OBJECT class is defined in
// this source file.
QTEST_MAIN(sudko::test::BerichtTest)
#include "bericht_test.moc"
