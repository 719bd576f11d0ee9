// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The game kept for the next start: written after every command, offered at the next start,
// ended by "Ende", and whole after the program was killed.
#include "savegame/dateien.h"
#include "ui/behalten.h"
#include "ui_helfer.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>
#include <string>

using namespace sudko;
using namespace sudko::test;

namespace {

std::optional<std::string> lies(const std::string& pfad) {
    return dateiLesen(pfad, LESEGRENZE);
}

// Keeps a window open when it is told to close.
class Schliessensperre : public QObject {
protected:
    bool eventFilter(QObject* ziel, QEvent* e) override {
        if (e->type() != QEvent::Close) return QObject::eventFilter(ziel, e);
        e->ignore();
        return true;
    }
};

} // namespace

class BehaltenTest : public QObject, public Testfenster {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> zustand;

    // A program as main() starts it: the window, the keeping, and no file argument.
    void programm(std::uint32_t saat) {
        fensterOeffnen(saat);
        new ui::Behalten(*f);
    }
    Regelwerk& regeln() { return f->client()->regelwerk(); }
    std::string spiel() { return regeln().dateiText(); }
    // The next start: the window goes as a kill would leave it (no "Ende"), a new one comes
    // and is offered the kept game, answered with `knopf` ("ja" or "nein").
    void neuStarten(const QString& knopf, QString* frage = nullptr) {
        fensterSchliessen();
        programm(99u);
        helfer->dann([knopf, frage](QWidget* w) {
            if (frage) *frage = ModalHelfer::meldungstext(w) + "|" + w->windowTitle();
            ModalHelfer::klicke(w, knopf);
        });
        f->findChild<ui::Behalten*>()->anbieten();
    }

private slots:
    void initTestCase() { programmEinstellungen(); }
    void init() {
        zustand = std::make_unique<QTemporaryDir>();
        QVERIFY(zustand->isValid());
        qputenv("XDG_STATE_HOME", zustand->path().toUtf8());
        programm(4711u);
    }
    void cleanup() {
        if (f) fensterSchliessen();
        zustand.reset();
    }

    void ordnerNachXdg() {
        QCOMPARE(QString::fromStdString(ui::Behalten::spielPfad()),
                 zustand->path() + "/sudko/spiel.sko");
        // A relative or empty XDG_STATE_HOME is not used; the home's state folder is.
        for (const char* wert : {"", "relativ/zustand"}) {
            qputenv("XDG_STATE_HOME", wert);
            QCOMPARE(QString::fromStdString(ui::Behalten::ordner()),
                     QDir::homePath() + "/.local/state/sudko");
        }
    }

    void nachJedemBefehlDasSpiel() {
        // No game, nothing kept, also after a click on the map.
        f->client()->waehleStadt(3);
        QVERIFY(!QFile::exists(zustand->path() + "/sudko"));
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        QCOMPARE(lies(ui::Behalten::spielPfad()), spiel());
        const std::string vorher = spiel();
        f->client()->waehleStadt((regeln().stand().instadt + 1) % STAEDTE);
        QVERIFY(spiel() != vorher);
        QCOMPARE(lies(ui::Behalten::spielPfad()), spiel());
        // Nothing but the two files, no temporary one left.
        QCOMPARE(QDir(zustand->path() + "/sudko").entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"spiel.name", "spiel.sko"}));
    }

    void fortsetzenJaUndNein() {
        // A game loaded from a file, then changed: the next start continues it under the
        // file's name.
        const std::string datei = (zustand->path() + "/mitte.sko").toStdString();
        neuesSpiel(*f, *helfer, QStringLiteral("Berta"));
        QCOMPARE(dateiSchreiben(datei, spiel()), Schreibergebnis::Geschrieben);
        f->client()->ladeDatei(datei);
        f->client()->waehleStadt((regeln().stand().instadt + 2) % STAEDTE);
        const std::string stand = spiel();

        neuStarten(QStringLiteral("nein"));
        QVERIFY(!regeln().CmEnable());
        // Declined, the kept game stays for a later start.
        QCOMPARE(lies(ui::Behalten::spielPfad()), stand);

        QString frage;
        neuStarten(QStringLiteral("ja"), &frage);
        QCOMPARE(frage, QStringLiteral("Das letzte Spiel fortsetzen?|SUDKO!"));
        QVERIFY(regeln().CmEnable());
        QCOMPARE(spiel(), stand);
        QCOMPARE(regeln().dateiname(), datei);
        QCOMPARE(f->windowTitle().toStdString(),
                 "SUDKO! - Berta in " + regeln().stand().stadt[regeln().stand().instadt] +
                     ", 1.Runde");
    }

    void nameOhneSeinSpielIstKeiner() {
        // A kill between the game and its name leaves the name of the game before: the game
        // continues without a name, so "Speichern" asks for one.
        const std::string datei = (zustand->path() + "/a.sko").toStdString();
        neuesSpiel(*f, *helfer, QStringLiteral("Carl"));
        QCOMPARE(dateiSchreiben(datei, spiel()), Schreibergebnis::Geschrieben);
        f->client()->ladeDatei(datei);
        const auto name = lies(ui::Behalten::namePfad());
        QVERIFY(name && name->ends_with(datei));
        f->client()->waehleStadt((regeln().stand().instadt + 1) % STAEDTE);
        const std::string stand = spiel();
        QCOMPARE(dateiSchreiben(ui::Behalten::namePfad(), *name), Schreibergebnis::Geschrieben);

        neuStarten(QStringLiteral("ja"));
        QCOMPARE(spiel(), stand);
        QCOMPARE(regeln().dateiname(), std::string());
    }

    void beschaedigtWieBeimOeffnen() {
        QVERIFY(QDir().mkpath(zustand->path() + "/sudko"));
        QCOMPARE(dateiSchreiben(ui::Behalten::spielPfad(), "1\n2\nkein Spiel\n"),
                 Schreibergebnis::Geschrieben);
        QString meldung;
        helfer->dann([](QWidget* w) { ModalHelfer::klicke(w, QStringLiteral("ja")); });
        helfer->dann([&](QWidget* w) {
            meldung = ModalHelfer::meldungstext(w) + "|" + w->windowTitle();
            ModalHelfer::klicke(w, QStringLiteral("ok"));
        });
        f->findChild<ui::Behalten*>()->anbieten();
        QCOMPARE(meldung, QStringLiteral("Datei kann nicht geöffnet werden|Dateifehler"));
        QVERIFY(!regeln().CmEnable());
        QCOMPARE(regeln().dateiname(), std::string());
        // Dropped, as it would be refused at every start.
        QVERIFY(!QFile::exists(QString::fromStdString(ui::Behalten::spielPfad())));
    }

    void endeBeendetEs() {
        neuesSpiel(*f, *helfer, QStringLiteral("Dora"));
        QVERIFY(QFile::exists(QString::fromStdString(ui::Behalten::spielPfad())));
        // "Ende" whose window stays open (the player kept the game when asked) keeps it.
        Schliessensperre sperre;
        f->installEventFilter(&sperre);
        f->aktion(105)->trigger();
        QVERIFY(f->isVisible());
        QCOMPARE(lies(ui::Behalten::spielPfad()), spiel());
        f->removeEventFilter(&sperre);
        f->aktion(105)->trigger();
        QVERIFY(!f->isVisible());
        QVERIFY(!QFile::exists(QString::fromStdString(ui::Behalten::spielPfad())));
        QVERIFY(!QFile::exists(QString::fromStdString(ui::Behalten::namePfad())));
        // The next start asks nothing.
        fensterSchliessen();
        programm(5u);
        f->findChild<ui::Behalten*>()->anbieten();
        QVERIFY(!regeln().CmEnable());
    }

    void fortgesetztIstNichtGespeichert() {
        // A game continued from the kept one is no saved game: "Ende" asks first; cancelled,
        // the game and its kept copy stay; not saved, the program ends and so does the copy.
        neuesSpiel(*f, *helfer, QStringLiteral("Fritz"));
        f->client()->befehl(5);
        const std::string stand = spiel();
        neuStarten(QStringLiteral("ja"));
        QCOMPARE(spiel(), stand);
        QVERIFY(f->client()->ungesichert());
        QString frage;
        helfer->dann([&frage](QWidget* w) {
            frage = w->objectName();
            ModalHelfer::klicke(w, QStringLiteral("abbrechen"));
        });
        f->aktion(105)->trigger();
        QCOMPARE(frage, QStringLiteral("ungesichert"));
        QVERIFY(f->isVisible());
        QCOMPARE(lies(ui::Behalten::spielPfad()), stand);
        helfer->dann([](QWidget* w) { ModalHelfer::klicke(w, QStringLiteral("nichtSpeichern")); });
        f->aktion(105)->trigger();
        QVERIFY(!f->isVisible());
        QVERIFY(!QFile::exists(QString::fromStdString(ui::Behalten::spielPfad())));
    }

    void nachKillNeun() {
        // A game in its middle, as a file the real program is started with.
        neuesSpiel(*f, *helfer, QStringLiteral("Emil"));
        f->client()->waehleStadt((regeln().stand().instadt + 4) % STAEDTE);
        const std::string datei = (zustand->path() + "/mitte.sko").toStdString();
        const std::string stand = spiel();
        QCOMPARE(dateiSchreiben(datei, stand), Schreibergebnis::Geschrieben);
        fensterSchliessen();
        QDir(zustand->path() + "/sudko").removeRecursively();

        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        umgebung.insert(QStringLiteral("XDG_STATE_HOME"), zustand->path());
        p.setProcessEnvironment(umgebung);
        p.start(QStringLiteral(SUDKO_PROGRAMM), {QString::fromStdString(datei)});
        QVERIFY(p.waitForStarted());
        // The program keeps the loaded game; then it is killed in the middle of it.
        QVERIFY(QTest::qWaitFor([&] { return lies(ui::Behalten::namePfad()).has_value(); }, 60000));
        QCOMPARE(lies(ui::Behalten::spielPfad()), stand);
        p.kill();
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);

        programm(6u);
        helfer->dann([](QWidget* w) { ModalHelfer::klicke(w, QStringLiteral("ja")); });
        f->findChild<ui::Behalten*>()->anbieten();
        QCOMPARE(spiel(), stand);
        QCOMPARE(regeln().dateiname(), datei);
    }
};

QTEST_MAIN(BehaltenTest)
#include "behalten_test.moc"
