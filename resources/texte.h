// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The string table: every text a player sees, looked up by its key in the language chosen
// at start. German is the source and the default; the English texts come from po/en.po,
// compiled into the table when the program is built.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace sudko {

enum class Text : std::uint16_t {
    Keiner, // no text: an empty control
#define SUDKO_TEXT(schluessel, kontext, deutsch) schluessel,
#include "resources/texte.def"
#undef SUDKO_TEXT
};

enum class Sprache : std::uint8_t { Deutsch, Englisch };

// The text in the current language. The view ends where a NUL follows, so data() can serve
// as a format.
std::string_view text(Text t);
// The German text, whatever the language.
std::string_view deutsch(Text t);

void spracheSetzen(Sprache s);
Sprache sprache();
// "de", "en" and locale names such as "en_GB.UTF-8" or "de_AT@euro"; nothing for others.
std::optional<Sprache> spracheZumNamen(std::string_view name);
// The short name of the language, as a page or a catalog writes it: "de" or "en".
std::string_view kuerzel(Sprache s);

// The language gettext would take from the environment: the list in LANGUAGE, then the first
// of LC_ALL, LC_MESSAGES and LANG that is set; the first entry naming German or English
// decides, German when none does. `variable` returns a variable's value or nullptr.
Sprache spracheDerUmgebung(const char* (*variable)(const char*));

// The page's language: `gewuenscht` ("de" or "en", from the address) when it names one,
// else the first entry of the browser's comma-separated list that names German or English,
// else German.
Sprache spracheDerSeite(std::string_view gewuenscht, std::string_view liste);

// The manual in the current language, a file beside the program's other resources.
std::string_view handbuchDatei();

struct Texteintrag {
    Text schluessel;
    std::string_view name;    // the key as written in the table
    std::string_view kontext; // empty unless one German text has two translations
    std::string_view deutsch;
    std::string_view englisch; // empty where the catalog has no translation
};
// Every entry in table order; Text::Keiner is not one of them.
std::span<const Texteintrag> texttabelle();

} // namespace sudko
