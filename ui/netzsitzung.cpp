// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/netzsitzung.h"

#include "server/protokoll.h"
#include "ui/client.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QSettings>

namespace sudko::ui {

namespace {
constexpr auto ORT = "sudko";
}

QString Netzsitzung::markenSchluessel(const QUrl& url, const QString& spiel) {
    // The address as a hash: a settings key holds no slashes or colons.
    const QByteArray wo =
        QCryptographicHash::hash(url.toString().toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("netzspiel/%1-%2").arg(QString::fromLatin1(wo.left(16)), spiel);
}

Netzsitzung::Netzsitzung(Client& client, Netzauftrag auftrag, QObject* parent)
    : QObject(parent), client_(client), a_(std::move(auftrag)),
      schritt_(
          [this]() -> Regelwerk& { return client_.regelwerk(); },
          // The desktop's game stays where its window has it: the log of the month's
          // beginning is played again into it.
          [this](const Regelwerk& anfang) { client_.regelwerk().nachspielen(anfang.logbuch()); }) {
    socket_.setMaxAllowedIncomingMessageSize(netz::STAND_HOECHSTENS);
    connect(&socket_, &QWebSocket::connected, this, &Netzsitzung::verbunden);
    connect(&socket_, &QWebSocket::textMessageReceived, this, &Netzsitzung::empfangen);
    connect(&socket_, &QWebSocket::disconnected, this, [this] {
        bereit_ = false;
        emit fehler(socket_.closeReason());
        emit zustandGeaendert();
    });
    connect(&client_, &Client::zustandGeaendert, this, &Netzsitzung::zuegeSenden);
    client_.abfangenLassen([this](Befehl b) { return abfangen(b); });
    socket_.open(a_.url);
}

Netzsitzung::~Netzsitzung() {
    client_.abfangenLassen(nullptr);
    socket_.disconnect(this);
    socket_.close();
}

void Netzsitzung::senden(const QJsonObject& o) {
    socket_.sendTextMessage(netz::nachrichtText(o));
}

void Netzsitzung::verbunden() {
    if (!a_.anlegen.isEmpty())
        return senden(QJsonObject{{"typ", "anlegen"}, {"name", a_.anlegen}, {"frist", 0}});
    if (a_.sitz < 0) {
        const QString marke =
            QSettings(ORT, ORT).value(markenSchluessel(a_.url, a_.spiel)).toString();
        return senden(QJsonObject{{"typ", "zurueck"}, {"spiel", a_.spiel}, {"marke", marke}});
    }
    senden(QJsonObject{{"typ", "beitreten"}, {"spiel", a_.spiel}, {"sitz", a_.sitz}});
}

void Netzsitzung::empfangen(const QString& text) {
    const auto nachricht = netz::nachrichtLesen(text);
    if (!nachricht) return;
    const QJsonObject& o = *nachricht;
    const QString typ = o["typ"].toString();
    if (typ == QLatin1String("angelegt")) {
        a_.spiel = o["spiel"].toString();
        a_.anlegen.clear();
        a_.sitz = 0;
        return senden(QJsonObject{{"typ", "beitreten"}, {"spiel", a_.spiel}, {"sitz", 0}});
    }
    if (typ == QLatin1String("willkommen")) {
        // The token stays in the settings, for coming back; it is shown nowhere.
        if (o.contains("marke"))
            QSettings(ORT, ORT).setValue(markenSchluessel(a_.url, a_.spiel), o["marke"].toString());
        return;
    }
    if (typ == QLatin1String("abweichung")) {
        abweichung_ = true;
        return;
    }
    if (typ == QLatin1String("stand")) {
        const netz::Gleichschritt::Stand s = schritt_.stand(o, std::exchange(abweichung_, false));
        if (!s.ok) {
            emit fehler(s.fehler);
            socket_.close();
            return;
        }
        gesendet_ = client_.regelwerk().monatszuege().size();
        wartet_ = o["fertig"].toBool();
        zeigen();
        bereit_ = true;
        emit client_.zustandGeaendert();
        emit standUebernommen();
        emit zustandGeaendert();
        return;
    }
    if (typ == QLatin1String("monat")) {
        const netz::Gleichschritt::Monat m = schritt_.monat(o);
        if (!m.ok) {
            emit fehler(QStringLiteral("monat"));
            socket_.close();
            return;
        }
        senden(m.antwort);
        gesendet_ = client_.regelwerk().monatszuege().size();
        wartet_ = false;
        zeigen();
        emit client_.zustandGeaendert();
        emit monatAngewendet(m.runde, m.summe);
        emit zustandGeaendert();
        return;
    }
    if (typ == QLatin1String("fehler")) emit fehler(o["grund"].toString());
}

void Netzsitzung::zeigen() {
    // The game came from the server, not from a command: its title and buttons as a
    // command would leave them.
    Regelwerk& regeln = client_.regelwerk();
    client_.knoepfe(regeln.stand().Spiel != 0);
    regeln.titelSetzen();
}

bool Netzsitzung::abfangen(Befehl b) {
    switch (b) {
    case Befehl::Weiter:
        if (bereit_ && !wartet_) {
            zuegeSenden();
            senden(QJsonObject{{"typ", "fertig"}});
            wartet_ = true;
            emit zustandGeaendert();
        }
        return true;
    // The game is the server's: none of these is the player's alone to give.
    case Befehl::Neu:
    case Befehl::Laden:
    case Befehl::Mitspieler:
    case Befehl::Rueckgaengig:
    case Befehl::Wiederholen:
        return true;
    default:
        // While the seat waits for the month, and before the game is the server's, the
        // orders wait too.
        return netz::spielerzug(b) && (!bereit_ || wartet_);
    }
}

void Netzsitzung::zuegeSenden() {
    if (!bereit_) return;
    const std::vector<Zug>& zuege = client_.regelwerk().monatszuege();
    for (; gesendet_ < zuege.size(); ++gesendet_)
        if (netz::spielerzug(zuege[gesendet_].befehl))
            senden(QJsonObject{{"typ", "zug"}, {"zug", netz::zugNachJson(zuege[gesendet_])}});
}

} // namespace sudko::ui
