// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// sudko-netzspieler: plays a game script through a server of network games.
#include "server/netzspieler.h"

#include <QCoreApplication>
#include <QTimer>
#include <fstream>
#include <iostream>

namespace {

// Prints the usage text to stderr and gives the exit code 2, so that main can leave with "return
// aufruf()" wherever the command line does not fit.
int aufruf() {
    std::fprintf(stderr,
                 "Aufruf: sudko-netzspieler --url ws://HOST:PORT\n"
                 "          (--anlegen NAME [--mitspieler NAME]... [--saat N] [--frist SEKUNDEN]\n"
                 "           | --spiel ID (--sitz N | --zuschauen | --marke DATEI))\n"
                 "          [--marke DATEI] [--ausgabe DATEI] [--transkript DATEI] [SKRIPT]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    sudko::netz::Auftrag a;
    const char* skript = nullptr;
    const char* transkript = nullptr;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        // An option that needs a value matches only when another argument follows. As the last
        // argument it matches no option, and its leading dash keeps it from being taken as the
        // script, so it ends in the usage text.
        const bool wert = i + 1 < argc;
        bool ok = true;
        if (arg == QLatin1String("--url") && wert) {
            a.url = QUrl(QString::fromLocal8Bit(argv[++i]));
        } else if (arg == QLatin1String("--anlegen") && wert) {
            a.anlegen = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == QLatin1String("--mitspieler") && wert) {
            a.mitspieler.append(QString::fromLocal8Bit(argv[++i]));
        } else if (arg == QLatin1String("--saat") && wert) {
            a.saat = QString::fromLocal8Bit(argv[++i]).toInt(&ok);
        } else if (arg == QLatin1String("--frist") && wert) {
            a.frist = QString::fromLocal8Bit(argv[++i]).toInt(&ok);
        } else if (arg == QLatin1String("--spiel") && wert) {
            a.spiel = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == QLatin1String("--sitz") && wert) {
            a.sitz = QString::fromLocal8Bit(argv[++i]).toInt(&ok);
        } else if (arg == QLatin1String("--marke") && wert) {
            a.marke = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == QLatin1String("--zuschauen")) {
            a.zuschauen = true;
        } else if (arg == QLatin1String("--ausgabe") && wert) {
            a.ausgabe = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == QLatin1String("--transkript") && wert) {
            transkript = argv[++i];
        } else if (!skript && !arg.startsWith(QLatin1Char('-'))) {
            // Only the first argument without a dash is the script; a second one falls through to
            // the usage text.
            skript = argv[i];
        } else {
            return aufruf();
        }
        // Only the number options change ok: "--saat 12x" makes toInt set it to false, and the
        // program stops before anything is opened.
        if (!ok) return aufruf();
    }
    if (!a.url.isValid() || (a.anlegen.isEmpty() && a.spiel.isEmpty())) return aufruf();
    // Without --transkript what the rules show goes to /dev/null, so the client is handed an open
    // stream in either case.
    a.spielausgabe = std::fopen(transkript ? transkript : "/dev/null", "w");
    if (!a.spielausgabe) return aufruf();
    if (skript) {
        std::ifstream ein(skript, std::ios::binary);
        if (!ein) {
            std::fprintf(stderr, "sudko-netzspieler: %s kann nicht gelesen werden\n", skript);
            return 2;
        }
        std::string text;
        // Reading stops at the first result that is not a line. A line for which zeileLesen gives
        // nothing is skipped and takes no place in the list.
        while (sudko::sim::zeileHolen(ein, text) == sudko::sim::Gelesen::Zeile)
            if (auto z = sudko::sim::zeileLesen(text)) a.zeilen.push_back(std::move(*z));
    }
    sudko::netz::Netzspieler spieler(std::move(a));
    // The exit is put off to the event loop: exit() has no effect before exec() runs, so a game
    // that ends while start() is still at work would otherwise leave the program waiting forever.
    QObject::connect(&spieler, &sudko::netz::Netzspieler::fertig, &app, [&app](int code) {
        QTimer::singleShot(0, &app, [&app, code] { app.exit(code); });
    });
    spieler.start();
    const int code = app.exec();
    // The move into the client copied this plain pointer and left it set here, so main still owns
    // the stream and closes it once the event loop has ended.
    std::fclose(a.spielausgabe);
    return code;
}
