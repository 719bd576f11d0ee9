// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The string table: every text a player sees, looked up by its key in the language chosen
// at start. German is the source and the default; the other languages are the catalogs
// po/LL.po that po/LINGUAS lists, compiled into the table when the program is built.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace sudko {

enum class Text : std::uint16_t {
    Keiner, // no text: an empty control
#define SUDKO_TEXT(schluessel, kontext, deutsch) schluessel,
#define SUDKO_MEHRZAHL(schluessel, kontext, einzahl, mehrzahl) schluessel,
#include "resources/texte.def"
#undef SUDKO_MEHRZAHL
#undef SUDKO_TEXT
};

// A language of the table, by its place in sprachen(): German, the source, comes first, the
// catalogs follow in the order of po/LINGUAS.
enum class Sprache : std::uint8_t { Deutsch = 0 };

struct Sprachinfo {
    std::string_view kuerzel;  // the catalog's name: "de", "en", "pt_BR"
    std::string_view gebiet;   // the catalog's locale, for dates and Qt's own texts: "en_GB"
    std::string_view handbuch; // the manual's file; the English one where none is written
    std::string_view ende;     // the page shown once the game has ended in the browser
};
std::span<const Sprachinfo> sprachen();
const Sprachinfo& sprachinfo(Sprache s);

// The text in the current language; for a text with a number, the form for one. The view
// ends where a NUL follows, so data() can serve as a format.
std::string_view text(Text t);
// The form of a text with a number for the number `n`, by the language's plural rule.
std::string_view text(Text t, unsigned long n);
// The German text, whatever the language.
std::string_view deutsch(Text t);
// Form `form` of the translation in language `s` as its catalog writes it; empty where the
// catalog has none. For German the source's text.
std::string_view uebersetzung(Text t, Sprache s, unsigned form = 0);
// The number of plural forms of a language, and the one that number `n` takes.
unsigned mehrzahlFormen(Sprache s);
unsigned mehrzahlForm(Sprache s, unsigned long n);

void spracheSetzen(Sprache s);
Sprache sprache();
// A language code or a locale name of a language the table has: "fr", "en_GB.UTF-8",
// "de-AT", "pt_BR@euro"; nothing for others. A territory picks its own catalog where there is
// one ("pt_BR"), else the language's ("pt").
std::optional<Sprache> spracheZumNamen(std::string_view name);
// The short name of the language, as a page or a catalog writes it.
std::string_view kuerzel(Sprache s);

// The language gettext would take from the environment: the list in LANGUAGE, then the first
// of LC_ALL, LC_MESSAGES and LANG that is set; the first entry naming a language of the table
// decides, German when none does. `variable` returns a variable's value or nullptr.
Sprache spracheDerUmgebung(const char* (*variable)(const char*));

// The page's language: `gewuenscht` (a code, from the address) when it names one of the
// table, else the first entry of the browser's comma-separated list that does, else German.
Sprache spracheDerSeite(std::string_view gewuenscht, std::string_view liste);

// The manual in the current language, a file beside the program's other resources.
std::string_view handbuchDatei();

struct Texteintrag {
    Text schluessel;
    std::string_view name;    // the key as written in the table
    std::string_view kontext; // empty unless one German text has two translations
    std::string_view deutsch;
    std::string_view deutschMehrzahl; // the German plural of a text with a number, else empty
    bool mehrzahl;                    // a text with a number, in plural forms
};
// Every entry in table order; Text::Keiner is not one of them.
std::span<const Texteintrag> texttabelle();

} // namespace sudko
