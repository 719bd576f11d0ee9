// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/skript.h"

namespace sudko::sim {

// Fetches script lines byte by byte from the stream buffer and splits them into a keyword and its
// "|" fields. Fetching removes only the "\n"; splitting then drops one trailing "\r" and leading
// blanks.
std::optional<Zeile> zeileLesen(std::string_view text) {
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (text.empty() || text.front() == '#') return std::nullopt;
    Zeile zeile;
    const auto blank = text.find(' ');
    zeile.wort = std::string(text.substr(0, blank));
    if (blank == std::string_view::npos) return zeile;
    std::string_view rest = text.substr(blank + 1);
    for (;;) {
        const auto bar = rest.find('|');
        // Empty fields are kept: "a||b" gives "a", "" and "b". Without a further bar, substr(0,
        // npos) takes the whole rest.
        zeile.felder.emplace_back(rest.substr(0, bar));
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    return zeile;
}

Gelesen zeileHolen(std::istream& ein, std::string& text, std::size_t hoechstens) {
    text.clear();
    std::streambuf* puffer = ein.rdbuf();
    if (puffer == nullptr) return Gelesen::Ende;
    using Zeichen = std::char_traits<char>;
    for (;;) {
        const auto z = puffer->sbumpc();
        if (Zeichen::eq_int_type(z, Zeichen::eof()))
            return text.empty() ? Gelesen::Ende : Gelesen::Zeile;
        if (Zeichen::to_char_type(z) == '\n') return Gelesen::Zeile;
        // Tested before appending, so a line of exactly hoechstens bytes still passes if its "\n"
        // or the end follows.
        if (text.size() >= hoechstens) return Gelesen::ZuLang;
        text.push_back(Zeichen::to_char_type(z));
    }
}

} // namespace sudko::sim
