// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard rules of the template dialogs and their list boxes, and the order in which a
// sorted list box shows its entries. Both front ends ask here and only carry the answer out.
#include "darstellung/tasten.h"
#include "resources/dialogvorlagen.h"

#include <string>
#include <vector>

namespace sudko::darstellung {

// The control that has the focus when the dialog opens: the first field the player types
// into (its text selected), else the first list, else the first read-only line, else the OK
// button.
int anfangsfokus(const vorlagen::Dialogvorlage& v);

// The button a key presses in the dialog, 0 when the key is not the dialog's but the
// control's. `fokus` is the id of the control with the focus (-1 for none or a static one).
// Enter presses the focused button, else the default button, else OK, as the 16-bit dialogs
// did; in a multi-line field the player types into, Enter belongs to the field. Escape is
// Cancel.
int dialogTaste(const vorlagen::Dialogvorlage& v, Taste t, int fokus);

// The entry a key moves a list box's selection to, or -1 when the key does not move it.
// `aktuell` is the selected entry (-1 for none), `anzahl` the number of entries, `sichtbar`
// how many whole lines the box shows. With nothing selected the first entry counts as the
// current one, unmarked: Down, Up, Home and PageUp select it, End the last entry, PageDown
// the one a page below it. A page is one line less than the box shows, so that the entry
// that was at the bottom is still visible at the top.
int listenZiel(Taste t, int aktuell, int anzahl, int sichtbar);

// The order in which a sorted list box shows `eintraege`: alphabetical with German
// umlauts as their letters, case and accents deciding only between otherwise equal texts,
// blanks before punctuation before digits before letters; equal texts in the order added.
std::vector<int> sortierteReihenfolge(const std::vector<std::string>& eintraege);

} // namespace sudko::darstellung
