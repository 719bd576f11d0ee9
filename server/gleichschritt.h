// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lockstep of a client of a network game, between its socket and its rules, for every
// kind of client alike: the server's `stand` becomes the client's game, and each `monat`
// takes back what the seat played ahead and applies the month's records of every seat in
// their order. After either the game is kept as the month begins and handed over to the
// client's seat, where its player gives the orders of the next month.
#include "commands/regelwerk.h"
#include "server/netzstand.h"

#include <QJsonObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace sudko::netz {

class Gleichschritt {
public:
    // `spiel` gives the client's game; `zuruecksetzen` makes it the game given (the game as
    // the month began) in the storage the client plays on.
    Gleichschritt(std::function<Regelwerk&()> spiel,
                  std::function<void(const Regelwerk&)> zuruecksetzen);

    struct Stand {
        bool ok = false;
        QString fehler; // why the server's game is refused
        // The first value the client's game held otherwise, when it was asked for.
        std::optional<QString> abweichung;
        int sitz = -1;
        bool ausgeschieden = false; // the seat is out: it gives no more orders
    };
    // A `stand` message becomes the client's game, with the records the seat gave this month
    // again. `abweichung`: the server sent it because the client's sum differed.
    Stand stand(const QJsonObject& o, bool abweichung);

    struct Monat {
        bool ok = false;
        int runde = 0; // the round the game is in now
        QString summe; // its check sum
        bool vorbei = false;
        bool ausgeschieden = false;
        std::vector<Nachricht> meldungen; // what the month's records showed
        QJsonObject antwort;              // the `pruefsumme` to send
    };
    // A `monat` message: false in `ok` when a record of it is none.
    Monat monat(const QJsonObject& o);

    int sitz() const { return sitz_; }
    bool vorbei() const { return vorbei_; }
    // The game as the month began.
    Regelwerk& anfang() { return *anfang_; }
    // Its save text, the same to the byte as the server's.
    std::string text() { return anfang_ ? netzText(*anfang_) : std::string(); }

private:
    // The month begins: the game as it stands is kept, and the turn handed to this seat.
    // False when the seat is out.
    bool anfangen();

    std::function<Regelwerk&()> spiel_;
    std::function<void(const Regelwerk&)> zuruecksetzen_;
    std::unique_ptr<Regelwerk> anfang_;
    int sitz_ = -1;
    bool vorbei_ = false;
};

} // namespace sudko::netz
