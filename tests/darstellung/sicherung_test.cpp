// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/sicherung.h"

#include <gtest/gtest.h>

using namespace sudko;
using namespace sudko::darstellung;

namespace {
// The menu's ids of the file commands and of one that is none.
const int NEU = befehlsId(Dateibefehl::Neu), OEFFNEN = befehlsId(Dateibefehl::Oeffnen),
          SPEICHERN = befehlsId(Dateibefehl::Speichern), ALS = befehlsId(Dateibefehl::SpeichernAls),
          ENDE = befehlsId(Dateibefehl::Ende);
constexpr int WEITER = 5;
} // namespace

// The menu's items "Neu", "Öffnen" and "Ende" replace the game; no other id does.
TEST(Sicherung, WelcheBefehleDasSpielErsetzen) {
    EXPECT_EQ(NEU, 101);
    EXPECT_EQ(OEFFNEN, 102);
    EXPECT_EQ(SPEICHERN, 103);
    EXPECT_EQ(ALS, 104);
    EXPECT_EQ(ENDE, 105);
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105, 106, 107, 108, 109}) {
        const bool geht = id == 101 || id == 102 || id == 105;
        EXPECT_EQ(ersetztSpiel(id), geht) << id;
        EXPECT_EQ(Sicherungsstand::beruehrt(id), id >= 101 && id <= 104) << id;
    }
}

// A game is saved once begun or loaded, unsaved after a move, saved again once the file
// holds it; a save that wrote nothing or something else, and a New or Open that left the
// game as it was (cancelled or refused), change nothing.
TEST(Sicherung, StandNachBefehlen) {
    Sicherungsstand s;
    EXPECT_FALSE(s.ungesichert(""));
    s.nachBefehl(NEU, "", "A", std::nullopt);
    EXPECT_FALSE(s.ungesichert("A"));
    EXPECT_TRUE(s.ungesichert("A2"));
    struct Fall {
        int befehl;
        const char* vorher;
        const char* nachher;
        std::optional<std::string_view> datei;
        bool ungesichert;
    };
    const Fall faelle[] = {
        {WEITER, "A2", "A2", std::nullopt, true},
        {SPEICHERN, "A2", "A2", std::nullopt, true}, // cancelled, no file
        {SPEICHERN, "A2", "A2", "A", true},          // the old file stays
        {NEU, "A2", "A2", std::nullopt, true},       // cancelled
        {OEFFNEN, "A2", "A2", std::nullopt, true},   // refused
        {ALS, "A2", "A2", "A2", false},
        {WEITER, "A2", "A3", std::nullopt, true},
        {SPEICHERN, "A3", "A3", "A3", false},
        {WEITER, "A3", "A4", std::nullopt, true},
        {OEFFNEN, "A4", "B", std::nullopt, false},
        {WEITER, "B", "B2", std::nullopt, true},
        {NEU, "B2", "C", std::nullopt, false},
    };
    for (const Fall& f : faelle) {
        s.nachBefehl(f.befehl, f.vorher, f.nachher, f.datei);
        EXPECT_EQ(s.ungesichert(f.nachher), f.ungesichert)
            << f.befehl << " " << f.vorher << " -> " << f.nachher;
    }
}

TEST(Sicherung, AntwortenUndTasten) {
    const int RUECKGAENGIG = 110, WIEDERHOLEN = 111;
    EXPECT_TRUE(weiterNach(Antwort::Speichern, true));
    EXPECT_FALSE(weiterNach(Antwort::Speichern, false));
    EXPECT_TRUE(weiterNach(Antwort::NichtSpeichern, false));
    EXPECT_FALSE(weiterNach(Antwort::Abbrechen, true));
    struct Fall {
        const char* taste;
        bool strg, alt, umschalt;
        int befehl;
    };
    const Fall faelle[] = {
        {"n", true, false, false, NEU},
        {"N", true, false, false, NEU},
        {"o", true, false, false, OEFFNEN},
        {"s", true, false, false, SPEICHERN},
        {"s", false, false, false, 0},
        {"s", true, true, false, 0},
        {"S", true, false, true, 0},
        {"x", true, false, false, 0},
        {"F1", true, false, false, 0},
        // Ctrl+Z takes back, Ctrl+Shift+Z gives again (the browser names the capital then).
        {"z", true, false, false, RUECKGAENGIG},
        {"Z", true, false, true, WIEDERHOLEN},
        {"z", true, false, true, WIEDERHOLEN},
        {"z", true, true, false, 0},
        {"z", false, false, true, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(kuerzelBefehl(f.taste, f.strg, f.alt, f.umschalt), f.befehl) << f.taste;
}
