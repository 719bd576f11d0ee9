// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/texte.h"

#include <array>
#include <cstddef>
#include <string>

namespace sudko {

namespace {

struct Uebersetzung {
    std::string_view kontext, deutsch;
    // The translation; a plural entry's forms one after another, each ended by a NUL.
    std::string_view text;
    bool mehrzahl;
};

// A literal's text with the NULs inside it, which part a plural entry's forms.
template <std::size_t N> constexpr std::string_view form(const char (&s)[N]) {
    return {s, N - 1};
}

struct Katalog {
    std::string_view kuerzel, gebiet, handbuch, ende;
    unsigned formen;
    unsigned long (*mehrzahl)(unsigned long);
    std::span<const Uebersetzung> eintraege;
};

// The catalogs of po/LINGUAS, written by the build (cmake/PoNachCpp.cmake) as `kataloge`.
#include "sprachen.inc"

constexpr std::size_t SPRACHEN = 1 + std::size(kataloge);

struct Roh {
    std::string_view name, kontext, deutsch, mehrzahl;
    bool istMehrzahl;
};

constexpr Roh roh[] = {
#define SUDKO_TEXT(schluessel, kontext, deutsch) {#schluessel, kontext, deutsch, {}, false},
#define SUDKO_MEHRZAHL(schluessel, kontext, einzahl, mehrzahl)                                     \
    {#schluessel, kontext, einzahl, mehrzahl, true},
#include "resources/texte.def"
#undef SUDKO_MEHRZAHL
#undef SUDKO_TEXT
};
constexpr std::size_t ANZAHL = std::size(roh);

constexpr std::array<Texteintrag, ANZAHL> tabelle = [] {
    std::array<Texteintrag, ANZAHL> t{};
    for (std::size_t i = 0; i < ANZAHL; ++i)
        t[i] = {static_cast<Text>(i + 1), roh[i].name,     roh[i].kontext,
                roh[i].deutsch,           roh[i].mehrzahl, roh[i].istMehrzahl};
    return t;
}();

// Each language's translation of each entry, found by context and German text; empty where
// its catalog has none, or has it in other forms than the table (a plural for a plain text).
// A catalog holds each context and text once, mostly in the table's order, so the search
// starts behind the entry found last: the table is built in about one pass of each catalog,
// well within a compiler's budget for constant evaluation.
constexpr auto uebersetzt = [] {
    std::array<std::array<std::string_view, ANZAHL>, SPRACHEN> u{};
    for (std::size_t s = 1; s < SPRACHEN; ++s) {
        const std::span<const Uebersetzung> ein = kataloge[s - 1].eintraege;
        std::size_t anfang = 0;
        for (std::size_t i = 0; i < ANZAHL; ++i)
            for (std::size_t k = 0; k < ein.size(); ++k) {
                const std::size_t j = (anfang + k) % ein.size();
                const Uebersetzung& e = ein[j];
                if (e.kontext == roh[i].kontext && e.deutsch == roh[i].deutsch &&
                    e.mehrzahl == roh[i].istMehrzahl && !e.deutsch.empty()) {
                    u[s][i] = e.text;
                    anfang = j + 1;
                    break;
                }
            }
    }
    return u;
}();

constexpr auto infos = [] {
    std::array<Sprachinfo, SPRACHEN> s{};
    s[0] = {"de", "de_DE", "handbuch.html", "ende.html"};
    for (std::size_t i = 1; i < SPRACHEN; ++i) {
        const Katalog& k = kataloge[i - 1];
        s[i] = {k.kuerzel, k.gebiet, k.handbuch, k.ende};
    }
    return s;
}();

Sprache aktuell = Sprache::Deutsch;

std::size_t nummer(Sprache s) {
    const auto i = static_cast<std::size_t>(s);
    return i < SPRACHEN ? i : 0;
}

// Form `form` of a text whose forms follow each other, each ended by a NUL.
std::string_view teil(std::string_view formen, unsigned form) {
    for (unsigned i = 0; i < form; ++i) {
        const std::size_t nul = formen.find('\0');
        if (nul == std::string_view::npos) return {};
        formen.remove_prefix(nul + 1);
    }
    return formen.substr(0, formen.find('\0'));
}

const Texteintrag* eintrag(Text t) {
    const auto i = static_cast<std::size_t>(t);
    if (i == 0 || i > ANZAHL) return nullptr;
    return &tabelle[i - 1];
}

constexpr char kleiner(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char groesser(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::span<const Sprachinfo> sprachen() {
    return infos;
}

const Sprachinfo& sprachinfo(Sprache s) {
    return infos[nummer(s)];
}

std::string_view deutsch(Text t) {
    const Texteintrag* e = eintrag(t);
    return e ? e->deutsch : std::string_view{};
}

unsigned mehrzahlFormen(Sprache s) {
    const std::size_t i = nummer(s);
    return i == 0 ? 2 : kataloge[i - 1].formen;
}

unsigned mehrzahlForm(Sprache s, unsigned long n) {
    const std::size_t i = nummer(s);
    // German, the source, has a singular and a plural.
    const unsigned long f = i == 0 ? (n != 1 ? 1 : 0) : kataloge[i - 1].mehrzahl(n);
    return f < mehrzahlFormen(s) ? static_cast<unsigned>(f) : 0;
}

std::string_view uebersetzung(Text t, Sprache s, unsigned form) {
    const Texteintrag* e = eintrag(t);
    if (!e) return {};
    const std::size_t i = nummer(s);
    if (i == 0) {
        if (form == 0) return e->deutsch;
        return form == 1 && e->mehrzahl ? e->deutschMehrzahl : std::string_view{};
    }
    const std::string_view u = uebersetzt[i][static_cast<std::size_t>(t) - 1];
    if (!e->mehrzahl) return form == 0 ? u : std::string_view{};
    return u.empty() ? u : teil(u, form);
}

std::string_view text(Text t, unsigned long n) {
    const Texteintrag* e = eintrag(t);
    if (!e) return {};
    const unsigned form = e->mehrzahl ? mehrzahlForm(aktuell, n) : 0;
    const std::string_view u = uebersetzung(t, aktuell, form);
    // An entry the catalog lacks stays German rather than empty.
    if (!u.empty()) return u;
    return e->mehrzahl && n != 1 ? e->deutschMehrzahl : e->deutsch;
}

std::string_view text(Text t) {
    return text(t, 1);
}

void spracheSetzen(Sprache s) {
    aktuell = static_cast<Sprache>(nummer(s));
}

Sprache sprache() {
    return aktuell;
}

std::optional<Sprache> spracheZumNamen(std::string_view name) {
    // The language and the territory, without a code set or a modifier.
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t trenner = name.find_first_of("_-");
    const std::string_view sprache = name.substr(0, trenner);
    if (sprache.size() < 2 || sprache.size() > 3) return std::nullopt;
    std::string klein;
    for (char c : sprache) klein += kleiner(c);
    std::string mitGebiet;
    if (trenner != std::string_view::npos) {
        mitGebiet = klein + '_';
        for (char c : name.substr(trenner + 1)) mitGebiet += groesser(c);
    }
    for (const std::string& gesucht : {mitGebiet, klein}) {
        if (gesucht.empty()) continue;
        for (std::size_t i = 0; i < SPRACHEN; ++i)
            if (infos[i].kuerzel == gesucht) return static_cast<Sprache>(i);
    }
    return std::nullopt;
}

std::string_view kuerzel(Sprache s) {
    return sprachinfo(s).kuerzel;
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
    if (!gewuenscht.empty())
        if (auto s = spracheZumNamen(gewuenscht)) return *s;
    while (!liste.empty()) {
        const std::size_t komma = liste.find(',');
        std::string_view eintrag = liste.substr(0, komma);
        while (!eintrag.empty() && eintrag.front() == ' ') eintrag.remove_prefix(1);
        // A weight such as "fr;q=0.8" is no part of the name.
        eintrag = eintrag.substr(0, eintrag.find(';'));
        if (auto s = spracheZumNamen(eintrag)) return *s;
        if (komma == std::string_view::npos) break;
        liste.remove_prefix(komma + 1);
    }
    return Sprache::Deutsch;
}

std::string_view handbuchDatei() {
    return sprachinfo(aktuell).handbuch;
}

std::span<const Texteintrag> texttabelle() {
    return tabelle;
}

} // namespace sudko
