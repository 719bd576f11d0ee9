// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys the front ends' keyboard rules know, whatever toolkit delivered them.
#include <string>
#include <string_view>

namespace sudko::darstellung {

enum class Taste {
    Andere, // any key no rule names
    Links,
    Rechts,
    Hoch,
    Runter,
    PosEins,
    Ende,
    BildHoch,
    BildRunter,
    Enter,
    Escape,
    Leer,
    F6,
    F10,
    Alt,
    Kontextmenue, // the key that opens a context menu
    // The digits in their order: Ziffer0 + k is digit k.
    Ziffer0,
    Ziffer1,
    Ziffer2,
    Ziffer3,
    Ziffer4,
    Ziffer5,
    Ziffer6,
    Ziffer7,
    Ziffer8,
    Ziffer9,
    F2,
};

// The key for a browser's KeyboardEvent.key ("ArrowDown", "Enter", ...).
Taste tasteAusName(std::string_view name);

// The letter of a mnemonic ("Ö&ffnen" gives "f"), lower case, as UTF-8; "" without one.
std::string mnemonic(std::string_view text);
// A text with its mnemonic split for drawing: the text before the marked letter, the letter
// (UTF-8, as written) and the rest, without the '&'; `taste` is mnemonic(text). A text
// without one is all `vor`, as written.
struct Mnemonicteile {
    std::string vor, zeichen, nach, taste;
    bool operator==(const Mnemonicteile&) const = default;
};
Mnemonicteile mnemonicTeile(std::string_view text);
// The same letter from a typed character (UTF-8), lower case.
std::string kleinBuchstabe(std::string_view zeichen);

} // namespace sudko::darstellung
