// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialog units: a template gives positions and sizes in quarters of the dialog font's average
// character width and eighths of its height, so a dialog keeps its layout with any font. A
// front end measures its font; everything after the measuring is decided here.
#include "resources/dialogvorlagen.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sudko::darstellung {

// The text whose width, divided by 52, is the font's average character width.
inline constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

struct Pixelrechteck {
    int x, y, breite, hoehe;
    bool operator==(const Pixelrechteck&) const = default;
};

class Dialogeinheiten {
public:
    // `alphabetBreite`: the width of ALPHABET in whole pixels; `hoehe`: the font's full
    // height (ascent and descent) in pixels.
    Dialogeinheiten(int alphabetBreite, int hoehe);
    int basisX() const { return basisX_; }
    int basisY() const { return basisY_; }
    int x(int du) const;
    int y(int du) const;
    Pixelrechteck rechteck(int dx, int dy, int dcx, int dcy) const {
        return {x(dx), y(dy), x(dcx), y(dcy)};
    }

private:
    int basisX_;
    int basisY_;
};

// A list box shows whole lines only: its height in pixels shrinks to a multiple of a line
// (`zeile` pixels) plus its frame (`rand`, both edges together); at least one line.
int ganzeZeilen(int hoehe, int zeile, int rand);

// Where control `e` stands in the dialog, in pixels; a list box with whole lines.
Pixelrechteck steuerRechteck(const Dialogeinheiten& du, const vorlagen::Steuerelement& e, int zeile,
                             int listenRand);

// The lines a text fills in a multi-line field `breite` pixels wide: broken at blanks, each
// line as long as `messen` (a line's width in pixels in the field's font) lets it be; a
// word wider than the field stands alone on its line. The blank a line breaks at is
// dropped; others, doubled ones included, stay. Both front ends break the texts the rules
// fill into their fields so, instead of leaving it to their toolkits.
std::vector<std::string> umbrechen(std::string_view text, int breite,
                                   const std::function<double(std::string_view)>& messen);

} // namespace sudko::darstellung
