// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The summary of a game that has ended, by a victory (the player's or a computer company's)
// or by the player's bankruptcy: taken at the moment the rules decide the end, before they
// clear the companies, from the standings then and the history of the rounds before.
#include "commands/bericht.h"
#include "game/spielstand.h"
#include "game/verlauf.h"

#include <cstdint>

namespace sudko {

// What the end keeps: nothing that allocates, since the end comes inside a round. The names
// stay in the game when the companies are cleared, the history keeps its rows; the text is
// made from them when a front end reads it.
struct Spielende {
    enum class Art { Gewonnen, Verloren, Pleite } art = Art::Pleite;
    int sieger = -1; // the company that won; -1 when the player went bankrupt
    int spieler = 0;
    std::int16_t runde = 0; // the round in which the game ended
    // The standings as "Firmenwerte" showed them at the end.
    VerlaufZeile stand;
    // The history's rows up to the end: those numbered below `bis` since beginning `beginn`.
    std::uint64_t beginn = 0, bis = 0;
};

// The end of the game `st` with its history `v` at this moment, as `art` says.
Spielende spielende(Spielende::Art art, int sieger, const Spielstand& st, const Verlauf& v);

// The summary as short lines in the current language, with its caption: the names from
// `st`, the rounds before the end from `v`.
Berichtstext spielendeText(const Spielende& e, const Spielstand& st, const Verlauf& v);

// How many points of the money line the summary gives at most: the first and the last
// round and the rounds evenly between.
inline constexpr std::size_t ENDE_PUNKTE = 12;

} // namespace sudko
