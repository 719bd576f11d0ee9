// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes by style, and the German texts of the dialogs Qt brings along.
#include "ui_helfer.h"

#include "ui/meldungen.h"

#include <QMenu>
#include <QPushButton>

using namespace sudko;
using namespace sudko::test;

// A message box blocks its caller until it is answered, so a test first hands helfer the reaction
// and only then calls zeigeMeldung(). The reaction runs while the box is open and leaves what it
// saw in the test's locals, to be compared once the call has returned.
class MeldungenTest : public QObject {
    Q_OBJECT

    ModalHelfer helfer;

private slots:
    void initTestCase() { programmEinstellungen(); }
    // Runs after each data row too, so a reaction that was never used fails its own row instead of
    // answering the next row's box.
    void cleanup() { helferFertig(helfer); }

    void stile_data() {
        QTest::addColumn<int>("stil");
        QTest::addColumn<int>("symbol");
        QTest::addColumn<QStringList>("knoepfe");
        QTest::addColumn<QString>("druecke");
        QTest::addColumn<int>("ergebnis");
        // The fourth column names the button to press in lower case and without the ampersand; the
        // third holds the labels as shown.
        QTest::newRow("Warnung") << MB_WARNUNG << int(QMessageBox::Warning) << QStringList{"OK"}
                                 << "ok" << IDOK;
        QTest::newRow("Information")
            << MB_INFO << int(QMessageBox::Information) << QStringList{"OK"} << "ok" << IDOK;
        QTest::newRow("Frage, Ja") << MB_FRAGE << int(QMessageBox::Question)
                                   << QStringList{"&Ja", "&Nein"} << "ja" << IDYES;
        QTest::newRow("Frage, Nein") << MB_FRAGE << int(QMessageBox::Question)
                                     << QStringList{"&Ja", "&Nein"} << "nein" << IDNO;
    }
    void stile() {
        QFETCH(int, stil);
        QFETCH(int, symbol);
        QFETCH(QStringList, knoepfe);
        QFETCH(QString, druecke);
        QFETCH(int, ergebnis);
        QString text, titel;
        // No icon has the value -1, so the comparison fails if the reaction never ran.
        int gesehen = -1;
        QStringList beschriftungen;
        helfer.dann([&](QWidget* w) {
            auto* box = static_cast<QMessageBox*>(w);
            text = box->text();
            titel = box->windowTitle();
            gesehen = box->icon();
            for (QAbstractButton* b : box->buttons()) beschriftungen << b->text();
            // The click comes last because it ends the box; everything is read before it.
            ModalHelfer::klicke(w, druecke);
        });
        QCOMPARE(ui::zeigeMeldung(nullptr, "Möchten Sie für  5000 Taler ein Lagerhaus errichten ?",
                                  "Überschrift", stil),
                 ergebnis);
        QCOMPARE(text, QStringLiteral("Möchten Sie für  5000 Taler ein Lagerhaus errichten ?"));
        QCOMPARE(titel, QStringLiteral("Überschrift"));
        QCOMPARE(gesehen, symbol);
        // The order of the buttons depends on the platform's layout, so both lists are sorted and
        // only the set of labels counts.
        beschriftungen.sort();
        knoepfe.sort();
        QCOMPARE(beschriftungen, knoepfe);
    }

    void enterBestaetigtFrageMitJa() {
        // The key goes to the box, not to a button: a dialog answers Return with its default
        // button, which must be Ja.
        helfer.dann([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
        QCOMPARE(ui::zeigeMeldung(nullptr, "Annehmen ?", "", MB_FRAGE), IDYES);
    }

    // Escape answers a question with No and closes a message; the mnemonics of Ja and Nein
    // answer too.
    void tasten_data() {
        QTest::addColumn<int>("stil");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("ergebnis");
        QTest::newRow("Frage, Escape") << MB_FRAGE << int(Qt::Key_Escape) << IDNO;
        QTest::newRow("Frage, J") << MB_FRAGE << int(Qt::Key_J) << IDYES;
        QTest::newRow("Frage, N") << MB_FRAGE << int(Qt::Key_N) << IDNO;
        QTest::newRow("Warnung, Escape") << MB_WARNUNG << int(Qt::Key_Escape) << IDOK;
        QTest::newRow("Warnung, Enter") << MB_WARNUNG << int(Qt::Key_Return) << IDOK;
        QTest::newRow("Information, Escape") << MB_INFO << int(Qt::Key_Escape) << IDOK;
    }
    void tasten() {
        QFETCH(int, stil);
        QFETCH(int, taste);
        QFETCH(int, ergebnis);
        bool zu = false;
        helfer.dann([&](QWidget* w) {
            QTest::keyClick(w, Qt::Key(taste));
            // A mnemonic presses its button with a short animation.
            zu = QTest::qWaitFor([w] { return !w->isVisible(); });
            // Without this a key that does nothing would leave zeigeMeldung() waiting forever.
            if (!zu) w->close();
        });
        QCOMPARE(ui::zeigeMeldung(nullptr, "Text", "Titel", stil), ergebnis);
        // Closing a question also gives IDNO, so in the row "Frage, N" the result alone would not
        // show that the key worked.
        QVERIFY(zu);
    }

    // Qt's own texts come in German whatever the user's locale: the entry fields' context
    // menu is one of them.
    void qtTexteAufDeutsch() {
        QLineEdit e;
        e.setText(QStringLiteral("Text"));
        // The caller owns the menu; declared after the field, it is destroyed before it.
        std::unique_ptr<QMenu> menue(e.createStandardContextMenu());
        QStringList texte;
        // The ampersand can stand inside a word and a shortcut can follow the text, hence the
        // removal here and the search by contains() below.
        for (QAction* a : menue->actions()) texte << a->text().remove('&');
        QVERIFY2(texte.join('|').contains(QStringLiteral("Einfügen")), qPrintable(texte.join('|')));
        QVERIFY(texte.join('|').contains(QStringLiteral("Rückgängig")));
    }
};

QTEST_MAIN(MeldungenTest)
#include "meldungen_test.moc"
