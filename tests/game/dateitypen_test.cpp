// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs' types as the texts write them, and the ending a chosen name gets.
#include "game/dateitypen.h"
#include "resources/texte.h"

#include <gtest/gtest.h>

namespace sudko {
namespace {

TEST(Dateitypen, AusDemFilter) {
    struct Fall {
        const char* filter;
        std::vector<Dateityp> typen;
    };
    const Fall faelle[] = {
        {"Bier-Daten (*.SKO)|*.sko|", {{"Bier-Daten (*.SKO)", "*.sko"}}},
        {"A|*.a|B|*.b;*.c|", {{"A", "*.a"}, {"B", "*.b;*.c"}}},
        // Without the closing bar the last pattern still counts.
        {"A|*.a", {{"A", "*.a"}}},
        // A description without its pattern, and a pair without a description, are not
        // offered.
        {"A|*.a|B", {{"A", "*.a"}}},
        {"|*.x|A|*.a|", {{"A", "*.a"}}},
        {"A||", {{"A", ""}}},
        {"", {}},
        {"|", {}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(dateitypen(f.filter), f.typen) << f.filter;
    // Every language's filter offers the game's files.
    for (std::size_t i = 0; i < sprachen().size(); ++i) {
        spracheSetzen(static_cast<Sprache>(i));
        const std::vector<Dateityp> t = dateitypen(text(Text::DateiFilter));
        ASSERT_EQ(t.size(), 1u) << sprachen()[i].kuerzel;
        EXPECT_EQ(endung(t[0]), ".sko") << sprachen()[i].kuerzel;
    }
    spracheSetzen(Sprache::Deutsch);
}

TEST(Dateitypen, Endung) {
    struct Fall {
        const char* muster;
        const char* endung;
    };
    const Fall faelle[] = {
        {"*.sko", ".sko"}, {"*.SKO", ".SKO"}, {"*.a_1", ".a_1"}, {"*.*", ""},
        {"*.", ""},        {"spiel.sko", ""}, {"*.a;*.b", ""},   {"", ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(endung({"D", f.muster}), f.endung) << f.muster;
}

TEST(Dateitypen, MitEndung) {
    struct Fall {
        const char* name;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {"spiel", "spiel.SKO"},
        {"spiel.sko", "spiel.sko"},
        {"spiel.dat", "spiel.dat"},
        {"./spiel", "./spiel.SKO"},
        {"ordner.d/spiel", "ordner.d/spiel.SKO"},
        {"ordner/spiel.x", "ordner/spiel.x"},
        {"/tmp/a b", "/tmp/a b.SKO"},
        {"spiel.", "spiel."},
    };
    for (const Fall& f : faelle) EXPECT_EQ(mitEndung(f.name, "SKO"), f.ergebnis) << f.name;
}

} // namespace
} // namespace sudko
