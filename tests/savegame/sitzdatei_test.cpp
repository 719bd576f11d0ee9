// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The seats of a game at one screen in the save file: every seat comes back, in the game and
// in the log's start; malformed seats refuse the file and change nothing.
#include "commands/regelwerk.h"
#include "tests/gemeinsam/pruefzugang.h"
#include "tests/savegame/testordner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sudko {
namespace {

using test::Testordner;

class savegame_Sitze : public ::testing::Test, protected Testordner {
protected:
    savegame_Sitze() : Testordner("sudko-sitze") {}

    StilleOberflaeche ui;

    static Ergebnis gib(Regelwerk& rw, Befehl b, std::vector<std::string> felder = {}) {
        return rw.anwenden(Zug{b, rw.stand().instadt, Antwort{IDOK, std::move(felder), {}}});
    }
    Ergebnis laden(Regelwerk& rw, const std::string& name) {
        return gib(rw, Befehl::Laden, {pfad(name)});
    }
    // Three humans, the turn with the second; the third's company dissolved, the human out.
    void dreiSpieler(Regelwerk& rw) {
        gib(rw, Befehl::Neu, {"Anna Ahorn"});
        gib(rw, Befehl::Mitspieler, {"Bert"});
        gib(rw, Befehl::Mitspieler, {"  Carla %1 "});
        gib(rw, Befehl::Weiter);
        Pruefzugang::st(rw).draussen[2] = true;
    }
    static void gleicheSitze(const Spielstand& a, const Spielstand& b) {
        ASSERT_EQ(a.sitzzahl, b.sitzzahl);
        EXPECT_EQ(a.spieler, b.spieler);
        for (int i = 0; i < a.sitzzahl; ++i) {
            EXPECT_EQ(a.sitz[i], b.sitz[i]) << i;
            EXPECT_EQ(a.draussen[i], b.draussen[i]) << i;
            EXPECT_EQ(a.vertreten[i], b.vertreten[i]) << i;
            EXPECT_EQ(a.name[a.sitz[i]], b.name[b.sitz[i]]) << i;
        }
    }
};

TEST_F(savegame_Sitze, JederSitzKommtZurueckAuchImAnfangDesLogbuchs) {
    Regelwerk rw(ui, 11);
    dreiSpieler(rw);
    const std::string text = rw.dateiText();
    schreibe("drei.SKO", text);
    Regelwerk geladen(ui, 0);
    ASSERT_FALSE(laden(geladen, "drei.SKO").abgelehnt) << geladen.letzterLesefehler();
    gleicheSitze(geladen.stand(), rw.stand());
    EXPECT_EQ(geladen.dateiText(), text);
    // The turns go on where they were: the second human's, then the month.
    gib(geladen, Befehl::Weiter);
    EXPECT_EQ(geladen.stand().spieler, rw.stand().sitz[0]);
    EXPECT_EQ(geladen.stand().runde, 2);

    // A file without its log: the log begins at the seated game, and its start keeps them.
    std::string ohneLog = text.substr(0, text.find("\nZuege\n") + 1);
    schreibe("ohne.SKO", ohneLog);
    Regelwerk neu(ui, 0);
    ASSERT_FALSE(laden(neu, "ohne.SKO").abgelehnt) << neu.letzterLesefehler();
    gib(neu, Befehl::Weiter);
    schreibe("danach.SKO", neu.dateiText());
    EXPECT_NE(neu.dateiText().find("\nZuege\n"), std::string::npos);
    Regelwerk wieder(ui, 0);
    ASSERT_FALSE(laden(wieder, "danach.SKO").abgelehnt) << wieder.letzterLesefehler();
    Regelwerk nachgespielt(ui, 0);
    ASSERT_TRUE(nachgespielt.nachspielen(wieder.logbuch()));
    nachgespielt.ausgewaehlteStadtSetzen(wieder.stand().instadt);
    EXPECT_EQ(nachgespielt.dateiText(), neu.dateiText());
}

// The server's records: the mark is written while it is set, comes back, and once given back
// the file is the one of a game that never had it, but for its log.
TEST_F(savegame_Sitze, DerComputerSitzKommtZurueckUndGehtOhneSpur) {
    Regelwerk rw(ui, 11);
    dreiSpieler(rw);
    const auto ohneLog = [](const std::string& t) { return t.substr(0, t.find("\nZuege\n")); };
    const std::string vorher = rw.dateiText();
    EXPECT_EQ(vorher.find("vertreten"), std::string::npos);
    ASSERT_FALSE(gib(rw, Befehl::Vertreten, {"0"}).abgelehnt);
    const std::string text = rw.dateiText();
    EXPECT_NE(ohneLog(text).find(" vertreten\n"), std::string::npos);
    schreibe("vertreten.SKO", text);
    Regelwerk geladen(ui, 0);
    ASSERT_FALSE(laden(geladen, "vertreten.SKO").abgelehnt) << geladen.letzterLesefehler();
    gleicheSitze(geladen.stand(), rw.stand());
    EXPECT_TRUE(geladen.stand().vertreten[0]);
    EXPECT_EQ(geladen.dateiText(), text);
    ASSERT_FALSE(gib(rw, Befehl::Zurueckgeben, {"0"}).abgelehnt);
    EXPECT_EQ(ohneLog(rw.dateiText()), ohneLog(vorher));
}

TEST_F(savegame_Sitze, FehlerhafteSitzeWeisenDieDateiZurueck) {
    Regelwerk rw(ui, 11);
    dreiSpieler(rw);
    const std::string text = rw.dateiText();
    const std::size_t anfang = text.find("\nSitze\n") + 1;
    const std::size_t ende = text.find("\nZuege\n") + 1;
    ASSERT_LT(anfang, ende);
    const std::string vor = text.substr(0, anfang), nach = text.substr(ende);
    const Spielstand& st = rw.stand();
    const std::string a = std::to_string(st.sitz[0]), b = std::to_string(st.sitz[1]),
                      c = std::to_string(st.sitz[2]);
    // The section is well-formed as written.
    schreibe("gut.SKO", vor + "Sitze\nsitze 3\n" + a + " 0 Anna%20Ahorn\n" + b + " 0 Bert\n" + c +
                            " 1 %20%20Carla%20%251%20\n" + nach);
    Regelwerk gut(ui, 0);
    ASSERT_FALSE(laden(gut, "gut.SKO").abgelehnt) << gut.letzterLesefehler();
    gleicheSitze(gut.stand(), st);
    // A seat the computer plays while its human is away, other than the one at the screen.
    schreibe("vertreten.SKO", vor + "Sitze\nsitze 3\n" + a + " 0 Anna%20Ahorn vertreten\n" + b +
                                  " 0 Bert\n" + c + " 1 %20%20Carla%20%251%20\n" + nach);
    Regelwerk vertreten(ui, 0);
    ASSERT_FALSE(laden(vertreten, "vertreten.SKO").abgelehnt) << vertreten.letzterLesefehler();
    EXPECT_TRUE(vertreten.stand().vertreten[0]);
    EXPECT_FALSE(vertreten.stand().vertreten[1]);

    const std::vector<std::string> falsch = {
        "Sitze\n",                                                    // no seat lines
        "Sitze\nsitze 1\n" + b + " 0 Bert\n",                         // one seat
        "Sitze\nsitze 11\n" + b + " 0 Bert\n",                        // more than ten
        "Sitze\nsitze x\n",                                           // no number
        "Sitze\nsitz 2\n" + a + " 0 A\n" + b + " 0 B\n",              // not "sitze"
        "Sitze\nsitze 3\n" + a + " 0 A\n" + b + " 0 B\n",             // a line short
        "Sitze\nsitze 2\n" + a + " 0 A\n10 0 B\n",                    // no company
        "Sitze\nsitze 2\n" + a + " 0 A\n-1 0 B\n",                    // no company
        "Sitze\nsitze 2\n" + a + " 0 A\n" + b + " 2 B\n",             // neither in nor out
        "Sitze\nsitze 2\n" + a + " 0 A\n" + b + " 0\n",               // no name
        "Sitze\nsitze 2\n" + a + " 0 A\n" + b + " 0 B C\n",           // two names
        "Sitze\nsitze 2\n" + a + " 0 A\n" + b + " 0 %4\n",            // no text field
        "Sitze\nsitze 2\n" + b + " 0 A\n" + b + " 0 B\n",             // one company twice
        "Sitze\nsitze 2\n" + a + " 0 A\n" + c + " 0 C\n",             // the player unseated
        "Sitze\nsitze 2\n" + a + " 0 A\n" + b + " 0 B\nx\n",          // more after the seats
        "Sitze\nsitze 2\n" + a + " 0 A vertreten x\n" + b + " 0 B\n", // after the mark
        "Sitze\nsitze 2\n" + a + " 0 A\n" + b + " 0 B vertreten\n",   // the screen's
        "Sitze\nsitze 3\n" + a + " 0 A\n" + b + " 0 B\n" + c + " 1 C vertreten\n", // out
    };
    Regelwerk spiel(ui, 5);
    gib(spiel, Befehl::Neu, {"Otto"});
    const std::string vorher = spiel.dateiText();
    for (const std::string& abschnitt : falsch) {
        SCOPED_TRACE(abschnitt);
        schreibe("falsch.SKO", vor + abschnitt + nach);
        const Ergebnis e = laden(spiel, "falsch.SKO");
        EXPECT_TRUE(e.abgelehnt);
        EXPECT_FALSE(spiel.letzterLesefehler().empty());
        EXPECT_EQ(spiel.dateiText(), vorher);
        EXPECT_EQ(spiel.stand().sitzzahl, 0);
    }
    // The same seats malformed in the log's start (a log begun at a seated game loaded from
    // a file without its log) refuse the file too.
    schreibe("ohne.SKO", text.substr(0, ende));
    Regelwerk ohneLog(ui, 0);
    ASSERT_FALSE(laden(ohneLog, "ohne.SKO").abgelehnt) << ohneLog.letzterLesefehler();
    gib(ohneLog, Befehl::Weiter);
    std::string mitLog = ohneLog.dateiText();
    const std::size_t imLog = mitLog.find("\nsitze 3\n", mitLog.find("\nZuege\n"));
    ASSERT_NE(imLog, std::string::npos);
    mitLog.replace(imLog, 9, "\nsitze 1");
    schreibe("log.SKO", mitLog);
    EXPECT_TRUE(laden(spiel, "log.SKO").abgelehnt);
    EXPECT_FALSE(spiel.letzterLesefehler().empty());
    EXPECT_EQ(spiel.dateiText(), vorher);
}

} // namespace
} // namespace sudko
