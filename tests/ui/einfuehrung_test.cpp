// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The first-game guide on the desktop, in German and in English: in a first game each hint
// once, at its moment, in a window that blocks nothing; Enter goes on, Escape ends the guide;
// a second game, also after a restart, shows none; "Hilfe, Einführung" begins it again.
#include "tests/ui/ui_helfer.h"
#include "ui/berichtsfenster.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>

namespace sudko::test {

namespace {

QSettings einstellungen() {
    return QSettings(QStringLiteral("sudko"), QStringLiteral("sudko"));
}

} // namespace

class EinfuehrungTest : public QObject, Testfenster {
    Q_OBJECT

    ui::Client& client() { return *f->client(); }
    ui::Fuehrungsfenster* fenster() { return f->einfuehrung(); }

    // The hints shown one after the other until the window closes, each taken on with Enter;
    // the main window stays usable meanwhile.
    QStringList hinweise() {
        QStringList aus;
        if (!QTest::qWaitFor([this] { return fenster()->isVisible(); }, 1000)) return aus;
        while (fenster()->isVisible() && aus.size() < 10) {
            aus << fenster()->text()->text();
            if (QApplication::activeModalWidget() != nullptr) return aus << "modal";
            QTest::keyClick(fenster(), Qt::Key_Return);
        }
        return aus;
    }

    void spracheWaehlen() {
        QFETCH_GLOBAL(QString, sprache);
        spracheSetzen(*spracheZumNamen(sprache.toStdString()));
    }

private slots:
    void initTestCase_data() {
        QTest::addColumn<QString>("sprache");
        QTest::newRow("de") << "de";
        QTest::newRow("en") << "en";
    }
    void initTestCase() { programmEinstellungen(); }
    void init() {
        spracheWaehlen();
        einstellungen().remove(ui::Fuehrungsfenster::schluessel());
        fensterOeffnen(5u);
    }
    void cleanup() {
        fensterSchliessen();
        spracheSetzen(Sprache::Deutsch);
    }

    void erstesSpielJederHinweisEinmalZweitesKeiner() {
        const auto q = [](Text t) { return ui::qText(t); };
        QVERIFY(!fenster()->isVisible());
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        QTRY_COMPARE(helfer->offen(), std::size_t{0});
        QCOMPARE(hinweise(), (QStringList{q(Text::HinweisKarte), q(Text::HinweisPreis),
                                          q(Text::HinweisRunde)}));
        // The window's words are the language's.
        QCOMPARE(fenster()->windowTitle(), q(Text::Einfuehrung));
        QCOMPARE(fenster()->aus()->text(), q(Text::EinfuehrungAus));
        const int heim = client().regelwerk().stand().spieler;
        client().waehleStadt((heim + 1) % STAEDTE);
        QCOMPARE(hinweise(), QStringList{q(Text::HinweisBrauerei)});
        client().waehleStadt(heim);
        QCOMPARE(hinweise(), QStringList{});
        // A month with the home city's beer far below its cost, most of it gone elsewhere:
        // the report, the beer sold out, the value fallen; the report's window stays open.
        Spielstand& st = Pruefzugang::st(client().regelwerk());
        st.preis[heim][0][heim] = 0.01f;
        st.aktang[heim][0][heim] = 100;
        client().knopfMitId(5)->click();
        QCOMPARE(hinweise(), (QStringList{q(Text::HinweisBericht), q(Text::HinweisMangel),
                                          q(Text::HinweisVerlust)}));
        QVERIFY(f->bericht()->isVisible());
        f->bericht()->close();
        QCOMPARE(einstellungen().value(ui::Fuehrungsfenster::schluessel()).toString(),
                 QStringLiteral("fertig"));
        client().knopfMitId(5)->click();
        QCOMPARE(hinweise(), QStringList{});
        f->bericht()->close();
        // A second game, and one after a restart: no hint.
        nichtSpeichern(*helfer);
        neuesSpiel(*f, *helfer, QStringLiteral("Bert"));
        QTRY_COMPARE(helfer->offen(), std::size_t{0});
        QCOMPARE(hinweise(), QStringList{});
        fensterSchliessen();
        fensterOeffnen(5u);
        neuesSpiel(*f, *helfer, QStringLiteral("Carla"));
        QTRY_COMPARE(helfer->offen(), std::size_t{0});
        QCOMPARE(hinweise(), QStringList{});
        // "Hilfe, Einführung" begins it again, in the game in play.
        f->aktion(115)->trigger();
        QCOMPARE(hinweise(), (QStringList{q(Text::HinweisKarte), q(Text::HinweisPreis),
                                          q(Text::HinweisRunde)}));
    }

    void escapeBeendetDieEinfuehrung() {
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        QTRY_COMPARE(helfer->offen(), std::size_t{0});
        QTRY_VERIFY(fenster()->isVisible());
        QCOMPARE(fenster()->text()->text(), ui::qText(Text::HinweisKarte));
        QTest::keyClick(fenster(), Qt::Key_Escape);
        QTRY_VERIFY(!fenster()->isVisible());
        QCOMPARE(einstellungen().value(ui::Fuehrungsfenster::schluessel()).toString(),
                 QStringLiteral("fertig"));
        client().knopfMitId(5)->click();
        QCOMPARE(hinweise(), QStringList{});
        f->bericht()->close();
    }

    // The guide goes on in the game the next start brings back, without what it showed.
    void gehtNachNeustartWeiter() {
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        QTRY_COMPARE(helfer->offen(), std::size_t{0});
        QTRY_VERIFY(fenster()->isVisible());
        QCOMPARE(fenster()->text()->text(), ui::qText(Text::HinweisKarte));
        fenster()->close();
        fensterSchliessen();
        fensterOeffnen(5u);
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        QTRY_COMPARE(helfer->offen(), std::size_t{0});
        QCOMPARE(hinweise(),
                 (QStringList{ui::qText(Text::HinweisPreis), ui::qText(Text::HinweisRunde)}));
    }
};

} // namespace sudko::test

QTEST_MAIN(sudko::test::EinfuehrungTest)
#include "einfuehrung_test.moc"
