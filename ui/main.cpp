// The desktop program: the main window on the rules, with the generator seeded from the clock.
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
    QApplication::setWindowIcon(sudko::ui::Hauptfenster::symbol());
    sudko::ui::deutschEinrichten(app);

    sudko::ui::Hauptfenster fenster(static_cast<std::uint32_t>(std::time(nullptr)));
    // For the start-up benchmark: quit as soon as the first paint event has been handled.
    ErstesBildBeendet beenden;
    if (qEnvironmentVariableIsSet("SUDKO_BENCH_QUIT_AFTER_PAINT")) app.installEventFilter(&beenden);
    fenster.show();
    return app.exec();
}
