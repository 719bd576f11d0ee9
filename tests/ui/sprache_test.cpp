// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program in the language of its environment: CTest runs this program once for
// German and for every language of po/LINGUAS and names the language it expects in
// SUDKO_TEST_SPRACHE (a code of po/LINGUAS). Every window the commands open is measured
// against its template (each text fits its control), and in a language other than German no
// German or English word but a name and the language's own may show.
#include "ui_helfer.h"

#include "commands/regelwerk.h"
#include "game/welt.h"
#include "ui/hilfefenster.h"
#include "ui/verlaufsfenster.h"
#include "ui/vorlagendialog.h"

#include <QChart>
#include <QChartView>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTextBrowser>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QValueAxis>

using namespace sudko;
using namespace sudko::test;

namespace {

QSet<QString> woerter(const QString& text) {
    static const QRegularExpression wort(QStringLiteral("\\p{L}{2,}"));
    QSet<QString> aus;
    for (auto it = wort.globalMatch(text); it.hasNext();)
        aus.insert(it.next().captured().toLower());
    return aus;
}

QString qs(std::string_view t) {
    return QString::fromUtf8(t.data(), qsizetype(t.size()));
}

// The words of the German texts and, with `englisch`, the English ones, their formats left
// out, that are no name, not one of the few words every language writes alike, and no word
// of language `eigen`'s own texts.
QSet<QString> fremdeWoerter(Sprache eigen, bool englisch) {
    static const QRegularExpression umwandlung(QStringLiteral("%[-+ #0-9.*]*[a-zA-Z]+"));
    const auto woerterIn = [](Sprache s) {
        QSet<QString> w;
        for (const Texteintrag& e : texttabelle())
            for (unsigned f = 0; f < mehrzahlFormen(s); ++f)
                w += woerter(qs(uebersetzung(e.schluessel, s, f)).remove(umwandlung));
        return w;
    };
    QSet<QString> fremd = woerterIn(Sprache::Deutsch);
    if (englisch) fremd += woerterIn(*spracheZumNamen("en"));
    Spielstand namen;
    Namen(namen);
    QSet<QString> gleich = {"in", "name", "ok", "sko", "sudko", "taler", "version", "browser",
                            "javascript", "webassembly",
                            // the page's address parameter, which the manuals name
                            "sprache"};
    for (int k = 0; k < STAEDTE; ++k) gleich += woerter(QString::fromStdString(namen.stadt[k]));
    for (int c = 0; c < FIRMEN; ++c) {
        gleich += woerter(QString::fromStdString(namen.name[c]));
        for (int s = 0; s < SORTEN; ++s)
            gleich += woerter(QString::fromStdString(namen.brauerei[c][s]));
    }
    return fremd - gleich - woerterIn(eigen);
}

// The heading of the aim of the game in a manual as the help window shows it.
QString ersteUeberschrift(const QString& datei) {
    QFile f(QStringLiteral(":/sudko/") + datei);
    if (!f.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression h2(QStringLiteral("<h2><a name=\"ziel\"></a>([^<]+)</h2>"));
    const QRegularExpressionMatch m = h2.match(QString::fromUtf8(f.readAll()));
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// Qt's "Cancel" as its own translation into a language gives it, "Cancel" without one.
QString qtsAbbrechen(Sprache s) {
    QTranslator qt;
    const bool hatEine = qt.load(QStringLiteral("qtbase_") + qs(kuerzel(s)),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const QString t = hatEine ? qt.translate("QPlatformTheme", "Cancel") : QString();
    return t.isEmpty() ? QStringLiteral("Cancel") : t;
}

QString ohneMnemonic(QString t) {
    return t.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
}

} // namespace

class SpracheTest : public QObject, public Testfenster {
    Q_OBJECT

    Sprache erwartet = Sprache::Deutsch;
    bool qtUebersetzt = false; // Qt has a translation of its own texts into the language
    QStringList gesehen;       // every text a window showed
    QStringList zuBreit;       // texts that do not fit their control
    int dialoge = 0;

    Spielstand& st() { return Pruefzugang::st(f->client()->regelwerk()); }

    void sammle(const QString& t) {
        if (!t.isEmpty()) gesehen << t;
    }

    // Everything a window shows, and in a template dialog each text against its control.
    void sammleFenster(QWidget* w) {
        sammle(w->windowTitle());
        for (QLabel* l : w->findChildren<QLabel*>()) sammle(l->text());
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) sammle(b->text());
        for (QLineEdit* e : w->findChildren<QLineEdit*>()) sammle(e->text());
        for (QPlainTextEdit* e : w->findChildren<QPlainTextEdit*>()) sammle(e->toPlainText());
        for (QListWidget* l : w->findChildren<QListWidget*>()) sammle(zeilen(l).join('\n'));
        for (QTreeView* t : w->findChildren<QTreeView*>())
            for (int s = 0; s < t->header()->count(); ++s)
                sammle(t->model()->headerData(s, Qt::Horizontal).toString());
        if (auto* d = qobject_cast<ui::VorlagenDialog*>(w)) {
            ++dialoge;
            miss(*d);
        }
    }

    void passt(bool ja, const QWidget* w, const QString& text) {
        if (!ja)
            zuBreit << QStringLiteral("%1 in %2 (%3 x %4)")
                           .arg(text, w->window()->windowTitle())
                           .arg(w->width())
                           .arg(w->height());
    }

    // Word-wrapped text inside a width and a height: as many lines as the text wraps to,
    // each the font's height apart, the last without the leading below it.
    static bool umbrochenPasst(const QFontMetrics& fm, const QString& t, int breite, int hoehe) {
        const QRect r = fm.boundingRect(QRect(0, 0, breite, 100000), Qt::TextWordWrap, t);
        const int zeilen = std::max(1, (r.height() + fm.lineSpacing() / 2) / fm.lineSpacing());
        return r.width() <= breite && zeilen * fm.lineSpacing() - fm.leading() <= hoehe;
    }

    void miss(ui::VorlagenDialog& d) {
        for (QLabel* l : d.findChildren<QLabel*>())
            passt(umbrochenPasst(l->fontMetrics(), l->text(), l->width(), l->height()), l,
                  l->text());
        for (QPushButton* b : d.findChildren<QPushButton*>()) {
            const QString t = ohneMnemonic(b->text());
            // A button's frame takes a few pixels on either side of its label.
            passt(b->fontMetrics().horizontalAdvance(t) + 6 <= b->width(), b, t);
        }
        for (QLineEdit* e : d.findChildren<QLineEdit*>())
            if (e->isReadOnly())
                passt(e->fontMetrics().horizontalAdvance(e->text()) <= e->contentsRect().width(), e,
                      e->text());
        for (QPlainTextEdit* e : d.findChildren<QPlainTextEdit*>())
            passt(umbrochenPasst(e->fontMetrics(), e->toPlainText(), e->viewport()->width(),
                                 e->viewport()->height()),
                  e, e->toPlainText());
    }

    // Collects and measures the next modal window and answers it: the name dialog with a
    // name, the city window with its sales figures, questions with No ("Nicht speichern"
    // before a game goes), anything else with Cancel where there is one.
    void naechstes() {
        helfer->dann([this](QWidget* w) {
            // Qt's file dialog speaks Qt's language: English where Qt has no translation.
            if (qtUebersetzt || !qobject_cast<QFileDialog*>(w)) sammleFenster(w);
            if (auto* datei = qobject_cast<QFileDialog*>(w)) {
                datei->reject();
                return;
            }
            const int v = ModalHelfer::vorlage(w);
            if (v == 1) {
                feld(w, 101)->setText(QStringLiteral("Erika Mustermann"));
                ModalHelfer::klicke(w, 1);
            } else if (v == 2) {
                ModalHelfer::klicke(w, 1);
            } else if (v > 0) {
                ModalHelfer::klicke(w, ModalHelfer::knopf(w, 2) ? 2 : 1);
            } else if (ModalHelfer::knopf(w, QStringLiteral("nichtSpeichern"))) {
                // The question before the game goes: the command goes on.
                ModalHelfer::klicke(w, QStringLiteral("nichtSpeichern"));
            } else {
                ModalHelfer::klicke(w, ModalHelfer::knopf(w, QStringLiteral("nein"))
                                           ? QStringLiteral("nein")
                                           : QStringLiteral("ok"));
            }
        });
    }

    void befehl(int id, int fenster = 1) {
        for (int i = 0; i < fenster; ++i) naechstes();
        f->client()->befehl(id);
    }
    void menue(int id, int fenster = 1) {
        for (int i = 0; i < fenster; ++i) naechstes();
        f->aktion(id)->trigger();
    }

    // A company with three brands in every city, two of them brewed there, and every
    // company's beer on offer, so that each dialog shows its longest lines.
    void reich() {
        const int sp = st().spieler;
        st().bierqual[sp][1] = 1.25f;
        st().kostenf[sp][1] = 2.05f;
        for (int k = 0; k < STAEDTE; ++k) {
            st().geld[sp][k] = 9999999;
            for (int s = 0; s < 2; ++s) {
                st().kapazitaet[sp][s][k] = 99000;
                st().aktang[sp][s][k] = 999999;
                st().prokost[sp][s][k] = 999999;
            }
            st().kapazitaet[sp][1][k] = 0;
            for (int c = 0; c < FIRMEN; ++c)
                for (int s = 0; s < SORTEN; ++s) {
                    st().angebot[c][s][k] = 99999;
                    st().verkauf[c][s][k] = 99999;
                }
        }
    }

private slots:
    void initTestCase() {
        const auto s = spracheZumNamen(qEnvironmentVariable("SUDKO_TEST_SPRACHE").toStdString());
        QVERIFY(s.has_value());
        erwartet = *s;
        std::setlocale(LC_NUMERIC, "C");
        QCOMPARE(ui::spracheEinrichten(*qApp), erwartet);
        ui::schriftEinrichten();
        qtUebersetzt = qtsAbbrechen(erwartet) != QStringLiteral("Cancel") ||
                       erwartet == *spracheZumNamen("en");
    }
    void init() { fensterOeffnen(5); }
    void cleanup() { fensterSchliessen(); }

    // Qt's own texts follow: its translation into the language where it has one ("Abbrechen"
    // in German), its English source text where not.
    void qtsEigeneTexte() {
        const QString erwartetesAbbrechen = qtsAbbrechen(erwartet);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), erwartetesAbbrechen);
        if (erwartet == Sprache::Deutsch)
            QCOMPARE(erwartetesAbbrechen, QStringLiteral("Abbrechen"));
        QCOMPARE(QLocale().language(), QLocale(qs(sprachinfo(erwartet).gebiet)).language());
    }

    // The menu bar of the window at its smallest: every title on the bar's one row (none
    // wrapped to a second one, none moved behind the extension button) with room for its
    // label, and every item of every pop-up with room for its label and its shortcut, the
    // pop-up on the screen.
    void dieMenueleistePasst() {
        f->resize(f->minimumSize());
        QMenuBar* leiste = f->menuBar();
        QTRY_COMPARE(leiste->width(), f->minimumWidth());
        QStringList ohnePlatz;
        const auto* erweiterung =
            leiste->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        if (erweiterung && erweiterung->isVisible()) ohnePlatz << QStringLiteral("(extension)");
        const QRect schirm = f->screen()->availableGeometry();
        QAction* erste = leiste->actions().first();
        for (QAction* a : leiste->actions()) {
            const QString titel = ohneMnemonic(a->text());
            const QRect g = leiste->actionGeometry(a);
            if (!leiste->rect().contains(g) || g.y() != leiste->actionGeometry(erste).y() ||
                leiste->fontMetrics().horizontalAdvance(titel) > g.width())
                ohnePlatz << titel;
            QMenu* m = a->menu();
            if (!m) continue;
            m->popup(leiste->mapToGlobal(g.bottomLeft()));
            QVERIFY(QTest::qWaitForWindowExposed(m));
            if (!schirm.contains(m->geometry())) ohnePlatz << titel + QStringLiteral(" (pop-up)");
            const QFontMetrics fm = m->fontMetrics();
            for (QAction* p : m->actions()) {
                if (p->isSeparator()) continue;
                const QString text = ohneMnemonic(p->text());
                const QString kurz = p->shortcut().toString(QKeySequence::NativeText);
                const QRect r = m->actionGeometry(p);
                if (!m->rect().contains(r) ||
                    fm.horizontalAdvance(text) + fm.horizontalAdvance(kurz) > r.width())
                    ohnePlatz << text;
            }
            m->hide();
        }
        QVERIFY2(ohnePlatz.isEmpty(), qPrintable(ohnePlatz.join('\n')));
    }

    void jedesFensterPasstUndSprichtEineSprache() {
        for (QAction* a : f->menuBar()->actions()) {
            sammle(a->text());
            if (a->menu())
                for (QAction* p : a->menu()->actions()) sammle(p->text());
        }
        for (int slot = 0; slot < 8; ++slot) {
            QPushButton* b = f->client()->knopf(slot);
            sammle(b->text());
            passt(b->fontMetrics().horizontalAdvance(ohneMnemonic(b->text())) + 6 <= b->width(), b,
                  b->text());
        }
        menue(101, 2); // the name dialog and the message naming the brewery
        sammle(f->windowTitle());

        reich();
        for (int k = 0; k < STAEDTE; ++k) {
            st().instadt = static_cast<std::int16_t>(k);
            st().SorteAngeboten = 0;
            for (int id : {1, 2, 3, 6, 4, 8, 7}) befehl(id);
            naechstes();
            naechstes();
            f->client()->regelwerk().EvRButtonDown(
                static_cast<std::int16_t>(ui::Client::stadtMitte(k).x()),
                static_cast<std::int16_t>(ui::Client::stadtMitte(k).y()));
            sammle(f->windowTitle());
        }
        menue(106);
        menue(108);
        // The question whether to save the game, then the file dialog.
        menue(102, 2);

        // The refusals of a company without money, beer or breweries in its city.
        const int sp = st().spieler, k0 = st().instadt;
        st().geld[sp][k0] = 0;
        for (int s = 0; s < SORTEN; ++s) {
            st().kapazitaet[sp][s][k0] = 0;
            st().aktang[sp][s][k0] = 0;
        }
        for (int id : {1, 2, 4, 6}) befehl(id);
        st().bierqual[sp][2] = 1.0f;
        befehl(7);
        st().lagerhaus[sp][k0] = 1;
        befehl(3);

        // A computer company goes bankrupt in the next round, and the player, who sells
        // nothing, does not win it.
        for (int k = 0; k < STAEDTE; ++k)
            for (int s = 0; s < SORTEN; ++s) {
                st().kapazitaet[sp][s][k] = 0;
                st().aktang[sp][s][k] = 0;
            }
        const int pleite = (sp + 1) % FIRMEN;
        st().geld[pleite][pleite] = -99999999;
        befehl(5);
        sammle(f->windowTitle());

        f->aktion(109)->trigger();
        ui::Verlaufsfenster* verlauf = f->verlauf();
        QVERIFY(verlauf);
        sammle(verlauf->windowTitle());
        for (QChartView* v : verlauf->findChildren<QChartView*>()) {
            sammle(v->chart()->title());
            for (QAbstractAxis* a : v->chart()->axes()) sammle(a->titleText());
        }
        verlauf->close();
        f->aktion(107)->trigger();
        sammle(f->hilfe()->windowTitle());
        // The manual in the program's language.
        const QString handbuch = f->hilfe()->findChild<QTextBrowser*>()->toPlainText();
        const QString ueberschrift = ersteUeberschrift(qs(handbuchDatei()));
        QVERIFY(!ueberschrift.isEmpty());
        QVERIFY2(handbuch.contains(ueberschrift), qPrintable(ueberschrift));
        if (erwartet == Sprache::Deutsch) QCOMPARE(ueberschrift, QStringLiteral("Ziel des Spiels"));
        // A language without a manual of its own shows the English one. The manual's prose is
        // checked for German words only: an English word is often a French one too.
        const bool eigenesHandbuch =
            handbuchDatei() != "handbuch.en.html" || erwartet == *spracheZumNamen("en");
        f->hilfe()->close();

        // The name, seven windows in each city, the company values and the About box.
        QCOMPARE(dialoge, 1 + 10 * 7 + 2);
        QVERIFY2(zuBreit.isEmpty(), qPrintable(zuBreit.join('\n')));

        if (erwartet != Sprache::Deutsch) {
            const QSet<QString> fremd = fremdeWoerter(erwartet, true);
            QVERIFY(fremd.contains(QStringLiteral("brauerei")));
            if (erwartet != *spracheZumNamen("en"))
                QVERIFY(fremd.contains(QStringLiteral("brewery")));
            QStringList funde;
            const auto pruefe = [&](const QString& t, const QSet<QString>& woerterFremd) {
                const QSet<QString> w = woerter(t) & woerterFremd;
                if (!w.isEmpty()) funde << QStringList(w.values()).join(',') + ": " + t;
            };
            for (const QString& t : gesehen) pruefe(t, fremd);
            if (eigenesHandbuch) pruefe(handbuch, fremdeWoerter(erwartet, false));
            QVERIFY2(funde.isEmpty(), qPrintable(funde.join('\n')));
        }
    }
};

QTEST_MAIN(SpracheTest)
#include "sprache_test.moc"
