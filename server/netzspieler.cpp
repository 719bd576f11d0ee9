// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/netzspieler.h"

#include "savegame/abweichung.h"
#include "savegame/dateien.h"
#include "server/netzstand.h"
#include "server/protokoll.h"

#include <QJsonArray>
#include <cstdlib>
#include <utility>

namespace sudko::netz {

namespace {

// Puts "|" between the fields but not before the first: "a" and "b" become "a|b", and no fields
// give an empty text.
QString verbinde(const std::vector<std::string>& felder) {
    QString t;
    for (std::size_t i = 0; i < felder.size(); ++i)
        t += (i ? QStringLiteral("|") : QString()) + QString::fromStdString(felder[i]);
    return t;
}

// The count in a line's first field, or the default when the line has none. Anything but a whole
// number from 0 to 1000000 throws, which weiterspielen() catches to end the run with code 2.
int anzahl(const sim::Zeile& z, int vorgabe) {
    if (z.felder.empty()) return vorgabe;
    const auto n = ganzeZahl(z.felder[0], 0, 1000000);
    if (!n) throw sim::Skriptfehler{"keine Anzahl: " + z.felder[0]};
    return static_cast<int>(*n);
}

} // namespace

Netzspieler::Netzspieler(Auftrag auftrag)
    : a_(std::move(auftrag)), ui_(a_.spielausgabe), regeln_(std::in_place, ui_, 0),
      schritt_([this]() -> Regelwerk& { return *regeln_; },
               // The same storage holds the game again, so that the script's player plays on
               // it.
               [this](const Regelwerk& anfang) {
                   // The old game is destroyed before the new one is built, so the game passed in
                   // must not be the one in regeln_. Gleichschritt passes its own copy of the
                   // month's beginning.
                   regeln_.reset();
                   regeln_.emplace(anfang);
               }),
      spieler_(*regeln_, ui_) {
    // A stand message carries a whole save text, so the limit has to be set for that size before
    // the socket opens.
    socket_.setMaxAllowedIncomingMessageSize(STAND_HOECHSTENS);
    // Counts each record as it goes out. empfangen() counts the answers down again, and the script
    // goes on once none is open.
    spieler_.genommen = [this](const Zug& zug) {
        ++gesendet_;
        senden(QJsonObject{{"typ", "zug"}, {"zug", zugNachJson(zug)}});
    };
    connect(&socket_, &QWebSocket::connected, this, &Netzspieler::verbunden);
    connect(&socket_, &QWebSocket::textMessageReceived, this, &Netzspieler::empfangen);
    connect(&socket_, &QWebSocket::disconnected, this, &Netzspieler::getrennt);
}

Netzspieler::~Netzspieler() {
    // Destroying the socket can still emit disconnected, which would call getrennt() on an object
    // already being taken apart.
    socket_.disconnect(this);
}

void Netzspieler::start() {
    socket_.open(a_.url);
}

// Each line is flushed at once, so that a program reading the output through a pipe can follow the
// run.
void Netzspieler::melde(const QString& zeile) {
    if (a_.still) return;
    std::printf("netz: %s\n", qPrintable(zeile));
    std::fflush(stdout);
}

void Netzspieler::senden(const QJsonObject& o) {
    socket_.sendTextMessage(nachrichtText(o));
}

// The first message depends on the order: a new game, then watching, then coming back with a
// stored token, then joining. The token is used for coming back only when no seat is given; with a
// seat given, the file is where the new token goes.
void Netzspieler::verbunden() {
    if (!a_.anlegen.isEmpty()) {
        QJsonObject o{
            {"typ", "anlegen"},
            {"namen", QJsonArray::fromStringList(QStringList{a_.anlegen} + a_.mitspieler)},
            {"frist", a_.frist}};
        // A negative seed is left out of the message, so the server gets none from this client.
        if (a_.saat >= 0) o["saat"] = a_.saat;
        return senden(o);
    }
    if (a_.zuschauen) return senden(QJsonObject{{"typ", "zuschauen"}, {"spiel", a_.spiel}});
    if (a_.sitz < 0 && !a_.marke.isEmpty()) {
        const auto marke = dateiLesen(a_.marke.toStdString(), 1024);
        if (!marke) {
            melde(QStringLiteral("keine Marke in ") + a_.marke);
            return ende(2);
        }
        // The token is trimmed because it is written to its file with a line end.
        return senden(QJsonObject{{"typ", "zurueck"},
                                  {"spiel", a_.spiel},
                                  {"marke", QString::fromStdString(*marke).trimmed()}});
    }
    senden(QJsonObject{{"typ", "beitreten"}, {"spiel", a_.spiel}, {"sitz", a_.sitz}});
}

// Month messages are handled first, whatever the script waits for, because a month can close while
// another answer is due. The branch for raw answers comes next and takes any other message, so its
// order before the typed branches matters.
void Netzspieler::empfangen(const QString& text) {
    if (beendet_) return;
    const auto nachricht = nachrichtLesen(text);
    if (!nachricht) {
        melde(QStringLiteral("keine Nachricht vom Server"));
        return ende(4);
    }
    const QJsonObject& o = *nachricht;
    const QString typ = o["typ"].toString();
    if (typ == QLatin1String("monat")) {
        monatUebernehmen(o);
        // Waiting for one month ends with any month; waiting for a number of months ends when the
        // count is reached or the game is over, since no further month would come then. If
        // monatUebernehmen() has ended the run, weiterspielen() returns without playing a line.
        if (warten_ == Warten::Monat ||
            (warten_ == Warten::Monate && (monate_ >= monateZiel_ || schritt_.vorbei()))) {
            warten_ = Warten::Nichts;
            weiterspielen();
        }
        return;
    }
    if (warten_ == Warten::Antwort) {
        melde(QStringLiteral("antwort: ") + text);
        // A raw message can bring a new game as its answer, which has to be taken over here
        // because the branch for it further down is not reached.
        if (typ == QLatin1String("stand")) standUebernehmen(o);
        warten_ = Warten::Nichts;
        return weiterspielen();
    }
    if (typ == QLatin1String("angelegt")) {
        a_.spiel = o["spiel"].toString();
        melde(QStringLiteral("spiel ") + a_.spiel);
        // Creating is done once the game has its id. The creator then joins seat 0, the seat of
        // the first name sent.
        a_.anlegen.clear();
        a_.sitz = 0;
        return senden(QJsonObject{{"typ", "beitreten"}, {"spiel", a_.spiel}, {"sitz", 0}});
    }
    if (typ == QLatin1String("willkommen")) {
        if (o.contains("marke") && !a_.marke.isEmpty() &&
            dateiSchreiben(a_.marke.toStdString(), o["marke"].toString().toStdString() + "\n") !=
                Schreibergebnis::Geschrieben) {
            melde(QStringLiteral("die Marke kann nicht geschrieben werden"));
            return ende(2);
        }
        return;
    }
    if (typ == QLatin1String("abweichung")) {
        // Only remembered here: the next stand is compared with the client's game before it
        // replaces it.
        abweichung_ = true;
        return;
    }
    if (typ == QLatin1String("stand")) {
        standUebernehmen(o);
        if (warten_ == Warten::Stand) {
            warten_ = Warten::Nichts;
            weiterspielen();
        }
        return;
    }
    if (typ == QLatin1String("angenommen") || typ == QLatin1String("fehler")) {
        if (typ == QLatin1String("fehler"))
            melde(QStringLiteral("abgelehnt: ") + o["grund"].toString());
        if (warten_ == Warten::Stand) return ende(3); // joining was refused
        // The count stays at zero when an answer arrives that belongs to no record, such as a
        // refusal of another message.
        if (gesendet_ > 0) --gesendet_;
        if (warten_ == Warten::Bestaetigt && gesendet_ == 0) {
            warten_ = Warten::Nichts;
            weiterspielen();
        }
    }
}

void Netzspieler::getrennt() {
    if (beendet_) return;
    melde(QStringLiteral("getrennt"));
    // The script words that expect the server to hang up end well with code 0; a connection lost
    // at another time ends with code 4.
    if (warten_ == Warten::Trennung) {
        warten_ = Warten::Nichts;
        // Nothing more can be sent: the lines after it are not played.
        return ende(0);
    }
    ende(4);
}

void Netzspieler::standUebernehmen(const QJsonObject& o) {
    // Taking the flag also clears it, so a later stand is not compared unless the server announces
    // a difference again.
    const bool abweichung = std::exchange(abweichung_, false);
    const Gleichschritt::Stand s = schritt_.stand(o, abweichung);
    // No value means that no comparison was asked for. An empty one means that it was made and
    // found no differing value, which is reported as a difference in the log.
    if (s.abweichung)
        melde(QStringLiteral("abweichung in Runde %1: %2")
                  .arg(o["runde"].toInt())
                  .arg(s.abweichung->isEmpty() ? QStringLiteral("im Logbuch") : *s.abweichung));
    if (!s.ok) {
        melde(QStringLiteral("der Stand des Servers wird abgelehnt: ") + s.fehler);
        return ende(5);
    }
    if (s.ausgeschieden) melde(QStringLiteral("sitz %1 ist ausgeschieden").arg(s.sitz));
    ui_.knoepfe(true);
    if (o.contains("sitz")) melde(QStringLiteral("sitz %1").arg(o["sitz"].toInt()));
    melde(QStringLiteral("stand runde %1").arg(regeln().stand().runde));
    emit bereit();
}

void Netzspieler::monatUebernehmen(const QJsonObject& o) {
    const Gleichschritt::Monat m = schritt_.monat(o);
    // Shown before the check of ok, so the messages of the records applied before an unreadable
    // one still appear.
    for (const Nachricht& n : m.meldungen) ui_.meldung(n.text, n.titel, stilVon(n.art));
    if (!m.ok) {
        melde(QStringLiteral("ein Zug des Servers ist keiner"));
        return ende(4);
    }
    if (m.vorbei) melde(QStringLiteral("vorbei"));
    // Has to be counted before empfangen() compares it with the target of "monate".
    ++monate_;
    melde(QStringLiteral("monat runde %1 summe %2").arg(m.runde).arg(m.summe));
    senden(m.antwort);
    if (m.ausgeschieden) melde(QStringLiteral("sitz %1 ist ausgeschieden").arg(schritt_.sitz()));
    ui_.knoepfe(true);
    emit monatAngewendet(m.runde, m.summe);
}

// Plays lines until one of them sets warten_, then returns to the event loop; empfangen() clears
// warten_ and calls again. naechste_ moves on before a line is played, so a line is never
// repeated. Running out of lines ends with code 0.
void Netzspieler::weiterspielen() {
    while (warten_ == Warten::Nichts && !beendet_) {
        if (naechste_ >= a_.zeilen.size()) return ende(0);
        const sim::Zeile& z = a_.zeilen[naechste_++];
        try {
            if (z.wort == "weiter") {
                // "weiter N": the month N times, each ended for this seat and awaited.
                const int n = anzahl(z, 1);
                if (schritt_.vorbei() || n == 0 ||
                    (schritt_.sitz() >= 0 && ausgeschieden(regeln().stand(), schritt_.sitz())))
                    continue;
                // "weiter 3" puts "weiter 2" behind itself and ends one month; that line later
                // puts in "weiter 1", which adds nothing. Each month thus checks anew whether the
                // game is over or the seat is out.
                if (n > 1) {
                    sim::Zeile rest{"weiter", {std::to_string(n - 1)}};
                    // The insertion can move the lines in memory, so z must not be used after it.
                    a_.zeilen.insert(a_.zeilen.begin() + static_cast<std::ptrdiff_t>(naechste_),
                                     rest);
                }
                senden(QJsonObject{{"typ", "fertig"}});
                warten_ = Warten::Monat;
                emit monatBeendet();
            } else if (z.wort == "monate") {
                // The target is a total over the run, not a number of further months: after two
                // months "monate 3" waits for one more, and "monate 2" goes on at once.
                monateZiel_ = anzahl(z, 1);
                if (monate_ < monateZiel_ && !schritt_.vorbei()) warten_ = Warten::Monate;
            } else if (z.wort == "abbruch") {
                // Waits here until it is ended from outside, mid-month.
                melde(QStringLiteral("abbruch"));
                warten_ = Warten::Trennung;
            } else if (z.wort == "roh") {
                // Sent without raising gesendet_, since its answer is taken by the wait for
                // Antwort and not counted down.
                socket_.sendTextMessage(verbinde(z.felder));
                warten_ = Warten::Antwort;
            } else if (z.wort == "flut") {
                const int n = anzahl(z, 1000);
                const QString t =
                    nachrichtText(QJsonObject{{"typ", "pruefsumme"}, {"runde", 0}, {"wert", "0"}});
                // Nothing is awaited between the messages. The line is finished only when the
                // connection ends, as with "gross".
                for (int i = 0; i < n; ++i) socket_.sendTextMessage(t);
                warten_ = Warten::Trennung;
            } else if (z.wort == "gross") {
                const int n = anzahl(z, 100000);
                socket_.sendTextMessage(QStringLiteral("{\"typ\":\"zug\",\"x\":\"%1\"}")
                                            .arg(QString(n, QLatin1Char('x'))));
                warten_ = Warten::Trennung;
            } else if (z.wort == "abdriften") {
                // The generator of this client's game, also as the month began, set to another
                // state: the game drifts from the common one at the next month (for the tests).
                const auto n = ganzeZahl(z.felder.empty() ? "" : z.felder[0], 0, 4294967295LL);
                if (!n) throw sim::Skriptfehler{"kein Startwert"};
                regeln().generatorSaeen(static_cast<std::uint32_t>(*n));
                // The next month starts by going back to the kept beginning, so a seed set only in
                // the running game would be lost.
                schritt_.anfang().generatorSaeen(static_cast<std::uint32_t>(*n));
            } else if (z.wort == "neu" || z.wort == "laden") {
                throw sim::Skriptfehler{"im Netzspiel nicht möglich: " + z.wort};
            } else if (schritt_.sitz() >= 0 && ausgeschieden(regeln().stand(), schritt_.sitz())) {
                // A human who is out gives no more orders: the game here is another seat's turn.
                continue;
            } else {
                spieler_.spiele(z);
                // A line that sent no record has no answer to wait for, and the next one follows
                // at once.
                if (gesendet_ > 0) warten_ = Warten::Bestaetigt;
            }
        } catch (const sim::Skriptfehler& f) {
            melde(QStringLiteral("skriptfehler: ") + QString::fromStdString(f.grund));
            return ende(2);
        }
    }
}

// Codes: 0 done, 1 output not written, 2 script or token file, 3 joining refused, 4 connection or
// unreadable message, 5 server's game refused. Only the first call counts.
void Netzspieler::ende(int code) {
    if (beendet_) return;
    beendet_ = true;
    if (!a_.ausgabe.isEmpty() && regeln().stand().Spiel != 0 &&
        dateiSchreiben(a_.ausgabe.toStdString(), netzText(regeln())) !=
            Schreibergebnis::Geschrieben) {
        melde(QStringLiteral("die Ausgabe kann nicht geschrieben werden"));
        // An earlier failure keeps its code: 4 stays 4, while 0 becomes 1.
        code = code ? code : 1;
    }
    // Unhooked before closing, so that this client's own close does not arrive in getrennt().
    socket_.disconnect(this);
    socket_.close();
    emit fertig(code);
}

} // namespace sudko::netz
