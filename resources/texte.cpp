// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/texte.h"

#include <array>
#include <cstddef>
#include <string>

namespace sudko {

namespace {

// Joins the German entries with the English catalogue at compile time and answers lookups by the
// key's number. One setting for the whole program, German at the start, decides which of the two
// texts a lookup returns. The functions that work out a language from the environment or a
// browser's list only return it; it takes effect once passed to spracheSetzen. Views handed out
// earlier keep the language they were fetched in.
struct Uebersetzung {
    std::string_view kontext, deutsch, text;
};

// The translated entries of po/en.po, written by the build (cmake/PoNachCpp.cmake).
constexpr Uebersetzung englischKatalog[] = {
#include "texte_en.inc"
};

struct Roh {
    std::string_view name, kontext, deutsch;
};

// Expands the same list as the enum Text, where Keiner takes 0, so roh[i] belongs to the key with
// value i + 1. Lookups rely on this shift.
constexpr Roh roh[] = {
#define SUDKO_TEXT(schluessel, kontext, deutsch) {#schluessel, kontext, deutsch},
#include "resources/texte.def"
#undef SUDKO_TEXT
};
constexpr std::size_t ANZAHL = std::size(roh);

// Context and German text must both match exactly, so rewording a German entry loses its
// translation until the catalogue follows. The first match wins.
constexpr std::string_view englischZu(const Roh& r) {
    for (const Uebersetzung& u : englischKatalog)
        if (u.kontext == r.kontext && u.deutsch == r.deutsch) return u.text;
    return {};
}

constexpr std::array<Texteintrag, ANZAHL> tabelle = [] {
    std::array<Texteintrag, ANZAHL> t{};
    for (std::size_t i = 0; i < ANZAHL; ++i)
        t[i] = {static_cast<Text>(i + 1), roh[i].name, roh[i].kontext, roh[i].deutsch,
                englischZu(roh[i])};
    return t;
}();

Sprache aktuell = Sprache::Deutsch;

// ASCII only, so the result does not depend on the C locale.
constexpr char kleiner(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string_view deutsch(Text t) {
    const auto i = static_cast<std::size_t>(t);
    if (i == 0 || i > ANZAHL) return {};
    return tabelle[i - 1].deutsch;
}

std::string_view text(Text t) {
    const auto i = static_cast<std::size_t>(t);
    if (i == 0 || i > ANZAHL) return {};
    const Texteintrag& e = tabelle[i - 1];
    // An entry the catalog lacks stays German rather than empty.
    if (aktuell == Sprache::Englisch && !e.englisch.empty()) return e.englisch;
    return e.deutsch;
}

void spracheSetzen(Sprache s) {
    aktuell = s;
}

Sprache sprache() {
    return aktuell;
}

std::optional<Sprache> spracheZumNamen(std::string_view name) {
    // The language is the part before a territory, a code set or a modifier.
    const std::size_t ende = name.find_first_of("_-.@");
    // Without a separator `ende` is npos and the whole name is taken: "en_GB.UTF-8" gives "en",
    // while "C" fails the length check below.
    const std::string_view sprache = name.substr(0, ende);
    if (sprache.size() != 2) return std::nullopt;
    const std::string klein{kleiner(sprache[0]), kleiner(sprache[1])};
    if (klein == "de") return Sprache::Deutsch;
    if (klein == "en") return Sprache::Englisch;
    return std::nullopt;
}

std::string_view kuerzel(Sprache s) {
    return s == Sprache::Englisch ? "en" : "de";
}

Sprache spracheDerUmgebung(const char* (*variable)(const char*)) {
    const auto wert = [&](const char* name) -> std::string_view {
        const char* w = variable(name);
        return w ? w : "";
    };
    std::string_view liste = wert("LANGUAGE");
    while (!liste.empty()) {
        const std::size_t doppelpunkt = liste.find(':');
        // An empty or foreign entry is skipped: "fr::en_US" ends at English.
        if (auto s = spracheZumNamen(liste.substr(0, doppelpunkt))) return *s;
        if (doppelpunkt == std::string_view::npos) break;
        liste.remove_prefix(doppelpunkt + 1);
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view w = wert(name);
        if (w.empty()) continue;
        // The first variable that is set decides even when it names neither language: LC_ALL=C
        // gives German although LANG is en_US.
        return spracheZumNamen(w).value_or(Sprache::Deutsch);
    }
    return Sprache::Deutsch;
}

Sprache spracheDerSeite(std::string_view gewuenscht, std::string_view liste) {
    if (gewuenscht == "de") return Sprache::Deutsch;
    if (gewuenscht == "en") return Sprache::Englisch;
    while (!liste.empty()) {
        const std::size_t komma = liste.find(',');
        std::string_view eintrag = liste.substr(0, komma);
        while (!eintrag.empty() && eintrag.front() == ' ') eintrag.remove_prefix(1);
        // List order decides: "fr-FR, en-US,de" gives English.
        if (auto s = spracheZumNamen(eintrag)) return *s;
        if (komma == std::string_view::npos) break;
        liste.remove_prefix(komma + 1);
    }
    return Sprache::Deutsch;
}

std::string_view handbuchDatei() {
    return aktuell == Sprache::Englisch ? "handbuch.en.html" : "handbuch.html";
}

std::span<const Texteintrag> texttabelle() {
    return tabelle;
}

} // namespace sudko
