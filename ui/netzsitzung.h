// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop program as a client of a network game: the player gives the orders on the main
// window as usual, each record the rules take goes to the server, and "Nächste Runde" ends
// the month for the seat. The month the server sends is applied by the lockstep every
// client shares; a game that differs from the server's is loaded anew from its save.
#include "server/gleichschritt.h"

#include <QObject>
#include <QUrl>
#include <QWebSocket>

namespace sudko::ui {

class Client;

// What the dialog "Netzspiel" asked for.
struct Netzauftrag {
    QUrl url;
    QString anlegen; // a new game of one seat under this name
    QString spiel;   // the game to join or come back to
    int sitz = -1;   // the free seat to join; -1: come back with the kept token
};

class Netzsitzung : public QObject {
    Q_OBJECT
public:
    Netzsitzung(Client& client, Netzauftrag auftrag, QObject* parent = nullptr);
    ~Netzsitzung() override;

    // The settings key of the token kept for a game on a server.
    static QString markenSchluessel(const QUrl& url, const QString& spiel);

    const QString& spiel() const { return a_.spiel; }
    int sitz() const { return schritt_.sitz(); }
    // The common game as the month began, as the server's save holds it; the window shows
    // it handed over to this seat.
    std::string text() { return schritt_.text(); }
    Regelwerk& gemeinsam() { return schritt_.anfang(); }
    // The seat has ended the month and waits for the others.
    bool wartet() const { return wartet_; }
    // The game is the server's: the player may give orders.
    bool bereit() const { return bereit_; }

signals:
    // The waiting text or the connection's state changed: the title shows it.
    void zustandGeaendert();
    // The game became the server's (on joining, coming back, or after a differing sum).
    void standUebernommen();
    // A month the server sent is applied; its round and check sum.
    void monatAngewendet(int runde, const QString& summe);
    // The server refused something or the connection ended.
    void fehler(const QString& grund);

private:
    void verbunden();
    void empfangen(const QString& text);
    void senden(const QJsonObject& o);
    // Whether the session takes command `b` itself instead of the rules.
    bool abfangen(Befehl b);
    // The window shows the game the server gave.
    void zeigen();
    // Sends the records the rules took since the last command.
    void zuegeSenden();

    Client& client_;
    Netzauftrag a_;
    QWebSocket socket_;
    netz::Gleichschritt schritt_;
    std::size_t gesendet_ = 0; // the month's records the server has
    bool wartet_ = false;
    bool bereit_ = false;
    bool abweichung_ = false;
};

} // namespace sudko::ui
