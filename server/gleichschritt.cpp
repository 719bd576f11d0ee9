// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/gleichschritt.h"

#include "savegame/abweichung.h"
#include "server/netzstand.h"
#include "server/protokoll.h"

#include <QJsonArray>

namespace sudko::netz {

Gleichschritt::Gleichschritt(std::function<Regelwerk&()> spiel,
                             std::function<void(const Regelwerk&)> zuruecksetzen)
    : spiel_(std::move(spiel)), zuruecksetzen_(std::move(zuruecksetzen)) {}

Gleichschritt::Stand Gleichschritt::stand(const QJsonObject& o, bool abweichung) {
    Stand s;
    Regelwerk& regeln = spiel_();
    const std::string text = o["stand"].toString().toStdString();
    if (abweichung) {
        const auto a = ersteAbweichung(netzText(regeln), text);
        s.abweichung = a ? QString::fromStdString(abweichungText(*a)) : QString();
    }
    std::string fehler;
    if (!ausText(regeln, text, fehler)) {
        s.fehler = QString::fromStdString(fehler);
        return s;
    }
    // The replay leaves the city of its last record selected; a player begins at home.
    regeln.ausgewaehlteStadtSetzen(regeln.stand().spieler);
    sitz_ = o.contains("sitz") ? o["sitz"].toInt() : -1;
    s.sitz = sitz_;
    s.ausgeschieden = !anfangen();
    // The records this seat gave in the month before it left, again on its own game.
    for (const QJsonValue& w : o["eigene"].toArray())
        if (const auto z = zugAusJson(w)) regeln.anwenden(*z);
    s.ok = true;
    return s;
}

Gleichschritt::Monat Gleichschritt::monat(const QJsonObject& o) {
    Monat m;
    // What this client played ahead goes; the month's records of every seat take its place.
    zuruecksetzen_(*anfang_);
    Regelwerk& regeln = spiel_();
    for (const QJsonValue& w : o["zuege"].toArray()) {
        const auto z = zugAusJson(w);
        if (!z) return m;
        Ergebnis e = regeln.anwenden(*z);
        for (Nachricht& n : e.meldungen) m.meldungen.push_back(std::move(n));
    }
    vorbei_ = o["vorbei"].toBool();
    m.vorbei = vorbei_;
    m.runde = regeln.stand().runde;
    m.summe = QString::fromStdString(pruefsumme(netzText(regeln)));
    m.antwort = QJsonObject{{"typ", "pruefsumme"}, {"runde", m.runde}, {"wert", m.summe}};
    m.ausgeschieden = !anfangen();
    m.ok = true;
    return m;
}

bool Gleichschritt::anfangen() {
    Regelwerk& regeln = spiel_();
    anfang_ = std::make_unique<Regelwerk>(regeln);
    return !(sitz_ >= 0 && regeln.stand().Spiel != 0 && !zumSitz(regeln, sitz_));
}

} // namespace sudko::netz
