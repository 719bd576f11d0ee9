// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/verlaufdatei.h"

#include "zahlen/ganzzahl.h"

#include <limits>
#include <optional>

namespace sudko {

namespace {

constexpr std::string_view KOPF = "Verlauf";
constexpr int WERTE_JE_ZEILE = 1 + 3 * FIRMEN;

// A whole value within 64 bits goes through the integer conversion, several times quicker
// than the formatter and with the same text; other values have their text kept beside the
// row.
void wert(std::string& text, Taler w, const std::string& gespeichert) {
    if (!gespeichert.empty()) {
        text += gespeichert;
        return;
    }
    if (w == 0) {
        // Zero keeps its sign, as the formatter prints it: 1 / -0 is -inf.
        text += 1 / w < 0 ? "-0" : "0";
        return;
    }
    if (!wertTextBehalten(w)) {
        ganzeZahlAnhaengen(text, static_cast<std::int64_t>(w));
        return;
    }
    // A row made without the history (by hand) has no kept text.
    text += talerText(w).c_str();
}

// Up to this many digits a value read is converted exactly, which costs some hundred steps;
// a longer one, thousands of digits long, far beyond what any game reaches and costing
// thousands of steps, is kept as the text it was read as and counts as the largest amount
// of its sign where a number is needed (drawing: as a double it is infinite either way).
constexpr std::size_t GENAU_ZIFFERN = 400;

// The digits of the largest amount (4933 of them), the bound of every kept value.
const std::string& groessteZiffern() {
    static const std::string ziffern = wertText(std::numeric_limits<Taler>::max());
    return ziffern;
}

// A value read: its amount, and its text where the history keeps one (the digits without
// leading zeros). Nothing when the word is no whole number or not a money value.
std::optional<Taler> wertLesenBehalten(std::string_view wort, std::string& text) {
    text.clear();
    std::string_view ziffern = wort;
    const bool negativ = !ziffern.empty() && ziffern.front() == '-';
    if (negativ) ziffern.remove_prefix(1);
    if (ziffern.empty()) return std::nullopt;
    for (char ch : ziffern)
        if (ch < '0' || ch > '9') return std::nullopt;
    while (ziffern.size() > 1 && ziffern.front() == '0') ziffern.remove_prefix(1);
    if (ziffern.size() <= GENAU_ZIFFERN) {
        const auto w = wertLesen(wort);
        // An exact whole number prints as its digits.
        if (w && wertTextBehalten(*w)) {
            if (negativ) text = '-';
            text += ziffern;
        }
        return w;
    }
    const std::string& grenze = groessteZiffern();
    if (ziffern.size() > grenze.size() || (ziffern.size() == grenze.size() && ziffern > grenze))
        return std::nullopt;
    if (negativ) text = '-';
    text += ziffern;
    const Taler groesste = std::numeric_limits<Taler>::max();
    return negativ ? -groesste : groesste;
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

const std::string& keinText() {
    static const std::string leer;
    return leer;
}

template <class Text>
void zeileAnhaengen(std::string& text, const VerlaufZeile& z, Text gespeichert) {
    ganzeZahlAnhaengen(text, z.runde);
    for (int c = 0; c < FIRMEN; ++c) {
        text += ' ';
        ganzeZahlAnhaengen(text, z.absatz[c]);
        text += ' ';
        ganzeZahlAnhaengen(text, z.kapazitaet[c]);
        text += ' ';
        wert(text, z.wert[c], gespeichert(c));
    }
}

} // namespace

std::string verlaufZeileText(const VerlaufZeile& z) {
    std::string text;
    zeileAnhaengen(text, z, [](int) -> const std::string& { return keinText(); });
    return text;
}

std::string verlaufZeileText(const Verlauf& verlauf, std::size_t i) {
    std::string text;
    zeileAnhaengen(text, verlauf.zeile(i),
                   [&](int c) -> const std::string& { return verlauf.gespeicherterText(i, c); });
    return text;
}

std::string verlaufText(const Verlauf& verlauf) {
    std::string text;
    // A history without rows writes no section: reading it back gives the same history.
    if (verlauf.leer()) return text;
    text.reserve(16 + verlauf.anzahl() * WERTE_JE_ZEILE * 8);
    text += KOPF;
    text += '\n';
    std::size_t laenge = text.size();
    for (std::size_t i = 0; i < verlauf.anzahl(); ++i)
        for (int c = 0; c < FIRMEN; ++c) laenge += verlauf.gespeicherterText(i, c).size();
    text.reserve(laenge);
    for (std::size_t i = 0; i < verlauf.anzahl(); ++i) {
        zeileAnhaengen(text, verlauf.zeile(i), [&](int c) -> const std::string& {
            return verlauf.gespeicherterText(i, c);
        });
        text += '\n';
    }
    return text;
}

bool verlaufZeileLesen(std::string_view zeile, VerlaufZeile& z, Verlauf::Texte& texte) {
    std::string_view wort[WERTE_JE_ZEILE];
    if (!woerter(zeile, wort, WERTE_JE_ZEILE)) return false;
    const auto runde = ganzeZahl(wort[0], std::numeric_limits<std::int16_t>::min(),
                                 std::numeric_limits<std::int16_t>::max());
    if (!runde) return false;
    z.runde = static_cast<std::int16_t>(*runde);
    for (int c = 0; c < FIRMEN; ++c) {
        const auto absatz = i32(wort[1 + 3 * c]);
        const auto kapa = i32(wort[2 + 3 * c]);
        const auto wert = wertLesenBehalten(wort[3 + 3 * c], texte[static_cast<std::size_t>(c)]);
        if (!absatz || !kapa || !wert) return false;
        z.absatz[c] = *absatz;
        z.kapazitaet[c] = *kapa;
        z.wert[c] = *wert;
    }
    return true;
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
    VerlaufZeile z;
    Verlauf::Texte texte;
    while (naechsteZeile(rest, zeile)) {
        // The rounds a game has had never go back, and never beyond the game's round: so
        // the rows of the rounds to come follow on.
        if (!verlaufZeileLesen(zeile, z, texte) || z.runde < vorige || z.runde > hoechsteRunde)
            break;
        verlauf.hinzu(z, texte);
        vorige = z.runde;
    }
    return true;
}

} // namespace sudko
