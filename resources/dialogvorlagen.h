// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ten dialog templates, the menu and the main window's command buttons as data.
// Positions and sizes of dialogs are in dialog units, those of the buttons in pixels. Texts
// are keys of the string table; text() gives them in the current language.
#include "resources/texte.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace sudko::vorlagen {

enum class Art {
    Knopf,         // push button
    StandardKnopf, // default push button
    Text,          // static text, left-aligned
    TextMitte,     // static text, centred
    Edit,
    Liste,
};

// Style bits of a control.
enum Stil : unsigned {
    KEIN = 0,
    GESPERRT = 1u << 0, // disabled
    RAHMEN = 1u << 1,   // border
    TABSTOP = 1u << 2,
    MEHRZEILIG = 1u << 3, // multi-line edit
    SORTIERT = 1u << 4,   // sorted list box
    MELDET = 1u << 5,     // list box notifies
    VSCROLL = 1u << 6,
    ABBRUCH = 1u << 7, // the button acts as Cancel
};

struct Steuerelement {
    int id; // -1 for static texts without id
    Art art;
    int x, y, cx, cy;
    Text text; // Text::Keiner for a control without one
    unsigned stil;
};

struct Dialogvorlage {
    int id;
    int x, y, cx, cy;
    Text titel;
    int schriftGrad;          // font size in points
    std::string_view schrift; // "MS Sans Serif" or "Courier New"
    bool systemModal;
    std::span<const Steuerelement> elemente; // in template order
};

// The template with this id (1..10), or nullptr.
const Dialogvorlage* dialogvorlage(int id);
// The text of button `knopf` (1 or 2) of template `vorlage` in the current language, or ""
// when it has none.
std::string_view knopfText(int vorlage, int knopf);

// The eight command buttons of the main window, slots 0..7.
struct Befehlsknopf {
    int id;
    Text text;
    int x, y; // pixels in the client window; every button is 130 x 20
};
std::span<const Befehlsknopf, 8> befehlsknoepfe();

// Menu resource 1.
struct Menuepunkt {
    int id;           // 0 for a pop-up or a separator
    Text text;        // with "&" before the mnemonic; Text::Keiner for a separator
    int ebene;        // 0 top level, 1 inside the pop-up before it
    bool anfangsGrau; // grayed at start
};
std::span<const Menuepunkt> menue();

} // namespace sudko::vorlagen
