// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the game in play would be lost: what it has become since it was last saved,
// loaded or begun, and which commands replace or close it. Both front ends ask before such
// a command, with the same three answers, and share the keys of the file commands. Commands
// are the ids the menu resource gives its items.
#include "resources/texte.h"

#include <optional>
#include <string>
#include <string_view>

namespace sudko::darstellung {

// What a menu item does to the game as a file.
enum class Dateibefehl { Keiner, Neu, Oeffnen, Speichern, SpeichernAls, Ende };
Dateibefehl dateibefehl(int id);
// The id of the menu item, 0 for none.
int befehlsId(Dateibefehl d);

// New, Open and Exit: the game in play goes. The window's closing is Exit.
bool ersetztSpiel(int id);

// The keys of the menu's commands: Ctrl with the letter (any case), and Shift where the
// key says so, gives the menu item with the text `punkt`.
struct Kuerzel {
    Text punkt;
    char buchstabe; // upper case
    bool umschalt;
};
inline constexpr Kuerzel kuerzel[] = {
    {Text::MenueNeu, 'N', false},        {Text::MenueOeffnen, 'O', false},
    {Text::MenueSpeichern, 'S', false},  {Text::MenueRueckgaengig, 'Z', false},
    {Text::MenueWiederholen, 'Z', true},
};
// The id of the menu item the key gives, 0 for none.
int befehlsId(const Kuerzel& k);
// The command id of Ctrl (no Alt; Shift as the key says) with `taste`, a browser's
// KeyboardEvent.key; 0 for none.
int kuerzelBefehl(std::string_view taste, bool strg, bool alt, bool umschalt);

// The game as its save file holds it ("" without a game) when it was last saved, loaded or
// begun; a game whose text differs has changes that are not saved.
class Sicherungsstand {
public:
    // Whether command `id` can change what counts as saved: the front end then hands the
    // game's text before and after it to nachBefehl.
    static bool beruehrt(int id);
    // After command `id`: `vorher` and `nachher` the game's text around it, `datei` what the
    // file it saved to holds now (none when there is no such file). A new or loaded game
    // counts as saved once it has replaced the one before; a save, once the file holds the
    // game as it is (a save the player cancelled, or that failed, leaves it unsaved).
    void nachBefehl(int id, std::string_view vorher, std::string_view nachher,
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
