// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program: the main window on the rules, with the generator seeded from the clock.
//
//   sudko [Qt options] [FILE]
//
// FILE, a saved game, is loaded as "Öffnen" loads it. Without one the program offers to
// continue the game kept by its last run.
#include "ui/behalten.h"
#include "ui/dialogeinheiten.h"
#include "ui/hauptfenster.h"
#include "ui/sprache.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <clocale>
#include <cstdint>
#include <ctime>

namespace {

class ErstesBildBeendet : public QObject {
protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint && !gesehen_) {
            gesehen_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    bool gesehen_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // QApplication takes the user's locale for everything; the rules' formatted numbers
    // keep the decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("SUDKO!"));
    // Ties the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.sudko.Sudko"));
    QApplication::setWindowIcon(sudko::ui::Hauptfenster::symbol());
    sudko::ui::spracheEinrichten(app);
    sudko::ui::schriftEinrichten();

    sudko::ui::Hauptfenster fenster(static_cast<std::uint32_t>(std::time(nullptr)));
    // For the start-up benchmark: quit as soon as the first paint event has been handled.
    ErstesBildBeendet beenden;
    if (qEnvironmentVariableIsSet("SUDKO_BENCH_QUIT_AFTER_PAINT")) app.installEventFilter(&beenden);
    sudko::ui::Behalten behalten(fenster);
    fenster.show();
    // QApplication has taken its own options out of argv; what is left is the file.
    // Its bytes are the name, whatever the locale or the encoding.
    if (argc > 1)
        fenster.beimStartLaden(QByteArray(argv[1]));
    else if (!qEnvironmentVariableIsSet("SUDKO_BENCH_QUIT_AFTER_PAINT"))
        QTimer::singleShot(0, &fenster, [&behalten] { behalten.anbieten(); });
    return app.exec();
}
