// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/server.h"

#include "server/protokoll.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>
#include <cstdio>

namespace sudko::netz {

namespace {

// Random bytes from the system's source, as hexadecimal digits.
QByteArray zufallHex(int bytes) {
    QByteArray roh(bytes, '\0');
    QRandomGenerator* q = QRandomGenerator::system();
    // bounded(256) gives 0 to 255, so each byte value can occur. The text is twice as long as the
    // count: 8 bytes give a game's 16 digits, 32 bytes a token's 64.
    for (int i = 0; i < bytes; ++i) roh[i] = static_cast<char>(q->bounded(256));
    return roh.toHex();
}

// The seats keep only this hash of their token. A returning player's token is hashed the same way
// and the hashes are compared.
QByteArray markeHash(const QString& marke) {
    return QCryptographicHash::hash(marke.toLatin1(), QCryptographicHash::Sha256).toHex();
}

// A game's name as the server gives it: 16 hexadecimal digits, and so a safe folder name.
bool spielId(const QString& id) {
    static const QRegularExpression muster(QStringLiteral("^[0-9a-f]{16}$"));
    return muster.match(id).hasMatch();
}

// A whole number of the message within its range.
std::optional<int> ganz(const QJsonValue& w, int von, int bis) {
    if (!w.isDouble()) return std::nullopt;
    const double d = w.toDouble();
    if (!(d >= von && d <= bis) || d != static_cast<double>(static_cast<int>(d)))
        return std::nullopt;
    return static_cast<int>(d);
}

QJsonArray zuegeJson(const std::vector<Zug>& zuege) {
    QJsonArray a;
    for (const Zug& z : zuege) a.append(zugNachJson(z));
    return a;
}

} // namespace

Server::Server(const QString& datenordner, const Grenzen& grenzen, QObject* parent)
    : QObject(parent), ordner_(datenordner), grenzen_(grenzen),
      server_(QStringLiteral("sudko-server"), QWebSocketServer::NonSecureMode) {
    server_.setMaxPendingConnections(32);
    server_.setHandshakeTimeout(10000);
    connect(&server_, &QWebSocketServer::newConnection, this, &Server::neueVerbindung);
}

// The signals are cut off first: a socket that closes while it is being deleted would otherwise
// call getrennt on a server that is already going.
Server::~Server() {
    for (auto& [socket, v] : verbindungen_) {
        socket->disconnect(this);
        socket->deleteLater();
    }
}

int Server::spieleLaden() {
    const QDir d(ordner_);
    int n = 0;
    for (const QString& id : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Folders whose names are no game names are passed over without a message.
        if (!spielId(id)) continue;
        QString fehler;
        auto spiel = Netzspiel::laden(id, d.filePath(id), fehler);
        if (!spiel) {
            std::fprintf(stderr, "sudko-server: Spiel %s wird nicht geladen: %s\n", qPrintable(id),
                         qPrintable(fehler));
            continue;
        }
        // Nobody is connected: every seat is kept for its player for the hold time.
        Netzspiel& s = *spiel;
        spiele_[id] = std::move(spiel);
        // Starts the hold time for every seat as if its player had just left. The game must
        // already be in spiele_, where the timers look it up by name.
        for (std::size_t i = 0; i < s.sitze().size(); ++i) halten(s, i);
        fristStellen(s);
        ++n;
    }
    return n;
}

bool Server::lauschen(const QHostAddress& adresse, quint16 port) {
    return server_.listen(adresse, port);
}

quint16 Server::port() const {
    return server_.serverPort();
}

QString Server::fehlerText() const {
    return server_.errorString();
}

void Server::neueVerbindung() {
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    while (QWebSocket* socket = server_.nextPendingConnection()) {
        // A connection over the limit is closed before it gets an entry or any handlers, so
        // nothing has to be undone for it.
        if (static_cast<int>(verbindungen_.size()) >= grenzen_.verbindungen) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                          QStringLiteral("zu viele Verbindungen"));
            socket->deleteLater();
            continue;
        }
        socket->setMaxAllowedIncomingMessageSize(NACHRICHT_HOECHSTENS);
        socket->setMaxAllowedIncomingFrameSize(NACHRICHT_HOECHSTENS);
        Verbindung& v = verbindungen_[socket];
        v.socket = socket;
        // A new connection starts with the full allowance and may send a burst at once.
        v.guthaben = grenzen_.stoss;
        v.uhr.start();
        // The handlers keep the socket and look its entry up when they run, as the entry may have
        // been removed by then.
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& t) { nachricht(socket, t); });
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket] {
            const auto it = verbindungen_.find(socket);
            if (it != verbindungen_.end()) ablehnen(it->second, QStringLiteral("kein Text"));
        });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] { getrennt(socket); });
    }
}

void Server::senden(QWebSocket* socket, const QJsonObject& o) {
    if (socket) socket->sendTextMessage(nachrichtText(o));
}

// Counts the refusals over the connection's whole life; the one that reaches the limit still gets
// its answer and then closes the connection. Callers do nothing more with the connection
// afterwards.
void Server::ablehnen(Verbindung& v, const QString& grund) {
    senden(v.socket, fehlerNachricht(grund));
    if (++v.fehler >= grenzen_.fehlerHoechstens)
        v.socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                        QStringLiteral("zu viele abgelehnte Nachrichten"));
}

void Server::nachricht(QWebSocket* socket, const QString& text) {
    const auto it = verbindungen_.find(socket);
    if (it == verbindungen_.end()) return;
    Verbindung& v = it->second;
    // Messages that still arrive after the server began to close the connection are dropped.
    if (socket->state() != QAbstractSocket::ConnectedState) return;
    // The connection's allowance grows with the time since its last message.
    const double sekunden = static_cast<double>(v.uhr.restart()) / 1000.0;
    // The allowance never rises above the burst size. With a rate of 2 a second and a burst of 10,
    // an allowance of 0.5 grows to 3.5 in 1.5 seconds, and this message leaves 2.5.
    v.guthaben = std::min(grenzen_.stoss, v.guthaben + sekunden * grenzen_.rate);
    if (v.guthaben < 1) {
        senden(socket, fehlerNachricht(QStringLiteral("zu viele Nachrichten")));
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                      QStringLiteral("zu viele Nachrichten"));
        return;
    }
    // Paid before the text is read, so malformed messages use up the allowance as well.
    v.guthaben -= 1;
    const auto o = nachrichtLesen(text);
    if (!o) return ablehnen(v, QStringLiteral("keine Nachricht"));
    behandeln(v, *o);
}

void Server::behandeln(Verbindung& v, const QJsonObject& o) {
    // A missing "typ", or one that is no text, gives an empty string and ends as an unknown
    // message.
    const QString typ = o["typ"].toString();
    if (typ == QLatin1String("anlegen")) return anlegen(v, o);
    if (typ == QLatin1String("beitreten")) return beitreten(v, o);
    if (typ == QLatin1String("zurueck")) return zurueck(v, o);
    if (typ == QLatin1String("zuschauen")) return zuschauen(v, o);
    if (typ == QLatin1String("zug")) return zug(v, o);
    if (typ == QLatin1String("fertig")) return fertig(v);
    if (typ == QLatin1String("pruefsumme")) return pruefsumme(v, o);
    ablehnen(v, QStringLiteral("unbekannte Nachricht"));
}

void Server::anlegen(Verbindung& v, const QJsonObject& o) {
    // Games that have ended count no more.
    const auto laufend = std::count_if(spiele_.begin(), spiele_.end(),
                                       [](const auto& s) { return !s.second->vorbei(); });
    if (laufend >= grenzen_.spiele) return ablehnen(v, QStringLiteral("zu viele Spiele"));
    // The owners' names, one a seat: "namen", or "name" for a game of one human.
    QStringList namen;
    bool gut = true;
    if (o.contains("namen")) {
        const QJsonArray a = o["namen"].toArray();
        // toArray gives an empty array for any other value, so a "namen" that is no list is
        // refused here. Entries that are no text become empty names and fail the check below.
        gut = !a.isEmpty() && a.size() <= 10;
        for (const QJsonValue& w : a) namen.append(w.toString());
    } else {
        namen.append(o["name"].toString());
    }
    for (const QString& n : namen)
        gut = gut && !n.isEmpty() && n.toUtf8().size() <= FELD_HOECHSTENS;
    // Without the field the limit is 0, which means none. The upper bound is one day; in
    // milliseconds, as fristStellen needs it, that is 86,400,000 and still fits an int.
    const auto frist = o.contains("frist") ? ganz(o["frist"], 0, 86400) : 0;
    // -1 stands for "not given" and makes the server draw a value. A given 0 is used as it is,
    // while a value out of range leaves this empty and is refused.
    const std::optional<int> saat0 =
        o.contains("saat") ? ganz(o["saat"], 0, 2147483647) : std::optional<int>(-1);
    if (!gut || !frist || !saat0)
        return ablehnen(v, QStringLiteral("keine Namen, keine Frist oder kein Startwert"));
    const std::uint32_t saat =
        *saat0 >= 0 ? static_cast<std::uint32_t>(*saat0) : QRandomGenerator::system()->generate();
    QString id;
    // Draws again while a game in the list already has the name.
    do id = QString::fromLatin1(zufallHex(8));
    while (spiele_.count(id));
    auto spiel = Netzspiel::anlegen(id, QDir(ordner_).filePath(id), namen, saat, *frist);
    if (!spiel) return ablehnen(v, QStringLiteral("die Regeln lehnen einen Namen ab"));
    QString fehler;
    // The game is written before it enters the list, so one that cannot be stored is refused and
    // never offered to anybody.
    if (!spiel->speichern(fehler)) return ablehnen(v, fehler);
    Netzspiel& s = *spiel;
    spiele_[id] = std::move(spiel);
    fristStellen(s);
    // The creator has no seat yet: the reply only names the game, and a seat is taken with
    // "beitreten" like anyone else's.
    senden(v.socket, QJsonObject{{"typ", "angelegt"}, {"spiel", id}});
}

// Finds the open connection that holds a seat, or null when its player is away. The pointer is
// good only until that connection's entry is erased.
Server::Verbindung* Server::inhaber(const QString& spiel, int sitz) {
    for (auto& [socket, v] : verbindungen_)
        if (v.spiel == spiel && v.sitz == sitz && !v.zuschauer) return &v;
    return nullptr;
}

void Server::standSenden(Verbindung& v, Netzspiel& spiel) {
    QJsonObject o{{"typ", "stand"},
                  {"spiel", spiel.id()},
                  {"runde", spiel.runde()},
                  {"stand", QString::fromStdString(spiel.text())}};
    // A spectator has no seat and gets the common game alone. A player also gets the records
    // already given this month and whether the month is ended, so that the client can take up
    // where it was.
    if (v.sitz >= 0) {
        const Sitz& s = spiel.sitze()[static_cast<std::size_t>(v.sitz)];
        o["sitz"] = v.sitz;
        o["eigene"] = zuegeJson(s.zuege);
        o["fertig"] = s.fertig;
    }
    senden(v.socket, o);
}

void Server::beitreten(Verbindung& v, const QJsonObject& o) {
    if (v.sitz >= 0 || v.zuschauer) return ablehnen(v, QStringLiteral("schon in einem Spiel"));
    const QString id = o["spiel"].toString();
    const auto it = spiele_.find(id);
    if (it == spiele_.end()) return ablehnen(v, QStringLiteral("kein solches Spiel"));
    Netzspiel& spiel = *it->second;
    const auto sitz = ganz(o["sitz"], 0, static_cast<int>(spiel.sitze().size()) - 1);
    if (!sitz) return ablehnen(v, QStringLiteral("kein solcher Sitz"));
    Sitz& s = spiel.sitze()[static_cast<std::size_t>(*sitz)];
    // A seat counts as taken once it has a token, even while its player is away; that player comes
    // back through zurueck.
    if (!s.markeHash.isEmpty()) return ablehnen(v, QStringLiteral("der Sitz ist besetzt"));
    const QString marke = QString::fromLatin1(zufallHex(32));
    s.markeHash = markeHash(marke);
    s.computer = false;
    // Moves the count on, so that a hold timer already running for this seat finds another number
    // and does nothing.
    ++s.abwesenheit;
    // The hash is stored before the token is sent, so that the player can still come back after a
    // restart of the server.
    sichern(spiel);
    v.spiel = id;
    v.sitz = *sitz;
    senden(v.socket, QJsonObject{{"typ", "willkommen"}, {"marke", marke}});
    standSenden(v, spiel);
}

void Server::zurueck(Verbindung& v, const QJsonObject& o) {
    if (v.sitz >= 0 || v.zuschauer) return ablehnen(v, QStringLiteral("schon in einem Spiel"));
    const QString id = o["spiel"].toString();
    const QString marke = o["marke"].toString();
    const auto it = spiele_.find(id);
    // An unknown game and a wrong token get the same answer, which does not reveal whether the
    // game exists.
    if (it == spiele_.end() || marke.size() != 64)
        return ablehnen(v, QStringLiteral("falsche Marke"));
    Netzspiel& spiel = *it->second;
    const QByteArray h = markeHash(marke);
    int sitz = -1;
    for (std::size_t i = 0; i < spiel.sitze().size(); ++i)
        if (spiel.sitze()[i].markeHash == h) sitz = static_cast<int>(i);
    if (sitz < 0) return ablehnen(v, QStringLiteral("falsche Marke"));
    // The token is the seat: a connection of it that is still open is closed.
    if (Verbindung* alt = inhaber(id, sitz)) {
        // The old connection loses its seat before it is closed. getrennt then finds no seat and
        // starts no hold time for a player who has just come back.
        alt->sitz = -1;
        alt->spiel.clear();
        alt->socket->close(QWebSocketProtocol::CloseCodeNormal,
                           QStringLiteral("anderswo zurückgekehrt"));
    }
    Sitz& s = spiel.sitze()[static_cast<std::size_t>(sitz)];
    s.computer = false;
    ++s.abwesenheit;
    v.spiel = id;
    v.sitz = sitz;
    // No token is sent this time: the client has shown its own, and the server knows only the
    // hash.
    senden(v.socket, QJsonObject{{"typ", "willkommen"}});
    standSenden(v, spiel);
}

void Server::zuschauen(Verbindung& v, const QJsonObject& o) {
    if (v.sitz >= 0 || v.zuschauer) return ablehnen(v, QStringLiteral("schon in einem Spiel"));
    const auto it = spiele_.find(o["spiel"].toString());
    if (it == spiele_.end()) return ablehnen(v, QStringLiteral("kein solches Spiel"));
    v.spiel = it->first;
    // The seat stays -1, so records and the end of a month are refused from here, and this
    // connection cannot join a game later.
    v.zuschauer = true;
    standSenden(v, *it->second);
}

void Server::zug(Verbindung& v, const QJsonObject& o) {
    if (v.sitz < 0) return ablehnen(v, QStringLiteral("kein Sitz"));
    // The seat comes from the connection, not from the message. Naming it is optional, but a
    // different one is refused.
    if (o.contains("sitz") && o["sitz"] != QJsonValue(v.sitz))
        return ablehnen(v, QStringLiteral("ein Zug für einen anderen Sitz"));
    const auto z = zugAusJson(o["zug"]);
    if (!z) return ablehnen(v, QStringLiteral("kein Zug"));
    // at() finds the game, because the name is set together with the seat and games are not
    // removed from the list here.
    Netzspiel& spiel = *spiele_.at(v.spiel);
    if (const auto grund = spiel.zugGeben(v.sitz, *z)) return ablehnen(v, *grund);
    sichern(spiel);
    // The reply carries the number of records the seat now has for the month, by which the client
    // can tell how far it is confirmed.
    senden(v.socket,
           QJsonObject{
               {"typ", "angenommen"},
               {"anzahl",
                static_cast<int>(spiel.sitze()[static_cast<std::size_t>(v.sitz)].zuege.size())}});
}

void Server::fertig(Verbindung& v) {
    if (v.sitz < 0) return ablehnen(v, QStringLiteral("kein Sitz"));
    Netzspiel& spiel = *spiele_.at(v.spiel);
    if (spiel.vorbei()) return ablehnen(v, QStringLiteral("das Spiel ist vorbei"));
    Sitz& s = spiel.sitze()[static_cast<std::size_t>(v.sitz)];
    if (s.fertig) return ablehnen(v, QStringLiteral("der Monat ist für diesen Sitz beendet"));
    s.fertig = true;
    // The ended month is stored first, since monatPruefen may close it at once if this was the
    // last seat to be waited for.
    sichern(spiel);
    monatPruefen(spiel);
}

void Server::pruefsumme(Verbindung& v, const QJsonObject& o) {
    // Asks for a game and not for a seat, so spectators can have their sums checked as well.
    if (v.spiel.isEmpty()) return ablehnen(v, QStringLiteral("in keinem Spiel"));
    Netzspiel& spiel = *spiele_.at(v.spiel);
    const auto runde = ganz(o["runde"], 0, 32767);
    const QString wert = o["wert"].toString();
    if (!runde) return ablehnen(v, QStringLiteral("keine Runde"));
    const auto soll = spiel.summeNach(*runde);
    // A sum of a round long past cannot be checked; the client is on the game as it is now
    // only after the next month.
    if (!soll) return;
    if (wert.toStdString() == *soll) return;
    // One save a round: a client that reports the same wrong sum again gets nothing more.
    if (v.abgeglichen == *runde) return ablehnen(v, QStringLiteral("schon abgeglichen"));
    v.abgeglichen = *runde;
    std::fprintf(stderr, "sudko-server: Spiel %s, Runde %d: eine andere Prüfsumme\n",
                 qPrintable(spiel.id()), *runde);
    senden(v.socket, QJsonObject{{"typ", "abweichung"}, {"runde", *runde}});
    standSenden(v, spiel);
}

void Server::getrennt(QWebSocket* socket) {
    if (!socket) return;
    const auto it = verbindungen_.find(socket);
    if (it == verbindungen_.end()) return;
    // A copy, because the entry is erased before its seat and game are used below. Once it is
    // gone, inhaber no longer finds this connection.
    const Verbindung v = it->second;
    verbindungen_.erase(it);
    socket->deleteLater();
    // Spectators, connections without a game and those replaced by a return leave no seat to hold.
    if (v.sitz < 0) return;
    const auto s = spiele_.find(v.spiel);
    if (s == spiele_.end()) return;
    halten(*s->second, static_cast<std::size_t>(v.sitz));
}

void Server::halten(Netzspiel& spiel, std::size_t i) {
    const QString id = spiel.id();
    // The timer remembers this number. If the player leaves at 5 and comes back, the count is 6;
    // the timer still holds 5 and lapses, even if the player has left again by then with a hold
    // time of their own.
    const unsigned stand = ++spiel.sitze()[i].abwesenheit;
    // The seat is kept for its player; then the computer plays it until they come back.
    QTimer::singleShot(grenzen_.haltezeit * 1000, this, [this, id, i, stand] {
        const auto it = spiele_.find(id);
        if (it == spiele_.end()) return;
        Sitz& sitz = it->second->sitze()[i];
        if (sitz.abwesenheit != stand || inhaber(id, static_cast<int>(i))) return;
        sitz.computer = true;
        // The seat may have been the last one the month was waiting for, so the month is looked at
        // again now.
        monatPruefen(*it->second);
    });
}

// Closes the month when it is complete, or, with `erzwingen`, when the time limit has run out. It
// is called after each event that could complete a month and does nothing if the month must still
// wait.
void Server::monatPruefen(Netzspiel& spiel, bool erzwingen) {
    if (spiel.vorbei() || (!erzwingen && !spiel.vollstaendig())) return;
    if (erzwingen) {
        // With nobody there the months wait for a player, the time limit too.
        bool jemand = false;
        for (std::size_t i = 0; i < spiel.sitze().size(); ++i)
            jemand = jemand || spiel.sitze()[i].fertig || inhaber(spiel.id(), static_cast<int>(i));
        // Sets the same limit again, so the game is looked at once more later. A seat that has
        // ended its month counts as somebody even if its player has gone.
        if (!jemand) return fristStellen(spiel);
    }
    // Read before the month is closed, so that the message carries the round the records belong
    // to.
    const int runde = spiel.runde();
    const std::vector<Zug> zuege = spiel.monatSchliessen();
    // Makes the limit timer of the closed month lapse, so that it cannot cut the next month short.
    ++monatszaehler_[spiel.id()];
    // The game itself is saved here as well, and before the month goes out, so that the clients
    // are not sent a month the server has not yet tried to store.
    sichern(spiel, true);
    const QJsonObject o{{"typ", "monat"},
                        {"runde", runde},
                        {"zuege", zuegeJson(zuege)},
                        {"vorbei", spiel.vorbei()}};
    // The text is made once and sent unchanged to every player and spectator of the game, so that
    // all apply the same records in the same order.
    const QString text = nachrichtText(o);
    for (auto& [socket, v] : verbindungen_)
        if (v.spiel == spiel.id()) socket->sendTextMessage(text);
    fristStellen(spiel);
}

void Server::fristStellen(Netzspiel& spiel) {
    if (spiel.frist() <= 0 || spiel.vorbei()) return;
    const QString id = spiel.id();
    // Timers are not stopped but outdated: one set at count 3 does nothing once a closed month has
    // made it 4. A game without a count yet starts at 0.
    const quint64 zaehler = monatszaehler_[id];
    QTimer::singleShot(spiel.frist() * 1000, this, [this, id, zaehler] {
        const auto it = spiele_.find(id);
        if (it == spiele_.end() || monatszaehler_[id] != zaehler) return;
        monatPruefen(*it->second, true);
    });
}

// A failed save is only reported on stderr; the game goes on in memory, and the next save tries
// again.
void Server::sichern(Netzspiel& spiel, bool spielAuch) {
    QString fehler;
    if (!spiel.speichern(fehler, spielAuch))
        std::fprintf(stderr, "sudko-server: Spiel %s: %s\n", qPrintable(spiel.id()),
                     qPrintable(fehler));
}

} // namespace sudko::netz
