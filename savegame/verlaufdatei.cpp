// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/verlaufdatei.h"

#include "game/ganzzahl.h"

#include <limits>

namespace sudko {

namespace {

constexpr std::string_view KOPF = "Verlauf";
constexpr int WERTE_JE_ZEILE = 1 + 3 * FIRMEN;

// A whole value within 64 bits goes through the integer conversion, several times quicker
// than the formatter and with the same text; huge values through the formatter.
void wert(std::string& text, Taler w) {
    if (w == 0) {
        // Zero keeps its sign, as the formatter prints it: 1 / -0 is -inf.
        text += 1 / w < 0 ? "-0" : "0";
        return;
    }
    const Taler grenze = static_cast<Taler>(9223372036854775808.0);
    if (w < grenze && w > -grenze) {
        const auto ganz = static_cast<std::int64_t>(w);
        if (static_cast<Taler>(ganz) == w) {
            ganzeZahlAnhaengen(text, ganz);
            return;
        }
    }
    text += talerText(w).c_str();
}

bool blank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f';
}

// The next line of the text, without its line end.
bool naechsteZeile(std::string_view& text, std::string_view& zeile) {
    if (text.empty()) return false;
    const std::size_t ende = text.find('\n');
    zeile = text.substr(0, ende);
    text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
    return true;
}

// Splits a line into at most `n` words; false when it holds another number of them.
bool woerter(std::string_view zeile, std::string_view* wort, int n) {
    int gefunden = 0;
    std::size_t i = 0;
    for (;;) {
        while (i < zeile.size() && blank(zeile[i])) ++i;
        if (i == zeile.size()) break;
        const std::size_t anfang = i;
        while (i < zeile.size() && !blank(zeile[i])) ++i;
        if (gefunden == n) return false;
        wort[gefunden++] = zeile.substr(anfang, i - anfang);
    }
    return gefunden == n;
}

std::optional<std::int32_t> i32(std::string_view wort) {
    const auto w = ganzeZahl(wort, std::numeric_limits<std::int32_t>::min(),
                             std::numeric_limits<std::int32_t>::max());
    if (!w) return std::nullopt;
    return static_cast<std::int32_t>(*w);
}

void zeileAnhaengen(std::string& text, const VerlaufZeile& z) {
    ganzeZahlAnhaengen(text, z.runde);
    for (int c = 0; c < FIRMEN; ++c) {
        text += ' ';
        ganzeZahlAnhaengen(text, z.absatz[c]);
        text += ' ';
        ganzeZahlAnhaengen(text, z.kapazitaet[c]);
        text += ' ';
        wert(text, z.wert[c]);
    }
}

} // namespace

std::string verlaufZeileText(const VerlaufZeile& z) {
    std::string text;
    zeileAnhaengen(text, z);
    return text;
}

std::string verlaufText(const Verlauf& verlauf) {
    std::string text;
    // A history without rows writes no section: reading it back gives the same history.
    if (verlauf.leer()) return text;
    text.reserve(16 + verlauf.anzahl() * WERTE_JE_ZEILE * 8);
    text += KOPF;
    text += '\n';
    for (std::size_t i = 0; i < verlauf.anzahl(); ++i) {
        zeileAnhaengen(text, verlauf.zeile(i));
        text += '\n';
    }
    return text;
}

bool verlaufLesen(std::string_view rest, Verlauf& verlauf, std::int16_t hoechsteRunde) {
    // The section begins on the first line that is not empty after the game's values.
    std::string_view zeile;
    std::string_view wort[WERTE_JE_ZEILE];
    do {
        if (!naechsteZeile(rest, zeile)) return false;
    } while (woerter(zeile, wort, 0));
    if (!woerter(zeile, wort, 1) || wort[0] != KOPF) return false;

    std::int64_t vorige = std::numeric_limits<std::int16_t>::min();
    while (naechsteZeile(rest, zeile)) {
        if (!woerter(zeile, wort, WERTE_JE_ZEILE)) break;
        VerlaufZeile z;
        // The rounds a game has had never go back, and never beyond the game's round: so
        // the rows of the rounds to come follow on.
        const auto runde = ganzeZahl(wort[0], vorige, hoechsteRunde);
        if (!runde) break;
        z.runde = static_cast<std::int16_t>(*runde);
        bool gut = true;
        for (int c = 0; c < FIRMEN && gut; ++c) {
            const auto absatz = i32(wort[1 + 3 * c]);
            const auto kapa = i32(wort[2 + 3 * c]);
            const auto wert = wertLesen(wort[3 + 3 * c]);
            gut = absatz && kapa && wert;
            if (!gut) break;
            z.absatz[c] = *absatz;
            z.kapazitaet[c] = *kapa;
            z.wert[c] = *wert;
        }
        if (!gut) break;
        verlauf.hinzu(z);
        vorige = *runde;
    }
    return true;
}

} // namespace sudko
