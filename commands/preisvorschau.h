// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the prices typed into "Preise ändern" would bring at today's offers: the city's
// market run on a copy of the game with the player's new prices and nothing else changed.
// The game and the random generator stay as they are.
#include "game/spielstand.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sudko {

struct Preisvorschau {
    enum class Hinweis {
        Keiner,
        KeineSorte, // the slot holds no brand: nothing to preview
        ZuTeuer,    // the buyers take no beer of this quality at this price
        Qualitaet,  // the quality is too far from the city's level for any price
        OhneBier,   // the brand has no stock in the city
    };
    Hinweis hinweis = Hinweis::KeineSorte;
    std::int16_t punkte = 0;      // the brand's share points at its new price
    std::int32_t punkteStadt = 0; // the points of every brand on sale in the city
    std::int32_t liter = 0;       // what the city's market would sell of the brand
};

// The preview of the player's three brands in city `k` at the prices the three price
// fields hold (read as the dialog's OK reads them).
std::array<Preisvorschau, SORTEN> preisvorschau(const Spielstand& st, int k,
                                                const std::array<std::string, SORTEN>& felder);

// A preview as the line beside its price shows it, in the current language; empty for a
// slot without a brand.
std::string vorschauText(const Preisvorschau& v);

// The longest lines the preview may show in city `k`: first the line of points and litres
// with 200 points of 6000 and the largest stock of the player's brands there, then each note.
std::vector<std::string> vorschauMuster(const Spielstand& st, int k);

// Both: the lines beside the three price fields.
std::array<std::string, SORTEN> vorschauZeilen(const Spielstand& st, int k,
                                               const std::array<std::string, SORTEN>& felder);

} // namespace sudko
