// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless runner's script reader and the script errors of its lines.
#include "sim/sim_oberflaeche.h"
#include "sim/skript.h"
#include "sim/spieler.h"
#include "tests/gemeinsam/pruefzugang.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace sudko::sim {
namespace {

using Felder = std::vector<std::string>;

TEST(sim_Skript, ZeilenUndFelder) {
    struct Fall {
        const char* zeile;
        const char* wort;
        Felder felder;
    };
    const Fall faelle[] = {
        {"neu", "neu", {}},
        {"neu Hans Meier", "neu", {"Hans Meier"}},
        // One blank ends the keyword; every further blank belongs to the field.
        {"neu  Hans  Meier ", "neu", {" Hans  Meier "}},
        {"neu ", "neu", {""}},
        {"neu -|=|Hans", "neu", {"-", "=", "Hans"}},
        {"neu |", "neu", {"", ""}},
        {"neu a||b|", "neu", {"a", "", "b", ""}},
        {"klick 70|128", "klick", {"70", "128"}},
        {"   klick 70|128", "klick", {"70", "128"}},
        {"klick 70|128\r", "klick", {"70", "128"}},
        {"neu Hans\r", "neu", {"Hans"}},
        {"neu Hans #kein Kommentar", "neu", {"Hans #kein Kommentar"}},
        {"weiter\r", "weiter", {}},
        {"preise 1,5|2.0", "preise", {"1,5", "2.0"}},
        {"neu Jörg|Müller", "neu", {"Jörg", "Müller"}},
        {"Unbekannt x", "Unbekannt", {"x"}},
        {"speichern a b.SKO|c", "speichern", {"a b.SKO", "c"}},
    };
    for (const Fall& f : faelle) {
        const auto z = zeileLesen(f.zeile);
        ASSERT_TRUE(z.has_value()) << f.zeile;
        EXPECT_EQ(z->wort, f.wort) << f.zeile;
        EXPECT_EQ(z->felder, f.felder) << f.zeile;
    }
}

TEST(sim_Skript, UebersprungeneZeilen) {
    for (const char* zeile :
         {"", " ", "    ", "\r", "  \r", "#", "# neu Hans", "   # weiter", "#weiter\r"})
        EXPECT_FALSE(zeileLesen(zeile).has_value()) << "[" << zeile << "]";
}

// Lines as the runner takes them from a script; a line past the limit ends the reading.
TEST(sim_Skript, ZeilenHolen) {
    struct Fall {
        std::string text;
        std::vector<std::string> zeilen;
        bool zuLang; // the reading ends with a line past the limit of 8 bytes
    };
    const Fall faelle[] = {
        {"", {}, false},
        {"a\nbc\n", {"a", "bc"}, false},
        {"a\nbc", {"a", "bc"}, false}, // a last line without its end
        {"\n\nx\n", {"", "", "x"}, false},
        {"12345678\nx", {"12345678", "x"}, false},
        {"a\n123456789\nx\n", {"a"}, true},
        {std::string(100000, '\0'), {}, true},
    };
    for (const Fall& f : faelle) {
        std::istringstream ein(f.text);
        std::vector<std::string> zeilen;
        std::string zeile;
        Gelesen g;
        while ((g = zeileHolen(ein, zeile, 8)) == Gelesen::Zeile) zeilen.push_back(zeile);
        EXPECT_EQ(zeilen, f.zeilen) << f.text.substr(0, 20);
        EXPECT_EQ(g == Gelesen::ZuLang, f.zuLang) << f.text.substr(0, 20);
        EXPECT_LE(zeile.size(), 8u);
    }
}

TEST(sim_Skript, GanzeZahlen) {
    struct Fall {
        const char* text;
        std::int64_t min, max;
        std::optional<std::int64_t> wert;
    };
    const Fall faelle[] = {
        {"0", 0, 9, 0},
        {"9", 0, 9, 9},
        {"10", 0, 9, std::nullopt},
        {"-1", 0, 9, std::nullopt},
        {"-32768", -32768, 32767, -32768},
        {"32768", -32768, 32767, std::nullopt},
        {"+5", 0, 9, 5},
        {"007", 0, 9, 7},
        {"4294967295", 0, 4294967295LL, 4294967295LL},
        {"4294967296", 0, 4294967295LL, std::nullopt},
        {"99999999999999999999999", 0, INT64_MAX, std::nullopt},
        {"", 0, 9, std::nullopt},
        {"+", 0, 9, std::nullopt},
        {"-", -9, 9, std::nullopt},
        {"++1", 0, 9, std::nullopt},
        {"+-1", -9, 9, std::nullopt},
        {"1.5", 0, 9, std::nullopt},
        {"1e2", 0, 1000, std::nullopt},
        {"abc", 0, 9, std::nullopt},
        {"3x", 0, 9, std::nullopt},
        {" 3", 0, 9, std::nullopt},
        {"3 ", 0, 9, std::nullopt},
        {"0x10", 0, 100, std::nullopt},
    };
    for (const Fall& f : faelle) EXPECT_EQ(ganzeZahl(f.text, f.min, f.max), f.wert) << f.text;
}

// Plays lines on a fresh runner and collects what it prints.
class sim_Spieler : public ::testing::Test {
protected:
    char* puffer_ = nullptr;
    std::size_t groesse_ = 0;
    std::FILE* aus_ = ::open_memstream(&puffer_, &groesse_);
    SimOberflaeche ui{aus_};
    Regelwerk regeln{ui, 1};
    Skriptspieler spieler{regeln, ui};

    ~sim_Spieler() override {
        std::fclose(aus_);
        std::free(puffer_);
    }
    void spiele(const char* zeile) {
        const auto z = zeileLesen(zeile);
        ASSERT_TRUE(z.has_value()) << zeile;
        spieler.spiele(*z);
    }
    // The reason of the script error that a line gives, or "" when it plays.
    std::string fehlerVon(const char* zeile) {
        const auto z = zeileLesen(zeile);
        if (!z) return "übersprungen";
        try {
            spieler.spiele(*z);
        } catch (const Skriptfehler& f) {
            return f.grund.empty() ? "?" : f.grund;
        }
        return "";
    }
    std::string ausgabe() {
        std::fflush(aus_);
        return std::string(puffer_, groesse_);
    }
};

TEST_F(sim_Spieler, VorDemSpiel) {
    // Menu items that need no game play; buttons and the save items are disabled.
    // "weiter 0" presses no button at all.
    for (const char* zeile : {"seed 7", "statistik", "klick 70|128", "rklick 70|128", "stadt 3",
                              "laden", "laden -", "hilfe", "weiter 0"})
        EXPECT_EQ(fehlerVon(zeile), "") << zeile;
    for (const char* zeile :
         {"weiter", "weiter 2", "bauen", "erweitern", "lagerhaus ja", "transport -", "geld -",
          "preise -", "sorte nein", "speichern", "speichern a", "speichernals a"})
        EXPECT_NE(fehlerVon(zeile), "") << zeile;
    // Nothing of it changed the game or printed more than the About box and the cancelled
    // open dialogs.
    EXPECT_EQ(regeln.stand().Spiel, 0);
    EXPECT_EQ(ausgabe(), "Dateidialog Öffnen -> Abbruch\n"
                         "Dateidialog Öffnen -> Abbruch\n"
                         "Dialog 9 \"Info über SUDKO!\": -> OK\n");
}

TEST_F(sim_Spieler, FehlerImSpiel) {
    spiele("seed 1");
    spiele("neu Hans");
    ASSERT_EQ(regeln.stand().Spiel, 1);
    const char* fehler[] = {
        "Neu Hans",           // keywords are spelt exactly
        "lade spiel",         //
        "weiter zwei",        // N of weiter
        "weiter -1",          //
        "weiter 1.5",         //
        "weiter 1000000001",  // would run for days
        "weiter 99999999999", //
        "klick 10",           // a coordinate missing
        "klick 10|y",         //
        "klick 10|40000",     // beyond 16 bits
        "rklick 10|20|Ok",    // a misspelt button
        "rklick 10|20|Abbruch",
        "stadt 10",        //
        "stadt",           //
        "stadt x",         //
        "seed -1",         //
        "seed 4294967296", //
        "seed",            //
    };
    for (const char* zeile : fehler) EXPECT_NE(fehlerVon(zeile), "") << zeile;
    // None of them played anything: the state is the new game's.
    EXPECT_EQ(regeln.stand().runde, 1);
    for (const char* zeile :
         {"weiter 0", "klick -32768|32767", "rklick 10|20|Verkaufszahlen", "rklick 1|1|OK",
          "rklick 1|1", "stadt 9", "statistik", "seed 4294967295", "seed 0", "klick 1|2|3"})
        EXPECT_EQ(fehlerVon(zeile), "") << zeile;
    EXPECT_EQ(regeln.stand().runde, 1);
}

TEST_F(sim_Spieler, NeuMitAntworten) {
    spiele("seed 1");
    // An empty name, OK on the empty field, then the answers run out: cancelled.
    spiele("neu |=");
    EXPECT_EQ(regeln.stand().Spiel, 0);
    EXPECT_EQ(ausgabe(), "Dialog 1 \"Neues Spiel\":  -> OK\n"
                         "Warnung[Kein Name!]: Sie haben keinen Namen angegeben!\n"
                         "Dialog 1 \"Neues Spiel\":  -> OK\n"
                         "Warnung[Kein Name!]: Sie haben keinen Namen angegeben!\n"
                         "Dialog 1 \"Neues Spiel\":  -> Abbruch\n");
    // 31 characters with umlauts are cut to the 29 the field takes.
    spiele("neu ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßxyz");
    EXPECT_EQ(regeln.stand().name[regeln.stand().spieler], "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßx");
    EXPECT_EQ(Pruefzugang::uebertragung(regeln).neuname.text(), "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßx");
}

// A bad answer to what a command asks is found before the rules are given the record: the
// line prints nothing, and game, generator and log stay as they were. An answer to a
// question the rules do not ask is never looked at.
TEST_F(sim_Spieler, FalscheAntwortAendertNichts) {
    spiele("seed 1");
    spiele("neu Hans");
    ASSERT_EQ(regeln.stand().Spiel, 1);
    struct Fall {
        const char* zeile;
        Befehl befehl; // asks a dialog or a question in the selected city
        const char* grund;
    };
    const Fall faelle[] = {
        {"geld Nirgendwo|100", Befehl::Geld, "nicht in der Liste: Nirgendwo"},
        {"transport 2|Thomsdorf|10", Befehl::BierTransport, "nicht in der Liste: 2"},
        // The brand is found, the city not: the record is never applied half filled.
        {"transport 1|Nirgendwo|10", Befehl::BierTransport, "nicht in der Liste: Nirgendwo"},
        {"erweitern Pils|1", Befehl::BrauereiErweitern, "nicht in der Liste: Pils"},
        {"lagerhaus vielleicht", Befehl::Lagerhaus, "keine Antwort ja oder nein: vielleicht"},
        {"lagerhaus", Befehl::Lagerhaus, "keine Antwort ja oder nein: "},
    };
    const Spielstand st = regeln.stand();
    const std::uint32_t zufall = regeln.generator().zustand();
    const auto log = regeln.logbuch().eintraege();
    const std::string vorher = ausgabe();
    for (const Fall& f : faelle) {
        const Frage frage = regeln.frage(f.befehl, regeln.stand().instadt);
        ASSERT_TRUE(std::holds_alternative<Dialogfrage>(frage) ||
                    std::holds_alternative<JaNeinFrage>(frage))
            << f.zeile;
        EXPECT_EQ(fehlerVon(f.zeile), f.grund) << f.zeile;
    }
    EXPECT_EQ(ausgabe(), vorher);
    EXPECT_TRUE(regeln.stand() == st);
    EXPECT_EQ(regeln.generator().zustand(), zufall);
    EXPECT_EQ(regeln.logbuch().eintraege(), log);
    // No brewery can be built here: the refusal is shown and the name never looked for.
    EXPECT_EQ(fehlerVon("bauen Nirgendwo"), "");
    EXPECT_EQ(ausgabe(), vorher + "Warnung[]: Sie können keine neue Brauerei bauen\n");
    // The same lines with answers the questions have are played; the transfer is logged, the
    // warehouse declined changes nothing and leaves no record.
    for (const char* zeile : {"geld Thomsdorf|100", "lagerhaus nein"})
        EXPECT_EQ(fehlerVon(zeile), "") << zeile;
    EXPECT_EQ(regeln.logbuch().eintraege().size(), log.size() + 1);
}

} // namespace
} // namespace sudko::sim
