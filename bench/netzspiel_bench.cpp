// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// sudko-netzbank: a network game of ten seats through sudko-server on 127.0.0.1, each seat's
// client on a thread of its own with its own game. Prints the time from the month's last order (the
// seat's "fertig") until every client has applied the month, and the server's processor time
// per month, and from it how many such games one core of the server holds at one month a
// second. Not a test: it asserts nothing.
#include "server/netzspieler.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QWebSocket>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

// The server's processor time so far, user and system, in seconds.
double prozessorzeit(qint64 pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const auto klammer = s.rfind(')');
    if (klammer == std::string::npos) return 0;
    std::vector<std::string> felder;
    std::string feld;
    for (std::size_t i = klammer + 2; i < s.size(); ++i) {
        if (s[i] == ' ') {
            felder.push_back(feld);
            feld.clear();
        } else {
            feld += s[i];
        }
    }
    // After the name: state is field 3, utime 14 and stime 15 of the whole line.
    if (felder.size() < 13) return 0;
    return (std::stod(felder[11]) + std::stod(felder[12])) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

QString spielAnlegen(const QUrl& url, int sitze) {
    QWebSocket s;
    QEventLoop schleife;
    QString id;
    QObject::connect(&s, &QWebSocket::connected, [&] {
        QJsonArray namen;
        for (int i = 0; i < sitze; ++i) namen.append(QStringLiteral("Bank %1").arg(i));
        s.sendTextMessage(QString::fromUtf8(
            QJsonDocument(QJsonObject{{"typ", "anlegen"}, {"namen", namen}, {"saat", 7}})
                .toJson(QJsonDocument::Compact)));
    });
    QObject::connect(&s, &QWebSocket::textMessageReceived, [&](const QString& t) {
        id = QJsonDocument::fromJson(t.toUtf8()).object()["spiel"].toString();
        schleife.quit();
    });
    QObject::connect(&s, &QWebSocket::disconnected, &schleife, &QEventLoop::quit);
    s.open(url);
    schleife.exec();
    return id;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: sudko-netzbank SUDKO-SERVER [MONATE] [CLIENTS]\n");
        return 2;
    }
    const int monate = argc > 2 ? std::atoi(argv[2]) : 20;
    const int clients = argc > 3 ? std::atoi(argv[3]) : 10;
    QTemporaryDir daten;
    QProcess server;
    server.start(QString::fromLocal8Bit(argv[1]), {"--port", "0", "--daten", daten.path(),
                                                   "--verbindungen", "1000", "--rate", "1000000"});
    if (!server.waitForReadyRead(30000)) return 1;
    const QString zeile = QString::fromUtf8(server.readLine());
    const QUrl url(QStringLiteral("ws://127.0.0.1:") + zeile.section(':', -1).trimmed());
    const QString spiel = spielAnlegen(url, clients);
    if (spiel.isEmpty()) return 1;

    std::mutex m;
    std::vector<Uhr::time_point> beendet(static_cast<std::size_t>(monate) + 2);
    std::vector<Uhr::time_point> angewendet(beendet.size());
    std::vector<int> wieviele(beendet.size());
    std::vector<int> beendetZahl(beendet.size());
    std::atomic<double> cpuAnfang{0};
    const qint64 pid = server.processId();

    const auto lauf = [&](int nr) {
        sudko::netz::Auftrag a;
        a.url = url;
        a.spiel = spiel;
        a.still = true;
        a.spielausgabe = std::fopen("/dev/null", "w");
        // Every client holds a seat and gives a record or two a month.
        a.sitz = nr;
        for (int i = 0; i < monate; ++i) {
            if ((i + nr) % 3 == 0) a.zeilen.push_back({"preise", {"4", "5", "6"}});
            if ((i + nr) % 4 == 1) a.zeilen.push_back({"erweitern", {"", "1"}});
            a.zeilen.push_back({"weiter", {}});
        }
        QEventLoop schleife;
        sudko::netz::Netzspieler s(std::move(a));
        int monat = 0;
        QObject::connect(&s, &sudko::netz::Netzspieler::monatBeendet, [&] {
            if (monat == 0 && nr == 0) cpuAnfang = prozessorzeit(pid);
            const auto jetzt = Uhr::now();
            std::lock_guard<std::mutex> l(m);
            // The month's last order: the seat that ends it last.
            const auto i = static_cast<std::size_t>(++monat);
            beendet[i] = std::max(beendet[i], jetzt);
            ++beendetZahl[i];
        });
        int gesehen = 0;
        QObject::connect(&s, &sudko::netz::Netzspieler::monatAngewendet, [&](int) {
            const auto jetzt = Uhr::now();
            std::lock_guard<std::mutex> l(m);
            const auto i = static_cast<std::size_t>(++gesehen);
            angewendet[i] = std::max(angewendet[i], jetzt);
            ++wieviele[i];
        });
        QObject::connect(&s, &sudko::netz::Netzspieler::fertig, &schleife, &QEventLoop::quit);
        s.start();
        schleife.exec();
    };
    std::vector<std::thread> faeden;
    for (int i = clients - 1; i >= 0; --i) faeden.emplace_back(lauf, i);
    for (auto& f : faeden) f.join();
    const double cpu = prozessorzeit(pid) - cpuAnfang.load();
    server.terminate();
    server.waitForFinished(30000);

    std::vector<double> ms;
    for (int i = 1; i <= monate; ++i)
        if (wieviele[static_cast<std::size_t>(i)] == clients &&
            beendetZahl[static_cast<std::size_t>(i)] == clients)
            ms.push_back(
                std::chrono::duration<double, std::milli>(angewendet[static_cast<std::size_t>(i)] -
                                                          beendet[static_cast<std::size_t>(i)])
                    .count());
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) return 1;
    const double mittel = [&] {
        double s = 0;
        for (double x : ms) s += x;
        return s / static_cast<double>(ms.size());
    }();
    std::printf("%d Monate mit %d Clients (%zu vollständig)\n", monate, clients, ms.size());
    std::printf("letzter Auftrag bis alle Clients den Monat haben: Median %.2f ms, Mittel %.2f ms, "
                "Höchstwert %.2f ms\n",
                ms[ms.size() / 2], mittel, ms.back());
    const double jeMonat = cpu / monate;
    std::printf("Prozessorzeit des Servers je Monat: %.2f ms; Spiele je Kern bei einem Monat je "
                "Sekunde: %.0f\n",
                jeMonat * 1000, jeMonat > 0 ? 1.0 / jeMonat : 0.0);
    return 0;
}
