// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save file: 2095 values, one a line, in a fixed order, without header or checksum.
#include "game/spielstand.h"

#include <string>
#include <string_view>

namespace sudko {

constexpr int DATEI_WERTE = 2095;

// The text of the file for a game. `name` is the human's owner name as it is written
// (converted with wandler1). `gekuerzt`, when given, says whether a value did not fit the
// file and was written as the format's largest or smallest one (money beyond some 268
// million Taler in a city, production costs beyond some 33 million).
std::string spielstandText(const Spielstand& st, bool* gekuerzt = nullptr);

// Why a file was refused: the value's line (counted from 1), its field ("geld[3][4]"), the
// text found there (at most 40 characters, empty where the text ended) and the reason.
struct Lesefehler {
    long zeile = 0;
    std::string feld, wert, grund;
};
// The field of the file's value number `nummer` (from 0, in file order), as a reason names
// it: "geld[3][4]"; empty beyond the last.
std::string dateiFeld(int nummer);
// "Zeile 97: geld[0][0] \"x\": keine ganze 32-Bit-Zahl"
std::string lesefehlerText(const Lesefehler& f);

// Reads a file's text into `neu`, which must hold the start names. Returns false, leaving
// what it read half-done in `neu`, when the text breaks off early, holds a value that does
// not read as its type, or holds a value that would index outside a table.
bool spielstandLesen(std::string_view text, Spielstand& neu);
// The same, giving the position just after the last of the 2095 values, where the text of
// the sections that follow them begins, and on failure, when asked, which value failed.
bool spielstandLesen(std::string_view text, Spielstand& neu, std::size_t& ende,
                     Lesefehler* fehler = nullptr);

// The values of a game that its file holds less exactly than the game does: money and
// production costs finer than the file's eighth or sixty-fourth of a Taler or beyond its
// range, reals beyond its six digits. One line each, the value's number in file order (from
// 0) and its bits in hexadecimal: a real's 8 digits, an amount's 20 (sign and exponent, then
// the significand). Empty where the file holds the game exactly.
std::string genaueWerte(const Spielstand& st);
// Puts such values back into `st`, a game just read from its file. Each must be one that the
// file writes as it wrote the value it replaces; all or none: false, and `st` as it was, when
// a line is not such a value.
bool genaueWerteSetzen(std::string_view text, Spielstand& st);

// The name conversions: blanks from the second character on become "~" and back. Both
// work on at most the first 49 characters.
std::string wandler1(std::string_view name);
std::string wandler2(std::string_view name);

// A name from an older file may be in the Windows-1252 code page: such text is converted,
// valid UTF-8 is kept.
std::string alsUtf8(std::string_view text);

} // namespace sudko
