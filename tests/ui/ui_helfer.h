// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the desktop program's tests: the program's start-up settings, a test's
// main window, the controls of a template dialog by id, and a new game started through the
// name dialog.
#include "tests/gemeinsam/pruefzugang.h"
#include "ui/client.h"
#include "ui/dialogeinheiten.h"
#include "ui/fuehrungsfenster.h"
#include "ui/hauptfenster.h"
#include "ui/modalhelfer.h"
#include "ui/sprache.h"
#include "ui/statuszeile.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cstdint>
#include <memory>

namespace sudko::test {

using ui::ModalHelfer;

// The offscreen platform notes for window after window that it cannot do what only a window
// manager does (pass size hints on, raise a window, grab the keyboard); the tests need none
// of it. Every other message goes on to the test log.
inline void plattformHinweiseAus() {
    static QtMessageHandler weiter = nullptr;
    if (weiter || QGuiApplication::platformName() != QLatin1String("offscreen")) return;
    weiter = qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext& ort,
                                       const QString& text) {
        if (typ == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support ")))
            return;
        weiter(typ, ort, text);
    });
}

// What main() does after constructing the application; and the platform's notes silenced.
// The program's settings (the window's size) go to a folder of the test's own, empty at
// its start, so that no test meets another's window.
inline void programmEinstellungen() {
    static QTemporaryDir einstellungen;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen.path());
    // The first-game guide's window would stand among the windows each test expects; its own
    // test begins it.
    QSettings(QStringLiteral("sudko"), QStringLiteral("sudko"))
        .setValue(ui::Fuehrungsfenster::schluessel(), QStringLiteral("fertig"));
    std::setlocale(LC_NUMERIC, "C");
    ui::deutschEinrichten(*static_cast<QApplication*>(QCoreApplication::instance()));
    ui::schriftEinrichten();
    plattformHinweiseAus();
}

// After each test: every window the helper was told to expect came, and none is left open.
inline void helferFertig(const ModalHelfer& helfer) {
    QVERIFY2(helfer.unerwartet().isEmpty(), qPrintable(helfer.unerwartet().join(", ")));
    QCOMPARE(helfer.offen(), std::size_t{0});
}

// A test's main window, shown, with the helper that answers its modal windows. A test class
// derives from it beside QObject, opens the window in init() and closes it in cleanup().
class Testfenster {
protected:
    std::unique_ptr<ui::Hauptfenster> f;
    std::unique_ptr<ModalHelfer> helfer;

    // A new program started with the random seed `saat`, its window shown.
    void fensterOeffnen(std::uint32_t saat) {
        f = std::make_unique<ui::Hauptfenster>(saat);
        helfer = std::make_unique<ModalHelfer>();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    }
    // The helper's windows checked as helferFertig() does; then window and helper go.
    void fensterSchliessen() {
        helferFertig(*helfer);
        helfer.reset();
        f.reset();
    }
};

// The widget with the keyboard focus inside the window `fenster`, once the window is active
// and the focus has moved in (the window system activates a window a moment after it is
// shown); null if that has not happened within five seconds.
inline QWidget* fokusIn(QWidget* fenster) {
    const auto drin = [fenster] {
        QWidget* fokus = QApplication::focusWidget();
        return QApplication::activeWindow() == fenster && fokus &&
               (fokus == fenster || fenster->isAncestorOf(fokus));
    };
    return QTest::qWaitFor(drin) ? QApplication::focusWidget() : nullptr;
}

inline QLineEdit* feld(QWidget* dialog, int id) {
    return dialog->findChild<QLineEdit*>(QStringLiteral("id%1").arg(id));
}

inline QListWidget* liste(QWidget* dialog, int id) {
    return dialog->findChild<QListWidget*>(QStringLiteral("id%1").arg(id));
}

inline QStringList zeilen(QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

// The lines of "Firmenwerte" (the menu's command 106, template 8, its list 101) as the window
// `f` shows them now; the dialog is closed again.
inline QStringList firmenwerte(ui::Hauptfenster& f, ModalHelfer& helfer) {
    QStringList z;
    helfer.dann([&](QWidget* w) {
        QCOMPARE(ModalHelfer::vorlage(w), 8);
        z = zeilen(liste(w, 101));
        ModalHelfer::klicke(w, 1);
    });
    f.aktion(106)->trigger();
    return z;
}

inline QString meldungsTitel(QWidget* w) {
    return w->windowTitle();
}

// Answers the question before a game with changes that are not saved goes: "Nicht
// speichern", so that the command goes on.
inline void nichtSpeichern(ModalHelfer& helfer) {
    helfer.dann([](QWidget* w) { ModalHelfer::klicke(w, QStringLiteral("nichtSpeichern")); });
}

// Starts a new game for `name` through the menu and the name dialog.
inline void neuesSpiel(ui::Hauptfenster& f, ModalHelfer& helfer, const QString& name) {
    helfer.dann([name](QWidget* w) {
        QLineEdit* e = feld(w, 101);
        e->clear();
        QTest::keyClicks(e, name);
        ModalHelfer::klicke(w, 1);
    });
    helfer.dann([](QWidget* w) { ModalHelfer::klicke(w, QStringLiteral("ok")); });
    f.aktion(101)->trigger();
}

} // namespace sudko::test
