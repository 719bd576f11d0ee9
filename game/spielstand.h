// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole state of a game: ten companies (c), three brand slots each (s), ten cities (k).
// Tables are indexed [c][s][k], [c][k] or [c][s], the last index varying fastest.
#include "game/zahlen.h"

#include <cstdint>
#include <string>

namespace sudko {

constexpr int FIRMEN = 10;
constexpr int SORTEN = 3;
constexpr int STAEDTE = 10;

struct Spielstand {
    // Control values.
    std::int16_t Spiel = 0; // 1 once a game exists; never set back
    std::int16_t runde = 0;
    std::int16_t spieler = 0; // the human's company, also the human's home city
    std::int16_t instadt = 0; // the selected city
    std::int16_t SorteAngeboten = 0;

    // A game at one screen: the humans' companies in turn order, `spieler` the one whose
    // turn it is, for each seat whether its company was dissolved (the human is out), and
    // whether the computer plays it while its human is away from a network game.
    // No seats in single play, where `spieler` alone is the human.
    std::int16_t sitzzahl = 0;
    std::int16_t sitz[FIRMEN] = {};
    bool draussen[FIRMEN] = {};
    bool vertreten[FIRMEN] = {};

    // Names.
    std::string name[FIRMEN];
    std::string brauerei[FIRMEN][SORTEN];
    std::string stadt[STAEDTE];

    // Per brand.
    float bierqual[FIRMEN][SORTEN] = {}; // 0 marks an empty brand slot
    float kostenf[FIRMEN][SORTEN] = {};
    std::int32_t anteil[FIRMEN][SORTEN] = {}; // working storage of one city's market

    // Per city.
    float stqual[STAEDTE] = {}; // wage factor, also the city's quality level
    std::int32_t bedarf[STAEDTE] = {};

    // Per company and city.
    Taler geld[FIRMEN][STAEDTE] = {};
    std::int16_t lagerhaus[FIRMEN][STAEDTE] = {};

    // Per brand and city.
    std::int32_t kapazitaet[FIRMEN][SORTEN][STAEDTE] = {};
    std::int32_t aktang[FIRMEN][SORTEN][STAEDTE] = {};
    std::int32_t angebot[FIRMEN][SORTEN][STAEDTE] = {};
    std::int32_t verkauf[FIRMEN][SORTEN][STAEDTE] = {};
    float preis[FIRMEN][SORTEN][STAEDTE] = {};
    Taler prokost[FIRMEN][SORTEN][STAEDTE] = {};

    bool operator==(const Spielstand&) const = default;
};

} // namespace sudko
