// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game of the server: the common game as the month began, its seats with the month's
// records each seat gave, and its folder on disk. Every seat gives its records against a
// preview of its own (the common game with that seat's records so far), so that the rules
// refuse there what they would refuse on the player's screen. Once the month is complete the
// records go into the common game seat by seat, each seat's records followed by its
// hand-over, which after the last seat runs the month; before them the records by which the
// computer gives back the seats of players who came back and takes those of players away.
#include "commands/regelwerk.h"
#include "game/oberflaeche.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sudko::netz {

struct Sitz {
    QString name;
    QByteArray markeHash; // SHA-256 of the seat's token, hexadecimal; empty while free
    bool fertig = false;  // has ended the month
    // The client has been away longer than the server keeps a seat: the seat gives no orders
    // and counts as done every month, and from the next month's close on the computer plays
    // its company, until its player comes back and the month's close gives it back.
    bool computer = false;
    std::vector<Zug> zuege;   // the month's records the rules took in the preview
    unsigned abwesenheit = 0; // counts the times the seat was left, for the hold time
};

class Netzspiel {
public:
    // A new game begun with the first of `namen` for the first seat and a seat for each
    // further name ("Mitspieler"), its generator from `saat`; `frist` is the seconds a month
    // waits for its last player (0: for ever). Nothing when the rules refuse a name.
    static std::unique_ptr<Netzspiel> anlegen(const QString& id, const QString& ordner,
                                              const QStringList& namen, std::uint32_t saat,
                                              int frist);
    // A game as its folder keeps it; nothing, with the reason, for one that does not load.
    static std::unique_ptr<Netzspiel> laden(const QString& id, const QString& ordner,
                                            QString& fehler);

    const QString& id() const { return id_; }
    int frist() const { return frist_; }
    std::vector<Sitz>& sitze() { return sitze_; }
    const std::vector<Sitz>& sitze() const { return sitze_; }
    // The round the month in progress is; whether the game has ended (a victory, or no human
    // left).
    int runde() const;
    bool vorbei() const;
    // The common game's save text as the month began, and its check sum.
    const std::string& text() const { return text_; }
    const std::string& summe() const { return summe_; }
    // The check sum the common game had after round `runde` was played; nothing for a round
    // too long ago or not yet played.
    std::optional<std::string> summeNach(int runde) const;

    // A seat's record for the month: nothing when the rules took it in the seat's preview,
    // else why it is refused.
    std::optional<QString> zugGeben(int sitz, const Zug& zug);
    // Whether every seat has ended the month, is away beyond the hold time, or is out.
    bool vollstaendig() const;
    // Puts the month's records into the common game in the order of the seats, runs the
    // month and returns the records as the common game took them. A seat that has not ended
    // the month (its time ran out) gives no orders: its records are dropped.
    std::vector<Zug> monatSchliessen();

    // Writes the seats to the folder, with `spielAuch` the save too (which changes only as a
    // month ends), each file whole or not at all.
    bool speichern(QString& fehler, bool spielAuch = true) const;

private:
    Netzspiel(const QString& id, const QString& ordner, std::uint32_t saat);
    Regelwerk& vorschau(int sitz);
    void stehenlassen(); // the month begins: the text, the sum and the previews anew
    QJsonObject sitzeJson() const;

    QString id_, ordner_;
    int frist_ = 0;
    bool vorbei_ = false; // a victory has ended the game
    StilleOberflaeche ui_;
    Regelwerk regeln_;
    std::vector<Sitz> sitze_;
    std::vector<std::unique_ptr<Regelwerk>> vorschau_;
    std::string text_, summe_;
    std::map<int, std::string> summen_; // the last rounds' sums
};

} // namespace sudko::netz
