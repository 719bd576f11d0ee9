// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headless client of a network game: plays a game script's lines through a server. Its
// records go to the server as the rules take them on its own game; "weiter" ends the month
// for its seat, and the month the server sends back replaces what the client played ahead:
// its records are taken back and the month's records of every seat applied in their order.
// After each month it reports the check sum of its game; a game that differs from the
// server's is named by its first differing value and loaded anew from the server's save.
#include "commands/regelwerk.h"
#include "server/gleichschritt.h"
#include "sim/sim_oberflaeche.h"
#include "sim/skript.h"
#include "sim/spieler.h"

#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QWebSocket>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace sudko::netz {

struct Auftrag {
    QUrl url;
    QString anlegen;        // a new game under this name, its first seat joined
    QStringList mitspieler; // the new game's further seats, a name each
    int saat = -1;          // the new game's start value; -1: the server's choice
    int frist = 0;          // the new game's time limit in seconds
    QString spiel;          // the game to join, come back to or watch
    int sitz = -1;          // the free seat to join
    QString marke; // a file: the seat's token is written there, or read from it to come back
    bool zuschauen = false;
    QString ausgabe;                   // the game's save text is written there at the end
    std::FILE* spielausgabe = nullptr; // what the rules show, as the runner prints it
    bool still = false;                // prints none of its own lines
    std::vector<sim::Zeile> zeilen;
};

class Netzspieler : public QObject {
    Q_OBJECT
public:
    explicit Netzspieler(Auftrag auftrag);
    // The socket goes after the game: what it tells on closing is no more this client's.
    ~Netzspieler() override;
    void start();

signals:
    void fertig(int code);
    // The seat has ended the month; the month the server sent is applied (for the benchmark).
    void monatBeendet();
    void monatAngewendet(int runde, const QString& summe);
    // The game is the server's, on joining, coming back or watching.
    void bereit();

private:
    enum class Warten { Nichts, Antwort, Monat, Monate, Trennung, Bestaetigt, Stand };

    void verbunden();
    void empfangen(const QString& text);
    void getrennt();
    void senden(const QJsonObject& o);
    void standUebernehmen(const QJsonObject& o);
    void monatUebernehmen(const QJsonObject& o);
    Regelwerk& regeln() { return *regeln_; }
    // Plays the script's lines until one has to wait for the server.
    void weiterspielen();
    void ende(int code);
    void melde(const QString& zeile);

    Auftrag a_;
    QWebSocket socket_;
    sim::SimOberflaeche ui_;
    // The client's game: the common game as the month began, then handed over to this seat
    // and with what the seat played ahead; the lockstep keeps it as the month began.
    std::optional<Regelwerk> regeln_;
    Gleichschritt schritt_;
    sim::Skriptspieler spieler_;
    std::size_t naechste_ = 0;
    Warten warten_ = Warten::Stand;
    bool senden_ = true; // records the rules take go to the server
    int gesendet_ = 0;   // records sent since the last confirmation
    int monate_ = 0;     // months applied since the client started
    int monateZiel_ = 0;
    bool abweichung_ = false; // the next save is the server's answer to a differing sum
    bool beendet_ = false;
};

} // namespace sudko::netz
