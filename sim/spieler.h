// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays the lines of a script on the rules, as a player at the desktop program would.
#include "commands/regelwerk.h"
#include "sim/sim_oberflaeche.h"
#include "sim/skript.h"

#include <functional>

namespace sudko::sim {

// How a script line answers what a command given as a record asks. Both run before the
// rules are called and may throw Skriptfehler. Unset, a dialog is cancelled and a question
// is a script error; the file dialog takes the names of the user interface's dateiAntworten.
struct Antworten {
    // Fills the dialog's record as the line says; returns the button that closes it.
    std::function<int(Dialogsatz& satz)> dialog;
    // IDYES or IDNO.
    std::function<int()> frage;
};

class Skriptspieler {
public:
    Skriptspieler(Regelwerk& regeln, SimOberflaeche& ui) : regeln_(regeln), ui_(ui) {}
    // Plays one line; throws Skriptfehler for a line the player could not perform, and
    // Ausgabefehler once the output cannot be written. Neither passes through the rules.
    void spiele(const Zeile& zeile);
    // Called with every record the rules took, after its messages were printed: the network
    // client sends it on to the server.
    std::function<void(const Zug&)> genommen;

private:
    // A command as a record in the selected city: asks the rules, answers from the line,
    // prints the question with its answer, applies the record and prints what follows.
    void zug(Befehl b, Antworten antworten);
    void zeige(const Ergebnis& e);
    void ausgabePruefen() const;
    void knopf(Befehl b, Antworten antworten = {});
    void neu(const Zeile& z);
    void mitspieler(const Zeile& z);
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
