// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/welt.h"

namespace sudko {

namespace {

// Holds the starting world as fixed tables and writes its names into a game. Position is the only
// link between the tables: a company's index picks its brands, owner, beer quality and cost
// factor, and a city's index picks its name, demand and startStqual value. Reordering one table
// therefore means reordering its partners in the same way.
const char* const brandNamen[FIRMEN][SORTEN] = {
    {"Lügsteiner", "Krummbacher", "Prinzen-Pils"},
    {"Heide-Teufel", "Moorbräu", "Thom's Export"},
    {"Fotzinger Bier", "Feltlin's", "Hilde Pilsener"},
    {"Seewehr Pilsener", "Lenzberger", "Käpt'n Blaubier"},
    {"Breitmacher", "Breitburger Alt", "Bolzenbier"},
    {"Sabba Sabba Premium", "Sabba Sabba Export", "Boombastique"},
    {"Freibier", "Wüstes Bier", "Oasenfrisch"},
    {"Lupolonia", "Volksbier", "Byteburger"},
    {"Gerber Pils", "Ratskeller Spezial", "Hammelberger"},
    {"Kha's", "Cr'zke Zekk", "Donestani"},
};

const char* const besitzerNamen[FIRMEN] = {"Vellinger", "Rauhe",     "Dornig",   "Larnhus",
                                           "Plomek",    "Mirelle",   "ElCapero", "Bergstoller",
                                           "Sonnwald",  "Vrak'Dunov"};

const char* const stadtNamen[STAEDTE] = {"Lügstein",     "Thomsdorf", "Fotzingfors", "Seewehr",
                                         "Breitburg",    "LaMiella",  "Freistatt",   "Wolfsburg",
                                         "Melkerstiege", "Kha'Sar"};

} // namespace

// The ten demands add up to 114000, which welt.h states separately as GESAMTBEDARF and marktanteil
// divides by. Change an entry and that constant has to follow, or the shares no longer refer to
// the real total.
const std::int32_t startBedarf[STAEDTE] = {800,   1200,  22000, 18000, 15000,
                                           16000, 12000, 5000,  4000,  20000};
// Indexed by city, while the two tables below run by company; both have ten entries, so a mixed-up
// index still compiles and stays in range.
const float startStqual[STAEDTE] = {1.25, 0.70, 1.05, 0.95, 1.10, 1.00, 0.85, 1.15, 0.90, 1.00};
const float startBierqual[FIRMEN] = {1.25, 0.80, 1.05, 0.95, 1.00, 1.00, 0.90, 1.20, 1.10, 0.85};
const float startKostenf[FIRMEN] = {2.05, 1.95, 2.07, 1.96, 1.90, 2.05, 2.02, 2.18, 2.15, 1.80};

void Namen(Spielstand& st) {
    for (int c = 0; c < FIRMEN; ++c)
        for (int s = 0; s < SORTEN; ++s) st.brauerei[c][s] = brandNamen[c][s];
    for (int c = 0; c < FIRMEN; ++c) st.name[c] = besitzerNamen[c];
    for (int k = 0; k < STAEDTE; ++k) st.stadt[k] = stadtNamen[k];
}

} // namespace sudko
