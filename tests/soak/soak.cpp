// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Long runs of the rules, meant for the sanitizer build: a passive player for many rounds,
// and a player who issues random but legal commands between the rounds. Every loop of the
// rules must end (CTest's timeout catches a hang) and no sanitizer may report.
//
//   sudko-soak passiv SEEDS ROUNDS
//   sudko-soak zufall SEEDS ROUNDS [FILE]
#include "commands/regelwerk.h"
#include "game/regeln.h"
#include "tests/gemeinsam/namens_oberflaeche.h"
#include "tests/soak/zufallsspieler.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace {

using namespace sudko;

bool stimmt(bool bedingung, const char* was, std::uint32_t saat, int runde) {
    if (!bedingung) std::fprintf(stderr, "Saat %u, Runde %d: %s\n", saat, runde, was);
    return bedingung;
}

// The indices the rules keep must stay inside their tables whatever happened.
bool gueltig(const Spielstand& st, std::uint32_t saat, int runde) {
    return stimmt(st.spieler >= 0 && st.spieler < FIRMEN, "spieler außerhalb", saat, runde) &&
           stimmt(st.instadt >= 0 && st.instadt < STAEDTE, "instadt außerhalb", saat, runde);
}

int passiv(int saaten, int runden) {
    long gespielt = 0;
    for (int s = 1; s <= saaten; ++s) {
        const auto saat = static_cast<std::uint32_t>(s);
        test::NamensOberflaeche ui;
        Regelwerk regeln(ui, saat);
        regeln.CmNeu();
        for (int r = 0; r < runden; ++r) {
            regeln.CmWeiter();
            ++gespielt;
            if (!gueltig(regeln.stand(), saat, r)) return 1;
        }
    }
    std::printf("soak passiv: %d Saaten x %d Runden, %ld Runden gespielt\n", saaten, runden,
                gespielt);
    return 0;
}

// One player action, chosen at random among everything the window offers.
void handlung(Regelwerk& regeln, soak::Zufallsspieler& ui) {
    const int wahl = ui.wuerfel(20);
    if (wahl < 8) {
        // A button's id, 1..8.
        const int knopf = wahl + 1 == 5 ? 1 + ui.wuerfel(8) : wahl + 1;
        // A player who builds goes, as often as not, to the city where his money is.
        if (knopf == 1 && ui.wuerfel(2) == 0) {
            const Spielstand& st = regeln.stand();
            int reichste = 0;
            for (int k = 1; k < STAEDTE; ++k)
                if (st.geld[st.spieler][k] > st.geld[st.spieler][reichste]) reichste = k;
            const Stadtgebiet g = stadtgebiet(reichste);
            regeln.EvLButtonDown(static_cast<std::int16_t>((g.links + g.rechts) / 2),
                                 static_cast<std::int16_t>((g.oben + g.unten) / 2));
        }
        regeln.ausfuehren(befehlMitNummer(knopf).value());
    } else if (wahl < 10) {
        // Anywhere on the map and a little beyond it.
        regeln.EvLButtonDown(static_cast<std::int16_t>(ui.wuerfel(700) - 50),
                             static_cast<std::int16_t>(ui.wuerfel(500) - 50));
    } else if (wahl < 12) {
        // The middle of a city, as a player aims.
        const Stadtgebiet g = stadtgebiet(ui.wuerfel(STAEDTE));
        regeln.EvLButtonDown(static_cast<std::int16_t>((g.links + g.rechts) / 2),
                             static_cast<std::int16_t>((g.oben + g.unten) / 2));
    } else if (wahl < 14) {
        regeln.EvRButtonDown(static_cast<std::int16_t>(ui.wuerfel(700) - 50),
                             static_cast<std::int16_t>(ui.wuerfel(500) - 50));
    } else if (wahl == 14) {
        regeln.CmStat();
    } else if (wahl == 15) {
        regeln.CmSpeichernals();
    } else if (wahl == 16) {
        if (regeln.CmEnable()) regeln.CmSpeichern();
    } else if (wahl == 17) {
        regeln.CmLaden();
    } else if (wahl == 18) {
        regeln.CmHelpAbout();
    } else if (ui.wuerfel(50) == 0) {
        regeln.CmNeu();
    }
}

int zufall(int saaten, int runden, const std::string& datei) {
    std::map<int, long> dialoge;
    long gespielt = 0, neueSpiele = 0;
    for (int s = 1; s <= saaten; ++s) {
        const auto saat = static_cast<std::uint32_t>(s);
        soak::Zufallsspieler ui(saat, datei);
        Regelwerk regeln(ui, saat);
        while (!ui.knoepfeAn) regeln.CmNeu();
        for (int r = 0; r < runden; ++r) {
            const int n = ui.wuerfel(4);
            for (int i = 0; i < n; ++i) handlung(regeln, ui);
            regeln.CmWeiter();
            ++gespielt;
            if (!gueltig(regeln.stand(), saat, r)) return 1;
            // A player whose company was dissolved starts a new game.
            if (wertung(regeln.stand(), regeln.stand().spieler) == 0) {
                ++neueSpiele;
                regeln.CmNeu();
            }
        }
        for (const auto& [v, n] : ui.dialoge) dialoge[v] += n;
    }
    std::filesystem::remove(datei);
    std::printf(
        "soak zufall: %d Saaten x %d Runden, %ld Runden gespielt, %ld neue Spiele; Dialoge:",
        saaten, runden, gespielt, neueSpiele);
    for (const auto& [v, n] : dialoge) std::printf(" %d:%ld", v, n);
    std::printf("\n");
    // Every dialog a player can reach must have been reached, or the soak has stopped
    // exercising the commands behind it.
    for (int v = 1; v <= 10; ++v)
        if (dialoge[v] == 0) {
            std::fprintf(stderr, "Dialog %d wurde nie gezeigt\n", v);
            return 1;
        }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "Aufruf: sudko-soak passiv|zufall SAATEN RUNDEN [DATEI]\n");
        return 2;
    }
    const std::string art = argv[1];
    const int saaten = std::atoi(argv[2]);
    const int runden = std::atoi(argv[3]);
    if (art == "passiv") return passiv(saaten, runden);
    const std::string datei = argc > 4 ? argv[4]
                                       : (std::filesystem::temp_directory_path() /
                                          ("sudko-soak-" + std::to_string(::getpid()) + ".SKO"))
                                             .string();
    if (art == "zufall") return zufall(saaten, runden, datei);
    std::fprintf(stderr, "unbekannte Art: %s\n", art.c_str());
    return 2;
}
