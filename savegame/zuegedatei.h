// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's log in the save file: its last section, after the history. A line "Zuege",
// then the game as the log begins and the log's entries:
//
//     Zuege
//     anfang 4711          the generator's state when the log begins
//     ...                  the game then: 2095 lines, as the file's first section writes them
//     genau 2              then 2 lines: what those lines hold less exactly (genaueWerte)
//     name Hans%20Wurst    the human's owner name then, whole (a text field, see below)
//     verlauf 3 2          the history then, 3 rows: the first 1 follows, as the history's
//                          section writes its rows, the other 2 are the first rows of that
//                          section above (rows the game has not dropped since stay as they are)
//     zuege 3              then 3 entries, one a line:
//     12 5 0 0 0 0         times in a row, command, city, button, the number of text fields
//     1 6 0 1 2 %% 500 2 %#0 %#4
//     1 4 0 1 2 20000 %% 1 %#1             and the fields, the number of chosen list entries
//                                          and the entries
//
// Numbers are decimal. A text field is one word: the bytes 0 to 32, 127 and "%" are written
// as "%" and two hexadecimal digits, every other byte as it is, and an empty field as a lone
// "%"; so every byte string comes back as it was. "%%" stands for a field the player left as
// the dialog showed it (a label among them, in the player's language), "%#" and a number for
// the list entry chosen by its place in the list as the dialog showed it (from 0): a replay
// takes them from the dialog again, so that the file is the same in every language. Command
// 102 is a load of the game's own file: its field is the generator's state the game went on
// with (commands/logbuch.h). Nothing may follow the last entry.
//
// A file without the section is read as before; one whose section is malformed is refused.
#include "game/spielstand.h"
#include "game/verlauf.h"
#include "savegame/spieldatei.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sudko {

// The position of the line "Zuege" that begins the section, the first such line at or after
// `ab` (where the game's values end); npos for a file without the section.
std::size_t zuegeAnfang(std::string_view text, std::size_t ab);

// An entry of the log as the section holds it: plain values, which the rules check.
struct Zugzeile {
    long zeile = 0; // its line in the file
    std::uint32_t mal = 1;
    std::int64_t befehl = 0;
    std::int16_t stadt = 0;
    std::int32_t knopf = 0;
    std::vector<std::string> felder, gewaehlt;
    std::uint32_t gezeigt = 0; // bit i: field i as the dialog showed it ("%%"), left empty
    std::uint32_t nummern = 0; // bit i: chosen entry i is its place in the list ("%#2"), "2"
};

struct Zuegeabschnitt {
    std::uint32_t zufall = 0; // as the log begins
    Spielstand anfang;        // must hold the start names before reading
    Verlauf verlauf;
    std::vector<Zugzeile> zuege;
};

// The section up to the line "zuege N", for a log of `eintraege` entries, after the history
// `oben` (the file's); then each entry
// with zugzeileAnhaengen (`gezeigt` as in Zugzeile; fields beyond the 32nd are always kept).
void zuegeAnfangAnhaengen(std::string& text, const Spielstand& anfang, std::uint32_t zufall,
                          const Verlauf& verlauf, const Verlauf& oben, std::size_t eintraege);
void zugzeileAnhaengen(std::string& text, std::uint32_t mal, int befehl, int stadt, int knopf,
                       std::span<const std::string> felder, std::uint32_t gezeigt,
                       std::span<const std::string> gewaehlt, std::uint32_t nummern);

// A text field as one word, and the word read back (nothing when it is no such word).
void textfeldAnhaengen(std::string& text, std::string_view feld);
std::optional<std::string> textfeldLesen(std::string_view wort);

// Reads the section, `abschnitt` being the text from its line "Zuege" to the file's end and
// `ersteZeile` that line's number in the file, `oben` the history read before it. The start
// game is read into `aus.anfang`,
// which holds the start names; it becomes a game (Spiel = 1). False, with the line, the
// value and the reason in `fehler`, when the section is malformed; `aus` is then half done.
bool zuegeLesen(std::string_view abschnitt, long ersteZeile, const Verlauf& oben,
                Zuegeabschnitt& aus, Lesefehler& fehler);

} // namespace sudko
