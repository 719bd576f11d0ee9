// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/abweichung.h"

#include "game/spielstand.h"
#include "savegame/sitzdatei.h"
#include "savegame/spieldatei.h"
#include "savegame/zuegedatei.h"

#include <algorithm>
#include <vector>

namespace sudko {

namespace {

bool leer(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

// The words of a text, split at whitespace.
std::vector<std::string_view> woerter(std::string_view text) {
    std::vector<std::string_view> aus;
    std::size_t i = 0;
    for (;;) {
        while (i < text.size() && leer(text[i])) ++i;
        if (i == text.size()) return aus;
        const std::size_t anfang = i;
        while (i < text.size() && !leer(text[i])) ++i;
        aus.push_back(text.substr(anfang, i - anfang));
    }
}

// The lines of the history's section that hold words, its head line first.
std::vector<std::string_view> zeilen(std::string_view text) {
    std::vector<std::string_view> aus;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        const std::string_view zeile = text.substr(0, ende);
        if (!woerter(zeile).empty()) aus.push_back(zeile);
        text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
    }
    return aus;
}

// The name of word w of a history row: the round, then sales, capacity and value of each
// company.
std::string spalte(std::size_t w) {
    if (w == 0) return "runde";
    static constexpr const char* namen[] = {"absatz", "kapazitaet", "wert"};
    return std::string(namen[(w - 1) % 3]) + "[" + std::to_string((w - 1) / 3) + "]";
}

// The text from `ab`, where the game's values end, to the log's section: the history, and
// the seats of a game at one screen.
struct Abschnitte {
    std::string_view verlauf, sitze;
};
Abschnitte ohneZuege(std::string_view text, std::size_t ab) {
    const std::size_t zuege = std::min(zuegeAnfang(text, ab), text.size());
    const std::size_t sitze = std::min(sitzeAnfang(text, ab, zuege), zuege);
    return {text.substr(ab, sitze - ab), text.substr(sitze, zuege - sitze)};
}

} // namespace

std::string abweichungText(const Abweichung& a) {
    return a.feld + ": " + a.ist + " statt " + a.soll;
}

std::optional<Abweichung> ersteAbweichung(std::string_view ist, std::string_view soll) {
    // The game's values: a word each, the same fields in both.
    std::size_t posIst = 0, posSoll = 0;
    const auto wort = [](std::string_view text, std::size_t& pos) {
        while (pos < text.size() && leer(text[pos])) ++pos;
        const std::size_t anfang = pos;
        while (pos < text.size() && !leer(text[pos])) ++pos;
        return text.substr(anfang, pos - anfang);
    };
    for (int n = 0; n < DATEI_WERTE; ++n) {
        const std::string_view a = wort(ist, posIst), b = wort(soll, posSoll);
        if (a != b) return Abweichung{dateiFeld(n), std::string(a), std::string(b)};
    }
    // The history, row by row, up to the seats or the log's section.
    const Abschnitte abschnittIst = ohneZuege(ist, posIst),
                     abschnittSoll = ohneZuege(soll, posSoll);
    const auto zeilenIst = zeilen(abschnittIst.verlauf), zeilenSoll = zeilen(abschnittSoll.verlauf);
    const std::size_t n = std::min(zeilenIst.size(), zeilenSoll.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (zeilenIst[i] == zeilenSoll[i]) continue;
        const auto a = woerter(zeilenIst[i]), b = woerter(zeilenSoll[i]);
        // The head line is the history's first; row i of the rows is line i + 1.
        const std::string zeile = i == 0 ? "verlauf" : "verlauf[" + std::to_string(i - 1) + "]";
        for (std::size_t w = 0; w < std::min(a.size(), b.size()); ++w)
            if (a[w] != b[w])
                return Abweichung{i == 0 ? zeile : zeile + "." + spalte(w), std::string(a[w]),
                                  std::string(b[w])};
        if (a.size() != b.size())
            return Abweichung{zeile, std::to_string(a.size()) + " Werte",
                              std::to_string(b.size()) + " Werte"};
    }
    if (zeilenIst.size() != zeilenSoll.size()) {
        const auto zeilenzahl = [](std::size_t z) {
            return std::to_string(z == 0 ? 0 : z - 1) + " Zeilen";
        };
        return Abweichung{"verlauf", zeilenzahl(zeilenIst.size()), zeilenzahl(zeilenSoll.size())};
    }
    // The seats, line by line: the head lines, then seat i on line i + 2.
    const auto sitzeIst = zeilen(abschnittIst.sitze), sitzeSoll = zeilen(abschnittSoll.sitze);
    for (std::size_t i = 0; i < std::max(sitzeIst.size(), sitzeSoll.size()); ++i) {
        const std::string_view a = i < sitzeIst.size() ? sitzeIst[i] : "";
        const std::string_view b = i < sitzeSoll.size() ? sitzeSoll[i] : "";
        if (a != b)
            return Abweichung{i < 2 ? "sitze" : "sitz[" + std::to_string(i - 2) + "]",
                              std::string(a), std::string(b)};
    }
    return std::nullopt;
}

} // namespace sudko
