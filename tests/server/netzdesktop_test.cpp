// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program as a client of a network game: the server on 127.0.0.1, the headless
// client at the first seat and the main window at the second, in one game for several
// months. The desktop's orders are given through its dialogs and "Nächste Runde"; every
// month's check sum is the server's on both clients, and at the end both hold the server's
// save to the byte. The token the desktop was given is kept and brings it back to its seat.
#include "server/netzspieler.h"
#include "server/netzstand.h"
#include "server/server.h"
#include "tests/ui/ui_helfer.h"
#include "ui/behalten.h"
#include "ui/netzdialog.h"
#include "ui/netzsitzung.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <map>

namespace sudko::test {

namespace {

constexpr int MONATE = 4;

std::string lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

} // namespace

class NetzdesktopTest : public QObject, Testfenster {
    Q_OBJECT

    QTemporaryDir daten, zustand;
    std::unique_ptr<netz::Server> server;
    QUrl url;

    // The game the server holds: there is one.
    QString spielId() {
        const QStringList ids = QDir(daten.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return ids.size() == 1 ? ids[0] : QString();
    }
    std::string serverStand() {
        return lesen(QDir(daten.path()).filePath(spielId() + QStringLiteral("/spiel.sav")));
    }

    // New prices for the desktop's first brand in its home city, through the dialog.
    void preiseGeben(const QString& preis) {
        helfer->dann([preis](QWidget* w) {
            QLineEdit* e = feld(w, 105);
            e->clear();
            QTest::keyClicks(e, preis);
            ModalHelfer::klicke(w, 1);
        });
        f->client()->knopfMitId(8)->click();
    }

private slots:
    void initTestCase() {
        programmEinstellungen();
        // The game single play keeps goes to a folder of the test's own.
        qputenv("XDG_STATE_HOME", zustand.path().toUtf8());
        server = std::make_unique<netz::Server>(daten.path(), netz::Grenzen{});
        QVERIFY(server->lauschen(QHostAddress::LocalHost, 0));
        url = QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server->port()));
    }
    void init() { fensterOeffnen(5u); }
    void cleanup() { fensterSchliessen(); }

    void zweiSitzeImGleichschritt() {
        QTemporaryDir arbeit;
        const QString ausgabe = arbeit.filePath(QStringLiteral("spieler.sav"));
        netz::Auftrag a;
        a.url = url;
        a.anlegen = QStringLiteral("Hans");
        a.mitspieler = {QStringLiteral("Bert")};
        a.saat = 11;
        a.ausgabe = ausgabe;
        a.still = true;
        std::FILE* aus = std::fopen("/dev/null", "w");
        a.spielausgabe = aus;
        // The headless seat gives orders of its own in some months and ends each.
        for (int m = 1; m <= MONATE; ++m) {
            if (m % 2 == 1) a.zeilen.push_back({"preise", {std::to_string(3 + m), "6", "8"}});
            if (m == 2) a.zeilen.push_back({"geld", {"", "1500"}});
            a.zeilen.push_back({"weiter", {}});
        }
        netz::Netzspieler kopflos(std::move(a));
        std::map<int, QString> kopflosSummen, desktopSummen, serverSummen;
        int code = -1;
        connect(&kopflos, &netz::Netzspieler::monatAngewendet,
                [&](int runde, const QString& summe) { kopflosSummen[runde] = summe; });
        connect(&kopflos, &netz::Netzspieler::fertig, [&](int c) { code = c; });
        QSignalSpy bereit(&kopflos, &netz::Netzspieler::bereit);
        kopflos.start();
        QVERIFY(bereit.wait());
        const QString spiel = spielId();
        QVERIFY(!spiel.isEmpty());

        ui::Behalten behalten(*f);
        f->netzspielBeginnen(ui::Netzauftrag{url, {}, spiel, 1});
        ui::Netzsitzung* netz = f->netzsitzung();
        QVERIFY(netz);
        QSignalSpy stand(netz, &ui::Netzsitzung::standUebernommen);
        QSignalSpy monat(netz, &ui::Netzsitzung::monatAngewendet);
        connect(netz, &ui::Netzsitzung::monatAngewendet, [&](int runde, const QString& summe) {
            desktopSummen[runde] = summe;
            // The month cannot go on before this seat ends it: the server's save is this one.
            serverSummen[runde] = QString::fromStdString(pruefsumme(serverStand()));
        });
        QVERIFY(stand.wait());
        QCOMPARE(netz->sitz(), 1);
        const Regelwerk& regeln = f->client()->regelwerk();
        // The seat's own turn, as at one screen: Bert's.
        QCOMPARE(netz::sitzAmZug(regeln.stand()), 1);
        std::int16_t stadt = -1;
        for (int m = 1; m <= MONATE; ++m) {
            const int runde = regeln.stand().runde;
            preiseGeben(QStringLiteral("%1.5").arg(3 + m % 3));
            QCOMPARE(regeln.monatszuege().size(), std::size_t{1});
            stadt = regeln.monatszuege()[0].stadt;
            f->client()->knopfMitId(5)->click();
            QVERIFY(netz->wartet());
            QVERIFY(f->windowTitle().contains(QStringLiteral("Warten auf die Mitspieler")));
            // The rules did not run the month here: the server does, with both seats.
            QCOMPARE(regeln.stand().runde, runde);
            QVERIFY(monat.wait());
            QVERIFY(!netz->wartet());
            QCOMPARE(regeln.stand().runde, runde + 1);
            QCOMPARE(netz::sitzAmZug(regeln.stand()), 1);
        }
        QVERIFY(QTest::qWaitFor([&] { return code >= 0; }));
        std::fclose(aus);
        QCOMPARE(code, 0);
        // No differing sum: the desktop took the server's game once, at joining.
        QCOMPARE(stand.count(), 1);
        QCOMPARE(desktopSummen.size(), std::size_t{MONATE});
        QCOMPARE(desktopSummen, serverSummen);
        QCOMPARE(kopflosSummen, serverSummen);
        const std::string server = serverStand();
        QCOMPARE(netz->text(), server);
        QCOMPARE(lesen(ausgabe), server);
        // The desktop's orders are in the common game's log, one a month.
        int preise = 0;
        for (const Logeintrag& e : netz->gemeinsam().logbuch().eintraege())
            preise += e.zug.befehl == Befehl::Preise && e.zug.stadt == stadt;
        QCOMPARE(preise, MONATE);
        // The server keeps the network game; single play's kept game is not replaced by it.
        QVERIFY(!QFile::exists(QString::fromStdString(ui::Behalten::spielPfad())));

        // The token is kept in the settings: a new session comes back to the seat with it.
        f->netzspielBeginnen(ui::Netzauftrag{url, {}, spiel, -1});
        netz = f->netzsitzung();
        QSignalSpy wieder(netz, &ui::Netzsitzung::standUebernommen);
        QVERIFY(wieder.wait());
        QCOMPARE(netz->sitz(), 1);
        QCOMPARE(netz->text(), server);
        QCOMPARE(netz::sitzAmZug(regeln.stand()), 1);
    }

    // The dialog's choices and what it asks for; OK only while the choice is complete.
    void dialog() {
        ui::Netzdialog d;
        QPushButton* ok = nullptr;
        for (QPushButton* k : d.findChildren<QPushButton*>())
            if (!k->isEnabled() || k->text().contains(QStringLiteral("OK"))) ok = k;
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("name"));
        auto* spiel = d.findChild<QLineEdit*>(QStringLiteral("spiel"));
        auto* server = d.findChild<QLineEdit*>(QStringLiteral("server"));
        QCOMPARE(server->text(), QStringLiteral("ws://127.0.0.1:47101"));
        QVERIFY(!d.auftrag());
        QVERIFY(ok && !ok->isEnabled());
        name->setText(QStringLiteral("Hans"));
        QVERIFY(ok->isEnabled());
        QCOMPARE(d.auftrag()->anlegen, QStringLiteral("Hans"));
        d.findChild<QRadioButton*>(QStringLiteral("beitreten"))->setChecked(true);
        QVERIFY(!d.auftrag());
        spiel->setText(QStringLiteral("abc"));
        d.findChild<QSpinBox*>(QStringLiteral("sitz"))->setValue(2);
        QCOMPARE(d.auftrag()->sitz, 2);
        QVERIFY(d.auftrag()->anlegen.isEmpty());
        d.findChild<QRadioButton*>(QStringLiteral("zurueck"))->setChecked(true);
        QCOMPARE(d.auftrag()->sitz, -1);
        QCOMPARE(d.auftrag()->spiel, QStringLiteral("abc"));
        for (const char* falsch : {"http://127.0.0.1:1", "ws://", "127.0.0.1"}) {
            server->setText(QString::fromLatin1(falsch));
            QVERIFY2(!d.auftrag(), falsch);
        }
    }
};

} // namespace sudko::test

QTEST_MAIN(sudko::test::NetzdesktopTest)
#include "netzdesktop_test.moc"
