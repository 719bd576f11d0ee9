// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/transfer.h"

namespace sudko {

namespace {
// True for 10xxxxxx, the bytes after a lead byte: of "ü" (C3 BC) only BC matches.
bool folgeByte(unsigned char b) {
    return (b & 0xC0u) == 0x80u;
}
} // namespace

// Skips each lead byte with its continuation bytes, so no character is split: "Bär" with n = 2
// gives 3 bytes. The view points into the caller's text.
std::string_view schneideZeichen(std::string_view text, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t zeichen = 0; i < text.size(); ++zeichen) {
        if (zeichen == n) break;
        ++i;
        while (i < text.size() && folgeByte(static_cast<unsigned char>(text[i]))) ++i;
    }
    return text.substr(0, i);
}

std::size_t zeichenZahl(std::string_view text) {
    std::size_t n = 0;
    for (char ch : text)
        if (!folgeByte(static_cast<unsigned char>(ch))) ++n;
    return n;
}

void Textfeld::setze(std::string_view neu) {
    // The limit counts characters, so umlauts can take text_ beyond groesse_ bytes.
    text_ = schneideZeichen(neu, maxZeichen());
}

std::string ListenDaten::gewaehlt(std::size_t bytes) const {
    if (auswahl.empty() || auswahl.front() < 0 ||
        static_cast<std::size_t>(auswahl.front()) >= eintraege.size())
        return {};
    // bytes must be at least 1: for 0 the subtraction wraps and nothing is cut.
    return std::string(schneideZeichen(eintraege[auswahl.front()], bytes - 1));
}

} // namespace sudko
