// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading through the file dialogs: filter, default extension, the remembered
// file name and the current directory.
#include "ui_helfer.h"

#include "ui/dateidialoge.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeView>

#include <memory>
#include <sys/stat.h>

using namespace sudko;
using namespace sudko::test;

namespace {

QStringList dateizeilen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList r;
    QTextStream in(&f);
    while (!in.atEnd()) r << in.readLine();
    return r;
}

// Types a name into the file dialog and confirms it with Enter. The dialog is closed on
// every way out, so that a failed check cannot leave it open.
ModalHelfer::Handler waehleDatei(const QString& name, QStringList* filter = nullptr,
                                 QString* vorgabe = nullptr, QString* verzeichnis = nullptr) {
    return [=](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        QVERIFY(d);
        struct Schliessen {
            QDialog* d;
            ~Schliessen() {
                if (d->isVisible()) d->reject();
            }
        } schliessen{d};
        if (filter) *filter = d->nameFilters();
        auto* eingabe = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(eingabe);
        if (vorgabe) *vorgabe = eingabe->text();
        if (verzeichnis) *verzeichnis = d->directory().absolutePath();
        QCOMPARE(d->defaultSuffix(), QStringLiteral("SKO"));
        // The player types into the name field, which has the focus; typing there replaces
        // the file marked in the list.
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        eingabe->setFocus();
        QTRY_VERIFY(eingabe->hasFocus());
        eingabe->clear();
        QTest::keyClicks(eingabe, name);
        QTest::keyClick(eingabe, Qt::Key_Return);
        if (d->isVisible()) static_cast<QDialog*>(d)->accept();
    };
}

} // namespace

class DateidialogTest : public QObject, protected Testfenster {
    Q_OBJECT

    QTemporaryDir ordner;
    QString vorher;

    Spielstand& st() { return f->client()->regelwerk().st; }

private slots:
    void initTestCase() {
        programmEinstellungen();
        QVERIFY(ordner.isValid());
        // Qt's file dialog remembers its columns in the user's settings; the tests start
        // from none.
        QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("einstellungen")));
        qputenv("XDG_CONFIG_HOME",
                QFile::encodeName(ordner.filePath(QStringLiteral("einstellungen"))));
        vorher = QDir::currentPath();
        QDir::setCurrent(ordner.path());
    }
    void cleanupTestCase() { QDir::setCurrent(vorher); }

    void init() { fensterOeffnen(99u); }
    void cleanup() { fensterSchliessen(); }

    void filterText() {
        FileDaten d;
        d.filter = dateitypen(text(Text::DateiFilter));
        QCOMPARE(ui::namensfilter(d), QStringLiteral("Bier-Daten (*.SKO)"));
        d.filter = {{"Alles", "*.*"}, {"Bilder", "*.bmp;*.png"}};
        QCOMPARE(ui::namensfilter(d), QStringLiteral("Alles (*.*);;Bilder (*.bmp *.png)"));
    }

    // The file list's dates in each language's own order, the year in full.
    void datumJeSprache() {
        const struct {
            QLocale sprache;
            QString format;
        } faelle[] = {
            {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("dd.MM.yyyy HH:mm")},
            {QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("dd/MM/yyyy HH:mm")},
            {QLocale(QLocale::French, QLocale::France), QStringLiteral("dd/MM/yyyy HH:mm")},
        };
        for (const auto& f : faelle) QCOMPARE(ui::datumsformat(f.sprache), f.format);
    }

    // The file list writes sizes and dates in German whatever the locale (this test runs
    // with an English one), and size, type and date are wide enough for their contents and
    // their headers.
    void dateilisteDeutschUndBreitGenug() {
        QTemporaryDir hier;
        QVERIFY(hier.isValid());
        QFile datei(hier.filePath(QStringLiteral("Meier.SKO")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(QByteArray(1536, '1'));
        QVERIFY(datei.flush());
        const QDateTime zeit(QDate(2026, 3, 7), QTime(9, 5));
        QVERIFY(datei.setFileTime(zeit, QFileDevice::FileModificationTime));
        datei.close();

        QString groesse, datum;
        QStringList zuSchmal;
        bool gesehen = false;
        helfer->dann([&](QWidget* w) {
            struct Schliessen {
                QDialog* d;
                ~Schliessen() { d->reject(); }
            } schliessen{static_cast<QDialog*>(w)};
            auto* liste = w->findChild<QTreeView*>(QStringLiteral("treeView"));
            QVERIFY(liste);
            const auto suche = [liste] {
                const QAbstractItemModel* m = liste->model();
                const QModelIndex erste = m->index(0, 0, liste->rootIndex());
                return erste.isValid() ? m->match(erste, Qt::DisplayRole, "Meier.SKO").value(0)
                                       : QModelIndex();
            };
            QTRY_VERIFY(suche().isValid());
            const QModelIndex zeile = suche();
            groesse = zeile.siblingAtColumn(1).data().toString();
            datum = zeile.siblingAtColumn(3).data().toString();
            // A text is shown whole when its column holds it and the item's margins. The
            // columns follow their contents once the list has laid itself out.
            const int rand =
                2 * (liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1);
            QHeaderView* kopf = liste->header();
            const auto schmal = [&] {
                QStringList r;
                for (int spalte = 1; spalte <= 3; ++spalte) {
                    const QString text = zeile.siblingAtColumn(spalte).data().toString();
                    const int noetig = std::max(liste->fontMetrics().horizontalAdvance(text) + rand,
                                                kopf->sectionSizeHint(spalte));
                    if (kopf->sectionSize(spalte) < noetig)
                        r << QStringLiteral("%1 (%2 < %3)")
                                 .arg(text)
                                 .arg(kopf->sectionSize(spalte))
                                 .arg(noetig);
                }
                return r;
            };
            (void)QTest::qWaitFor([&] { return schmal().isEmpty(); }, 2000);
            zuSchmal = schmal();
            gesehen = true;
        });
        FileDaten daten;
        daten.initialDir = hier.path().toStdString();
        QVERIFY(!ui::dateiOeffnen(f.get(), daten));
        QVERIFY(gesehen);
        QCOMPARE(datum, QStringLiteral("07.03.2026 09:05"));
        QCOMPARE(groesse, QStringLiteral("1,50 KiB"));
        QVERIFY2(zuSchmal.isEmpty(), qPrintable(zuSchmal.join(", ")));
    }

    void speichernLadenUndDerGemerkteName() {
        neuesSpiel(*f, *helfer, QStringLiteral("Hans Meier"));

        // The first "Speichern" asks for a name, in the current directory.
        QStringList filter;
        QString vorgabe, verzeichnis;
        helfer->dann(waehleDatei(QStringLiteral("spiel"), &filter, &vorgabe, &verzeichnis));
        f->aktion(103)->trigger();
        QCOMPARE(filter, QStringList{"Bier-Daten (*.SKO)"});
        QVERIFY(vorgabe.isEmpty());
        QCOMPARE(QDir(verzeichnis).canonicalPath(), QDir(ordner.path()).canonicalPath());
        const QString datei = QDir(ordner.path()).filePath(QStringLiteral("spiel.SKO"));
        QVERIFY(QFile::exists(datei));
        QStringList inhalt = dateizeilen(datei);
        // The game's values, the history of one row, then the log.
        QVERIFY(inhalt.size() > 2095 + 2);
        QCOMPARE(inhalt[2095], QStringLiteral("Verlauf"));
        QCOMPARE(inhalt[2097], QStringLiteral("Zuege"));
        QCOMPARE(inhalt[0], QStringLiteral("1"));
        QCOMPARE(inhalt[4], QStringLiteral("Hans~Meier"));
        QCOMPARE(QString::fromStdString(f->client()->regelwerk().fileDaten.dateiname), datei);

        // The second writes to the same file without asking.
        f->client()->befehl(5);
        f->aktion(103)->trigger();
        QCOMPARE(dateizeilen(datei).value(0), QStringLiteral("2"));

        // "Speichern als" offers the remembered name.
        helfer->dann(waehleDatei(QStringLiteral("zwei.SKO"), nullptr, &vorgabe));
        f->aktion(104)->trigger();
        QCOMPARE(vorgabe, QStringLiteral("spiel.SKO"));
        QVERIFY(QFile::exists(QDir(ordner.path()).filePath(QStringLiteral("zwei.SKO"))));

        // Loading brings back round 2 and the title; a cancelled dialog changes nothing.
        f->client()->befehl(5);
        f->client()->befehl(5);
        QCOMPARE(st().runde, std::int16_t{4});
        nichtSpeichern(*helfer);
        helfer->dann([](QWidget* w) { static_cast<QFileDialog*>(w)->reject(); });
        f->aktion(102)->trigger();
        QCOMPARE(st().runde, std::int16_t{4});

        nichtSpeichern(*helfer);
        helfer->dann(waehleDatei(QStringLiteral("spiel.SKO"), &filter, &vorgabe));
        f->aktion(102)->trigger();
        QCOMPARE(vorgabe, QStringLiteral("zwei.SKO"));
        QCOMPARE(st().runde, std::int16_t{2});
        QCOMPARE(st().name[st().spieler], std::string("Hans Meier"));
        QVERIFY(f->windowTitle().startsWith(QStringLiteral("SUDKO! - Hans Meier in ")));
        QVERIFY(f->windowTitle().endsWith(QStringLiteral(", 2.Runde")));
    }

    // "sudko FILE": the file is loaded as "Öffnen" loads it, once the window is shown.
    void dateiAlsArgument() {
        // A game saved by the program itself.
        neuesSpiel(*f, *helfer, QStringLiteral("Greta"));
        f->client()->befehl(5);
        const QString datei = QDir(ordner.path()).filePath(QStringLiteral("greta.SKO"));
        f->client()->regelwerk().fileDaten.dateiname = datei.toStdString();
        f->client()->regelwerk().CmSpeichern();
        QVERIFY(QFile::exists(datei));
        const Spielstand gespeichert = st();

        // A new program, given the name relative to the current directory.
        f = std::make_unique<ui::Hauptfenster>(5u);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        QVERIFY(!f->client()->knopf(0)->isEnabled());
        f->beimStartLaden(QStringLiteral("greta.SKO"));
        QCOMPARE(f->windowTitle(), QStringLiteral("SUDKO!")); // not before the event loop runs
        QTRY_VERIFY(f->windowTitle().startsWith(QStringLiteral("SUDKO! - Greta in ")));
        QVERIFY(f->windowTitle().endsWith(QStringLiteral(", 2.Runde")));
        QCOMPARE(st().runde, std::int16_t{2});
        QCOMPARE(st().Spiel, std::int16_t{1});
        QCOMPARE(st().name[st().spieler], gespeichert.name[gespeichert.spieler]);
        QCOMPARE(st().spieler, gespeichert.spieler);
        for (int slot = 0; slot < 8; ++slot) QVERIFY(f->client()->knopf(slot)->isEnabled());
        QVERIFY(f->aktion(103)->isEnabled());
        // The name is remembered as the open dialog gives it: "Speichern" writes back there.
        QCOMPARE(QString::fromStdString(f->client()->regelwerk().fileDaten.dateiname), datei);
        f->client()->befehl(5);
        f->aktion(103)->trigger();
        QCOMPARE(dateizeilen(datei).value(0), QStringLiteral("3"));

        // A bad file: the open command's message, and the game goes on as it was.
        QFile kaputt(QDir(ordner.path()).filePath(QStringLiteral("kaputt.SKO")));
        QVERIFY(kaputt.open(QIODevice::WriteOnly));
        kaputt.write("kein Spielstand\n");
        kaputt.close();
        for (const QString& name : {kaputt.fileName(), QStringLiteral("fehlt.SKO")}) {
            const Spielstand vorher = st();
            const QString titel = f->windowTitle();
            QString text, ueberschrift;
            QMessageBox::Icon symbol = QMessageBox::NoIcon;
            helfer->dann([&](QWidget* w) {
                text = ModalHelfer::meldungstext(w);
                ueberschrift = w->windowTitle();
                symbol = static_cast<QMessageBox*>(w)->icon();
                QTest::keyClick(w, Qt::Key_Return);
            });
            f->beimStartLaden(name);
            QTRY_COMPARE(text, QStringLiteral("Datei kann nicht geöffnet werden"));
            QCOMPARE(ueberschrift, QStringLiteral("Dateifehler"));
            QCOMPARE(symbol, QMessageBox::Warning);
            QVERIFY(st() == vorher);
            QCOMPARE(f->windowTitle(), titel);
        }
    }

    // The same message before any game, and the program stays as it started.
    void kaputteDateiAlsArgumentVorDemSpiel() {
        QString text;
        helfer->dann([&](QWidget* w) {
            text = ModalHelfer::meldungstext(w) + "|" + w->windowTitle();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        f->beimStartLaden(QDir(ordner.path()).filePath(QStringLiteral("nirgends.SKO")));
        QTRY_COMPARE(text, QStringLiteral("Datei kann nicht geöffnet werden|Dateifehler"));
        QCOMPARE(f->windowTitle(), QStringLiteral("SUDKO!"));
        QCOMPARE(st().Spiel, std::int16_t{0});
        QVERIFY(!f->client()->knopf(0)->isEnabled());
        QVERIFY(!f->aktion(103)->isEnabled());
    }

    // A named pipe, chosen in "Öffnen" or given as the argument, is refused at once with
    // the open command's message; neither the file dialog nor the load waits for a writer.
    void rohrWirdAbgelehnt() {
        neuesSpiel(*f, *helfer, QStringLiteral("Rosa"));
        const QString rohr = QDir(ordner.path()).filePath(QStringLiteral("rohr.SKO"));
        QVERIFY(::mkfifo(QFile::encodeName(rohr).constData(), 0666) == 0);
        const Spielstand vorher = st();
        for (bool alsArgument : {false, true}) {
            QString text;
            if (!alsArgument) helfer->dann(waehleDatei(QStringLiteral("rohr.SKO")));
            helfer->dann([&](QWidget* w) {
                text = ModalHelfer::meldungstext(w) + "|" + w->windowTitle();
                QTest::keyClick(w, Qt::Key_Return);
            });
            if (alsArgument)
                f->beimStartLaden(rohr);
            else
                f->aktion(102)->trigger();
            QTRY_COMPARE(text, QStringLiteral("Datei kann nicht geöffnet werden|Dateifehler"));
            QVERIFY(st() == vorher);
        }
        QFile::remove(rohr);
    }

    // A name that is no UTF-8 (a Latin-1 byte) is opened and saved as the system has it:
    // given as the program's argument, and chosen in the open dialog, where Qt shows the
    // byte as U+FFFD; "Speichern" then writes back to that same file.
    void nameOhneUtf8() {
        const QByteArray name("sp\xff"
                              "iel.SKO");
        const std::string pfad =
            QFile::encodeName(ordner.path()).toStdString() + "/" + name.toStdString();
        neuesSpiel(*f, *helfer, QStringLiteral("Greta"));
        f->client()->befehl(5);
        f->client()->regelwerk().fileDaten.dateiname = pfad;
        f->client()->regelwerk().CmSpeichern();
        struct stat info {};
        QCOMPARE(::stat(pfad.c_str(), &info), 0);
        const QString angezeigt = QFile::decodeName(name);
        QVERIFY(angezeigt.contains(QChar(0xFFFD)));

        // As the argument, relative to the current folder.
        f = std::make_unique<ui::Hauptfenster>(5u);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        f->beimStartLaden(name);
        QTRY_VERIFY(f->windowTitle().endsWith(QStringLiteral(", 2.Runde")));
        QCOMPARE(f->client()->regelwerk().fileDaten.dateiname, pfad);

        // In the open dialog of a new program, by the name it shows.
        f = std::make_unique<ui::Hauptfenster>(6u);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        // U+FFFD cannot be typed by the test's keyboard: the name is put into the field.
        helfer->dann([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            QVERIFY(d);
            auto* eingabe = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(eingabe);
            eingabe->setText(angezeigt);
            QTest::keyClick(eingabe, Qt::Key_Return);
            if (d->isVisible()) d->reject();
        });
        f->aktion(102)->trigger();
        QVERIFY(f->windowTitle().endsWith(QStringLiteral(", 2.Runde")));
        QCOMPARE(f->client()->regelwerk().fileDaten.dateiname, pfad);
        f->client()->befehl(5);
        f->aktion(103)->trigger();
        QCOMPARE(::stat(pfad.c_str(), &info), 0);
        QCOMPARE(st().runde, std::int16_t{3});
        QVERIFY(!QFile::exists(QDir(ordner.path()).filePath(angezeigt)));
        f = std::make_unique<ui::Hauptfenster>(7u);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        f->beimStartLaden(QByteArray::fromStdString(pfad));
        QTRY_VERIFY(f->windowTitle().endsWith(QStringLiteral(", 3.Runde")));
        ::unlink(pfad.c_str());
    }

    void argumentWirdAbsolut() {
        const QString hier = QDir::currentPath();
        QCOMPARE(QString::fromStdString(ui::Hauptfenster::dateinameAusArgument("a.SKO")),
                 hier + QStringLiteral("/a.SKO"));
        QCOMPARE(QString::fromStdString(ui::Hauptfenster::dateinameAusArgument("x/../b.sko")),
                 hier + QStringLiteral("/b.sko"));
        QCOMPARE(ui::Hauptfenster::dateinameAusArgument("/tmp/c.SKO"), std::string("/tmp/c.SKO"));
        QCOMPARE(ui::Hauptfenster::dateinameAusArgument(""), std::string());
    }

    // Escape in the file dialogs cancels, as in every other dialog.
    void escapeBrichtDenDateidialogAb() {
        neuesSpiel(*f, *helfer, QStringLiteral("Ida"));
        const int runde = st().runde;
        for (int id : {102, 104}) {
            bool gesehen = false, geschlossen = false;
            helfer->dann([&](QWidget* w) {
                gesehen = qobject_cast<QFileDialog*>(w) != nullptr;
                QWidget* fokus = fokusIn(w);
                if (fokus) QTest::keyClick(fokus, Qt::Key_Escape);
                geschlossen = !w->isVisible();
                if (w->isVisible()) static_cast<QDialog*>(w)->reject();
                QVERIFY(fokus);
            });
            f->aktion(id)->trigger();
            QVERIFY(gesehen);
            QVERIFY(geschlossen);
        }
        QCOMPARE(st().runde, runde);
        QCOMPARE(f->client()->regelwerk().fileDaten.dateiname, std::string());
    }

    void ladenOhneSpielMachtEinSpiel() {
        // A game written by an earlier run, opened right after start-up; the open dialog
        // also lists files whose extension is written in small letters.
        neuesSpiel(*f, *helfer, QStringLiteral("Erika"));
        helfer->dann(waehleDatei(QStringLiteral("klein.sko")));
        f->aktion(104)->trigger();
        QVERIFY(QFile::exists(QDir(ordner.path()).filePath(QStringLiteral("klein.sko"))));
        f.reset();
        f = std::make_unique<ui::Hauptfenster>(7u);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        QVERIFY(!f->aktion(103)->isEnabled());

        bool gelistet = false;
        helfer->dann([&](QWidget* w) {
            auto* d = static_cast<QFileDialog*>(w);
            // Let the directory listing come in.
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    for (QAbstractItemView* v : d->findChildren<QAbstractItemView*>())
                        if (v->model())
                            for (const QModelIndex& i : v->model()->match(
                                     v->model()->index(0, 0, v->rootIndex()), Qt::DisplayRole,
                                     "klein.sko", 1, Qt::MatchExactly))
                                if (i.isValid()) return true;
                    return false;
                }(),
                3000);
            gelistet = true;
            waehleDatei(QStringLiteral("klein.sko"))(w);
        });
        f->aktion(102)->trigger();
        QVERIFY(gelistet);
        QCOMPARE(st().Spiel, std::int16_t{1});
        QCOMPARE(st().name[st().spieler], std::string("Erika"));
        for (int slot = 0; slot < 8; ++slot) QVERIFY(f->client()->knopf(slot)->isEnabled());
        f->menueAktualisieren();
        QVERIFY(f->aktion(103)->isEnabled());
    }
};

QTEST_MAIN(DateidialogTest)
#include "dateidialog_test.moc"
