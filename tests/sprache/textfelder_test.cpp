// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the commands write into their dialogs' text fields, in every language of the
// table: with the longest city and brand names and the widest numbers each fits its field's
// bytes (the field cuts off the rest), or is no longer than the German text, which the
// fields were made for.
#include "game/format.h"
#include "game/spielstand.h"
#include "game/transfer.h"
#include "game/welt.h"
#include "resources/texte.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace sudko {
namespace {

// Length is counted in bytes, as the field limits are, so a UTF-8 umlaut weighs two. Among equally
// long names the first wins; an empty list gives an empty string.
std::string laengster(const std::vector<std::string>& namen) {
    std::string l;
    for (const std::string& n : namen)
        if (n.size() > l.size()) l = n;
    return l;
}

TEST(Textfelder, JedeUebersetzungPasstInIhrFeld) {
    Spielstand st;
    Namen(st);
    std::vector<std::string> staedte, marken;
    for (int k = 0; k < STAEDTE; ++k) staedte.push_back(st.stadt[k]);
    for (int c = 0; c < FIRMEN; ++c)
        for (int s = 0; s < SORTEN; ++s) marken.push_back(st.brauerei[c][s]);
    const std::string stadt = laengster(staedte), marke = laengster(marken);
    // Nine bytes, the sign included; handed to the formats as finished text.
    const std::string betrag = "-99999999";

    // These records are never filled or shown; they only supply the byte limits of their fields
    // through maxZeichen().
    TraBauPu bauen;
    TraErwPu erweitern;
    TraBierTraPu transport;
    TraGeldPu geld;
    PreisTraPu preise;
    TInfoFen info;
    using Format = std::function<std::string(const char*)>;
    // Each row ties a text to its field's limit and to a lambda holding the widest arguments.
    // Those must match the text's conversions in order and type, so a changed format needs its
    // lambda changed too.
    const struct {
        Text text;
        std::size_t bytes;
        Format formatieren;
    } faelle[] = {
        {Text::BauenInStadt, bauen.text1.maxZeichen(),
         [&](const char* f) { return formatiere(f, stadt.c_str()); }},
        {Text::BauenKosten, bauen.text2.maxZeichen(),
         [](const char* f) { return formatiere(f, 99999.0); }},
        {Text::ErweiternInStadt, erweitern.text1.maxZeichen(),
         [&](const char* f) { return formatiere(f, stadt.c_str()); }},
        {Text::ErweiternKosten, erweitern.text2.maxZeichen(),
         [](const char* f) { return formatiere(f, 99999.0, 32767); }},
        {Text::VonNach, transport.text1.maxZeichen(),
         [&](const char* f) { return formatiere(f, stadt.c_str()); }},
        {Text::UeberweisenVorhanden, geld.text1.maxZeichen(),
         [&](const char* f) { return formatiere(f, betrag.c_str()); }},
        {Text::PreiseIn, preise.text1.maxZeichen(),
         [&](const char* f) { return formatiere(f, stadt.c_str()); }},
        {Text::StadtZeile, info.text1.maxZeichen(),
         [&](const char* f) { return formatiere(f, 22000L, 1.25, betrag.c_str()); }},
        {Text::LagerhausNicht, info.text5.maxZeichen(),
         [](const char* f) { return std::string(f); }},
        {Text::LagerhausDa, info.text5.maxZeichen(), [](const char* f) { return std::string(f); }},
        {Text::AngebotZeile, info.text6.maxZeichen(),
         [&](const char* f) { return formatiere(f, 999999L, marke.c_str(), 99.99); }},
    };
    // The languages of po/LINGUAS (the tests' pseudo-language is longer on purpose).
    std::istringstream liste(SUDKO_LINGUAS);
    std::vector<std::string> kuerzel;
    for (std::string k; liste >> k;) kuerzel.push_back(k);
    // With no codes the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(kuerzel.empty());
    for (const std::string& k : kuerzel) {
        const auto gefunden = spracheZumNamen(k);
        ASSERT_TRUE(gefunden.has_value()) << k;
        const Sprache s = *gefunden;
        for (const auto& fall : faelle) {
            // The German text is filled with the same arguments, so both lengths are compared
            // under equal conditions.
            const std::size_t deutsch =
                fall.formatieren(uebersetzung(fall.text, Sprache::Deutsch).data()).size();
            // Every form gets the same wide arguments, even a singular that would normally stand
            // beside 1.
            for (unsigned form = 0; form < mehrzahlFormen(s); ++form) {
                const std::string_view u = uebersetzung(fall.text, s, form);
                // A text without plural has only form 0, so the higher forms of such a text come
                // back empty and are skipped.
                if (u.empty()) continue;
                const std::string t = fall.formatieren(u.data());
                // Either bound is enough: with a field of 40 bytes and a German text of 43, a
                // translation of 42 passes and one of 44 fails.
                EXPECT_TRUE(t.size() <= fall.bytes || t.size() <= deutsch)
                    << k << ": \"" << t << "\" has " << t.size() << " bytes, the field "
                    << fall.bytes;
            }
        }
    }
}

} // namespace
} // namespace sudko
