// The message boxes by style, and the German texts of the dialogs Qt brings along.
#include "ui_helfer.h"

#include "ui/meldungen.h"

#include <QMenu>
#include <QPushButton>

using namespace sudko;
using namespace sudko::test;

class MeldungenTest : public QObject {
    Q_OBJECT

    ModalHelfer helfer;

private slots:
    void initTestCase() { programmEinstellungen(); }
    void cleanup() {
        QVERIFY2(helfer.unerwartet().isEmpty(), qPrintable(helfer.unerwartet().join(", ")));
        QCOMPARE(helfer.offen(), std::size_t{0});
    }

    void stile_data() {
        QTest::addColumn<int>("stil");
        QTest::addColumn<int>("symbol");
        QTest::addColumn<QStringList>("knoepfe");
        QTest::addColumn<QString>("druecke");
        QTest::addColumn<int>("ergebnis");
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
        int gesehen = -1;
        QStringList beschriftungen;
        helfer.dann([&](QWidget* w) {
            auto* box = static_cast<QMessageBox*>(w);
            text = box->text();
            titel = box->windowTitle();
            gesehen = box->icon();
            for (QAbstractButton* b : box->buttons()) beschriftungen << b->text();
            ModalHelfer::klicke(w, druecke);
        });
        QCOMPARE(ui::zeigeMeldung(nullptr, "Möchten Sie für  5000 Taler ein Lagerhaus errichten ?",
                                  "Überschrift", stil),
                 ergebnis);
        QCOMPARE(text, QStringLiteral("Möchten Sie für  5000 Taler ein Lagerhaus errichten ?"));
        QCOMPARE(titel, QStringLiteral("Überschrift"));
        QCOMPARE(gesehen, symbol);
        beschriftungen.sort();
        knoepfe.sort();
        QCOMPARE(beschriftungen, knoepfe);
    }

    void enterBestaetigtFrageMitJa() {
        helfer.dann([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
        QCOMPARE(ui::zeigeMeldung(nullptr, "Annehmen ?", "", MB_FRAGE), IDYES);
    }

    // Qt's own texts come in German whatever the user's locale: the entry fields' context
    // menu is one of them.
    void qtTexteAufDeutsch() {
        QLineEdit e;
        e.setText(QStringLiteral("Text"));
        std::unique_ptr<QMenu> menue(e.createStandardContextMenu());
        QStringList texte;
        for (QAction* a : menue->actions()) texte << a->text().remove('&');
        QVERIFY2(texte.join('|').contains(QStringLiteral("Einfügen")), qPrintable(texte.join('|')));
        QVERIFY(texte.join('|').contains(QStringLiteral("Rückgängig")));
    }
};

QTEST_MAIN(MeldungenTest)
#include "meldungen_test.moc"
