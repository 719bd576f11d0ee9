// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's log: the game as it stood when it was begun or loaded, with its generator and
// its history, and every record applied since, in order. The start state with the records
// gives the game again, to the byte.
#include "commands/zug.h"
#include "game/spielstand.h"
#include "game/verlauf.h"
#include "savegame/spieldatei.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sudko {

// A record of the log may also be a load of the game's own file, which the player's records
// never are: a file that held the log was loaded, the game became what the file holds (its
// values as the file writes them) and the generator went on from the state in its first
// field, the decimal number ladenZug gives; a second field, when there is one, holds what
// was put back of the values the file holds less exactly (genaueWerte). A replay loads
// nothing: it writes and reads its own game.
Zug ladenZug(std::int16_t stadt, std::uint32_t zufall);

// A record and how many times in a row it was applied: months in a row in the same city
// are one entry, so that a month adds nothing to the log's memory once one is there.
struct Logeintrag {
    Zug zug;
    std::uint32_t mal = 1;
    // Bit i: the player left text field i as the dialog showed it (a label among them, in
    // the player's language); the record holds it empty, and a replay takes it from the
    // dialog again.
    std::uint32_t gezeigt = 0;
    // Bit i: chosen list entry i is held as its place in the list (from 0) as the dialog
    // showed it; a replay takes the entry from there again.
    std::uint32_t nummern = 0;

    bool operator==(const Logeintrag&) const = default;
};

class Logbuch {
public:
    // Starts the log afresh from the game as it stands now.
    void beginnen(const Spielstand& st, std::uint32_t zufall, const Verlauf& verlauf);
    // A log read from a file: its start and its entries as the file has them.
    void uebernehmen(const Spielstand& st, std::uint32_t zufall, Verlauf&& verlauf,
                     std::vector<Logeintrag>&& eintraege);
    void anhaengen(const Zug& zug) { aufnehmen(Logeintrag{zug, 1}); }
    // An entry as a command gives it, once (`mal` is not read).
    void aufnehmen(const Logeintrag& eintrag);
    // Drops the record applied last: one of its entry's times, the entry with its last.
    void letztenEntfernen();
    // The values put back after the load that is the last entry (a second field of it).
    void genauNachLaden(std::string genau);

    bool begonnen() const { return begonnen_; }
    const Spielstand& anfang() const { return anfang_; }
    std::uint32_t zufall() const { return zufall_; }
    const Verlauf& verlauf() const { return verlauf_; }
    const std::vector<Logeintrag>& eintraege() const { return eintraege_; }
    // The number of entries (a month's entry counts once however many times it ran).
    std::size_t anzahl() const { return eintraege_.size(); }

private:
    bool begonnen_ = false;
    Spielstand anfang_;
    std::uint32_t zufall_ = 0;
    Verlauf verlauf_;
    std::vector<Logeintrag> eintraege_;
};

// The log as the save file's last section (savegame/zuegedatei.h), appended to `text` after
// the history `oben`. Nothing for a log not begun.
void logbuchAnhaengen(std::string& text, const Logbuch& log, const Verlauf& oben);

// Reads that section from `abschnitt`, the file's text from its line "Zuege" on, which is
// line `ersteZeile` of the file, after the history `oben` read from it. False, with the reason,
// when it is malformed or holds a record that is none of the commands that go as records; `log` is
// then as it was.
bool logbuchLesen(std::string_view abschnitt, long ersteZeile, const Verlauf& oben, Logbuch& log,
                  Lesefehler& fehler);

} // namespace sudko
