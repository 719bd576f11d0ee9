// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player's command as a record, and the two steps it goes through: what the player is
// asked (a dialog with its filled transfer record, a yes-or-no question, or a refusal),
// then the answers applied to the game, which gives the messages that follow. The rules
// never wait for an answer: a front end shows the question and hands the answers back.
#include "commands/befehlstabelle.h"
#include "game/oberflaeche.h"
#include "game/transfer.h"
#include "game/vorlage.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sudko {

// The command is refused before anything is asked; its warning says why. Nothing changes.
struct Ablehnung {
    std::string text;
};

// Every transfer record a command of the game fills.
using Dialogsatz =
    std::variant<TraBauPu, TraErwPu, TraBierTraPu, PreisTraPu, TraGeldPu, TDiaUeTraPu>;

// A dialog on a template, its record filled as the dialog opens; `titel`, when not empty,
// replaces the template's caption.
struct Dialogfrage {
    Vorlage vorlage;
    Dialogsatz satz;
    std::string titel = {};
    Transfersatz& transfersatz();
};

// A question answered with Yes or No, with its caption (empty for the default one).
struct JaNeinFrage {
    std::string text, titel;
};

// The open-file dialog on the file-dialog settings. Confirmed, its answer holds the chosen
// name as its one field.
struct Dateifrage {
    FileDaten daten;
};

// Nothing to ask: the command is applied at once (the answers are not read).
struct OhneFrage {};

using Frage = std::variant<Ablehnung, Dialogfrage, JaNeinFrage, Dateifrage, OhneFrage>;

// The player's answers, as plain values. `felder` holds a dialog's text fields in the
// record's order, `gewaehlt` the chosen entry of each of its lists (empty when none is
// chosen). A record with fewer values than the dialog has fields leaves the remaining
// ones as the dialog showed them.
struct Antwort {
    int knopf = 0; // IDOK or IDCANCEL for a dialog, IDYES or IDNO for a question
    std::vector<std::string> felder;
    std::vector<std::string> gewaehlt;

    bool operator==(const Antwort&) const = default;
};

// A command with its answers: what the game's log keeps and a replay gives again.
struct Zug {
    Befehl befehl;
    std::int16_t stadt; // the city selected when the command was given
    Antwort antwort;

    bool operator==(const Zug&) const = default;
};

// A message the rules show: text, caption and style as the message boxes take them.
struct Nachricht {
    std::string text, titel;
    Meldungsart art;

    bool operator==(const Nachricht&) const = default;
};

// What applying a record gave: the messages that follow, in order. `abgelehnt` says that
// the record was refused as it stood (a check failed, a file could not be loaded, the
// command or the city is none the player can give); the game is then unchanged.
// `begonnen` says that a game has begun or been loaded: the command buttons are enabled
// and the title line is set, before the messages.
// `titelNeu` says that the title line is to be set again after the messages (a month that
// has run to its end). `nochmal` says that the answers did not do and the same question is
// asked again (a new game without a name).
struct Ergebnis {
    bool abgelehnt = false;
    std::vector<Nachricht> meldungen;
    bool begonnen = false;
    bool titelNeu = false;
    bool nochmal = false;
};

// Where applying sends the messages that follow, one by one as they come: the month's
// button keeps them in place for its flow to show (so that a month allocates nothing), a
// record applied directly collects them.
class Meldungsziel {
public:
    virtual void melde(std::string_view text, std::string_view titel, Meldungsart art) = 0;

protected:
    ~Meldungsziel() = default;
};

// The answers a dialog gives back when it is closed with `knopf`: on OK its fields as
// the player left them, otherwise only the button.
Antwort antwortAus(int knopf, Transfersatz& satz);

// Puts the answers into a record the ask step filled afresh; a chosen entry is found
// again by its text, and one that the list no longer holds leaves nothing chosen. Returns
// whether the dialog was confirmed (OK).
bool uebernimm(const Antwort& antwort, Transfersatz& satz);

} // namespace sudko
