// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program as a screen reader and a keyboard player meet it: the map's cities as
// accessible entries with their actions and announcements, the keys on the map, the names
// of dialog fields and the order in which a dialog is read.
#include "ui_helfer.h"

#include "game/regeln.h"
#include "game/transfer.h"
#include "resources/dialogvorlagen.h"
#include "ui/karte.h"
#include "ui/verlaufsfenster.h"
#include "ui/vorlagendialog.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <memory>

using namespace sudko;
using namespace sudko::test;

class ZugangTest : public QObject, protected Testfenster {
    Q_OBJECT

    ui::Client& client() { return *f->client(); }
    ui::Karte* karte() { return client().karte(); }
    Spielstand& st() { return Pruefzugang::st(client().regelwerk()); }
    void aktivieren() {
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
    }
    QAccessibleInterface* stadt(int k) {
        return QAccessible::queryAccessibleInterface(karte())->child(k);
    }

private slots:
    void initTestCase() { programmEinstellungen(); }
    void init() { fensterOeffnen(4711u); }
    void cleanup() { fensterSchliessen(); }

    // The map is a list of the ten cities in the order of their numbers; before a game none
    // is selected and none can be.
    void karteAlsListe() {
        QAccessibleInterface* k = QAccessible::queryAccessibleInterface(karte());
        QCOMPARE(k->role(), QAccessible::List);
        QCOMPARE(k->text(QAccessible::Name), QStringLiteral("Karte"));
        QCOMPARE(k->childCount(), 10);
        const QStringList namen{"Lügstein", "Thomsdorf", "Fotzingfors", "Seewehr",      "Breitburg",
                                "LaMiella", "Freistatt", "Wolfsburg",   "Melkerstiege", "Kha'Sar"};
        for (int i = 0; i < 10; ++i) {
            QAccessibleInterface* s = k->child(i);
            QCOMPARE(s->role(), QAccessible::ListItem);
            QCOMPARE(s->text(QAccessible::Name), namen[i]);
            QCOMPARE(k->indexOfChild(s), i);
            QCOMPARE(s->parent(), k);
            QVERIFY(!s->state().selected);
            QVERIFY(s->state().disabled);
            // The area the bridge reports is the city's area on the screen.
            const Stadtgebiet g = stadtgebiet(i);
            QCOMPARE(s->rect().topLeft(), karte()->mapToGlobal(QPoint(g.links, g.oben)));
            QCOMPARE(k->childAt(s->rect().center().x(), s->rect().center().y()), s);
        }
    }

    // The actions of a city are the clicks of the mouse: "Auswählen" selects it and rewrites
    // the title, "Stadtinfo" opens its information window. The bridge hears of the new
    // selection and of the new title (tests/zugang hears it through the bridge).
    void aktionenDerStadt() {
        neuesSpiel(*f, *helfer, QStringLiteral("Anna"));
        const int heimat = st().instadt;
        QVERIFY(stadt(heimat)->state().selected);
        const int ziel = (heimat + 3) % 10;

        QAccessibleActionInterface* a = stadt(ziel)->actionInterface();
        QVERIFY(a);
        QCOMPARE(a->actionNames(), (QStringList{QAccessibleActionInterface::pressAction(),
                                                QAccessibleActionInterface::showMenuAction()}));
        QCOMPARE(a->localizedActionName(QAccessibleActionInterface::pressAction()),
                 QStringLiteral("Auswählen"));
        a->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(int(st().instadt), ziel);
        QVERIFY(f->windowTitle().contains(QString::fromStdString(" in " + st().stadt[ziel])));
        QVERIFY(stadt(ziel)->state().selected);
        QVERIFY(!stadt(heimat)->state().selected);

        QString titel;
        helfer->dann([&](QWidget* w) {
            titel = w->windowTitle();
            ModalHelfer::klicke(w, 2);
        });
        stadt(heimat)->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_COMPARE(titel, QString::fromStdString(st().stadt[heimat]));
        QCOMPARE(int(st().instadt), heimat);
    }

    // F6 takes the focus to the map; there the arrows, Home and End walk the cities, the
    // selected one holds the accessible focus, Enter opens its information, Tab leads on to
    // the first command button.
    void tastenAufDerKarte() {
        neuesSpiel(*f, *helfer, QStringLiteral("Karl"));
        aktivieren();
        const int start = st().instadt;
        QTest::keyClick(f.get(), Qt::Key_F6);
        QCOMPARE(int(st().instadt), (start + 1) % 10);
        QVERIFY(karte()->hasFocus());
        QTRY_VERIFY(stadt(st().instadt)->state().focused);

        struct Schritt {
            Qt::Key taste;
            int erwartet;
        };
        const int s = st().instadt;
        for (const Schritt& t :
             {Schritt{Qt::Key_Right, (s + 1) % 10}, Schritt{Qt::Key_Down, (s + 2) % 10},
              Schritt{Qt::Key_Left, (s + 1) % 10}, Schritt{Qt::Key_Up, s}, Schritt{Qt::Key_End, 9},
              Schritt{Qt::Key_Right, 0}, Schritt{Qt::Key_Home, 0}, Schritt{Qt::Key_Left, 9}}) {
            QTest::keyClick(karte(), t.taste);
            QCOMPARE(int(st().instadt), t.erwartet);
            QVERIFY(karte()->hasFocus());
            QVERIFY(stadt(t.erwartet)->state().focused);
        }

        int vorlage = 0;
        QString titel;
        helfer->dann([&](QWidget* w) {
            vorlage = ModalHelfer::vorlage(w);
            titel = w->windowTitle();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QTest::keyClick(karte(), Qt::Key_Return);
        QCOMPARE(vorlage, 2);
        QCOMPARE(titel, QStringLiteral("Kha'Sar"));

        aktivieren();
        karte()->setFocus();
        QTest::keyClick(karte(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), client().knopfMitId(1));
        // Tab alone never leads back to the map: it walks the buttons.
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(!karte()->hasFocus());
        }
    }

    // The history's numbers as a table below the charts: a row a round, for every owner the
    // value and the share as the charts' points show them; the window opens with the focus
    // in the table, on its newest round.
    void verlaufAlsTabelle() {
        neuesSpiel(*f, *helfer, QStringLiteral("Vera"));
        client().befehl(5);
        client().befehl(5);
        f->aktion(109)->trigger();
        ui::Verlaufsfenster& v = *f->verlauf();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QTableView* t = v.tabelle();
        QAbstractItemModel* m = t->model();
        const Verlauf& h = client().regelwerk().rundenverlauf();
        QCOMPARE(m->rowCount(), static_cast<int>(h.anzahl()));
        QVERIFY(m->rowCount() >= 2);
        QCOMPARE(m->columnCount(), 21);
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Runde"));
        const int c = st().spieler;
        QCOMPARE(m->headerData(1 + 2 * c, Qt::Horizontal).toString(),
                 QStringLiteral("Vera: Firmenwert (Taler)"));
        QCOMPARE(m->headerData(2 + 2 * c, Qt::Horizontal).toString(),
                 QStringLiteral("Vera: Marktanteil (%)"));
        for (int zeile = 0; zeile < m->rowCount(); ++zeile) {
            QCOMPARE(m->index(zeile, 0).data().toString(),
                     QString::number(h.zeile(static_cast<std::size_t>(zeile)).runde));
            for (int firma = 0; firma < 10; ++firma) {
                const QStringList wert = v.hinweis(true, firma, zeile).split(QStringLiteral(": "));
                const QStringList anteil =
                    v.hinweis(false, firma, zeile).split(QStringLiteral(": "));
                QCOMPARE(m->index(zeile, 1 + 2 * firma).data().toString(), wert.last());
                QCOMPARE(m->index(zeile, 2 + 2 * firma).data().toString(), anteil.last());
            }
        }
        QCOMPARE(m->index(m->rowCount() - 1, 0).data().toString(), QString::number(st().runde));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(t);
        QCOMPARE(a->role(), QAccessible::Table);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Verlauf in Zahlen"));
        QVERIFY(a->tableInterface());
        QCOMPARE(a->tableInterface()->rowCount(), m->rowCount());
        v.activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t));
        // Another round: the table follows the game.
        client().befehl(5);
        QTRY_COMPARE(m->rowCount(), static_cast<int>(h.anzahl()));
        v.close();
    }

    // Before a game F6 leaves the focus where it is; the map has nothing to offer yet.
    void f6OhneSpiel() {
        aktivieren();
        QTest::keyClick(f.get(), Qt::Key_F6);
        QVERIFY(!karte()->hasFocus());
        QCOMPARE(karte()->auswahl(), -1);
    }

    // A dialog's fields are named by the text before them, static or filled in by the rules,
    // and a unit after a field is its description; the dialog reads its controls line by
    // line whatever the order of its template, and opens on the first one.
    void felderUndLesefolge() {
        auto satz = std::make_unique<PreisTraPu>();
        satz->text2.setze("Lenzberger (1.20)");
        satz->text3.setze("Seewehr Pilsener (2.00)");
        ui::VorlagenDialog preise(*vorlagen::dialogvorlage(7), satz.get(), "", nullptr);
        const auto feld = [](QWidget* d, int id) {
            return d->findChild<QWidget*>(QStringLiteral("id%1").arg(id));
        };
        QCOMPARE(feld(&preise, 105)->accessibleName(), QStringLiteral("Lenzberger (1.20)"));
        QCOMPARE(feld(&preise, 106)->accessibleName(), QStringLiteral("Seewehr Pilsener (2.00)"));
        QCOMPARE(feld(&preise, 105)->accessibleDescription(), QStringLiteral("Taler"));
        // A brand the company lacks leaves no line before its field: the caption names it.
        QCOMPARE(feld(&preise, 107)->accessibleName(), QStringLiteral("Preise ändern"));

        ui::VorlagenDialog name(*vorlagen::dialogvorlage(1), nullptr, "", nullptr);
        QLabel* text = name.findChild<QLabel*>();
        QCOMPARE(text->buddy(), feld(&name, 101));
        QAccessibleInterface* eingabe = QAccessible::queryAccessibleInterface(feld(&name, 101));
        QCOMPARE(eingabe->text(QAccessible::Name),
                 QStringLiteral("Bitte geben Sie ihren Namen ein:"));
        const auto beschriftet = eingabe->relations(QAccessible::Label);
        QCOMPARE(beschriftet.size(), 1);
        QCOMPARE(beschriftet[0].first->object(), text);

        // The city window leaves out the lines the rules left empty and reads a brewery's
        // numbers with the words of the header above them.
        TInfoFen stadt;
        stadt.text1.setze("Bedarf: 4000 l");
        stadt.text2.setze("Kha (0.80, 1.95, 1000 l,    1404)");
        stadt.text5.setze("Lagerhaus nicht vorhanden");
        stadt.text6.setze("1000 l Kha zu 2.40 Taler");
        ui::VorlagenDialog info(*vorlagen::dialogvorlage(2), &stadt, "Seewehr", nullptr);
        QAccessibleInterface* d = QAccessible::queryAccessibleInterface(&info);
        QCOMPARE(d->role(), QAccessible::Dialog);
        QStringList folge;
        for (int i = 0; i < d->childCount(); ++i) {
            QCOMPARE(d->indexOfChild(d->child(i)), i);
            folge << d->child(i)->object()->objectName();
        }
        QCOMPARE(folge, (QStringList{"id109", "", "id102", "id105", "", "id106", "id2", "id1"}));
        QAccessibleInterface* zeile = QAccessible::queryAccessibleInterface(feld(&info, 102));
        QCOMPARE(zeile->text(QAccessible::Value),
                 QStringLiteral("Kha: Qualität 0.80, Kostenfaktor 1.95, Produktion 1000 l, "
                                "Kosten 1404"));
        QCOMPARE(zeile->textInterface()->text(0, 4), QStringLiteral("Kha:"));
        QCOMPARE(info.focusWidget(), feld(&info, 109));
    }

    // A read-only line is no editable text to a screen reader: it says so, it refuses a text
    // set through the bridge, and OK copies only the fields the player edits back into the
    // record.
    void nurLesbareZeilen() {
        TraErwPu satz;
        satz.text1.setze("Brauerei in Seewehr der Marke");
        satz.text2.setze("mal um 100l erweitern");
        satz.text3.setze("1");
        satz.braunamen.hinzu("Kha");
        satz.braunamen.waehle(0);
        ui::VorlagenDialog d(*vorlagen::dialogvorlage(10), &satz, "", nullptr);
        for (int id : {101, 103}) {
            QWidget* w = d.findChild<QWidget*>(QStringLiteral("id%1").arg(id));
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(a->state().readOnly && !a->state().editable, qPrintable(w->objectName()));
            QCOMPARE(a->editableTextInterface(), nullptr);
            a->setText(QAccessible::Value, QStringLiteral("99"));
            // What the bridge could still reach: the widget's own text, as a script sets it.
            if (auto* l = qobject_cast<QLineEdit*>(w)) l->setText(QStringLiteral("99"));
        }
        auto* schritte = d.findChild<QLineEdit*>(QStringLiteral("id102"));
        QAccessibleInterface* eingabe = QAccessible::queryAccessibleInterface(schritte);
        QVERIFY(eingabe->state().editable && !eingabe->state().readOnly);
        QVERIFY(eingabe->editableTextInterface() != nullptr);
        eingabe->editableTextInterface()->replaceText(0, 1, QStringLiteral("7"));
        QAccessibleTextInterface* t = eingabe->textInterface();
        QCOMPARE(t->text(0, t->characterCount()), schritte->text());
        d.done(IDOK);
        QCOMPARE(satz.text1.text(), std::string("Brauerei in Seewehr der Marke"));
        QCOMPARE(satz.text2.text(), std::string("mal um 100l erweitern"));
        QCOMPARE(satz.text3.text(), std::string("7"));
    }
};

QTEST_MAIN(ZugangTest)
#include "zugang_test.moc"
