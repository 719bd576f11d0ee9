// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The preview beside each price of "Preise ändern" (what the rules' market would sell at
// that price): which dialog shows it, beside which fields, and where its lines stand. The
// template's own controls keep their places; the dialog grows to the right for the lines.
#include "darstellung/dialogpassung.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sudko::darstellung {

// The entry fields of template `vorlage` that have a preview line beside them, in the order
// of the brands; empty for a template without one.
std::span<const int> vorschauFelder(int vorlage);

// A preview line's width and height in dialog units: two lines of the dialog's font, so that
// a long note breaks instead of being cut off, and no higher than a row of the template.
inline constexpr int VORSCHAU_BREITE = 100, VORSCHAU_HOEHE = 18;

// The width in pixels a preview line needs for `muster`, the longest lines it may show as the
// rules give them: the first (the line of numbers, the one shown most) on one line, each of
// the others (the notes) broken at blanks (umbrechen) into two lines at most; `messen` gives
// a line's width in the dialog's font.
int vorschauBedarf(std::span<const std::string> muster,
                   const std::function<double(std::string_view)>& messen);

// The preview lines' places for the fields vorschauFelder names, in that order: each right
// of everything that stands in its field's row, beginning at the row's top, VORSCHAU_BREITE
// wide or `bedarf` pixels where that is more; `l` (the layout dialoglayout gave template `v`)
// widens so that its margin right of the controls stays.
std::vector<Pixelrechteck> vorschauPlatz(const Dialogeinheiten& du,
                                         const vorlagen::Dialogvorlage& v, Dialoglayout& l,
                                         int bedarf = 0);

} // namespace sudko::darstellung
