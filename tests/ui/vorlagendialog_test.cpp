// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The one dialog class that builds every template: which control shows which record field,
// what the player may type, how sorted lists give back their selection, the keys.
#include "ui_helfer.h"

#include "darstellung/bindung.h"
#include "resources/dialogvorlagen.h"
#include "ui/dialogeinheiten.h"
#include "ui/vorlagendialog.h"

#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

using namespace sudko;
using namespace sudko::test;

namespace {

// A record of every kind for its template, with its fields told apart by their contents.
std::unique_ptr<Transfersatz> satzFuer(int vorlage) {
    std::unique_ptr<Transfersatz> s;
    switch (vorlage) {
    case 1:
        s = std::make_unique<TDiaUeTraPu>();
        break;
    case 2:
        s = std::make_unique<TInfoFen>();
        break;
    case 3:
    case 8:
        s = std::make_unique<ListenSatz>();
        break;
    case 4:
        s = std::make_unique<TraBauPu>();
        break;
    case 5:
        s = std::make_unique<TraBierTraPu>();
        break;
    case 6:
        s = std::make_unique<TraGeldPu>();
        break;
    case 7:
        s = std::make_unique<PreisTraPu>();
        break;
    case 10:
        s = std::make_unique<TraErwPu>();
        break;
    default:
        return nullptr;
    }
    int i = 0;
    for (Feld f : s->felder()) {
        if (auto* t = std::get_if<Textfeld*>(&f))
            (*t)->setze("f" + std::to_string(i));
        else
            std::get<ListenDaten*>(f)->hinzu("f" + std::to_string(i));
        ++i;
    }
    return s;
}

QString gezeigt(QWidget* w) {
    if (auto* l = qobject_cast<QLineEdit*>(w)) return l->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
    if (auto* l = qobject_cast<QListWidget*>(w)) return zeilen(l).join(';');
    return QStringLiteral("?");
}

} // namespace

class VorlagendialogTest : public QObject {
    Q_OBJECT

    ModalHelfer helfer;

private slots:
    void initTestCase() { programmEinstellungen(); }
    void cleanup() { helferFertig(helfer); }

    // Record field i appears in the control that the dialog creates i-th.
    void felderInIhrenSteuerelementen_data() {
        QTest::addColumn<int>("vorlage");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("1 Neues Spiel") << 1 << QList<int>{101};
        QTest::newRow("2 Stadtinfo") << 2 << QList<int>{109, 102, 103, 104, 105, 106, 107, 108};
        QTest::newRow("3 Verkaufszahlen") << 3 << QList<int>{101};
        QTest::newRow("4 Brauerei bauen") << 4 << QList<int>{101, 103, 102};
        QTest::newRow("5 Bier transportieren") << 5 << QList<int>{102, 104, 101, 103};
        QTest::newRow("6 Geld überweisen") << 6 << QList<int>{101, 102, 103};
        QTest::newRow("7 Preise ändern") << 7 << QList<int>{101, 102, 103, 104, 105, 106, 107};
        QTest::newRow("8 Firmenwerte") << 8 << QList<int>{101};
        QTest::newRow("10 Brauerei erweitern") << 10 << QList<int>{101, 103, 102, 104};
    }
    void felderInIhrenSteuerelementen() {
        QFETCH(int, vorlage);
        QFETCH(QList<int>, ids);
        auto satz = satzFuer(vorlage);
        ui::VorlagenDialog d(*vorlagen::dialogvorlage(vorlage), satz.get(), "", nullptr);
        for (int i = 0; i < ids.size(); ++i) {
            QWidget* w = d.steuerelement(ids[i]);
            QVERIFY(w);
            QCOMPARE(gezeigt(w), QStringLiteral("f%1").arg(i));
        }
    }

    void okKopiertZurueckAbbruchNicht() {
        for (int knopf : {IDOK, IDCANCEL}) {
            TraBierTraPu satz;
            satz.menge.setze("");
            helfer.dann([](QWidget* w) {
                QTest::keyClicks(feld(w, 104), QStringLiteral("123456789012"));
                ModalHelfer::klicke(w, 2);
            });
            helfer.dann([knopf](QWidget* w) {
                QTest::keyClicks(feld(w, 104), QStringLiteral("123456789012"));
                ModalHelfer::klicke(w, knopf);
            });
            // The first run is cancelled in any case, the second by the button under test.
            ui::VorlagenDialog erst(*vorlagen::dialogvorlage(5), &satz, "", nullptr);
            QCOMPARE(erst.ausfuehren(), IDCANCEL);
            QCOMPARE(satz.menge.text(), std::string());
            ui::VorlagenDialog d(*vorlagen::dialogvorlage(5), &satz, "", nullptr);
            QCOMPARE(d.ausfuehren(), knopf);
            // The field of 10 bytes took 9 characters.
            QCOMPARE(satz.menge.text(), knopf == IDOK ? std::string("123456789") : std::string());
        }
    }

    void eingabegrenzeZaehltZeichen() {
        TDiaUeTraPu satz;
        helfer.dann([](QWidget* w) {
            for (int i = 0; i < 35; ++i)
                QTest::sendKeyEvent(QTest::Click, feld(w, 101), Qt::Key_Adiaeresis,
                                    QStringLiteral("ä"), Qt::NoModifier);
            ModalHelfer::klicke(w, 1);
        });
        ui::VorlagenDialog d(*vorlagen::dialogvorlage(1), &satz, "", nullptr);
        QCOMPARE(d.ausfuehren(), IDOK);
        QCOMPARE(zeichenZahl(satz.neuname.text()), std::size_t{29});
    }

    // "Firmenwerte": the header stands over the lines' columns. A line with the header's
    // own text begins and ends in the pixel columns the header does.
    void firmenwerteKopfUeberDenSpalten() {
        const QString kopf = QStringLiteral(" Firma            Absatz/Angebot Anteil  Firmenwert");
        ListenSatz satz;
        satz.zeilen.hinzu(kopf.toStdString());
        ui::VorlagenDialog d(*vorlagen::dialogvorlage(8), &satz, "", nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QListWidget* l = liste(&d, 101);
        QLabel* text = nullptr;
        for (QLabel* k : d.findChildren<QLabel*>())
            if (k->text() == kopf) text = k;
        QVERIFY(text);
        const QImage bild = d.grab().toImage();
        // The columns with ink in a band of the dialog.
        const auto spalten = [&bild](QRect band) {
            QList<int> r;
            for (int x = band.left(); x <= band.right(); ++x)
                for (int y = band.top(); y <= band.bottom(); ++y)
                    if (qGray(bild.pixel(x, y)) < 100) {
                        r << x;
                        break;
                    }
            return r;
        };
        const QRect zeile =
            l->visualItemRect(l->item(0)).translated(l->viewport()->mapTo(&d, QPoint(0, 0)));
        const QRect kopfBand(text->mapTo(&d, QPoint(0, 0)), text->size());
        const int links = std::min(zeile.left(), kopfBand.left()),
                  rechts = std::max(zeile.right(), kopfBand.right());
        const QList<int> oben = spalten({links, kopfBand.top(), rechts - links, kopfBand.height()});
        QVERIFY(!oben.isEmpty());
        const QList<int> unten = spalten({links, zeile.top(), rechts - links, zeile.height()});
        // The first and the last column with ink, where the smoothing of the glyphs cannot
        // differ between the two.
        QVERIFY(!unten.isEmpty());
        QCOMPARE(unten.first(), oben.first());
        QCOMPARE(unten.last(), oben.last());
    }

    // The rules' text in the expand dialog is broken into lines by the front-end core's
    // rule in the dialog's font, so the page breaks it at the same blanks; OK leaves the
    // record's text as it was.
    void erweiternBrichtWieDieSeite() {
        TraErwPu satz;
        const std::string text =
            "mal um 100l erweitern. Kosten:  5000 Taler pro 100l, maximal 12 Erweiterungen";
        satz.text2.setze(text);
        QStringList zeilen;
        helfer.dann([&](QWidget* w) {
            zeilen =
                w->findChild<QPlainTextEdit*>(QStringLiteral("id103"))->toPlainText().split('\n');
            ModalHelfer::klicke(w, 1);
        });
        ui::VorlagenDialog d(*vorlagen::dialogvorlage(10), &satz, "", nullptr);
        QCOMPARE(d.ausfuehren(), IDOK);
        QCOMPARE(zeilen, (QStringList{"mal um 100l erweitern. Kosten:  5000 Taler",
                                      "pro 100l, maximal 12 Erweiterungen"}));
        QCOMPARE(satz.text2.text(), text);
    }

    // A pre-filled name of 29 characters opens selected, as every entry field does, with the
    // cursor at its start, so that its beginning is in view; typing replaces it.
    void langerNameZeigtSeinenAnfang() {
        TDiaUeTraPu satz;
        const QString name = QStringLiteral("Vrak'Dunov Brauereien Südland");
        QCOMPARE(name.size(), 29);
        satz.neuname.setze(name.toStdString());
        int cursor = -1;
        QString markiert, danach;
        helfer.dann([&](QWidget* w) {
            QLineEdit* e = feld(w, 101);
            cursor = e->cursorPosition();
            markiert = e->selectedText();
            QTest::keyClicks(e, QStringLiteral("Anna"));
            danach = e->text();
            ModalHelfer::klicke(w, 1);
        });
        ui::VorlagenDialog d(*vorlagen::dialogvorlage(1), &satz, "", nullptr);
        QCOMPARE(d.ausfuehren(), IDOK);
        QCOMPARE(cursor, 0);
        QCOMPARE(markiert, name);
        QCOMPARE(danach, QStringLiteral("Anna"));
    }

    // A sorted list shows its entries alphabetically without regard to case, preselects the
    // entry marked in the record and gives back the index in the order the entries were
    // added.
    void sortierteListeGibtIndexInEinfuegeordnung() {
        TraGeldPu satz;
        for (const char* s : {"Seewehr", "breitburg", "LaMiella", "Kha'Sar"})
            satz.stadtname.hinzu(s);
        satz.stadtname.waehle(2); // LaMiella
        QStringList gezeigtZeilen;
        QString vorgewaehlt;
        helfer.dann([&](QWidget* w) {
            QListWidget* l = liste(w, 101);
            gezeigtZeilen = zeilen(l);
            vorgewaehlt = l->selectedItems().value(0) ? l->selectedItems()[0]->text() : "";
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                              l->visualItemRect(l->item(3)).center()); // "Seewehr"
            ModalHelfer::klicke(w, 1);
        });
        ui::VorlagenDialog d(*vorlagen::dialogvorlage(6), &satz, "", nullptr);
        QCOMPARE(d.ausfuehren(), IDOK);
        QCOMPARE(gezeigtZeilen, (QStringList{"breitburg", "Kha'Sar", "LaMiella", "Seewehr"}));
        QCOMPARE(vorgewaehlt, QStringLiteral("LaMiella"));
        QCOMPARE(satz.stadtname.auswahl, std::vector<int>{0});
        QCOMPARE(satz.stadtname.gewaehlt(50), std::string("Seewehr"));
        // The entries themselves stay in the order added.
        QCOMPARE(satz.stadtname.eintraege.front(), std::string("Seewehr"));
    }

    void ohneAuswahlBleibtDieAuswahlLeer() {
        TraGeldPu satz;
        satz.stadtname.hinzu("Seewehr");
        satz.stadtname.hinzu("Breitburg");
        helfer.dann([](QWidget* w) { ModalHelfer::klicke(w, 1); });
        ui::VorlagenDialog d(*vorlagen::dialogvorlage(6), &satz, "", nullptr);
        QCOMPARE(d.ausfuehren(), IDOK);
        QVERIFY(satz.stadtname.auswahl.empty());
        QCOMPARE(satz.stadtname.gewaehlt(50), std::string());
    }

    // With nothing selected, the first arrow key in a list selects the entry it lands on,
    // and OK hands that entry back; in every dialog that has a list.
    void ersteTasteInDerListeWaehltAus_data() {
        QTest::addColumn<int>("vorlage");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("erwartet"); // the entry shown then selected
        // Lists of three entries "a1", "b2", "c3" added in the order c3, a1, b2.
        QTest::newRow("3 Ab") << 3 << 101 << int(Qt::Key_Down) << "c3";
        QTest::newRow("4 Ab") << 4 << 102 << int(Qt::Key_Down) << "a1";
        QTest::newRow("4 Ende") << 4 << 102 << int(Qt::Key_End) << "c3";
        QTest::newRow("5 Ziel Ab") << 5 << 101 << int(Qt::Key_Down) << "a1";
        QTest::newRow("5 Sorte Auf") << 5 << 103 << int(Qt::Key_Up) << "a1";
        QTest::newRow("6 Ab") << 6 << 101 << int(Qt::Key_Down) << "a1";
        QTest::newRow("6 Pos1") << 6 << 101 << int(Qt::Key_Home) << "a1";
        QTest::newRow("6 Bild ab") << 6 << 101 << int(Qt::Key_PageDown) << "c3";
        QTest::newRow("6 Bild auf") << 6 << 101 << int(Qt::Key_PageUp) << "a1";
        QTest::newRow("10 Ab") << 10 << 104 << int(Qt::Key_Down) << "a1";
    }
    void ersteTasteInDerListeWaehltAus() {
        QFETCH(int, vorlage);
        QFETCH(int, id);
        QFETCH(int, taste);
        QFETCH(QString, erwartet);
        auto satz = satzFuer(vorlage);
        std::vector<ListenDaten*> listen;
        for (Feld f : satz->felder())
            if (auto* l = std::get_if<ListenDaten*>(&f)) listen.push_back(*l);
        for (ListenDaten* l : listen) {
            *l = ListenDaten{};
            for (const char* s : {"c3", "a1", "b2"}) l->hinzu(s);
        }
        QString vorher = QStringLiteral("?"), nachher;
        helfer.dann([&](QWidget* w) {
            QListWidget* l = liste(w, id);
            l->setFocus();
            vorher = l->selectedItems().isEmpty() ? QString() : l->selectedItems()[0]->text();
            QTest::keyClick(l, Qt::Key(taste));
            nachher = l->selectedItems().isEmpty() ? QString() : l->selectedItems()[0]->text();
            ModalHelfer::klicke(w, 1);
        });
        ui::VorlagenDialog d(*vorlagen::dialogvorlage(vorlage), satz.get(), "", nullptr);
        QCOMPARE(d.ausfuehren(), IDOK);
        QCOMPARE(vorher, QString());
        QCOMPARE(nachher, erwartet);
        // The other lists of the dialog stay without a selection.
        const std::span<const int> ids = darstellung::feldSteuerelemente(vorlage);
        std::size_t i = 0;
        for (Feld f : satz->felder()) {
            if (auto* l = std::get_if<ListenDaten*>(&f)) {
                if (ids[i] == id)
                    QCOMPARE(QString::fromStdString((*l)->gewaehlt(50)), erwartet);
                else
                    QVERIFY((*l)->auswahl.empty());
            }
            ++i;
        }
    }

    // "Firmenwerte" opens with the focus in its list (for scrolling by keyboard), but no line
    // selected and none marked as the current one, whose frame would look like a selection.
    void firmenwerteOhneAuswahl() {
        ListenSatz satz;
        for (const char* s : {"Zeta", "alpha", "Mitte"}) satz.zeilen.hinzu(s);
        bool fokus = false, ohneAuswahl = false, ohneAktuelle = false;
        helfer.dann([&](QWidget* w) {
            QListWidget* l = liste(w, 101);
            fokus = QTest::qWaitForWindowActive(w) && l->hasFocus();
            ohneAuswahl = l->selectedItems().isEmpty();
            ohneAktuelle = !l->currentIndex().isValid();
            ModalHelfer::klicke(w, 1);
        });
        // The handler runs once the dialog is shown and modal (showing it beforehand would let
        // the handler close it while the test still waited for it to be exposed); it waits for
        // the dialog to become active before it looks at the focus.
        ui::VorlagenDialog d(*vorlagen::dialogvorlage(8), &satz, "", nullptr);
        d.ausfuehren();
        QVERIFY(fokus);
        QVERIFY(ohneAuswahl);
        QVERIFY(ohneAktuelle);
    }

    void unsortierteListeBehaeltIhreReihenfolge() {
        ListenSatz satz;
        for (const char* s : {"Zeta", "alpha", "Mitte"}) satz.zeilen.hinzu(s);
        ui::VorlagenDialog drei(*vorlagen::dialogvorlage(3), &satz, "", nullptr);
        QCOMPARE(zeilen(liste(&drei, 101)), (QStringList{"Zeta", "alpha", "Mitte"}));
        ui::VorlagenDialog acht(*vorlagen::dialogvorlage(8), &satz, "", nullptr);
        QCOMPARE(zeilen(liste(&acht, 101)), (QStringList{"alpha", "Mitte", "Zeta"}));
    }

    void tasten_data() {
        QTest::addColumn<int>("vorlage");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("ergebnis");
        // Dialog 1 has no default button: Enter still answers OK.
        QTest::newRow("1 Enter") << 1 << int(Qt::Key_Return) << IDOK;
        QTest::newRow("1 Escape") << 1 << int(Qt::Key_Escape) << IDCANCEL;
        QTest::newRow("2 Enter: Verkaufszahlen") << 2 << int(Qt::Key_Return) << IDOK;
        QTest::newRow("2 Escape: OK") << 2 << int(Qt::Key_Escape) << IDCANCEL;
        QTest::newRow("6 Enter") << 6 << int(Qt::Key_Enter) << IDOK;
        QTest::newRow("9 Enter") << 9 << int(Qt::Key_Return) << IDOK;
        QTest::newRow("8 Escape") << 8 << int(Qt::Key_Escape) << IDCANCEL;
        // Every other template both ways, the focus where the dialog puts it first (a list
        // or an entry field in most of them).
        for (int v : {3, 4, 5, 6, 7, 8, 9, 10}) {
            if (v != 6 && v != 9)
                QTest::newRow(qPrintable(QStringLiteral("%1 Enter").arg(v)))
                    << v << int(Qt::Key_Return) << IDOK;
            if (v != 8)
                QTest::newRow(qPrintable(QStringLiteral("%1 Escape").arg(v)))
                    << v << int(Qt::Key_Escape) << IDCANCEL;
        }
        QTest::newRow("4 Enter der Zehnertastatur") << 4 << int(Qt::Key_Enter) << IDOK;
    }
    void tasten() {
        QFETCH(int, vorlage);
        QFETCH(int, taste);
        QFETCH(int, ergebnis);
        auto satz = satzFuer(vorlage);
        helfer.dann([taste](QWidget* w) {
            QWidget* fokus = fokusIn(w);
            if (!fokus) static_cast<QDialog*>(w)->reject();
            QVERIFY(fokus);
            QTest::keyClick(fokus, Qt::Key(taste));
        });
        ui::VorlagenDialog d(*vorlagen::dialogvorlage(vorlage), satz.get(), "", nullptr);
        QCOMPARE(d.ausfuehren(), ergebnis);
    }

    void titelModalitaetUndNurLesen() {
        TInfoFen info;
        ui::VorlagenDialog mitTitel(*vorlagen::dialogvorlage(2), &info, "Seewehr", nullptr);
        QCOMPARE(mitTitel.windowTitle(), QStringLiteral("Seewehr"));
        ui::VorlagenDialog ohneTitel(*vorlagen::dialogvorlage(2), &info, "", nullptr);
        QCOMPARE(ohneTitel.windowTitle(), QStringLiteral("Stadtinfo"));
        for (int id : {109, 102, 103, 104, 105, 106, 107, 108}) {
            QLineEdit* e = feld(&mitTitel, id);
            QVERIFY(e->isReadOnly());
            QCOMPARE(e->focusPolicy(), Qt::NoFocus);
            QVERIFY(!e->hasFrame());
        }
        // The default buttons of the template; "Verkaufszahlen" carries the OK id.
        auto* eins = qobject_cast<QPushButton*>(mitTitel.steuerelement(1));
        QCOMPARE(eins->text(), QStringLiteral("Verkaufszahlen"));
        QVERIFY(eins->isDefault());
        QVERIFY(!qobject_cast<QPushButton*>(mitTitel.steuerelement(2))->isDefault());

        for (int id = 1; id <= 10; ++id) {
            const vorlagen::Dialogvorlage& v = *vorlagen::dialogvorlage(id);
            auto satz = satzFuer(id);
            ui::VorlagenDialog d(v, satz.get(), "", nullptr);
            QCOMPARE(d.windowModality(), v.systemModal ? Qt::ApplicationModal : Qt::WindowModal);
            QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        }
    }

    // Sizes follow the dialog font's base units, and the controls stay inside the dialog.
    void dialogeinheiten() {
        for (int id = 1; id <= 10; ++id) {
            const vorlagen::Dialogvorlage& v = *vorlagen::dialogvorlage(id);
            auto satz = satzFuer(id);
            ui::VorlagenDialog d(v, satz.get(), "", nullptr);
            ui::Dialogeinheiten du(d.font());
            QVERIFY(du.basisX() >= 5 && du.basisX() <= 8);
            QVERIFY(du.basisY() >= 11 && du.basisY() <= 15);
            QCOMPARE(d.size(), du.groesse(v.cx, v.cy));
            for (const vorlagen::Steuerelement& e : v.elemente) {
                if (e.id == -1) continue;
                QWidget* w = d.steuerelement(e.id);
                QCOMPARE(w->pos(), du.punkt(e.x, e.y));
                QVERIFY(d.rect().contains(w->geometry()));
            }
        }
        // The company values use a fixed-pitch font, the others a proportional one.
        ui::VorlagenDialog acht(*vorlagen::dialogvorlage(8), nullptr, "", nullptr);
        QVERIFY(QFontInfo(acht.font()).fixedPitch());
        ui::VorlagenDialog zwei(*vorlagen::dialogvorlage(2), nullptr, "", nullptr);
        QVERIFY(!QFontInfo(zwei.font()).fixedPitch());
        QVERIFY(QFontInfo(zwei.font()).pixelSize() >= 10); // legible despite its 4 points
    }

    void langeTexteDerStadtinfoPassen() {
        // The longest line the rules write into the city information fits its field.
        TInfoFen info;
        info.text1.setze("Bedarf: 22000 l, Lohnfaktor 1.25, Kontostand:  123456 Taler");
        info.text2.setze("Sabba Sabba Premium (1.00, 2.05, 10000 l,   20500)");
        ui::VorlagenDialog d(*vorlagen::dialogvorlage(2), &info, "", nullptr);
        for (int id : {109, 102}) {
            QLineEdit* e = feld(&d, id);
            QVERIFY2(e->fontMetrics().horizontalAdvance(e->text()) <= e->width(),
                     qPrintable(e->text()));
        }
    }
};

QTEST_MAIN(VorlagendialogTest)
#include "vorlagendialog_test.moc"
