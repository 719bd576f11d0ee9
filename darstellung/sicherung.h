// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the game in play would be lost: what it has become since it was last saved,
// loaded or begun, and which commands replace or close it. Both front ends ask before such
// a command, with the same three answers, and share the keys of the file commands.
#include "commands/befehlstabelle.h"

#include <optional>
#include <string>
#include <string_view>

namespace sudko::darstellung {

// New, Open and Exit: the game in play goes. The window's closing is Exit.
bool ersetztSpiel(Befehl b);
// Whether the command can change what counts as saved: the front end hands the game's text
// before and after it to Sicherungsstand::nachBefehl.
bool beruehrtSicherung(Befehl b);

// The keys of the file commands: Ctrl with the letter (any case) gives the command.
struct Kuerzel {
    Befehl befehl;
    char buchstabe; // upper case
};
inline constexpr Kuerzel kuerzel[] = {
    {Befehl::Neu, 'N'},
    {Befehl::Laden, 'O'},
    {Befehl::Speichern, 'S'},
};
// The command of Ctrl (alone, no Alt nor Shift) with `taste`, a browser's KeyboardEvent.key.
std::optional<Befehl> kuerzelBefehl(std::string_view taste, bool strg, bool alt, bool umschalt);

// The game as its save file holds it ("" without a game) when it was last saved, loaded or
// begun; a game whose text differs has changes that are not saved.
class Sicherungsstand {
public:
    // After command `b`: `vorher` and `nachher` the game's text around it, `datei` what the
    // file it saved to holds now (none when there is no such file). A new or loaded game
    // counts as saved once it has replaced the one before; a save, once the file holds the
    // game as it is (a save the player cancelled, or that failed, leaves it unsaved).
    void nachBefehl(Befehl b, std::string_view vorher, std::string_view nachher,
                    std::optional<std::string_view> datei);
    // Whether the game `jetzt` has changes since; without a game nothing can be lost.
    bool ungesichert(std::string_view jetzt) const;

private:
    std::string gesichert_;
};

// The three answers to the question before a game goes.
enum class Antwort { Speichern, NichtSpeichern, Abbrechen };
// Whether the command may go on after the answer, `gesichert` telling whether the game is
// saved after a save the answer asked for.
bool weiterNach(Antwort a, bool gesichert);

} // namespace sudko::darstellung
