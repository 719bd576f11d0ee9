// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tooltips and the status line on the desktop: every button and menu item says what it does
// and why it is grayed; the line below the buttons shows what the city window shows of the
// selected city, its switch under "Statistik" is kept, and F2 gives it the keyboard.
#include "tests/ui/ui_helfer.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>

namespace sudko::test {

class StatuszeileTest : public QObject, Testfenster {
    Q_OBJECT

    ui::Client& client() { return *f->client(); }
    QString zeile() { return f->statuszeile()->zeile()->text(); }

    // The city information's first line, "Bedarf: 4000 l, Lohnfaktor 1.00, Kontostand:
    // 20000 Taler", for city k.
    QString stadtzeile(int k) {
        QString z;
        helfer->dann([&](QWidget* w) {
            z = feld(w, 109)->text();
            ModalHelfer::klicke(w, 2); // no sales figures
        });
        client().zeigeStadtinfoVon(k);
        return z;
    }

private slots:
    void initTestCase() { programmEinstellungen(); }
    void init() {
        QSettings(QStringLiteral("sudko"), QStringLiteral("sudko"))
            .remove(ui::Hauptfenster::statuszeileSchluessel());
        fensterOeffnen(5u);
    }
    void cleanup() { fensterSchliessen(); }

    void tippsSagenWasUndWarumGrau() {
        const QString keinSpiel = ui::qText(Text::GrauKeinSpiel);
        // Before a game: every button says what it does and that it waits for a game; the
        // menu's items that need a game say so too, the others not.
        for (int slot = 0; slot < 8; ++slot) {
            QPushButton* k = client().knopf(slot);
            QVERIFY(!k->isEnabled());
            QVERIFY2(k->toolTip().endsWith(keinSpiel), qPrintable(k->toolTip()));
            QVERIFY(k->toolTip().size() > keinSpiel.size() + 10);
            QCOMPARE(k->accessibleDescription(), k->toolTip());
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(k);
            QVERIFY(a);
            QCOMPARE(a->text(QAccessible::Description), k->toolTip());
        }
        for (int id : {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115}) {
            QAction* a = f->aktion(id);
            QVERIFY2(a, qPrintable(QString::number(id)));
            QVERIFY2(!a->toolTip().isEmpty() && !a->toolTip().contains(QLatin1Char('\n')),
                     qPrintable(QString::number(id)));
            QCOMPARE(a->toolTip().endsWith(keinSpiel), !a->isEnabled());
        }
        // With a game the buttons say only what they do; "Rückgängig" is grayed since
        // nothing was given this month, until a command was.
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        QTRY_COMPARE(helfer->offen(), std::size_t{0});
        for (int slot = 0; slot < 8; ++slot) {
            QPushButton* k = client().knopf(slot);
            QVERIFY(k->isEnabled());
            QVERIFY2(!k->toolTip().contains(QStringLiteral("Grau")), qPrintable(k->toolTip()));
        }
        QVERIFY(f->aktion(110)->toolTip().endsWith(ui::qText(Text::GrauNichtsZurueck)));
        QVERIFY(f->aktion(111)->toolTip().endsWith(ui::qText(Text::GrauNichtsWieder)));
        helfer->dann(
            [](QWidget* w) { ModalHelfer::klicke(w, QStringLiteral("ja")); }); // a warehouse
        client().knopfMitId(3)->click();
        QTRY_COMPARE(helfer->offen(), std::size_t{0});
        QVERIFY(f->aktion(110)->isEnabled());
        QCOMPARE(f->aktion(110)->toolTip(), ui::qText(Text::TippRueckgaengig));
    }

    void zeileWieDieStadtinfo() {
        QVERIFY(f->statuszeile()->isVisible());
        QCOMPARE(zeile(), ui::qText(Text::StatuszeileLeer));
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        QTRY_COMPARE(helfer->offen(), std::size_t{0});
        const Spielstand& st = client().regelwerk().stand();
        // "1.Runde · Stadt: 20000 Taler · alle Städte: 20000 Taler · Bedarf 4000 l · Ihr
        // Bier dort 1000 l", against the city window of the same city and the title line.
        const QRegularExpression muster(QStringLiteral(
            "^(\\d+)\\.Runde · (.+): (-?\\d+) Taler · alle Städte: (-?\\d+) Taler · Bedarf (\\d+) "
            "l · Ihr Bier dort (\\d+) l$"));
        for (int runde = 0; runde < 3; ++runde) {
            for (int k : {static_cast<int>(st.spieler), (st.spieler + 3) % STAEDTE}) {
                const QString info = stadtzeile(k);
                const auto m = muster.match(zeile());
                QVERIFY2(m.hasMatch(), qPrintable(zeile()));
                QVERIFY(f->windowTitle().endsWith(m.captured(2) + QStringLiteral(", ") +
                                                  m.captured(1) + QStringLiteral(".Runde")));
                QVERIFY2(info.startsWith(QStringLiteral("Bedarf: %1 l,").arg(m.captured(5))),
                         qPrintable(info + " / " + zeile()));
                QVERIFY2(info.contains(QRegularExpression(
                             QStringLiteral("Kontostand: +%1 Taler$").arg(m.captured(3)))),
                         qPrintable(info + " / " + zeile()));
                // At home the beer brewed there is on hand; elsewhere none, and no money.
                if (k == st.spieler) {
                    QVERIFY(m.captured(6).toInt() > 0);
                    QCOMPARE(m.captured(4), m.captured(3));
                } else {
                    QCOMPARE(m.captured(6), QStringLiteral("0"));
                    QCOMPARE(m.captured(3), QStringLiteral("0"));
                }
            }
            client().knopfMitId(5)->click();
            QTRY_COMPARE(helfer->offen(), std::size_t{0});
        }
        // F2 gives the line the keyboard, so that a screen reader reads it; its name is the
        // line.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QTest::keyClick(f.get(), Qt::Key_F2);
        QTRY_VERIFY(f->statuszeile()->zeile()->hasFocus());
        QCOMPARE(f->statuszeile()->zeile()->accessibleName(), zeile());
    }

    void schalterUndGemerkteWahl() {
        QAction* schalter = f->aktion(114);
        QVERIFY(schalter->isCheckable());
        QVERIFY(schalter->isChecked());
        const int mit = f->height();
        const int hoehe = f->statuszeile()->height();
        QVERIFY(hoehe > 0);
        schalter->trigger();
        QVERIFY(!f->statuszeile()->isVisible());
        QTRY_COMPARE(f->height(), mit - hoehe);
        QCOMPARE(f->grundGroesse().height(), mit - hoehe);
        QCOMPARE(QSettings(QStringLiteral("sudko"), QStringLiteral("sudko"))
                     .value(ui::Hauptfenster::statuszeileSchluessel())
                     .toBool(),
                 false);
        // The next start keeps the choice: the original's window, the client area at the
        // bottom.
        fensterSchliessen();
        fensterOeffnen(5u);
        QVERIFY(!f->aktion(114)->isChecked());
        QVERIFY(!f->statuszeile()->isVisible());
        QCOMPARE(f->size(), QSize(550, client().y() + ui::Client::HOEHE));
        f->aktion(114)->trigger();
        QVERIFY(f->statuszeile()->isVisible());
        QTRY_COMPARE(f->height(), mit);
    }
};

} // namespace sudko::test

QTEST_MAIN(sudko::test::StatuszeileTest)
#include "statuszeile_test.moc"
