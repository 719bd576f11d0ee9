// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialog units: a template gives positions and sizes in quarters of the dialog font's average
// character width and eighths of its height, so a dialog keeps its layout with any font. A
// front end measures its font; everything after the measuring is decided here.
#include "resources/dialogvorlagen.h"

#include <string_view>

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

} // namespace sudko::darstellung
