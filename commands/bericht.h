// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The month's report: what the last "Nächste Runde" did, read from the state as the month
// began and as it ended. Every figure is one the rules booked: the market's offers and
// sales, the booking's production costs, the accounts, the shares the victory test forms.
#include "game/spielstand.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sudko {

// What the month keeps for its report while the report is asked for: the state at the start
// of "Nächste Runde" and the companies that went bankrupt in it.
struct Monatsaufnahme {
    bool an = false; // the front end asks for the report
    // The last "Nächste Runde" ran to its end (no victory ended it): a front end reads the
    // report right after it, before a command, a load or a new game changes the state.
    bool fertig = false;
    Spielstand anfang;
    std::vector<std::int16_t> pleiten;
    // At one screen: the state as the month ended, with the human at the screen, whose
    // report each human is shown at their turn; `endeDa` while there is such a month.
    bool endeDa = false;
    Spielstand ende;
};

// One brand of the human's on sale in a city.
struct BerichtSorte {
    int sorte = 0;
    std::int32_t angebot = 0, verkauf = 0;
    float anteil = 0; // the litres sold as a part of the city's demand, in percent
    float preis = 0;
    bool konkurrenz = false; // another company's beer was on sale there
    float billigster = 0, teuerster = 0;
};

struct BerichtStadt {
    int stadt = 0;
    std::vector<BerichtSorte> sorten;
};

// The human's money in one city: what the market brought, what brewing cost, the account.
struct BerichtKonto {
    int stadt = 0;
    Taler einnahmen = 0, produktion = 0, vorher = 0, nachher = 0;
};

struct BerichtStand {
    int firma = 0;
    float vorher = 0, nachher = 0; // share of the whole market, in percent
};

struct BerichtNachricht {
    enum class Art { Gebaut, Erweitert, Sorte, Pleite } art = Art::Pleite;
    int firma = 0, sorte = 0, stadt = 0;
    std::int32_t liter = 0;
};

struct Monatsbericht {
    std::int16_t runde = 0; // the round the month played
    std::vector<BerichtStadt> staedte;
    std::vector<BerichtKonto> konten;
    Taler einnahmen = 0, produktion = 0, wert = 0;
    std::vector<BerichtStand> stand; // companies with sales before or after
    int fuehrer = -1;                // the company with the largest share, -1 when none sold
    float anteilSpieler = 0;
    std::vector<BerichtNachricht> nachrichten;
};

// The report of the month `a` recorded; `st` is the state after it.
Monatsbericht monatsbericht(const Monatsaufnahme& a, const Spielstand& st);

// The report as short lines in the current language, and its caption.
std::string berichtTitel(const Monatsbericht& b);
std::vector<std::string> berichtZeilen(const Monatsbericht& b, const Spielstand& st);

// The report as a front end shows it: its caption and its lines.
struct Berichtstext {
    std::string titel;
    std::vector<std::string> zeilen;
};

} // namespace sudko
