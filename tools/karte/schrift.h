// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A tiny italic pixel font for the city names of the map.
//
// Every glyph is drawn upright on a grid of nine rows: rows 0..6 stand on the base line (row 6
// is the last row above it), rows 7 and 8 are the descender. Capitals and ascenders use rows
// 0..6, the small letters rows 2..6. The italic slant is applied when a name is set: upper rows
// move to the right.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace karte {

struct Glyphe {
    char32_t zeichen;
    std::array<const char*, 9> zeilen; // '#' is ink, anything else is paper
};

inline constexpr int glyphenhoehe = 9;

// Only the letters of the ten city names are needed.
inline const std::vector<Glyphe>& glyphen() {
    static const std::vector<Glyphe> tabelle = {
        {U'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####.", "", ""}},
        {U'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#....", "", ""}},
        {U'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#", "", ""}},
        {U'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####", "", ""}},
        {U'M', {"#.....#", "##...##", "#.#.#.#", "#..#..#", "#.....#", "#.....#", "#.....#", "", ""}},
        {U'S', {".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###.", "", ""}},
        {U'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "", ""}},
        {U'W', {"#.....#", "#.....#", "#.....#", "#..#..#", "#.#.#.#", "##...##", "#.....#", "", ""}},
        {U'a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####", "", ""}},
        {U'b', {"#....", "#....", "####.", "#...#", "#...#", "#...#", "####.", "", ""}},
        {U'd', {"....#", "....#", ".####", "#...#", "#...#", "#...#", ".####", "", ""}},
        {U'e', {".....", ".....", ".###.", "#...#", "#####", "#....", ".###.", "", ""}},
        {U'f', {"..##", ".#..", "####", ".#..", ".#..", ".#..", ".#..", "", ""}},
        {U'g', {".....", ".....", ".####", "#...#", "#...#", "#...#", ".####", "....#", ".###."}},
        {U'h', {"#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#", "", ""}},
        {U'i', {"#", ".", "#", "#", "#", "#", "#", "", ""}},
        {U'k', {"#...", "#...", "#..#", "#.#.", "##..", "#.#.", "#..#", "", ""}},
        {U'l', {"#", "#", "#", "#", "#", "#", "#", "", ""}},
        {U'm', {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#", "", ""}},
        {U'n', {".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#", "", ""}},
        {U'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###.", "", ""}},
        {U'r', {"....", "....", "#.##", "##..", "#...", "#...", "#...", "", ""}},
        {U's', {"....", "....", ".###", "#...", ".##.", "...#", "###.", "", ""}},
        {U't', {".#.", ".#.", "###", ".#.", ".#.", ".#.", "..#", "", ""}},
        {U'u', {".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#", "", ""}},
        {U'w', {".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#.", "", ""}},
        {U'z', {".....", ".....", "#####", "...#.", "..#..", ".#...", "#####", "", ""}},
        {U'ü', {".....", ".#.#.", "#...#", "#...#", "#...#", "#..##", ".##.#", "", ""}},
        {U'\'', {"#", "#", "", "", "", "", "", "", ""}},
    };
    return tabelle;
}

// Decodes UTF-8 (the names hold only one- and two-byte sequences).
inline std::u32string utf8_zu_u32(std::string_view text) {
    std::u32string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            aus.push_back(c);
        } else if ((c & 0xE0) == 0xC0 && i + 1 < text.size()) {
            auto c2 = static_cast<unsigned char>(text[i + 1]);
            aus.push_back(static_cast<char32_t>(((c & 0x1F) << 6) | (c2 & 0x3F)));
            ++i;
        }
    }
    return aus;
}

inline const Glyphe* glyphe_fuer(char32_t z) {
    for (const auto& g : glyphen())
        if (g.zeichen == z) return &g;
    return nullptr;
}

inline int glyphenbreite(const Glyphe& g) {
    return static_cast<int>(std::string_view(g.zeilen[0]).size());
}

// Horizontal shift of a glyph row for the italic slant (rows above the base line lean right).
inline int schraege(int zeile) {
    int d = 7 - zeile;
    return d >= 0 ? d / 3 : -((-d + 2) / 3);
}

// Ink pixels of a name set with its top left corner (upright cell) at x, y.
struct Punkt {
    int x, y;
};

inline std::vector<Punkt> setze_text(std::string_view utf8, int x, int y) {
    std::vector<Punkt> punkte;
    int cx = x;
    for (char32_t z : utf8_zu_u32(utf8)) {
        const Glyphe* g = glyphe_fuer(z);
        if (!g) continue;
        for (int r = 0; r < glyphenhoehe; ++r) {
            std::string_view zeile = g->zeilen[r];
            for (int s = 0; s < static_cast<int>(zeile.size()); ++s)
                if (zeile[s] == '#') punkte.push_back({cx + s + schraege(r), y + r});
        }
        cx += glyphenbreite(*g) + 1;
    }
    return punkte;
}

// Width of the upright advance of a name (without the slant).
inline int textbreite(std::string_view utf8) {
    int b = 0;
    for (char32_t z : utf8_zu_u32(utf8))
        if (const Glyphe* g = glyphe_fuer(z)) b += glyphenbreite(*g) + 1;
    return b > 0 ? b - 1 : 0;
}

} // namespace karte
