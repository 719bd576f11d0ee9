// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/dialogeinheiten.h"

#include <algorithm>
#include <cmath>

namespace sudko::darstellung {

namespace {

// MulDiv of the 16-bit system: the product divided with rounding to nearest.
int mulDiv(int a, int b, int c) {
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

} // namespace

Dialogeinheiten::Dialogeinheiten(int alphabetBreite, int hoehe)
    // The average width of the 52 letters, rounded, and the font's full height.
    : basisX_(std::max(1, (alphabetBreite / 26 + 1) / 2)), basisY_(std::max(1, hoehe)) {}

int Dialogeinheiten::x(int du) const {
    return mulDiv(du, basisX_, 4);
}
int Dialogeinheiten::y(int du) const {
    return mulDiv(du, basisY_, 8);
}

int ganzeZeilen(int hoehe, int zeile, int rand) {
    zeile = std::max(1, zeile);
    return std::max(1, (hoehe - rand) / zeile) * zeile + rand;
}

Pixelrechteck steuerRechteck(const Dialogeinheiten& du, const vorlagen::Steuerelement& e, int zeile,
                             int listenRand) {
    Pixelrechteck r = du.rechteck(e.x, e.y, e.cx, e.cy);
    if (e.art == vorlagen::Art::Liste) r.hoehe = ganzeZeilen(r.hoehe, zeile, listenRand);
    return r;
}

std::vector<std::string> umbrechen(std::string_view text, int breite,
                                   const std::function<double(std::string_view)>& messen) {
    std::vector<std::string> zeilen;
    while (!text.empty()) {
        // The last blank before which the line still fits, else the first blank at all.
        std::size_t schnitt = std::string_view::npos;
        for (std::size_t i = text.find(' ', 1); i != std::string_view::npos;
             i = text.find(' ', i + 1)) {
            if (messen(text.substr(0, i)) > breite) break;
            schnitt = i;
        }
        if (messen(text) <= breite)
            schnitt = std::string_view::npos;
        else if (schnitt == std::string_view::npos)
            schnitt = text.find(' ', 1);
        if (schnitt == std::string_view::npos) {
            zeilen.emplace_back(text);
            break;
        }
        zeilen.emplace_back(text.substr(0, schnitt));
        text.remove_prefix(schnitt + 1);
    }
    return zeilen;
}

} // namespace sudko::darstellung
