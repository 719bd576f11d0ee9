// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/sicherung.h"

#include <gtest/gtest.h>

using namespace sudko;
using namespace sudko::darstellung;

TEST(Sicherung, WelcheBefehleDasSpielErsetzen) {
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105, 106, 107, 108, 109}) {
        const auto b = static_cast<Befehl>(id);
        const bool geht = b == Befehl::Neu || b == Befehl::Laden || b == Befehl::Ende;
        EXPECT_EQ(ersetztSpiel(b), geht) << nummer(b);
    }
}

// A game is saved once begun or loaded, unsaved after a move, saved again once the file
// holds it; a save that wrote nothing or something else, and a New or Open that left the
// game as it was (cancelled or refused), change nothing.
TEST(Sicherung, StandNachBefehlen) {
    Sicherungsstand s;
    EXPECT_FALSE(s.ungesichert(""));
    s.nachBefehl(Befehl::Neu, "", "A", std::nullopt);
    EXPECT_FALSE(s.ungesichert("A"));
    EXPECT_TRUE(s.ungesichert("A2"));
    struct Fall {
        Befehl befehl;
        const char* vorher;
        const char* nachher;
        std::optional<std::string_view> datei;
        bool ungesichert;
    };
    const Fall faelle[] = {
        {Befehl::Weiter, "A2", "A2", std::nullopt, true},
        {Befehl::Speichern, "A2", "A2", std::nullopt, true}, // cancelled, no file
        {Befehl::Speichern, "A2", "A2", "A", true},          // the old file stays
        {Befehl::Neu, "A2", "A2", std::nullopt, true},       // cancelled
        {Befehl::Laden, "A2", "A2", std::nullopt, true},     // refused
        {Befehl::SpeichernAls, "A2", "A2", "A2", false},
        {Befehl::Weiter, "A2", "A3", std::nullopt, true},
        {Befehl::Speichern, "A3", "A3", "A3", false},
        {Befehl::Weiter, "A3", "A4", std::nullopt, true},
        {Befehl::Laden, "A4", "B", std::nullopt, false},
        {Befehl::Weiter, "B", "B2", std::nullopt, true},
        {Befehl::Neu, "B2", "C", std::nullopt, false},
    };
    for (const Fall& f : faelle) {
        s.nachBefehl(f.befehl, f.vorher, f.nachher, f.datei);
        EXPECT_EQ(s.ungesichert(f.nachher), f.ungesichert)
            << nummer(f.befehl) << " " << f.vorher << " -> " << f.nachher;
    }
}

TEST(Sicherung, AntwortenUndTasten) {
    EXPECT_TRUE(weiterNach(Antwort::Speichern, true));
    EXPECT_FALSE(weiterNach(Antwort::Speichern, false));
    EXPECT_TRUE(weiterNach(Antwort::NichtSpeichern, false));
    EXPECT_FALSE(weiterNach(Antwort::Abbrechen, true));
    struct Fall {
        const char* taste;
        bool strg, alt, umschalt;
        std::optional<Befehl> befehl;
    };
    const Fall faelle[] = {
        {"n", true, false, false, Befehl::Neu},   {"N", true, false, false, Befehl::Neu},
        {"o", true, false, false, Befehl::Laden}, {"s", true, false, false, Befehl::Speichern},
        {"s", false, false, false, std::nullopt}, {"s", true, true, false, std::nullopt},
        {"S", true, false, true, std::nullopt},   {"x", true, false, false, std::nullopt},
        {"F1", true, false, false, std::nullopt},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(kuerzelBefehl(f.taste, f.strg, f.alt, f.umschalt), f.befehl) << f.taste;
}
