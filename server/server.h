// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The server of network games: its connections, its games and the lockstep of their months.
// Every message is checked before anything of it is used; a client may act only for the seat
// its token holds.
#include "server/netzspiel.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QWebSocketServer>
#include <map>
#include <memory>

class QWebSocket;

namespace sudko::netz {

struct Grenzen {
    int spiele = 64;        // games in play at once (ended ones do not count)
    int verbindungen = 256; // connections at once
    // Messages a connection may send: a burst of `stoss`, then `rate` a second.
    double stoss = 200, rate = 50;
    int fehlerHoechstens = 16; // malformed or refused messages before the connection is closed
    int haltezeit = 120;       // seconds a seat is kept for a client that left
};

class Server : public QObject {
    Q_OBJECT
public:
    Server(const QString& datenordner, const Grenzen& grenzen, QObject* parent = nullptr);
    ~Server() override;
    // Loads the games the data folder keeps; returns how many.
    int spieleLaden();
    bool lauschen(const QHostAddress& adresse, quint16 port);
    quint16 port() const;
    QString fehlerText() const;

private:
    struct Verbindung {
        QWebSocket* socket = nullptr;
        QString spiel;
        int sitz = -1;          // the seat its token holds, -1 for none
        bool zuschauer = false; // follows a game without a seat
        double guthaben = 0;    // messages it may still send now
        QElapsedTimer uhr;
        int fehler = 0;
        int abgeglichen = -1; // the round whose differing sum was last answered with the save
    };

    void neueVerbindung();
    void nachricht(QWebSocket* socket, const QString& text);
    void getrennt(QWebSocket* socket);
    void behandeln(Verbindung& v, const QJsonObject& o);
    void anlegen(Verbindung& v, const QJsonObject& o);
    void beitreten(Verbindung& v, const QJsonObject& o);
    void zurueck(Verbindung& v, const QJsonObject& o);
    void zuschauen(Verbindung& v, const QJsonObject& o);
    void zug(Verbindung& v, const QJsonObject& o);
    void fertig(Verbindung& v);
    void pruefsumme(Verbindung& v, const QJsonObject& o);
    // Refuses the message; too many refusals close the connection.
    void ablehnen(Verbindung& v, const QString& grund);
    void senden(QWebSocket* socket, const QJsonObject& o);
    // Sends the game as it stands to a client that joins, comes back or watches.
    void standSenden(Verbindung& v, Netzspiel& spiel);
    // Runs the month when it is complete (or `erzwingen`: its time ran out).
    void monatPruefen(Netzspiel& spiel, bool erzwingen = false);
    void fristStellen(Netzspiel& spiel);
    // Keeps seat `i` for the player who left it, for the hold time.
    void halten(Netzspiel& spiel, std::size_t i);
    // Writes the game's seats, with `spielAuch` its save too.
    void sichern(Netzspiel& spiel, bool spielAuch = false);
    // The connection that holds a seat of a game, or none.
    Verbindung* inhaber(const QString& spiel, int sitz);

    QString ordner_;
    Grenzen grenzen_;
    QWebSocketServer server_;
    std::map<QWebSocket*, Verbindung> verbindungen_;
    std::map<QString, std::unique_ptr<Netzspiel>> spiele_;
    // Per game, a counter that tells a pending time limit whether its month is still open.
    std::map<QString, quint64> monatszaehler_;
};

} // namespace sudko::netz
