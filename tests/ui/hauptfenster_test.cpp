// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the player meets it: start-up state, a new game through the name
// dialog, the command buttons, the map's city areas, the information windows, the menu.
#include "ui_helfer.h"

#include "game/regeln.h"
#include "resources/dialogvorlagen.h"
#include "ui/hilfefenster.h"
#include "ui/karte.h"

#include <QCollator>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>

#include <algorithm>
#include <memory>

using namespace sudko;
using namespace sudko::test;

namespace {

QPoint mitte(int k) {
    const Stadtgebiet g = stadtgebiet(k);
    return {(g.links + g.rechts) / 2, (g.oben + g.unten) / 2};
}

} // namespace

class HauptfensterTest : public QObject, protected Testfenster {
    Q_OBJECT

    ui::Client& client() { return *f->client(); }
    Spielstand& st() { return Pruefzugang::st(client().regelwerk()); }
    QString erwarteterTitel() {
        return QString::fromStdString("SUDKO! - " + st().name[st().spieler] + " in " +
                                      st().stadt[st().instadt] + ", " + std::to_string(st().runde) +
                                      ".Runde");
    }
    // Keys go to the active window; the offscreen platform has no window manager that gives
    // the main window back its activation when a dialog closes.
    void aktivieren() {
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
    }
    void alleKnoepfe(bool an) {
        for (int slot = 0; slot < 8; ++slot) QCOMPARE(client().knopf(slot)->isEnabled(), an);
    }

private slots:
    void initTestCase() { programmEinstellungen(); }

    void init() { fensterOeffnen(4711u); }

    void cleanup() { fensterSchliessen(); }

    void startZustand() {
        QCOMPARE(f->windowTitle(), QStringLiteral("SUDKO!"));
        QCOMPARE(f->pos(), QPoint(50, 50));
        // The menu bar, then the client area of 550 x 324: the map and the buttons, whose
        // lower row ends 4 pixels above the client area's lower edge; below it only the
        // status line, shown unless it was switched off.
        QCOMPARE(f->menuBar()->geometry().bottom() + 1, client().y());
        QCOMPARE(client().geometry(), QRect(0, client().y(), 550, 324));
        QVERIFY(f->statuszeile()->isVisible());
        QCOMPARE(f->statuszeile()->y(), client().y() + 324);
        QCOMPARE(f->size(), QSize(550, client().y() + 324 + f->statuszeile()->height()));
        int unten = 0;
        for (QWidget* w : client().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            unten = std::max(unten, w->geometry().bottom() + 1);
        QCOMPARE(unten, 320);
        // It may be maximised: its content then grows with it.
        QVERIFY(f->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(f->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!f->windowIcon().isNull());
        // The map at the origin, the buttons disabled by the first drawing.
        QCOMPARE(client().karte()->geometry(), QRect(0, 0, 550, 270));
        QVERIFY(!client().karte()->bild().isNull());
        QCOMPARE(client().karte()->bild().size(), QSize(550, 270));
        alleKnoepfe(false);
        for (int id : {103, 104}) QVERIFY(!f->aktion(id)->isEnabled());
        for (int id : {101, 102, 105, 106, 107, 108}) QVERIFY(f->aktion(id)->isEnabled());
    }

    // One typeface throughout: the dialogs' font for the menu, its pop-ups, the command
    // buttons and the message boxes, as for the dialogs.
    void eineSchrift() {
        const auto pruefe = [](QWidget* w, const char* was) {
            const QFontInfo fi(w->font());
            QVERIFY2(fi.family() == QStringLiteral("Liberation Sans"),
                     qPrintable(QStringLiteral("%1: %2").arg(was, fi.family())));
            QCOMPARE(fi.pixelSize(), 11);
        };
        pruefe(f->menuBar(), "Menüleiste");
        pruefe(f->menuBar()->actions().at(0)->menu(), "Menü Spiel");
        for (int slot = 0; slot < 8; ++slot) pruefe(client().knopf(slot), "Befehlsknopf");
        QFont meldung, dialog;
        helfer->dann([&](QWidget* w) {
            meldung = static_cast<QMessageBox*>(w)->findChild<QLabel*>()->font();
            ModalHelfer::klicke(w, QStringLiteral("ok"));
        });
        client().meldung("Probe", "", MB_INFO);
        helfer->dann([&](QWidget* w) {
            dialog = w->font();
            ModalHelfer::klicke(w, 1);
        });
        f->aktion(108)->trigger();
        QCOMPARE(QFontInfo(meldung).family(), QFontInfo(dialog).family());
        QCOMPARE(QFontInfo(meldung).pixelSize(), QFontInfo(dialog).pixelSize());
        QCOMPARE(QFontInfo(dialog).family(), QStringLiteral("Liberation Sans"));
    }

    void menueUndMnemonics() {
        QStringList oben;
        for (QAction* a : f->menuBar()->actions()) oben << a->text();
        QCOMPARE(oben, (QStringList{"&Spiel", "Statistik", "Verlauf", "&Hilfe"}));
        const QMenu* spiel = f->menuBar()->actions().at(0)->menu();
        QVERIFY(spiel);
        QStringList punkte;
        for (QAction* a : spiel->actions()) punkte << a->text();
        QStringList erwartet{
            "&Neu", "Ö&ffnen",     "&Mitspieler...", "&Speichern", "Speichern &als...",
            "",     "&Rückgängig", "&Wiederholen",   "",           "&Ende"};
#ifdef SUDKO_NETZ
        // With network play, the game over the network after the game at one screen.
        erwartet.insert(3, QStringLiteral("Net&zspiel..."));
#endif
        QCOMPARE(punkte, erwartet);
        const QMenu* hilfe = f->menuBar()->actions().at(3)->menu();
        QCOMPARE(hilfe->actions().size(), 4);
        QCOMPARE(hilfe->actions().at(0)->text(), QStringLiteral("&Inhalt"));
        QCOMPARE(hilfe->actions().at(1)->text(), QStringLiteral("&Einführung"));
        QVERIFY(hilfe->actions().at(2)->isSeparator());
        QCOMPARE(hilfe->actions().at(3)->text(), QStringLiteral("Inf&o"));
    }

    void knoepfeStehenWieDieTabelle() {
        const auto tabelle = vorlagen::befehlsknoepfe();
        for (int slot = 0; slot < 8; ++slot) {
            QPushButton* b = client().knopf(slot);
            QCOMPARE(b->text(), QString::fromUtf8(text(tabelle[slot].text)));
            QCOMPARE(b->geometry(), QRect(tabelle[slot].x, tabelle[slot].y, 130, 20));
            QVERIFY(!b->isDefault());
        }
    }

    void zeichnenSperrtKnoepfeNurOhneSpiel() {
        client().knoepfe(true);
        client().karte()->repaint();
        alleKnoepfe(false);
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        alleKnoepfe(true);
        client().karte()->repaint();
        alleKnoepfe(true);
    }

    void neuesSpielNachLeeremNamen() {
        QString warnung, warnTitel, info;
        QMessageBox::Icon warnSymbol = QMessageBox::NoIcon, infoSymbol = QMessageBox::NoIcon;
        helfer->dann([](QWidget* w) {
            QCOMPARE(ModalHelfer::vorlage(w), 1);
            QCOMPARE(w->windowTitle(), QStringLiteral("Neues Spiel"));
            QVERIFY(feld(w, 101)->text().isEmpty());
            ModalHelfer::klicke(w, 1);
        });
        helfer->dann([&](QWidget* w) {
            warnung = ModalHelfer::meldungstext(w);
            warnTitel = w->windowTitle();
            warnSymbol = static_cast<QMessageBox*>(w)->icon();
            ModalHelfer::klicke(w, QStringLiteral("ok"));
        });
        helfer->dann([](QWidget* w) {
            QCOMPARE(ModalHelfer::vorlage(w), 1);
            QTest::keyClicks(feld(w, 101), QStringLiteral("Hans Meier"));
            QTest::keyClick(feld(w, 101), Qt::Key_Return); // Enter answers OK
        });
        helfer->dann([&](QWidget* w) {
            info = ModalHelfer::meldungstext(w);
            infoSymbol = static_cast<QMessageBox*>(w)->icon();
            ModalHelfer::klicke(w, QStringLiteral("ok"));
        });
        f->aktion(101)->trigger();

        QCOMPARE(warnung, QStringLiteral("Sie haben keinen Namen angegeben!"));
        QCOMPARE(warnTitel, QStringLiteral("Kein Name!"));
        QCOMPARE(warnSymbol, QMessageBox::Warning);
        QCOMPARE(infoSymbol, QMessageBox::Information);
        const int sp = st().spieler;
        QCOMPARE(info, QString::fromStdString("Sie übernehmen die " + st().brauerei[sp][0] +
                                              "-Brauerei in " + st().stadt[sp]));
        QCOMPARE(st().name[sp], std::string("Hans Meier"));
        QCOMPARE(st().instadt, st().spieler);
        QCOMPARE(f->windowTitle(), erwarteterTitel());
        QVERIFY(f->windowTitle().endsWith(QStringLiteral(", 1.Runde")));
        alleKnoepfe(true);
        for (int id : {103, 104}) QVERIFY(f->aktion(id)->isEnabled());

        // The next new game offers the name confirmed last.
        QString angeboten;
        helfer->dann([&](QWidget* w) {
            angeboten = feld(w, 101)->text();
            ModalHelfer::klicke(w, 2);
        });
        f->aktion(101)->trigger();
        QCOMPARE(angeboten, QStringLiteral("Hans Meier"));
    }

    void abbruchImNamensfensterAendertNichts() {
        helfer->dann([](QWidget* w) {
            QTest::keyClicks(feld(w, 101), QStringLiteral("Otto"));
            QTest::keyClick(w, Qt::Key_Escape);
        });
        f->aktion(101)->trigger();
        QCOMPARE(f->windowTitle(), QStringLiteral("SUDKO!"));
        QCOMPARE(st().Spiel, std::int16_t{0});
        alleKnoepfe(false);
        QVERIFY(!f->aktion(103)->isEnabled());
    }

    void nameHoechstens29Zeichen() {
        neuesSpiel(*f, *helfer, QString(40, QChar('x')));
        QCOMPARE(st().name[st().spieler], std::string(29, 'x'));
    }

    // Each button runs the command of its id, which is not always its slot: the button is
    // found by its text, and the command is recognised by what it shows.
    void knopfErreichtSeinenBefehl_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("vorlage");     // the dialog it opens, or 0
        QTest::addColumn<QString>("meldung"); // else a part of its message or caption
        QTest::newRow("1") << "Brauerei bauen" << 4 << "";
        QTest::newRow("2") << "Brauerei erweitern" << 10 << "";
        QTest::newRow("3") << "Lagerhaus bauen" << 0 << "Lagerhaus";
        QTest::newRow("6") << "Bier transportieren" << 5 << "";
        QTest::newRow("4") << "Geldtransfer" << 6 << "";
        QTest::newRow("8") << "Preise ändern" << 7 << "";
        QTest::newRow("7") << "Neue Biersorte" << 0 << "Neue Biersorte erwerben";
        QTest::newRow("5") << "Nächste Runde" << -1 << "";
    }
    void knopfErreichtSeinenBefehl() {
        QFETCH(QString, text);
        QFETCH(int, vorlage);
        QFETCH(QString, meldung);
        neuesSpiel(*f, *helfer, QStringLiteral("Tester"));
        // Money and a second brand without a brewery, so that every command gets as far
        // as its dialog or question.
        const int sp = st().spieler;
        st().geld[sp][sp] = 100000;
        st().bierqual[sp][1] = 0.9f;
        st().kostenf[sp][1] = 2.0f;

        QPushButton* knopf = nullptr;
        for (QPushButton* b : client().findChildren<QPushButton*>())
            if (b->text() == text) knopf = b;
        QVERIFY(knopf);

        int gesehen = 0;
        QString text2;
        if (vorlage >= 0) {
            helfer->dann([&](QWidget* w) {
                gesehen = ModalHelfer::vorlage(w);
                text2 = ModalHelfer::meldungstext(w) + "|" + w->windowTitle();
                if (gesehen)
                    ModalHelfer::klicke(w, 2);
                else
                    ModalHelfer::klicke(w, QStringLiteral("nein"));
            });
        }
        const int runde = st().runde;
        QTest::mouseClick(knopf, Qt::LeftButton);
        if (vorlage < 0) {
            // "Nächste Runde" shows nothing and ends the round.
            QCOMPARE(st().runde, runde + 1);
            QCOMPARE(f->windowTitle(), erwarteterTitel());
        } else {
            QCOMPARE(gesehen, vorlage);
            if (!meldung.isEmpty()) QVERIFY2(text2.contains(meldung), qPrintable(text2));
            QCOMPARE(st().runde, runde);
        }
    }

    // A transfer by keyboard alone: the amount typed, Tab on to the list of cities, one arrow
    // key, Enter. The money arrives in the city the arrow key selected.
    void geldtransferMitDerTastatur() {
        neuesSpiel(*f, *helfer, QStringLiteral("Tina"));
        const int sp = st().spieler;
        st().instadt = static_cast<std::int16_t>(sp);
        QString ziel, erste;
        bool listeErreicht = false;
        helfer->dann([&](QWidget* w) {
            // A failed check must not leave the dialog open.
            struct Schliessen {
                QWidget* w;
                ~Schliessen() {
                    if (w->isVisible()) static_cast<QDialog*>(w)->reject();
                }
            } schliessen{w};
            QCOMPARE(ModalHelfer::vorlage(w), 6);
            QWidget* fokus = fokusIn(w);
            QVERIFY(fokus);
            QTest::keyClicks(fokus, QStringLiteral("1000"));
            QListWidget* l = liste(w, 101);
            for (int i = 0; i < 6 && fokus && fokus != l; ++i) {
                QTest::keyClick(fokus, Qt::Key_Tab);
                fokus = fokusIn(w);
            }
            listeErreicht = fokus == l;
            QVERIFY(listeErreicht);
            erste = l->item(0)->text();
            QTest::keyClick(l, Qt::Key_Down);
            if (QListWidgetItem* i = l->currentItem()) ziel = i->text();
            QTest::keyClick(l, Qt::Key_Return);
        });
        client().befehl(4);
        QVERIFY(listeErreicht);
        // Nothing was selected: the arrow key selects the first city of the list.
        QCOMPARE(ziel, erste);
        int nach = -1;
        for (int k = 0; k < STAEDTE; ++k)
            if (QString::fromStdString(st().stadt[k]) == ziel) nach = k;
        QVERIFY(nach >= 0 && nach != sp);
        QCOMPARE(static_cast<double>(st().geld[sp][sp]), 19000.0);
        // A twentieth is lost on the way.
        QVERIFY(qAbs(static_cast<double>(st().geld[sp][nach]) - 950.0) < 1e-6);
    }

    void linksklickAufDieKarte_data() {
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<int>("stadt"); // -1: the selection stays
        QTest::newRow("Thomsdorf innen") << QPoint(70, 128) << 1;
        QTest::newRow("Thomsdorf linke Grenze") << QPoint(69, 128) << -1;
        QTest::newRow("Thomsdorf obere Grenze") << QPoint(70, 127) << -1;
        QTest::newRow("LaMiella innen") << QPoint(500, 32) << 5;
        QTest::newRow("LaMiella rechte Grenze") << QPoint(501, 32) << -1;
        QTest::newRow("Ecke") << QPoint(1, 1) << -1;
        QTest::newRow("offene See") << QPoint(290, 250) << -1;
        QTest::newRow("Kha'Sar") << mitte(9) << 9;
        QTest::newRow("Freistatt") << mitte(6) << 6;
        QTest::newRow("unter der Karte") << QPoint(1, 322) << -1;
    }
    void linksklickAufDieKarte() {
        QFETCH(QPoint, punkt);
        QFETCH(int, stadt);
        // Before any game a click changes nothing, not even the title.
        QTest::mouseClick(client().karte(), Qt::LeftButton, {}, punkt);
        QCOMPARE(f->windowTitle(), QStringLiteral("SUDKO!"));

        neuesSpiel(*f, *helfer, QStringLiteral("Karla"));
        st().instadt = 2;
        QWidget* ziel =
            punkt.y() < ui::Karte::HOEHE ? static_cast<QWidget*>(client().karte()) : &client();
        QTest::mouseClick(ziel, Qt::LeftButton, {}, punkt);
        QCOMPARE(int(st().instadt), stadt < 0 ? 2 : stadt);
        QCOMPARE(f->windowTitle(), erwarteterTitel());
    }

    void rechtsklickZeigtStadtinfoUndVerkaufszahlen() {
        // Before any game nothing is shown.
        QTest::mouseClick(client().karte(), Qt::RightButton, {}, mitte(3));
        QCOMPARE(f->windowTitle(), QStringLiteral("SUDKO!"));

        neuesSpiel(*f, *helfer, QStringLiteral("Rita"));
        const int sp = st().spieler;
        QString titel, text1, text5;
        bool nurLesen = false;
        int zahl = -1;
        helfer->dann([&](QWidget* w) {
            QCOMPARE(ModalHelfer::vorlage(w), 2);
            titel = w->windowTitle();
            text1 = feld(w, 109)->text();
            text5 = feld(w, 105)->text();
            nurLesen = feld(w, 109)->isReadOnly() && feld(w, 102)->isReadOnly();
            ModalHelfer::klicke(w, 1); // "Verkaufszahlen"
        });
        helfer->dann([&](QWidget* w) {
            QCOMPARE(ModalHelfer::vorlage(w), 3);
            zahl = liste(w, 101)->count();
            ModalHelfer::klicke(w, 1);
        });
        QTest::mouseClick(client().karte(), Qt::RightButton, {}, mitte(sp));
        QCOMPARE(titel, QString::fromStdString(st().stadt[sp]));
        QVERIFY(text1.startsWith(QStringLiteral("Bedarf: ")));
        QVERIFY(text1.contains(QStringLiteral("Kontostand:   20000 Taler")));
        QCOMPARE(text5, QStringLiteral("Lagerhaus nicht vorhanden"));
        QVERIFY(nurLesen);
        QCOMPARE(zahl, 0); // no market has run yet

        // After a round: Enter opens the sales figures, listed in company order.
        client().befehl(5);
        QStringList verkauf;
        helfer->dann([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
        helfer->dann([&](QWidget* w) {
            verkauf = zeilen(liste(w, 101));
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QTest::mouseClick(client().karte(), Qt::RightButton, {}, mitte(sp));
        QStringList erwartet;
        for (int c = 0; c < 10; ++c)
            for (int s = 0; s < 3; ++s)
                if (st().angebot[c][s][sp] > 0)
                    erwartet << QString::fromStdString(st().name[c] + "'s " + st().brauerei[c][s]);
        QCOMPARE(verkauf.size(), erwartet.size());
        QVERIFY(!verkauf.isEmpty());
        for (int i = 0; i < erwartet.size(); ++i) QVERIFY(verkauf[i].startsWith(erwartet[i]));

        // A right click on the open sea shows the city selected before; Escape closes the
        // window without the sales figures.
        st().instadt = 4;
        helfer->dann([&](QWidget* w) {
            titel = w->windowTitle();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QTest::mouseClick(client().karte(), Qt::RightButton, {}, QPoint(290, 250));
        QCOMPARE(titel, QString::fromStdString(st().stadt[4]));
        QCOMPARE(f->windowTitle(), erwarteterTitel());
    }

    // The keyboard's way to the cities: F6 and Shift+F6 step through them in the order of
    // their numbers, a digit picks one; each is a left click at the middle of its area.
    void tastaturWaehltStaedte_data() {
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("umschalt");
        QTest::addColumn<int>("stadt");
        QTest::newRow("F6") << 2 << int(Qt::Key_F6) << 0 << 3;
        QTest::newRow("F6 nach der letzten") << 9 << int(Qt::Key_F6) << 0 << 0;
        QTest::newRow("Umschalt+F6") << 4 << int(Qt::Key_F6) << 1 << 3;
        QTest::newRow("Umschalt+F6 vor der ersten") << 0 << int(Qt::Key_F6) << 1 << 9;
        QTest::newRow("0") << 5 << int(Qt::Key_0) << 0 << 0;
        QTest::newRow("7") << 5 << int(Qt::Key_7) << 0 << 7;
        QTest::newRow("9") << 5 << int(Qt::Key_9) << 0 << 9;
    }
    void tastaturWaehltStaedte() {
        QFETCH(int, von);
        QFETCH(int, taste);
        QFETCH(int, umschalt);
        QFETCH(int, stadt);
        const Qt::KeyboardModifiers mod = umschalt ? Qt::ShiftModifier : Qt::NoModifier;
        aktivieren();
        // Before any game the keys change nothing, as clicks do.
        QTest::keyClick(f.get(), Qt::Key(taste), mod);
        QCOMPARE(f->windowTitle(), QStringLiteral("SUDKO!"));

        neuesSpiel(*f, *helfer, QStringLiteral("Tilda"));
        aktivieren();
        st().instadt = static_cast<std::int16_t>(von);
        // Also while a command button has the focus.
        client().knopf(0)->setFocus();
        QTest::keyClick(f.get(), Qt::Key(taste), mod);
        QCOMPARE(int(st().instadt), stadt);
        QCOMPARE(f->windowTitle(), erwarteterTitel());
        QVERIFY(f->windowTitle().contains(QString::fromStdString(" in " + st().stadt[stadt])));
    }

    // Ten steps of F6 visit every city once and come back.
    void f6BesuchtJedeStadt() {
        neuesSpiel(*f, *helfer, QStringLiteral("Tilda"));
        aktivieren();
        const int start = st().instadt;
        QList<int> besucht;
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(f.get(), Qt::Key_F6);
            besucht << st().instadt;
        }
        QCOMPARE(besucht.last(), start);
        std::sort(besucht.begin(), besucht.end());
        QCOMPARE(besucht, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }

    // The keys that open a context menu show the selected city's information, as a right
    // click at its middle would.
    void tastaturZeigtStadtinfo_data() {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("umschalt");
        QTest::newRow("Umschalt+F10") << int(Qt::Key_F10) << 1;
        QTest::newRow("Menütaste") << int(Qt::Key_Menu) << 0;
    }
    void tastaturZeigtStadtinfo() {
        QFETCH(int, taste);
        QFETCH(int, umschalt);
        const Qt::KeyboardModifiers mod = umschalt ? Qt::ShiftModifier : Qt::NoModifier;
        aktivieren();
        QTest::keyClick(f.get(), Qt::Key(taste), mod); // no game: nothing is shown

        neuesSpiel(*f, *helfer, QStringLiteral("Rita"));
        aktivieren();
        QTest::keyClick(f.get(), Qt::Key_6);
        QString titel, text1;
        bool verkaufszahlen = false;
        helfer->dann([&](QWidget* w) {
            QCOMPARE(ModalHelfer::vorlage(w), 2);
            titel = w->windowTitle();
            text1 = feld(w, 109)->text();
            QTest::keyClick(w, Qt::Key_Return);
        });
        helfer->dann([&](QWidget* w) {
            verkaufszahlen = ModalHelfer::vorlage(w) == 3;
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QTest::keyClick(f.get(), Qt::Key(taste), mod);
        QCOMPARE(titel, QString::fromStdString(st().stadt[6]));
        QVERIFY(text1.startsWith(
            QString::fromStdString("Bedarf: " + std::to_string(st().bedarf[6]) + " l")));
        QVERIFY(verkaufszahlen);
        QCOMPARE(int(st().instadt), 6);
        QCOMPARE(f->windowTitle(), erwarteterTitel());
    }

    // Tab goes through the command buttons as they are read, row by row; Enter and the
    // space bar press the button that has the focus.
    void tabUndEnterAufDenKnoepfen() {
        neuesSpiel(*f, *helfer, QStringLiteral("Tabea"));
        aktivieren();
        client().knopfMitId(1)->setFocus();
        QStringList folge;
        for (int i = 0; i < 8; ++i) {
            auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget());
            QVERIFY(b);
            folge << b->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(folge, (QStringList{"Brauerei bauen", "Lagerhaus bauen", "Geldtransfer",
                                     "Neue Biersorte", "Brauerei erweitern", "Bier transportieren",
                                     "Preise ändern", "Nächste Runde"}));
        QCOMPARE(QApplication::focusWidget(), client().knopfMitId(1)); // round again
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), client().knopfMitId(5));

        const int runde = st().runde;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(int(st().runde), runde + 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(int(st().runde), runde + 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(int(st().runde), runde + 3);
        QCOMPARE(f->windowTitle(), erwarteterTitel());

        // A button that opens a dialog: Enter opens it, Escape closes it.
        client().knopfMitId(8)->setFocus();
        int gesehen = 0;
        helfer->dann([&](QWidget* w) {
            gesehen = ModalHelfer::vorlage(w);
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(gesehen, 7);
    }

    // Every menu item without the mouse: Alt and the mnemonics, F10 and the arrow keys to
    // "Statistik", which has no mnemonic of its own.
    void menueMitTastatur() {
        aktivieren();
        QMenuBar* leiste = f->menuBar();
        QMenu* spiel = leiste->actions().at(0)->menu();

        // Alt+S, N: the name dialog, taken with Enter.
        helfer->dann([](QWidget* w) {
            // A failed check must not leave the dialog open.
            struct Schliessen {
                QWidget* w;
                ~Schliessen() {
                    if (w->isVisible()) static_cast<QDialog*>(w)->reject();
                }
            } schliessen{w};
            QCOMPARE(ModalHelfer::vorlage(w), 1);
            QTest::keyClicks(feld(w, 101), QStringLiteral("Kim"));
            QTest::keyClick(feld(w, 101), Qt::Key_Return);
        });
        helfer->dann([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
        QTest::keyClick(f.get(), Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(spiel->isVisible());
        QTest::keyClick(spiel, Qt::Key_N);
        QTRY_COMPARE(st().name[st().spieler], std::string("Kim"));
        aktivieren();

        // F10 opens "Spiel"; Right goes to "Statistik", Enter runs it.
        bool firmenwerte = false;
        helfer->dann([&](QWidget* w) {
            firmenwerte = ModalHelfer::vorlage(w) == 8;
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QTest::keyClick(f.get(), Qt::Key_F10);
        QTRY_VERIFY(spiel->isVisible());
        QTest::keyClick(spiel, Qt::Key_Right);
        QTRY_VERIFY(!spiel->isVisible());
        QCOMPARE(leiste->activeAction()->text(), QStringLiteral("Statistik"));
        QTest::keyClick(leiste, Qt::Key_Return);
        QTRY_VERIFY(firmenwerte);
        aktivieren();

        // Alt+H, O: the information window; Alt+H, I: the manual, which Escape closes.
        bool info = false;
        helfer->dann([&](QWidget* w) {
            info = ModalHelfer::vorlage(w) == 9;
            QTest::keyClick(w, Qt::Key_Return);
        });
        QMenu* hilfe = leiste->actions().at(3)->menu();
        QTest::keyClick(f.get(), Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(hilfe->isVisible());
        QTest::keyClick(hilfe, Qt::Key_O);
        QTRY_VERIFY(info);
        aktivieren();
        QTest::keyClick(f.get(), Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(hilfe->isVisible());
        QTest::keyClick(hilfe, Qt::Key_I);
        QTRY_VERIFY(f->hilfe()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(f->hilfe()));
        QTest::keyClick(f->hilfe(), Qt::Key_Escape);
        QTRY_VERIFY(!f->hilfe()->isVisible());

        // Alt+S, E ends the program.
        aktivieren();
        QTest::keyClick(f.get(), Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(spiel->isVisible());
        QTest::keyClick(spiel, Qt::Key_E);
        QTRY_VERIFY(!f->isVisible());
    }

    void statistik() {
        // Without a game nothing is shown (an unexpected window would fail the test).
        f->aktion(106)->trigger();

        neuesSpiel(*f, *helfer, QStringLiteral("Zacharias"));
        QStringList z;
        bool fest = false;
        helfer->dann([&](QWidget* w) {
            QCOMPARE(ModalHelfer::vorlage(w), 8);
            QCOMPARE(w->windowTitle(), QStringLiteral("Firmenwerte"));
            z = zeilen(liste(w, 101));
            fest = QFontInfo(liste(w, 101)->font()).fixedPitch();
            ModalHelfer::klicke(w, 1);
        });
        f->aktion(106)->trigger();
        QVERIFY(fest);
        QCOMPARE(z.size(), 10);
        QCollator c{QLocale(QLocale::German)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        for (int i = 1; i < z.size(); ++i) QVERIFY(c.compare(z[i - 1], z[i]) <= 0);
        QVERIFY(z.last().startsWith(QStringLiteral("Zacharias")));
        // The columns line up: every line has its "/" where the header has it.
        const int strich =
            QStringLiteral(" Firma            Absatz/Angebot Anteil  Firmenwert").indexOf('/');
        for (const QString& zeile : z) QCOMPARE(zeile.indexOf('/'), strich);
    }

    void infoFenster() {
        QString titel;
        QStringList texte;
        helfer->dann([&](QWidget* w) {
            QCOMPARE(ModalHelfer::vorlage(w), 9);
            titel = w->windowTitle();
            for (QLabel* l : w->findChildren<QLabel*>()) texte << l->text();
            QTest::keyClick(w, Qt::Key_Return);
        });
        f->aktion(108)->trigger();
        QCOMPARE(titel, QStringLiteral("Info über SUDKO!"));
        QVERIFY(texte.contains(QStringLiteral("SUDKO!")));
    }

    void hilfeUndEnde() {
        f->aktion(107)->trigger();
        ui::Hilfefenster* h = f->hilfe();
        QVERIFY(h->isVisible());
        const QString text = h->browser()->toPlainText();
        for (const char* wort :
             {"Ziel des Spiels", "Brauerei bauen", "Brauerei erweitern", "Lagerhaus bauen",
              "Bier transportieren", "Geldtransfer", "Preise ändern", "Neue Biersorte",
              "Nächste Runde", "Marktanteil", "Speichern", "Computerfirmen"})
            QVERIFY2(text.contains(QString::fromUtf8(wort)), wort);
        // The desktop's manual: its own ways of loading, saving and closing the manual, the
        // whole walk of the menu bar, and nothing of the page's.
        for (const char* wort : {"sudko DATEI", "in die zuletzt gewählte", "schließt auch dieses",
                                 "„Statistik“, „Verlauf“ und „Hilfe“"})
            QVERIFY2(text.contains(QString::fromUtf8(wort)), wort);
        for (const char* wort : {"Herunterladen", "nur-seite", "nur-desktop"})
            QVERIFY2(!text.contains(QString::fromUtf8(wort)), wort);

        f->aktion(105)->trigger();
        QVERIFY(!h->isVisible());
        QVERIFY(!f->isVisible());
    }
};

QTEST_MAIN(HauptfensterTest)
#include "hauptfenster_test.moc"
