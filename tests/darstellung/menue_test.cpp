// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/menueleiste.h"

#include <gtest/gtest.h>

#include <set>

using namespace sudko::darstellung;

namespace {

// Before a game the save items, "Rückgängig", "Wiederholen" and the history are grayed.
bool ohneSpiel(int befehl) {
    return befehl != 103 && befehl != 104 && befehl != 110 && befehl != 111 && befehl != 109 &&
           befehl != 113;
}
bool mitSpiel(int) {
    return true;
}

} // namespace

TEST(Menueleiste, VierEintraegeAusDerVorlage) {
    const auto& l = menueleiste();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].text, "&Spiel");
    EXPECT_EQ(l[0].mnemonic, "s");
    // "Statistik": the company values and the switches of the month's report and of the
    // status line.
    EXPECT_EQ(l[1].befehl, 0);
    EXPECT_EQ(l[1].mnemonic, "");
    ASSERT_EQ(l[1].punkte.size(), 3u);
    EXPECT_EQ(l[1].punkte[0].befehl, 106);
    EXPECT_EQ(l[1].punkte[1].befehl, 112);
    EXPECT_EQ(l[1].punkte[1].mnemonic, "m");
    EXPECT_EQ(l[1].punkte[2].befehl, 114);
    EXPECT_EQ(l[1].punkte[2].mnemonic, "z");
    EXPECT_EQ(l[2].befehl, 109);
    EXPECT_EQ(l[3].mnemonic, "h");
    // "Ö&ffnen": the letter after the ampersand.
    EXPECT_EQ(l[0].punkte[1].mnemonic, "f");
    EXPECT_EQ(kopfMitMnemonic("h"), 3);
    EXPECT_EQ(kopfMitMnemonic("x"), -1);
}

TEST(Menueleiste, PfeileGehenUmDieGanzeLeiste) {
    const auto& l = menueleiste();
    const int n = static_cast<int>(l.size());
    for (const Verfuegbar& v : {Verfuegbar(ohneSpiel), Verfuegbar(mitSpiel)}) {
        for (Taste t : {Taste::Rechts, Taste::Links}) {
            Menuestand s = menueOeffnen(0, v);
            std::set<int> besucht;
            for (int i = 0; i < n; ++i) {
                const Menueantwort a = menueTaste(s, t, "", v);
                EXPECT_TRUE(a.verbraucht);
                EXPECT_EQ(a.befehl, 0);
                EXPECT_EQ(a.stand.kopf, (s.kopf + (t == Taste::Rechts ? 1 : n - 1)) % n);
                s = a.stand;
                besucht.insert(s.kopf);
            }
            // Every entry once, and back at the first.
            EXPECT_EQ(besucht.size(), std::size_t(n));
            EXPECT_EQ(s.kopf, 0);
        }
    }
    // A pop-up opened by an arrow has its first available item marked; an entry without
    // one marks nothing.
    EXPECT_EQ(menueTaste(menueOeffnen(0, ohneSpiel), Taste::Links, "", ohneSpiel).stand,
              (Menuestand{3, 107}));
    EXPECT_EQ(menueTaste(menueOeffnen(0, ohneSpiel), Taste::Rechts, "", ohneSpiel).stand,
              (Menuestand{1, 106}));
    EXPECT_EQ(menueTaste(menueOeffnen(1, ohneSpiel), Taste::Rechts, "", ohneSpiel).stand,
              (Menuestand{2, 0}));
}

TEST(Menueleiste, TastenImGeoeffnetenEintrag) {
    struct Fall {
        const char* name;
        Menuestand stand;
        Taste taste;
        const char* buchstabe;
        bool spiel;
        Menuestand erwartet;
        int befehl;
    };
    const Fall faelle[] = {
        // Down and up skip the grayed items and go round.
        {"ab", {0, 101}, Taste::Runter, "", false, {0, 102}, 0},
        {"ab über grau", {0, 102}, Taste::Runter, "", false, {0, 105}, 0},
        {"ab rund", {0, 105}, Taste::Runter, "", false, {0, 101}, 0},
        {"auf rund", {0, 101}, Taste::Hoch, "", false, {0, 105}, 0},
        {"ab mit Spiel", {0, 102}, Taste::Runter, "", true, {0, 113}, 0},
        {"ab über den Trenner", {0, 104}, Taste::Runter, "", true, {0, 110}, 0},
        {"Buchstabe mit Spiel", {0, 101}, Taste::Andere, "w", true, {}, 111},
        {"Hilfe ab", {3, 107}, Taste::Runter, "", true, {3, 115}, 0},
        {"Hilfe ab über den Trenner", {3, 115}, Taste::Runter, "", true, {3, 108}, 0},
        // Enter chooses the marked item, or the entry itself.
        {"Enter", {0, 102}, Taste::Enter, "", false, {}, 102},
        {"Leertaste", {3, 108}, Taste::Leer, "", false, {}, 108},
        {"Statistik", {1, 106}, Taste::Enter, "", false, {}, 106},
        {"Monatsbericht", {1, 112}, Taste::Enter, "", false, {}, 112},
        {"Buchstabe Monatsbericht", {1, 106}, Taste::Andere, "m", false, {}, 112},
        {"Verlauf", {2, 0}, Taste::Enter, "", true, {}, 109},
        // "Verlauf" before a game: the bar is left and nothing chosen.
        {"Verlauf grau", {2, 0}, Taste::Enter, "", false, {}, 0},
        {"Statistik ab", {1, 106}, Taste::Runter, "", false, {1, 112}, 0},
        {"Verlauf ab", {2, 0}, Taste::Runter, "", false, {2, 0}, 0},
        // Mnemonics of the pop-up's available items, else of the bar.
        {"Buchstabe", {0, 101}, Taste::Andere, "e", false, {}, 105},
        {"grauer Buchstabe", {0, 101}, Taste::Andere, "a", false, {0, 101}, 0},
        {"Buchstabe der Leiste", {1, 106}, Taste::Andere, "h", false, {3, 107}, 0},
        // Escape, F10 and Alt leave.
        {"Escape", {0, 102}, Taste::Escape, "", false, {}, 0},
        {"F10", {1, 0}, Taste::F10, "", false, {}, 0},
        {"Alt", {3, 107}, Taste::Alt, "", false, {}, 0},
    };
    for (const Fall& f : faelle) {
        const Menueantwort a =
            menueTaste(f.stand, f.taste, f.buchstabe, f.spiel ? Verfuegbar(mitSpiel) : ohneSpiel);
        EXPECT_EQ(a.stand, f.erwartet) << f.name;
        EXPECT_EQ(a.befehl, f.befehl) << f.name;
        EXPECT_TRUE(a.verbraucht) << f.name;
    }
    // A key the bar has no use for stays with the front end; an inactive bar takes none.
    EXPECT_FALSE(menueTaste({0, 101}, Taste::BildRunter, "", mitSpiel).verbraucht);
    EXPECT_FALSE(menueTaste({}, Taste::Rechts, "", mitSpiel).verbraucht);
}

TEST(Menueleiste, MnemonicZumZeichnen) {
    struct Fall {
        const char* text;
        Mnemonicteile teile;
    };
    const Fall faelle[] = {
        {"Ö&ffnen", {"Ö", "f", "fnen", "f"}},
        {"&Ja", {"", "J", "a", "j"}},
        // A letter of two bytes is marked whole, its small letter the key.
        {"&Übersicht", {"", "Ü", "bersicht", "ü"}},
        {"Datei&typ:", {"Datei", "t", "yp:", "t"}},
        {"Abbrechen", {"Abbrechen", "", "", ""}},
        {"Ende&", {"Ende&", "", "", ""}},
        {"", {"", "", "", ""}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(mnemonicTeile(f.text), f.teile) << f.text;
        EXPECT_EQ(mnemonic(f.text), f.teile.taste) << f.text;
    }
}
