// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The history in the save file: its text, reading it back, damaged sections, files without
// one, and the load and save commands with it.
#include "savegame/spieldatei.h"
#include "savegame/verlaufdatei.h"
#include "tests/gemeinsam/ohne_zuege.h"
#include "tests/savegame/staende.h"
#include "tests/savegame/testordner.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace sudko::test {
namespace {

// Row r of a small history: every number different, so that one in the wrong place shows.
VerlaufZeile zeileNr(int r) {
    VerlaufZeile z;
    z.runde = static_cast<std::int16_t>(r + 1);
    for (int c = 0; c < FIRMEN; ++c) {
        z.absatz[c] = 1000 * r + 10 * c + 1;
        z.kapazitaet[c] = 1000 * r + 10 * c + 2;
        z.wert[c] = static_cast<Taler>(std::int64_t{-(1000 * r + 10 * c + 3)});
    }
    return z;
}

Verlauf verlaufMit(int zeilen) {
    Verlauf v;
    for (int r = 0; r < zeilen; ++r) v.hinzu(zeileNr(r));
    return v;
}

std::vector<VerlaufZeile> zeilenVon(const Verlauf& v) {
    std::vector<VerlaufZeile> r;
    for (std::size_t i = 0; i < v.anzahl(); ++i) r.push_back(v.zeile(i));
    return r;
}

TEST(savegame_Verlauf, TextDerAbteilung) {
    Verlauf v = verlaufMit(1);
    VerlaufZeile z = zeileNr(1);
    z.wert[9] = 0;
    z.wert[9] = -z.wert[9]; // a value that rounded to zero from below
    for (int i = 0; i < 70; ++i) z.wert[0] = z.wert[0] * 2;
    v.hinzu(z);
    EXPECT_EQ(verlaufText(v),
              "Verlauf\n"
              "1 1 2 -3 11 12 -13 21 22 -23 31 32 -33 41 42 -43 51 52 -53 61 62 -63 71 72 -73 "
              "81 82 -83 91 92 -93\n"
              "2 1001 1002 -1184133395579563537334272 1011 1012 -1013 1021 1022 -1023 1031 "
              "1032 -1033 1041 1042 -1043 1051 1052 -1053 1061 1062 -1063 1071 1072 -1073 "
              "1081 1082 -1083 1091 1092 -0\n");
    // A history without rows writes no section.
    EXPECT_EQ(verlaufText(Verlauf{}), "");

    Verlauf zurueck;
    ASSERT_TRUE(verlaufLesen(verlaufText(v), zurueck));
    EXPECT_EQ(zeilenVon(zurueck), zeilenVon(v));
    EXPECT_EQ(verlaufText(zurueck), verlaufText(v));
}

TEST(savegame_Verlauf, BeschaedigteAbteilung) {
    const std::string gut = verlaufText(verlaufMit(4));
    auto zeilen = [&] {
        std::vector<std::string> z;
        std::size_t a = 0;
        for (std::size_t e; (e = gut.find('\n', a)) != std::string::npos; a = e + 1)
            z.push_back(gut.substr(a, e - a));
        return z;
    };
    auto mit = [&](std::size_t nummer, const std::string& zeile) {
        auto z = zeilen();
        z.at(nummer) = zeile;
        std::string t;
        for (const auto& s : z) t += s + "\n";
        return t;
    };
    const std::string zeile3 = zeilen().at(3);
    struct Fall {
        const char* was;
        std::string text;
        std::size_t behalten;
    };
    const Fall faelle[] = {
        {"unversehrt", gut, 4},
        {"Zeilenenden CR LF",
         [&] {
             std::string t;
             for (const auto& s : zeilen()) t += s + "\r\n";
             return t;
         }(),
         4},
        {"ohne letztes Zeilenende", gut.substr(0, gut.size() - 1), 4},
        {"keine Zahl", mit(3, zeile3.substr(0, 10) + "x" + zeile3.substr(10)), 2},
        {"Bruch", mit(2, zeilen().at(2) + ".5"), 1},
        {"zu kurz", mit(3, zeile3.substr(0, zeile3.rfind(' '))), 2},
        {"zu lang", mit(2, zeilen().at(2) + " 7"), 1},
        {"Runde kleiner als davor", mit(3, "1" + zeile3.substr(1)), 2},
        {"Absatz jenseits 32 Bit", mit(1, "1 2147483648" + zeilen().at(1).substr(3)), 0},
        {"Runde jenseits 16 Bit", mit(4, "32768" + zeilen().at(4).substr(1)), 3},
        {"leere Zeile", mit(2, ""), 1},
        {"abgeschnitten", gut.substr(0, gut.size() - 20), 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Verlauf v;
        ASSERT_TRUE(verlaufLesen(f.text, v));
        ASSERT_EQ(v.anzahl(), f.behalten);
        for (std::size_t i = 0; i < v.anzahl(); ++i)
            EXPECT_EQ(v.zeile(i), zeileNr(static_cast<int>(i)));
    }
    // Rows beyond the loaded game's round: the rounds to come could not follow them.
    for (std::int16_t runde : {4, 3, 1, 0}) {
        Verlauf v;
        ASSERT_TRUE(verlaufLesen(gut, v, runde));
        EXPECT_EQ(v.anzahl(), static_cast<std::size_t>(std::max<int>(runde, 0))) << runde;
    }
    // A round equal to the one before is no damage: the counter stops at its largest value.
    Verlauf v;
    ASSERT_TRUE(verlaufLesen(mit(3, "2" + zeile3.substr(1)), v));
    ASSERT_EQ(v.anzahl(), 4u);
    EXPECT_EQ(v.zeile(2).runde, 2);
    EXPECT_EQ(v.zeile(3), zeileNr(3));
}

TEST(savegame_Verlauf, OhneAbteilung) {
    for (const char* text : {"", "\n\n", "Verlauf1\n1 2 3\n", "Geschichte\n", "Verlauf x\n"}) {
        Verlauf v;
        EXPECT_FALSE(verlaufLesen(text, v)) << text;
        EXPECT_TRUE(v.leer());
    }
    // A section without rows is a section.
    Verlauf v;
    EXPECT_TRUE(verlaufLesen("\nVerlauf\n", v));
    EXPECT_TRUE(v.leer());
}

// A value is written back as it was read, whatever its size: up to some hundred digits it is
// read exactly (and refused, with its row and the rest, when it is no money value); a longer
// one up to the largest amount is kept as its digits and counts as the largest amount of its
// sign. Leading zeros go.
TEST(savegame_Verlauf, WerteBleibenWieGelesen) {
    const std::string groesste = wertText(std::numeric_limits<Taler>::max());
    ASSERT_EQ(groesste.size(), 4933u);
    // Just below the largest amount (which ends in "40"), and odd: no money value.
    std::string fast = groesste;
    ASSERT_EQ(fast.substr(fast.size() - 2), "40");
    fast.replace(fast.size() - 2, 2, "31");
    const Taler max = std::numeric_limits<Taler>::max();
    struct Fall {
        std::string wort;
        std::optional<Taler> wert; // nothing: the row is damaged
        std::string text;          // as written back
    };
    const Fall faelle[] = {
        {"123", Taler(123), "123"},
        {"-0", -Taler(0), "-0"},
        {"0000123", Taler(123), "123"},
        {std::string(500, '0') + "5", Taler(5), "5"},
        {"9223372036854775808", Taler(9223372036854775808.0), "9223372036854775808"},
        {"-1184133395579563537334272", -Taler(1184133395579563537334272.0),
         "-1184133395579563537334272"},
        {"12345678901234567890123", std::nullopt, ""},
        {groesste, max, groesste},
        {"-00" + groesste, -max, "-" + groesste},
        {fast, max, fast},
        {"-" + fast, -max, "-" + fast},
        {groesste + "0", std::nullopt, ""},
        {std::string(groesste.size(), '9'), std::nullopt, ""},
        {"12a", std::nullopt, ""},
    };
    for (const Fall& f : faelle) {
        VerlaufZeile z = zeileNr(0);
        std::string zeile = verlaufZeileText(z);
        // The value of company 3 is the fourth of the ten triples.
        const std::string alt = " -33 ";
        const auto stelle = zeile.find(alt);
        ASSERT_NE(stelle, std::string::npos);
        zeile.replace(stelle, alt.size(), " " + f.wort + " ");
        Verlauf v;
        ASSERT_TRUE(verlaufLesen("Verlauf\n" + zeile + "\n", v)) << f.wort.substr(0, 40);
        if (!f.wert) {
            EXPECT_EQ(v.anzahl(), 0u) << f.wort.substr(0, 40);
            continue;
        }
        ASSERT_EQ(v.anzahl(), 1u) << f.wort.substr(0, 40);
        EXPECT_TRUE(v.zeile(0).wert[3] == *f.wert) << f.wort.substr(0, 40);
        EXPECT_EQ(v.wertText(0, 3), f.text) << f.wort.substr(0, 40);
        std::string erwartet = verlaufZeileText(z);
        erwartet.replace(erwartet.find(alt), alt.size(), " " + f.text + " ");
        EXPECT_EQ(verlaufText(v), "Verlauf\n" + erwartet + "\n") << f.wort.substr(0, 40);
        Verlauf wieder;
        ASSERT_TRUE(verlaufLesen(verlaufText(v), wieder));
        EXPECT_EQ(verlaufText(wieder), verlaufText(v)) << f.wort.substr(0, 40);
    }
}

TEST(savegame_Verlauf, MehrZeilenAlsPlatz) {
    const int n = static_cast<int>(Verlauf::KAPAZITAET) + 30;
    std::string text = "Verlauf\n";
    for (int r = 0; r < n; ++r) {
        VerlaufZeile z;
        z.runde = static_cast<std::int16_t>(r);
        text += verlaufZeileText(z) + "\n";
    }
    Verlauf v;
    ASSERT_TRUE(verlaufLesen(text, v));
    ASSERT_EQ(v.anzahl(), Verlauf::KAPAZITAET);
    EXPECT_EQ(v.zeile(0).runde, 30);
    EXPECT_EQ(v.letzte().runde, n - 1);
}

// The load and save commands with the history.
class savegame_VerlaufBefehle : public ::testing::Test, protected Testordner {
protected:
    savegame_VerlaufBefehle() : Testordner("sudko-verlauf") {}

    TestOberflaeche ui;
    Regelwerk rw{ui, 11};

    void spiel(int runden) {
        ui.dialogAntworten.push_back(
            TestOberflaeche::mit<TDiaUeTraPu>(std::function<void(TDiaUeTraPu&)>(
                [](TDiaUeTraPu& r) { r.neuname.setze("Hans Meier"); })));
        rw.CmNeu();
        for (int i = 0; i < runden; ++i) rw.CmWeiter();
    }
    void speichern(const std::string& name) {
        rw.fileDaten.dateiname = pfad(name);
        rw.CmSpeichern();
    }
    bool laden(const std::string& name) {
        const std::size_t meldungen = ui.meldungen.size();
        rw.CmLadenDatei(pfad(name));
        return ui.meldungen.size() == meldungen;
    }
};

// A game whose company values have thousands of digits: saved, loaded and saved again, the
// history is the same, text for text. (Money that large does not fit the game's values:
// those are cut, and the player is told.)
TEST_F(savegame_VerlaufBefehle, RiesigeWerteSpeichernLadenSpeichernGleich) {
    spiel(1);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < FIRMEN; ++c)
            rw.st.geld[c][r] = (c % 2 ? -1 : 1) * std::numeric_limits<Taler>::max() / 16;
        rw.verlauf.aufnehmen(rw.st);
    }
    std::vector<std::string> texte;
    for (std::size_t i = 0; i < rw.verlauf.anzahl(); ++i)
        for (int c = 0; c < FIRMEN; ++c) texte.push_back(rw.verlauf.wertText(i, c));
    ASSERT_GT(texte.back().size(), 4000u);
    speichern("a.SKO");
    spiel(2);
    ASSERT_TRUE(laden("a.SKO"));
    speichern("b.SKO");
    const auto verlaufTeil = [&](const std::string& name) {
        Spielstand neu;
        Namen(neu);
        std::size_t ende = 0;
        const std::string text = inhalt(name);
        EXPECT_TRUE(spielstandLesen(text, neu, ende)) << name;
        return text.substr(ende);
    };
    EXPECT_TRUE(verlaufTeil("b.SKO") == verlaufTeil("a.SKO"));
    std::vector<std::string> geladen;
    for (std::size_t i = 0; i < rw.verlauf.anzahl(); ++i)
        for (int c = 0; c < FIRMEN; ++c) geladen.push_back(rw.verlauf.wertText(i, c));
    EXPECT_TRUE(geladen == texte);
}

TEST_F(savegame_VerlaufBefehle, SpeichernLadenSpeichernGleich) {
    spiel(6);
    speichern("a.SKO");
    const auto vorher = zeilenVon(rw.verlauf);
    ASSERT_EQ(vorher.size(), 7u);
    // Another game in between, so that the loaded history cannot be the one still there.
    spiel(2);
    ASSERT_TRUE(laden("a.SKO"));
    EXPECT_EQ(zeilenVon(rw.verlauf), vorher);
    speichern("b.SKO");
    EXPECT_EQ(inhalt("b.SKO"), inhalt("a.SKO"));
    // The game's values come first, as a reader of only those expects them.
    Spielstand neu;
    Namen(neu);
    std::size_t ende = 0;
    ASSERT_TRUE(spielstandLesen(inhalt("a.SKO"), neu, ende));
    EXPECT_EQ(inhalt("a.SKO").substr(0, ende + 1), spielstandText(rw.st));
    EXPECT_EQ(test::ohneZuege(inhalt("a.SKO")).substr(ende + 1), verlaufText(rw.verlauf));
    // Rounds after the load go on from the loaded rows.
    rw.CmWeiter();
    ASSERT_EQ(rw.verlauf.anzahl(), 8u);
    EXPECT_EQ(rw.verlauf.letzte().runde, 8);
}

TEST_F(savegame_VerlaufBefehle, AlteDateiBeginntMitDemGeladenenStand) {
    spiel(3);
    schreibe("alt.SKO", spielstandText(gespielterStand(5, 9)));
    ASSERT_TRUE(laden("alt.SKO"));
    ASSERT_EQ(rw.verlauf.anzahl(), 1u);
    EXPECT_EQ(rw.verlauf.zeile(0), standZeile(rw.st));
    EXPECT_EQ(rw.verlauf.zeile(0).runde, 10);
}

TEST_F(savegame_VerlaufBefehle, BeschaedigterVerlaufLaedtDasSpiel) {
    spiel(4);
    speichern("a.SKO");
    const auto vorher = zeilenVon(rw.verlauf);
    const std::string text = inhalt("a.SKO");
    // The third row damaged: the game loads with the two rows before it.
    const std::size_t zeile3 = text.find("\n3 ", text.find("Verlauf\n")) + 1;
    std::string kaputt = text;
    kaputt.replace(zeile3 + 2, 1, "?");
    schreibe("kaputt.SKO", kaputt);
    spiel(1);
    ASSERT_TRUE(laden("kaputt.SKO"));
    EXPECT_EQ(rw.st.runde, 5);
    EXPECT_EQ(zeilenVon(rw.verlauf), std::vector<VerlaufZeile>(vorher.begin(), vorher.begin() + 2));
    // Damaged in the first row: as a file without history.
    kaputt = text;
    kaputt.replace(text.find("Verlauf\n") + 8, 1, "x");
    schreibe("erste.SKO", kaputt);
    ASSERT_TRUE(laden("erste.SKO"));
    ASSERT_EQ(rw.verlauf.anzahl(), 1u);
    EXPECT_EQ(rw.verlauf.zeile(0), standZeile(rw.st));
}

TEST_F(savegame_VerlaufBefehle, VerlaufUeberDieRundeDesSpielsHinaus) {
    spiel(4);
    speichern("a.SKO");
    // The game's round set back to 3: the rows of rounds 4 and 5 are dropped, and the
    // rounds played on follow the rest.
    std::string text = inhalt("a.SKO");
    text.replace(0, text.find('\n'), "3");
    schreibe("zurueck.SKO", text);
    ASSERT_TRUE(laden("zurueck.SKO"));
    ASSERT_EQ(rw.verlauf.anzahl(), 3u);
    rw.CmWeiter();
    EXPECT_EQ(rw.verlauf.letzte().runde, 4);
    speichern("b.SKO");
    ASSERT_TRUE(laden("b.SKO"));
    ASSERT_EQ(rw.verlauf.anzahl(), 4u);
    speichern("c.SKO");
    EXPECT_EQ(inhalt("c.SKO"), inhalt("b.SKO"));
}

TEST_F(savegame_VerlaufBefehle, AbgelehnteDateiLaesstSpielUndVerlauf) {
    spiel(4);
    speichern("a.SKO");
    std::string text = inhalt("a.SKO");
    // A value within the game's 2095 is broken; the history after it is intact.
    text.replace(0, 1, "x");
    schreibe("falsch.SKO", text);
    rw.CmWeiter();
    const auto zeilen = zeilenVon(rw.verlauf);
    const auto stand = rw.verlauf.stand();
    const Spielstand st = rw.st;
    EXPECT_FALSE(laden("falsch.SKO"));
    EXPECT_EQ(ui.meldungen.back().text, "Datei kann nicht geöffnet werden");
    EXPECT_EQ(rw.verlauf.stand(), stand);
    EXPECT_EQ(zeilenVon(rw.verlauf), zeilen);
    EXPECT_TRUE(rw.st == st);
}

} // namespace
} // namespace sudko::test
