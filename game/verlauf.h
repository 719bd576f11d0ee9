// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standings over time: one row when a game begins and one after every completed round,
// with what the company values window shows of each company at that moment. Both front
// ends draw their charts from these rows; the save file keeps them after the game's values.
//
// Reading, for a front end (the desktop window reads it so; the browser page can too):
//
//     const Verlauf& v = regelwerk.verlauf;
//     for (std::size_t i = 0; i < v.anzahl(); ++i) {          // oldest row first
//         const VerlaufZeile& z = v.zeile(i);
//         z.runde;                                             // round number
//         z.absatz[c]; z.kapazitaet[c];                        // litres, c = 0..9
//         wertZahl(z.wert[c]);                                 // company value as a double
//         v.wertText(i, c);                                    // ... exactly as shown, "-1234"
//         anteilProzent(z.absatz[c]);                          // market share in percent
//     }
//     v.stand();  // changes with every change of the rows: redraw when it differs
//
// A front end that keeps what it has drawn takes only the rows that are new to it: rows
// are numbered as they come (v.nummer(i)), and v.beginn() changes when the history is
// emptied or replaced, when every row must be drawn again.
//
// Owner names are regelwerk.st.name[c], the human's company regelwerk.st.spieler, the share
// that wins SIEG_ANTEIL.
#include "game/spielstand.h"
#include "game/zahlen.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sudko {

// The share of the whole market, in percent, at which a company wins.
inline constexpr float SIEG_ANTEIL = 60;

struct VerlaufZeile {
    std::int16_t runde = 0;
    std::int32_t absatz[FIRMEN] = {};     // sold in the last market, all cities and brands
    std::int32_t kapazitaet[FIRMEN] = {}; // brewing capacity, litres a round
    Taler wert[FIRMEN] = {};              // company value rounded to whole Taler

    bool operator==(const VerlaufZeile&) const = default;
};

// The latest rows, at most KAPAZITAET of them; a full history drops its oldest row for a
// new one. The storage is taken once, when the history is made, so recording a row of
// ordinary values in a round allocates nothing.
//
// A value's text is printed once: a value that is no whole number below 2^63 in magnitude
// (thousands of digits at most) keeps its text beside the row, made when the row is
// recorded or kept as a file held it, so that saving and drawing never print it again.
class Verlauf {
public:
    static constexpr std::size_t KAPAZITAET = 1200; // a hundred years of monthly rounds
    using Texte = std::array<std::string, FIRMEN>;

    Verlauf() : zeilen_(KAPAZITAET), texte_(KAPAZITAET) {}

    std::size_t anzahl() const { return anzahl_; }
    bool leer() const { return anzahl_ == 0; }
    // Row i, 0 the oldest kept; i below anzahl().
    const VerlaufZeile& zeile(std::size_t i) const { return zeilen_[(anfang_ + i) % KAPAZITAET]; }
    const VerlaufZeile& letzte() const { return zeile(anzahl_ - 1); }
    // Grows by one with every change of the rows.
    std::uint64_t stand() const { return stand_; }
    // The number of row i, counted from 0 for the first row since the history was last
    // emptied or replaced; a row keeps its number until it is dropped.
    std::uint64_t nummer(std::size_t i) const { return folge_ - anzahl_ + i; }
    // Changes whenever the history is emptied or replaced, and only then.
    std::uint64_t beginn() const { return beginn_; }

    // The text of the value of company c in row i, as wertText prints it.
    std::string wertText(std::size_t i, int c) const;
    // The text kept for it; empty for a whole value below 2^63 in magnitude, whose text is
    // quickly made.
    const std::string& gespeicherterText(std::size_t i, int c) const {
        return texte_[(anfang_ + i) % KAPAZITAET][static_cast<std::size_t>(c)];
    }

    void leeren();
    void hinzu(const VerlaufZeile& z);
    // A row with the texts of its values as a file held them (empty where the value is a
    // whole number below 2^63 in magnitude); the texts are taken over.
    void hinzu(const VerlaufZeile& z, Texte& texte);
    // Takes the rows of another history (a loaded one); `stand` still moves on.
    void ersetzen(Verlauf&& anderer);
    // A row of the standings of `st` as they are now.
    void aufnehmen(const Spielstand& st);

private:
    std::size_t platzFuerNeue();

    std::vector<VerlaufZeile> zeilen_;
    std::vector<Texte> texte_;
    std::size_t anfang_ = 0;
    std::size_t anzahl_ = 0;
    std::uint64_t stand_ = 0;
    std::uint64_t folge_ = 0; // rows recorded since the last beginning
    std::uint64_t beginn_ = 0;
};

// What the company values window shows of each company now.
VerlaufZeile standZeile(const Spielstand& st);

// Money rounded to whole Taler as "%.0Lf" rounds it: to nearest, ties to even, any
// magnitude, the sign kept also where the result is zero ("-0").
Taler ganzeTaler(Taler wert);
// A whole Taler value as "%.0Lf" prints it.
std::string wertText(Taler wert);
// Whether that text is kept beside a row: the value is no whole number below 2^63 in
// magnitude, whose text is quickly made.
bool wertTextBehalten(Taler wert);
// A whole number of Taler from its text: an optional "-", then digits; nothing when the
// text is anything else or when the number is not exactly a money value.
std::optional<Taler> wertLesen(std::string_view text);
// For drawing: the nearest double.
inline double wertZahl(Taler wert) {
    return static_cast<double>(wert);
}
// The share of the whole market in percent, as the victory test forms it.
float anteilProzent(std::int32_t absatz);

} // namespace sudko
