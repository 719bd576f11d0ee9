// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// sudko-server: holds network games and runs their months in lockstep.
#include "server/server.h"

#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <cstdio>
#include <optional>

namespace {

// Returns the exit status along with printing the usage, so main can end with "return aufruf()".
// Status 2 means a wrong command line, status 1 a start that failed.
int aufruf() {
    std::fprintf(stderr,
                 "Aufruf: sudko-server [--adresse ADRESSE] [--port N] [--daten ORDNER]\n"
                 "                     [--haltezeit SEKUNDEN] [--spiele N] [--verbindungen N]\n"
                 "                     [--rate NACHRICHTEN-JE-SEKUNDE]\n"
                 "Lauscht ohne --adresse nur auf 127.0.0.1; --port 0 wählt einen freien Port.\n");
    return 2;
}

// Both bounds are inclusive and the whole text must be a number: with 0 to 65535, "8080" gives
// 8080, while "70000", "80x" and an empty text give nothing.
std::optional<int> zahl(const char* text, int von, int bis) {
    bool ok = false;
    const int n = QString::fromLocal8Bit(text).toInt(&ok);
    if (!ok || n < von || n > bis) return std::nullopt;
    return n;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QHostAddress adresse(QHostAddress::LocalHost);
    int port = 47101;
    QString daten = QStringLiteral("sudko-spiele");
    sudko::netz::Grenzen grenzen;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        // Options come in pairs of name and value, so a name in the last place has no value and
        // ends in the usage text.
        if (i + 1 >= argc) return aufruf();
        const char* wert = argv[++i];
        // Set inside the conditions below. A known option with a value out of range fails its own
        // condition, matches no later name and so reaches the last else, just like an unknown
        // option.
        std::optional<int> n;
        if (arg == QLatin1String("--adresse")) {
            if (!adresse.setAddress(QString::fromLocal8Bit(wert))) return aufruf();
        } else if (arg == QLatin1String("--daten")) {
            daten = QString::fromLocal8Bit(wert);
        } else if (arg == QLatin1String("--port") && (n = zahl(wert, 0, 65535))) {
            port = *n;
        } else if (arg == QLatin1String("--haltezeit") && (n = zahl(wert, 0, 86400))) {
            grenzen.haltezeit = *n;
        } else if (arg == QLatin1String("--spiele") && (n = zahl(wert, 1, 100000))) {
            grenzen.spiele = *n;
        } else if (arg == QLatin1String("--verbindungen") && (n = zahl(wert, 1, 100000))) {
            grenzen.verbindungen = *n;
        } else if (arg == QLatin1String("--rate") && (n = zahl(wert, 1, 1000000))) {
            // Messages a second a connection may send, and four seconds' worth at once.
            grenzen.rate = *n;
            // With --rate 50 this is 200.0. It is derived here so that the two limits keep their
            // proportion.
            grenzen.stoss = 4.0 * *n;
        } else {
            return aufruf();
        }
    }
    // mkpath also succeeds when the folder is already there, so a restart passes here.
    if (!QDir().mkpath(daten)) {
        std::fprintf(stderr, "sudko-server: %s kann nicht angelegt werden\n", qPrintable(daten));
        return 1;
    }
    sudko::netz::Server server(daten, grenzen);
    // The games are loaded before the port opens, so no client can connect while they are still
    // being read.
    const int geladen = server.spieleLaden();
    if (!server.lauschen(adresse, static_cast<quint16>(port))) {
        std::fprintf(stderr, "sudko-server: %s\n", qPrintable(server.fehlerText()));
        return 1;
    }
    // The line a script waits for: the port chosen, also when --port 0 let the system choose.
    std::printf("sudko-server: %d Spiele, lauscht auf %s:%u\n", geladen,
                qPrintable(adresse.toString()), server.port());
    // Output to a pipe is buffered, and exec() keeps running: without the flush a waiting script
    // would not see the line.
    std::fflush(stdout);
    return app.exec();
}
