// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays the lines of a script on the rules, as a player at the desktop program would.
#include "commands/regelwerk.h"
#include "sim/sim_oberflaeche.h"
#include "sim/skript.h"

namespace sudko::sim {

class Skriptspieler {
public:
    Skriptspieler(Regelwerk& regeln, SimOberflaeche& ui) : regeln_(regeln), ui_(ui) {}
    // Plays one line; throws Skriptfehler for a line the player could not perform.
    void spiele(const Zeile& zeile);

private:
    void knopf(Befehl b);
    void neu(const Zeile& z);
    void rklick(const Zeile& z);
    void bauen(const Zeile& z);
    void erweitern(const Zeile& z);
    void transport(const Zeile& z);
    void geld(const Zeile& z);
    void preise(const Zeile& z);
    void frage(const Zeile& z, Befehl b);
    void dateien(const Zeile& z, Befehl b);

    Regelwerk& regeln_;
    SimOberflaeche& ui_;
};

} // namespace sudko::sim
