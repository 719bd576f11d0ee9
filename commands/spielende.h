// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The summary of a game that has ended, by a victory (the player's or a computer company's)
// or by the player's bankruptcy: taken at the moment the rules decide the end, before they
// clear the companies, from the standings then and the history of the rounds before.
#include "commands/bericht.h"
#include "game/spielstand.h"
#include "game/verlauf.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sudko {

struct Spielende {
    enum class Art { Gewonnen, Verloren, Pleite } art = Art::Pleite;
    int sieger = -1; // the company that won; -1 when the player went bankrupt
    int spieler = 0;
    std::int16_t runde = 0; // the round in which the game ended
    std::array<std::string, FIRMEN> namen;
    // The standings as "Firmenwerte" showed them at the end.
    VerlaufZeile stand;
    // The player's company in every round the history holds, oldest first.
    struct Punkt {
        std::int16_t runde = 0;
        Taler wert = 0;
        std::int32_t absatz = 0;
    };
    std::vector<Punkt> verlauf;
};

// The summary of the game `st` and its history `v` at the moment it ends as `art` says.
Spielende spielende(Spielende::Art art, int sieger, const Spielstand& st, const Verlauf& v);

// The summary as short lines in the current language, with its caption.
Berichtstext spielendeText(const Spielende& e);

// How many points of the money line the summary gives at most: the first and the last
// round and the rounds evenly between.
inline constexpr std::size_t ENDE_PUNKTE = 12;

} // namespace sudko
