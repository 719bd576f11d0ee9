// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The preview beside each price of "Preise ändern" on the desktop: the rules' lines for what
// the fields hold, renewed as a price is typed, read with its price, beside the template's
// controls, which keep their places; the game stays as it was.
#include "tests/ui/ui_helfer.h"
#include "ui/vorlagendialog.h"

#include <QLabel>
#include <QPushButton>

namespace sudko::test {

class PreisvorschauTest : public QObject, Testfenster {
    Q_OBJECT

    ui::Client& client() { return *f->client(); }

    // What the rules say of the dialog's three price fields now.
    std::array<std::string, SORTEN> regeln(QWidget* w) {
        std::array<std::string, SORTEN> felder;
        for (int s = 0; s < SORTEN; ++s) felder[s] = feld(w, 105 + s)->text().toStdString();
        return client().regelwerk().preisvorschau(felder);
    }

private slots:
    void initTestCase() { programmEinstellungen(); }
    void init() { fensterOeffnen(5u); }
    void cleanup() { fensterSchliessen(); }

    void zeigtDieRegelnUndFolgtDerEingabe() {
        neuesSpiel(*f, *helfer, QStringLiteral("Hans Meier"));
        const std::string vorher = client().regelwerk().dateiText();
        const std::uint32_t zustand = client().regelwerk().generator().zustand();
        QStringList gesehen;
        helfer->dann([&](QWidget* w) {
            QCOMPARE(ModalHelfer::vorlage(w), 7);
            auto* d = static_cast<ui::VorlagenDialog*>(w);
            // The template's 291 x 179 pixels in this font, widened for the lines; the page's
            // test of the preview expects the same size.
            QCOMPARE(w->size(), QSize(482, 179));
            QLabel* zeile = d->vorschauzeile(105);
            QVERIFY(zeile);
            QCOMPARE(zeile->text().toStdString(), regeln(w)[0]);
            QVERIFY(!zeile->text().isEmpty());
            // Slots without a brand have an empty line.
            QCOMPARE(d->vorschauzeile(106)->text(), QString());
            // Right of the price's row, inside the dialog.
            QLineEdit* preis = feld(w, 105);
            QVERIFY(zeile->geometry().left() > preis->geometry().right());
            QVERIFY(zeile->geometry().right() < w->width());
            // Read after the price's row, and as the price's description.
            const QList<QWidget*>& folge = d->lesefolge();
            QVERIFY(folge.indexOf(zeile) > folge.indexOf(preis));
            QVERIFY(folge.indexOf(zeile) < folge.indexOf(feld(w, 106)));
            QVERIFY2(preis->accessibleDescription().endsWith(zeile->text()),
                     qPrintable(preis->accessibleDescription()));
            gesehen << zeile->text();
            // A price typed: the line follows at once.
            preis->selectAll();
            QTest::keyClicks(preis, QStringLiteral("999"));
            QCOMPARE(zeile->text().toStdString(), regeln(w)[0]);
            QCOMPARE(zeile->text(), QString::fromUtf8(text(Text::VorschauZuTeuer)));
            QVERIFY(preis->accessibleDescription().endsWith(zeile->text()));
            gesehen << zeile->text();
            preis->selectAll();
            QTest::keyClicks(preis, QStringLiteral("0.5"));
            QCOMPARE(zeile->text().toStdString(), regeln(w)[0]);
            gesehen << zeile->text();
            ModalHelfer::klicke(w, 2);
        });
        client().knopfMitId(8)->click();
        QCOMPARE(gesehen.size(), 3);
        QVERIFY(gesehen[0] != gesehen[1] && gesehen[1] != gesehen[2]);
        QCOMPARE(client().regelwerk().dateiText(), vorher);
        QCOMPARE(client().regelwerk().generator().zustand(), zustand);
    }
};

} // namespace sudko::test

QTEST_MAIN(sudko::test::PreisvorschauTest)
#include "preisvorschau_test.moc"
