// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the main window and every dialog of the program with a game in progress and saves a
// picture of each, with the window's caption drawn above it (the virtual screen this runs on
// has no window manager to draw one).
//
//   sudko-screenshots [DIRECTORY]
//
// On a screen with more than one device pixel per logical pixel (QT_SCALE_FACTOR=2) only the
// main window and the city information are pictured, in device pixels, named with the ratio
// ("hauptfenster-2x.png").
#include "game/regeln.h"
#include "ui/client.h"
#include "ui/dialogeinheiten.h"
#include "ui/fuehrungsfenster.h"
#include "ui/hauptfenster.h"
#include "ui/hilfefenster.h"
#include "ui/modalhelfer.h"
#include "ui/sprache.h"
#include "ui/verlaufsfenster.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <clocale>
#include <cstdio>

using namespace sudko;
using namespace sudko::ui;

namespace {

QString ziel;
int gespeichert = 0;
// Empty at one device pixel per logical pixel, else "-2x" and so on.
QString zusatz;

void warte(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The picture of a window under a caption bar in the colours of the 16-bit system. It is
// drawn in logical pixels on an image of the window's device pixels, so that at a higher
// ratio the window's picture is copied one to one and the caption is as sharp.
void speichere(QWidget* w, const QString& name) {
    if (!zusatz.isEmpty() && name != QStringLiteral("hauptfenster") &&
        name != QStringLiteral("dialog02-stadtinfo"))
        return;
    const QPixmap inhalt = w->grab();
    const qreal verhaeltnis = inhalt.devicePixelRatio();
    const QSize groesse = inhalt.deviceIndependentSize().toSize();
    const int leiste = 20;
    QImage bild((QSizeF(groesse.width() + 2, groesse.height() + leiste + 2) * verhaeltnis).toSize(),
                QImage::Format_RGB32);
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(Qt::black);
    QPainter p(&bild);
    p.fillRect(1, 1, groesse.width(), leiste, QColor(0, 0, 128));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(1, 1, groesse.width(), leiste), Qt::AlignCenter, w->windowTitle());
    p.drawPixmap(1, 1 + leiste, inhalt);
    p.end();
    const QString datei = QDir(ziel).filePath(name + zusatz + QStringLiteral(".png"));
    if (bild.save(datei))
        ++gespeichert;
    else
        std::fprintf(stderr, "cannot write %s\n", qPrintable(datei));
}

void tippe(QWidget* dialog, int id, const QString& text) {
    if (auto* l = dialog->findChild<QLineEdit*>(QStringLiteral("id%1").arg(id))) l->setText(text);
}

void waehle(QWidget* dialog, int id, int zeile) {
    if (auto* l = dialog->findChild<QListWidget*>(QStringLiteral("id%1").arg(id)))
        l->setCurrentRow(zeile);
}

QPoint mitte(int k) {
    const Stadtgebiet g = stadtgebiet(k);
    return {(g.links + g.rechts) / 2, (g.oben + g.unten) / 2};
}

// A dialog is shown, pictured and closed with the given button.
ModalHelfer::Handler bild(const QString& name, int knopf) {
    return [name, knopf](QWidget* w) {
        speichere(w, name);
        ModalHelfer::klicke(w, knopf);
    };
}
ModalHelfer::Handler bild(const QString& name, const QString& knopf) {
    return [name, knopf](QWidget* w) {
        speichere(w, name);
        ModalHelfer::klicke(w, knopf);
    };
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("SUDKO!"));
    deutschEinrichten(app);
    schriftEinrichten();
    ziel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    QDir().mkpath(ziel);
    ziel = QDir(ziel).absolutePath();
    // The file dialogs show an empty directory with one saved game in it.
    QTemporaryDir arbeit;
    QDir::setCurrent(arbeit.path());
    // The window at its own size, whatever size a game on this machine left behind.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, arbeit.path());
    // The original's window: no status line below the buttons, and no first-game hints.
    {
        QSettings einstellungen(QStringLiteral("sudko"), QStringLiteral("sudko"));
        einstellungen.setValue(Hauptfenster::statuszeileSchluessel(), false);
        einstellungen.setValue(Fuehrungsfenster::schluessel(), QStringLiteral("fertig"));
    }

    Hauptfenster fenster(19930401u);
    fenster.show();
    warte(300);
    if (fenster.devicePixelRatio() != 1.0)
        zusatz = QStringLiteral("-%1x").arg(fenster.devicePixelRatio());
    Client& client = *fenster.client();
    ModalHelfer helfer;

    speichere(&fenster, QStringLiteral("hauptfenster-start"));

    // A new game: first OK on the empty name, then the name.
    helfer.dann([](QWidget* w) { ModalHelfer::klicke(w, 1); });
    helfer.dann(bild(QStringLiteral("meldung-kein-name"), QStringLiteral("ok")));
    helfer.dann([](QWidget* w) {
        tippe(w, 101, QStringLiteral("Hans Meier"));
        speichere(w, QStringLiteral("dialog01-neues-spiel"));
        ModalHelfer::klicke(w, 1);
    });
    helfer.dann(bild(QStringLiteral("meldung-info"), QStringLiteral("ok")));
    client.ausfuehren(Befehl::Neu);

    // One round, so that there are sales figures and company values.
    client.ausfuehren(Befehl::Weiter);
    warte(200);
    speichere(&fenster, QStringLiteral("hauptfenster"));

    // Enough money and a second brand in the home city, so that every dialog has content.
    Spielstand st = client.regelwerk().stand();
    const int sp = st.spieler;
    st.geld[sp][sp] = 100000;
    st.bierqual[sp][1] = 0.85f;
    st.kostenf[sp][1] = 1.1f;
    st.SorteAngeboten = 0;
    st.instadt = static_cast<std::int16_t>(sp);
    client.regelwerk().vorfuehrstandSetzen(st);

    helfer.dann(bild(QStringLiteral("dialog04-brauerei-bauen"), 2));
    client.ausfuehren(Befehl::BrauereiBauen);
    helfer.dann(bild(QStringLiteral("dialog10-brauerei-erweitern"), 2));
    client.ausfuehren(Befehl::BrauereiErweitern);
    helfer.dann(bild(QStringLiteral("meldung-frage"), QStringLiteral("nein")));
    client.ausfuehren(Befehl::Lagerhaus);
    helfer.dann([](QWidget* w) {
        waehle(w, 101, 0);
        waehle(w, 103, 2);
        tippe(w, 104, QStringLiteral("500"));
        speichere(w, QStringLiteral("dialog05-bier-transportieren"));
        ModalHelfer::klicke(w, 2);
    });
    client.ausfuehren(Befehl::BierTransport);
    helfer.dann([](QWidget* w) {
        tippe(w, 102, QStringLiteral("1000"));
        waehle(w, 101, 3);
        speichere(w, QStringLiteral("dialog06-geld-ueberweisen"));
        ModalHelfer::klicke(w, 2);
    });
    client.ausfuehren(Befehl::Geld);
    helfer.dann(bild(QStringLiteral("dialog07-preise-aendern"), 2));
    client.ausfuehren(Befehl::Preise);
    helfer.dann(bild(QStringLiteral("meldung-neue-biersorte"), QStringLiteral("nein")));
    client.ausfuehren(Befehl::SorteNeu);
    helfer.dann(bild(QStringLiteral("meldung-warnung"), QStringLiteral("ok")));
    client.ausfuehren(Befehl::SorteNeu);

    // The city information of the home city and its sales figures.
    helfer.dann(bild(QStringLiteral("dialog02-stadtinfo"), 1));
    helfer.dann(bild(QStringLiteral("dialog03-verkaufszahlen"), 1));
    QMouseEvent rechts(QEvent::MouseButtonPress, mitte(sp), client.mapToGlobal(mitte(sp)),
                       Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&client, &rechts);

    helfer.dann(bild(QStringLiteral("dialog08-firmenwerte"), 1));
    client.ausfuehren(Befehl::Statistik);
    helfer.dann(bild(QStringLiteral("dialog09-info"), 1));
    client.ausfuehren(Befehl::Info);

    helfer.dann([](QWidget* w) {
        auto* d = static_cast<QFileDialog*>(w);
        d->selectFile(QStringLiteral("Meier"));
        static_cast<QDialog*>(d)->accept();
    });
    client.ausfuehren(Befehl::SpeichernAls);
    helfer.dann([](QWidget* w) {
        warte(300);
        speichere(w, QStringLiteral("datei-speichern"));
        static_cast<QDialog*>(w)->reject();
    });
    client.ausfuehren(Befehl::SpeichernAls);
    helfer.dann([](QWidget* w) {
        warte(300);
        speichere(w, QStringLiteral("datei-oeffnen"));
        static_cast<QDialog*>(w)->reject();
    });
    client.ausfuehren(Befehl::Laden);

    client.ausfuehren(Befehl::HilfeInhalt);
    warte(300);
    speichere(fenster.hilfe(), QStringLiteral("hilfe"));

    // The standings over a few years of rounds.
    for (int i = 0; i < 36; ++i) client.ausfuehren(Befehl::Weiter);
    client.ausfuehren(Befehl::Verlauf);
    warte(300);
    speichere(fenster.verlauf(), QStringLiteral("verlauf"));
    fenster.verlauf()->close();

    QTextStream(stdout) << gespeichert << " pictures in " << ziel << "\n";
    for (const QString& t : helfer.unerwartet())
        QTextStream(stderr) << "unexpected window: " << t << "\n";
    const bool gut = helfer.offen() == 0 && helfer.unerwartet().isEmpty();
    fenster.hilfe()->close();
    fenster.close();
    return gut ? 0 : 1;
}
