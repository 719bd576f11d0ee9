// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's log: the game as it stood when it was begun or loaded, with its generator and
// its history, and every record applied since, in order. The start state with the records
// gives the game again, to the byte.
#include "commands/zug.h"
#include "game/spielstand.h"
#include "game/verlauf.h"

#include <cstdint>
#include <vector>

namespace sudko {

// A record and how many times in a row it was applied: months in a row in the same city
// are one entry, so that a month adds nothing to the log's memory once one is there.
struct Logeintrag {
    Zug zug;
    std::uint32_t mal = 1;

    bool operator==(const Logeintrag&) const = default;
};

class Logbuch {
public:
    // Starts the log afresh from the game as it stands now.
    void beginnen(const Spielstand& st, std::uint32_t zufall, const Verlauf& verlauf);
    void anhaengen(const Zug& zug);
    // Takes the last entry back, all the times it was applied; nothing when there is none.
    void letztenEntfernen();

    bool begonnen() const { return begonnen_; }
    const Spielstand& anfang() const { return anfang_; }
    std::uint32_t zufall() const { return zufall_; }
    const Verlauf& verlauf() const { return verlauf_; }
    const std::vector<Logeintrag>& eintraege() const { return eintraege_; }

private:
    bool begonnen_ = false;
    Spielstand anfang_;
    std::uint32_t zufall_ = 0;
    Verlauf verlauf_;
    std::vector<Logeintrag> eintraege_;
};

} // namespace sudko
