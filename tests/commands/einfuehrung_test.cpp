// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The first-game guide on the rules' state: a player's first game meets every hint once, at
// its moment, in German and in English; a second game meets none; the state a front end
// keeps carries the guide into the next run, and a text that is none begins it afresh.
#include "commands/regelwerk.h"
#include "darstellung/fuehrung.h"
#include "tests/gemeinsam/pruefzugang.h"
#include "tests/gemeinsam/test_oberflaeche.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sudko::test {
namespace {

using darstellung::Fuehrung;

void neuesSpiel(TestOberflaeche& ui, Regelwerk& rw) {
    ui.dialogAntworten.push_back(TestOberflaeche::mit<TDiaUeTraPu>(
        std::function<void(TDiaUeTraPu&)>([](TDiaUeTraPu& r) { r.neuname.setze("Hans Meier"); })));
    rw.CmNeu();
}

// Every hint due now, as a front end shows them one after the other.
std::vector<Text> alleFaelligen(Fuehrung& f, const Regelwerk& rw) {
    std::vector<Text> aus;
    while (const auto h = f.naechster(rw.stand(), rw.rundenverlauf())) aus.push_back(*h);
    return aus;
}

struct Einfuehrung : ::testing::Test {
    TestOberflaeche ui;
    Regelwerk rw{ui, 5};

    void TearDown() override { spracheSetzen(Sprache::Deutsch); }

    // A first game: the hints of the start, a city without a brewery, then months with the
    // home city's beer at a price far below its cost, and most of it gone elsewhere, so
    // that what is left sells out and the company loses value. Gives the hints in the order
    // they came, with the round each came in.
    static std::vector<std::pair<Text, int>> ersteSpiel(Fuehrung& f, TestOberflaeche& ui,
                                                        Regelwerk& rw) {
        std::vector<std::pair<Text, int>> gesehen;
        const auto sammeln = [&] {
            for (Text t : alleFaelligen(f, rw)) gesehen.emplace_back(t, rw.stand().runde);
        };
        EXPECT_TRUE(alleFaelligen(f, rw).empty()); // no game yet
        neuesSpiel(ui, rw);
        sammeln();
        const int heim = rw.stand().spieler;
        rw.ausgewaehlteStadtSetzen(static_cast<std::int16_t>((heim + 1) % STAEDTE));
        sammeln();
        rw.ausgewaehlteStadtSetzen(static_cast<std::int16_t>(heim));
        Spielstand& st = Pruefzugang::st(rw);
        for (int m = 0; m < 6; ++m) {
            st.preis[heim][0][heim] = 0.01f;
            st.aktang[heim][0][heim] = 100;
            rw.CmWeiter();
            sammeln();
        }
        return gesehen;
    }
};

TEST_F(Einfuehrung, JederHinweisEinmalZuSeinerZeitUndNieImZweitenSpiel) {
    for (const Sprache s : {Sprache::Deutsch, *spracheZumNamen("en")}) {
        SCOPED_TRACE(std::string(kuerzel(s)));
        spracheSetzen(s);
        TestOberflaeche ui;
        Regelwerk rw{ui, 5};
        Fuehrung f = Fuehrung::ausText("");
        const auto gesehen = ersteSpiel(f, ui, rw);
        // Each hint once, in this order, at its moment.
        const std::vector<std::pair<Text, int>> erwartet = {
            {Text::HinweisKarte, 1},    {Text::HinweisPreis, 1},   {Text::HinweisRunde, 1},
            {Text::HinweisBrauerei, 1}, {Text::HinweisBericht, 2}, {Text::HinweisMangel, 2},
            {Text::HinweisVerlust, 2}};
        EXPECT_EQ(gesehen, erwartet);
        // Every hint is written in the language in play (the English one is no copy).
        for (const auto& [t, runde] : gesehen) {
            EXPECT_FALSE(text(t).empty());
            if (s != Sprache::Deutsch) {
                EXPECT_NE(text(t), deutsch(t));
            }
        }
        EXPECT_TRUE(f.fertig());
        EXPECT_EQ(f.alsText(), "fertig");
        // A second game: nothing, and nothing after its months.
        neuesSpiel(ui, rw);
        EXPECT_TRUE(alleFaelligen(f, rw).empty());
        rw.CmWeiter();
        EXPECT_TRUE(alleFaelligen(f, rw).empty());
    }
}

TEST_F(Einfuehrung, GemerkterStandUndNeubeginn) {
    Fuehrung f = Fuehrung::ausText("");
    EXPECT_EQ(f.alsText(), "wartet");
    neuesSpiel(ui, rw);
    EXPECT_EQ(f.naechster(rw.stand(), rw.rundenverlauf()), Text::HinweisKarte);
    // The next run goes on in the game brought back, without the hint already shown.
    Fuehrung weiter = Fuehrung::ausText(f.alsText());
    EXPECT_EQ(f.alsText(), "laeuft 1");
    EXPECT_EQ(weiter.naechster(rw.stand(), rw.rundenverlauf()), Text::HinweisPreis);
    // Turned off: nothing more, also after a restart.
    weiter.beenden();
    EXPECT_FALSE(Fuehrung::ausText(weiter.alsText()).naechster(rw.stand(), rw.rundenverlauf()));
    // "Hilfe, Einführung": from the start, for the game in play.
    weiter.vonVorn(rw.stand(), rw.rundenverlauf());
    EXPECT_EQ(weiter.naechster(rw.stand(), rw.rundenverlauf()), Text::HinweisKarte);
    // A text that is none of the guide's is a guide that has not begun.
    for (const char* falsch : {"laeuft", "laeuft x", "laeuft 99999", "laeuft 1 ", "fertig!"}) {
        SCOPED_TRACE(falsch);
        EXPECT_EQ(Fuehrung::ausText(falsch).alsText(), "wartet");
    }
    // Its keys.
    using darstellung::Fuehrungstat;
    using darstellung::Taste;
    EXPECT_EQ(darstellung::fuehrungTaste(Taste::Enter), Fuehrungstat::Weiter);
    EXPECT_EQ(darstellung::fuehrungTaste(Taste::Leer), Fuehrungstat::Weiter);
    EXPECT_EQ(darstellung::fuehrungTaste(Taste::Escape), Fuehrungstat::Aus);
    EXPECT_EQ(darstellung::fuehrungTaste(Taste::F6), Fuehrungstat::Keine);
}

} // namespace
} // namespace sudko::test
