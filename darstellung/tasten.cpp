// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/tasten.h"

#include <algorithm>
#include <utility>

namespace sudko::darstellung {

// Turns key names and marked menu texts into values that keyboard rules can compare.
// tasteAusName() looks a browser's key name up in a fixed table and then tries the digits. The
// other functions work on UTF-8 bytes: mnemonicTeile() cuts out the character after the first '&',
// and both it and typed input go through kleinBuchstabe(), so that the two compare equal whatever
// their case.
Taste tasteAusName(std::string_view name) {
    static constexpr std::pair<std::string_view, Taste> namen[] = {
        {"ArrowLeft", Taste::Links},
        {"ArrowRight", Taste::Rechts},
        {"ArrowUp", Taste::Hoch},
        {"ArrowDown", Taste::Runter},
        {"Home", Taste::PosEins},
        {"End", Taste::Ende},
        {"PageUp", Taste::BildHoch},
        {"PageDown", Taste::BildRunter},
        {"Enter", Taste::Enter},
        {"Escape", Taste::Escape},
        {" ", Taste::Leer},
        {"F6", Taste::F6},
        {"F10", Taste::F10},
        {"Alt", Taste::Alt},
        {"ContextMenu", Taste::Kontextmenue},
        {"F2", Taste::F2},
    };
    for (const auto& [n, t] : namen)
        if (n == name) return t;
    // Only a single ASCII digit counts. The sum relies on Ziffer0 to Ziffer9 staying consecutive
    // in the enum: "7" gives Ziffer0 + 7.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<Taste>(static_cast<int>(Taste::Ziffer0) + (name[0] - '0'));
    return Taste::Andere;
}

namespace {

// The length of the UTF-8 sequence that starts with byte `b`.
std::size_t laenge(unsigned char b) {
    if (b >= 0xf0) return 4;
    if (b >= 0xe0) return 3;
    if (b >= 0xc0) return 2;
    return 1;
}

} // namespace

std::string kleinBuchstabe(std::string_view z) {
    if (z.empty()) return {};
    std::string s(z.substr(0, laenge(static_cast<unsigned char>(z[0]))));
    if (s.size() == 1 && s[0] >= 'A' && s[0] <= 'Z') s[0] = static_cast<char>(s[0] - 'A' + 'a');
    // The capitals of the Latin-1 letters (Ä, Ö, Ü, ...) lie 0x20 below their small letters.
    if (s.size() == 2 && static_cast<unsigned char>(s[0]) == 0xc3) {
        const auto b = static_cast<unsigned char>(s[1]);
        // Excludes 0x97, the multiplication sign, which has no small form, and stops before 0x9f,
        // the ß. Ö is c3 96 and becomes c3 b6.
        if (b >= 0x80 && b <= 0x9e && b != 0x97) s[1] = static_cast<char>(b + 0x20);
    }
    return s;
}

Mnemonicteile mnemonicTeile(std::string_view text) {
    const auto i = text.find('&');
    // An '&' at the very end marks nothing, so the text stays whole, with the '&'.
    if (i == std::string_view::npos || i + 1 >= text.size()) return {std::string(text), {}, {}, {}};
    // Limits the length to the bytes present when the text ends inside a sequence.
    const std::size_t n =
        std::min(laenge(static_cast<unsigned char>(text[i + 1])), text.size() - i - 1);
    const std::string_view zeichen = text.substr(i + 1, n);
    return {std::string(text.substr(0, i)), std::string(zeichen),
            std::string(text.substr(i + 1 + n)), kleinBuchstabe(zeichen)};
}

std::string mnemonic(std::string_view text) {
    return mnemonicTeile(text).taste;
}

} // namespace sudko::darstellung
