// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every command the player can give: the eight command buttons and the menu items. Each
// front end builds its buttons and its menu from the resources, forwards the ids they
// carry, and asks this table what a command is and who carries it out.
#include "resources/texte.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sudko {

class Ablauf;
class Regelwerk;

enum class Befehl : int {
    // The eight command buttons.
    BrauereiBauen = 1,
    BrauereiErweitern = 2,
    Lagerhaus = 3,
    Geld = 4,
    Weiter = 5,
    BierTransport = 6,
    SorteNeu = 7,
    Preise = 8,
    // The menu.
    Neu = 101,
    Laden = 102,
    Speichern = 103,
    SpeichernAls = 104,
    Ende = 105,
    Statistik = 106,
    HilfeInhalt = 107,
    Info = 108,
    Verlauf = 109,
    Rueckgaengig = 110,
    Wiederholen = 111,
    Monatsbericht = 112,
    // Another human joins the new game (menu "Spiel").
    Mitspieler = 113,
    Statuszeile = 114,
    Einfuehrung = 115,
    // Records of a network game's server, on no button or menu and no line of the table: the
    // computer plays a seat whose human is away (its number the answer's one field), and
    // gives it back when they return.
    Vertreten = 201,
    Zurueckgeben = 202,
};

// The id the button or the menu item carries in the resources.
constexpr int nummer(Befehl b) {
    return static_cast<int>(b);
}

// Who carries a command out: a handler of the rules, or the front end with a window of
// its own (the rules have nothing to do for these).
enum class Ausfuehrung {
    Regeln,
    Beenden,  // the program ends; nothing is asked and nothing is saved
    Handbuch, // the manual
    Verlauf,  // the standings over time
    // The month's report after every "Nächste Runde", switched on or off: an item with a
    // check mark, the choice kept by the front end.
    Bericht,
    // The status line under the buttons, switched on or off the same way.
    Statuszeile,
    // The first-game guide, begun again from the start.
    Einfuehrung,
};

// Why a command cannot be chosen now; Keine while it can.
enum class Sperre {
    Keine,
    KeinSpiel,     // it needs a game, and none has been begun or opened
    NichtsZurueck, // "Rückgängig": nothing given in this month to take back
    NichtsWieder,  // "Wiederholen": nothing taken back to give again
    // "Mitspieler...": no more humans may join (past the first month, every company taken)
    KeinMitspieler,
};

struct Befehlseintrag {
    Befehl befehl;
    Text text;         // as the menu or the button shows it, "&" before the mnemonic
    bool knopf;        // one of the command buttons, not a menu item
    bool brauchtSpiel; // available only while a game exists
    Ausfuehrung ausfuehrung;
    Ablauf (Regelwerk::*handler)(); // the command's flow, for Ausfuehrung::Regeln, else null
    bool speichert;                 // writes the game to the file the player chose
};

// Every command, the buttons in the order of their ids, then the menu items.
std::span<const Befehlseintrag> befehlstabelle();
// The line of a command; null for a value that names none.
const Befehlseintrag* eintrag(Befehl b);
// The character after "&" in the command's text in the current language, as written; empty
// when it has none.
std::string_view mnemonic(const Befehlseintrag& e);
// The command a button or menu item id stands for; none for any other number.
std::optional<Befehl> befehlMitNummer(int id);

// The one line a button's or menu item's tooltip and accessible description give: what the
// command does, and while it is grayed (`sperre` as Regelwerk::sperre finds it) why.
// Empty for a value that names no command.
std::string befehlsbeschreibung(Befehl b, Sperre sperre);

} // namespace sudko
