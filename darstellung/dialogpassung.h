// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dialog laid out for the texts it shows: the template's rectangles where every text has
// room, a control widened where its text has none, what stands right of it moved along and
// the dialog widened with them. A language whose texts fit keeps the template's layout to
// the pixel; a longer translation gets room instead of a cut-off text.
#include "darstellung/dialogeinheiten.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sudko::darstellung {

struct Dialoglayout {
    Pixelrechteck rechteck;              // the dialog's content, at its place over the owner
    std::vector<Pixelrechteck> elemente; // the controls in template order
};

// The width in pixels control `element` (its index in the template) needs to show `zeile`
// on one line, its frame included, in the control's font.
using Textbreite = std::function<double(std::size_t element, std::string_view zeile)>;

// The text a button shows of its label: the mnemonic's "&" left out, "&&" one "&".
std::string ohneMnemonic(std::string_view text);

// The width control `element` needs for `text`, or its width when the text has room in
// `r`: a button's label and an entry's text on one line, a static text or a multi-line
// field broken at blanks (umbrechen) into no more lines of `zeile` pixels than its height
// holds. A list box and an empty text need nothing.
int benoetigteBreite(const vorlagen::Steuerelement& e, std::size_t element, const Pixelrechteck& r,
                     std::string_view text, int zeile, const Textbreite& breite);

// Template `v` in pixels for texts `texte` (one a control, in template order; "" where a
// control shows none), a list box's frame `listenRaender[i]` pixels (both edges): the controls
// where steuerRechteck puts them, each widened to the width its text needs; a control that stands
// right of a widened one (beginning right of its middle, with rows in common: a template lets
// neighbours overlap by a pixel or two) moves right by as much, and the dialog widens so that its
// margin right of the controls stays.
Dialoglayout dialoglayout(const Dialogeinheiten& du, const vorlagen::Dialogvorlage& v, int zeile,
                          std::span<const int> listenRaender, std::span<const std::string> texte,
                          const Textbreite& breite);

// Rectangles `rechtecke` (x, width) in a row of width `gesamt`, each widened to `bedarf[i]`
// where that is more, what stands right of a widened one moved along: the same rule for
// the main window's command buttons. Gives the new rectangles and sets `gesamt` to the width
// that keeps the right margin.
std::vector<Pixelrechteck> verbreitern(std::span<const Pixelrechteck> rechtecke,
                                       std::span<const int> bedarf, int& gesamt);

// The main window's command buttons, 130 x 20 pixels each at the places of the table, for
// labels that need `bedarf[slot]` pixels, frame included: a column as wide as its widest
// label needs, the columns right of it moved along (verbreitern), and the client area, which
// is `breite` wide, widened so that the margin right of the buttons stays.
struct Knopfanordnung {
    std::array<Pixelrechteck, 8> knoepfe; // by slot
    int breite;
};
inline constexpr int BEFEHLSKNOPF_BREITE = 130, BEFEHLSKNOPF_HOEHE = 20;
// The client area's width where every label fits: the map's.
inline constexpr int CLIENT_BREITE = 550;
Knopfanordnung befehlsknopfAnordnung(std::span<const int, 8> bedarf, int breite);

} // namespace sudko::darstellung
