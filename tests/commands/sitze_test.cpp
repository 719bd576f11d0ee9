// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Several humans at one screen: joining, the turns in order, and undo within a turn.
#include "commands/regelwerk.h"
#include "game/regeln.h"
#include "game/sitze.h"
#include "tests/gemeinsam/test_oberflaeche.h"

#include <gtest/gtest.h>

#include <string>

namespace sudko::test {
namespace {

class Sitze : public ::testing::Test {
protected:
    TestOberflaeche ui;
    Regelwerk rw{ui, 4711};

    Ergebnis gib(Befehl b, std::vector<std::string> felder = {}, int knopf = IDOK) {
        return rw.anwenden(Zug{b, rw.stand().instadt, Antwort{knopf, std::move(felder), {}}});
    }
    void neu(std::initializer_list<const char*> namen) {
        bool erster = true;
        for (const char* n : namen) {
            ASSERT_FALSE(gib(erster ? Befehl::Neu : Befehl::Mitspieler, {n}).abgelehnt) << n;
            erster = false;
        }
    }
};

TEST_F(Sitze, MitspielerNimmtEineFreieFirmaMitEinemZug) {
    neu({"Anna"});
    const Spielstand vorher = rw.stand();
    // One draw among the nine companies no human holds, counted in their order.
    Zufall z = rw.generator();
    int nr = z.zieh(FIRMEN - 1);
    int erwartet = -1;
    for (int c = 0; c < FIRMEN && erwartet < 0; ++c)
        if (c != vorher.spieler && nr-- == 0) erwartet = c;
    const Ergebnis e = gib(Befehl::Mitspieler, {"Bert"});
    ASSERT_EQ(e.meldungen.size(), 1u);
    EXPECT_EQ(rw.generator().zustand(), z.zustand());
    const Spielstand& st = rw.stand();
    ASSERT_EQ(st.sitzzahl, 2);
    EXPECT_EQ(st.sitz[0], vorher.spieler);
    EXPECT_EQ(st.sitz[1], erwartet);
    EXPECT_EQ(st.name[erwartet], "Bert");
    // The turn stays with the first human; the company keeps its brewery and money.
    EXPECT_EQ(st.spieler, vorher.spieler);
    EXPECT_EQ(st.geld[erwartet][erwartet], vorher.geld[erwartet][erwartet]);
    EXPECT_NE(e.meldungen[0].text.find("Bert"), std::string::npos);
    // Ten humans hold every company; none joins after them.
    for (const char* n : {"C", "D", "E", "F", "G", "H", "I", "J"})
        EXPECT_FALSE(gib(Befehl::Mitspieler, {n}).abgelehnt) << n;
    EXPECT_EQ(rw.stand().sitzzahl, FIRMEN);
    for (int c = 0; c < FIRMEN; ++c) EXPECT_GE(sitzVon(rw.stand(), c), 0) << c;
    EXPECT_FALSE(rw.verfuegbar(Befehl::Mitspieler));
    EXPECT_TRUE(gib(Befehl::Mitspieler, {"K"}).abgelehnt);
}

TEST_F(Sitze, NamenUndWannMitspielerKommen) {
    EXPECT_FALSE(rw.verfuegbar(Befehl::Mitspieler)); // no game
    EXPECT_TRUE(gib(Befehl::Mitspieler, {"Bert"}).abgelehnt);
    neu({"Anna"});
    EXPECT_TRUE(rw.verfuegbar(Befehl::Mitspieler));
    // The empty name and a human's name are asked again, and change nothing; cancelling
    // neither.
    struct Fall {
        std::vector<std::string> felder;
        int knopf;
        bool nochmal;
    };
    for (const Fall& f :
         {Fall{{""}, IDOK, true}, Fall{{"Anna"}, IDOK, true}, Fall{{"Bert"}, IDCANCEL, false}}) {
        const Spielstand vorher = rw.stand();
        const std::size_t eintraege = rw.logbuch().anzahl();
        const Ergebnis e = gib(Befehl::Mitspieler, f.felder, f.knopf);
        EXPECT_EQ(e.nochmal, f.nochmal);
        EXPECT_TRUE(rw.stand() == vorher);
        EXPECT_EQ(rw.logbuch().anzahl(), eintraege);
    }
    ASSERT_FALSE(gib(Befehl::Mitspieler, {"Bert"}).abgelehnt);
    EXPECT_TRUE(gib(Befehl::Mitspieler, {"Bert"}).nochmal);
    // Once the turn has gone on, nobody joins any more: not in the second human's turn,
    // nor in a later month.
    gib(Befehl::Weiter);
    EXPECT_FALSE(rw.verfuegbar(Befehl::Mitspieler));
    gib(Befehl::Weiter);
    EXPECT_EQ(rw.stand().runde, 2);
    EXPECT_FALSE(rw.verfuegbar(Befehl::Mitspieler));
    EXPECT_TRUE(gib(Befehl::Mitspieler, {"Carla"}).abgelehnt);
}

TEST_F(Sitze, MitspielerGehtZurueckUndWiederholtNimmtErDieselbeFirma) {
    neu({"Anna"});
    const Spielstand vorher = rw.stand();
    const std::uint32_t zufall = rw.generator().zustand();
    ASSERT_FALSE(gib(Befehl::Mitspieler, {"Bert"}).abgelehnt);
    const Spielstand mit = rw.stand();
    ASSERT_TRUE(rw.kannRueckgaengig());
    rw.CmRueckgaengig();
    EXPECT_TRUE(rw.stand() == vorher);
    EXPECT_EQ(rw.generator().zustand(), zufall);
    rw.CmWiederholen();
    EXPECT_TRUE(rw.stand() == mit);
    // The log holds the record once, and plays to the same game.
    Regelwerk nach(ui, 0);
    ASSERT_TRUE(nach.nachspielen(rw.logbuch()));
    EXPECT_TRUE(nach.stand() == rw.stand());
}

TEST_F(Sitze, ReihumUndDerMonatNachDemLetzten) {
    neu({"Anna", "Bert", "Carla"});
    const Spielstand anfang = rw.stand();
    const char* namen[] = {"Anna", "Bert", "Carla"};
    for (int runde = 1; runde <= 2; ++runde)
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(runde * 10 + i);
            const Ergebnis e = gib(Befehl::Weiter);
            const int sitz = i % 3;
            EXPECT_EQ(rw.stand().spieler, anfang.sitz[sitz]);
            EXPECT_EQ(rw.stand().instadt, anfang.sitz[sitz]);
            // The month runs after the third human only.
            EXPECT_EQ(rw.stand().runde, i == 3 ? runde + 1 : runde);
            ASSERT_FALSE(e.meldungen.empty());
            EXPECT_EQ(e.meldungen.back().art, Meldungsart::Wechsel);
            EXPECT_NE(e.meldungen.back().text.find(namen[sitz]), std::string::npos);
            EXPECT_TRUE(e.titelNeu);
        }
}

TEST_F(Sitze, RueckgaengigBleibtImZugDesSpielersAmBildschirm) {
    neu({"Anna", "Bert"});
    const std::int16_t anna = rw.stand().spieler;
    // Anna's order, then the turn goes to Bert.
    Ergebnis e = rw.anwenden(Zug{Befehl::Lagerhaus, anna, Antwort{IDYES, {}, {}}});
    ASSERT_FALSE(e.abgelehnt);
    ASSERT_TRUE(rw.kannRueckgaengig());
    gib(Befehl::Weiter);
    EXPECT_FALSE(rw.kannRueckgaengig());
    rw.CmRueckgaengig();
    EXPECT_NE(rw.stand().lagerhaus[anna][anna], 0);
    // Bert's own order is taken back and given again.
    const std::int16_t bert = rw.stand().spieler;
    e = rw.anwenden(Zug{Befehl::Lagerhaus, bert, Antwort{IDYES, {}, {}}});
    ASSERT_NE(rw.stand().lagerhaus[bert][bert], 0);
    rw.CmRueckgaengig();
    EXPECT_EQ(rw.stand().lagerhaus[bert][bert], 0);
    EXPECT_NE(rw.stand().lagerhaus[anna][anna], 0);
    EXPECT_EQ(rw.stand().spieler, bert);
    rw.CmWiederholen();
    EXPECT_NE(rw.stand().lagerhaus[bert][bert], 0);
}

TEST_F(Sitze, PleiteScheidetAusUndOhneMenschenEndetDasSpiel) {
    neu({"Anna", "Bert", "Carla"});
    Spielstand st = rw.stand();
    const std::int16_t anna = st.sitz[0], bert = st.sitz[1], carla = st.sitz[2];
    // Bert's company is worth less than nothing as the month begins.
    st.geld[bert][bert] = -100000;
    rw.vorfuehrstandSetzen(st);
    for (int i = 0; i < 3; ++i) gib(Befehl::Weiter);
    EXPECT_TRUE(rw.stand().draussen[1]);
    EXPECT_EQ(rw.stand().kapazitaet[bert][0][bert], 0);
    EXPECT_EQ(menschenImSpiel(rw.stand()), 2);
    // The computer does not take the company over.
    EXPECT_TRUE(istMensch(rw.stand(), bert));
    // Anna's turn, then Carla's: Bert's is passed over.
    EXPECT_EQ(rw.stand().spieler, anna);
    gib(Befehl::Weiter);
    EXPECT_EQ(rw.stand().spieler, carla);
    const int runde = rw.stand().runde;
    // Both others out at once: the game ends as a victory ends it.
    st = rw.stand();
    st.geld[anna][anna] = -100000;
    st.geld[carla][carla] = -100000;
    rw.vorfuehrstandSetzen(st);
    const Ergebnis ende = gib(Befehl::Weiter);
    EXPECT_FALSE(ende.titelNeu);
    EXPECT_EQ(menschenImSpiel(rw.stand()), 0);
    EXPECT_EQ(rw.stand().runde, runde);
    for (int c = 0; c < FIRMEN; ++c) EXPECT_EQ(wertung(rw.stand(), c), 0) << c;
    ASSERT_FALSE(ende.meldungen.empty());
    EXPECT_EQ(ende.meldungen.back().text, text(Text::KeinSpielerMehr));
}

// The seats without their humans: the game as if only the computer held their companies.
Spielstand ohneSitze(Spielstand st, std::int16_t spieler) {
    st.sitzzahl = 0;
    st.spieler = spieler;
    for (int i = 0; i < FIRMEN; ++i) {
        st.sitz[i] = 0;
        st.draussen[i] = false;
        st.vertreten[i] = false;
    }
    return st;
}

// A company the computer plays for a human who is away is played as one that was never a
// human's: the same game with that company the computer's gives the same months to the bit.
TEST_F(Sitze, DerComputerSpieltDenSitzWieEineFirmaOhneMenschen) {
    neu({"Anna", "Bert"});
    gib(Befehl::Weiter);
    gib(Befehl::Weiter);
    const std::int16_t anna = rw.stand().sitz[0];
    Regelwerk nie = rw;
    nie.vorfuehrstandSetzen(ohneSitze(rw.stand(), anna));
    // The same game with Bert at his seat, giving no orders.
    Regelwerk still = rw;
    const Zug weiter{Befehl::Weiter, 0, {}};
    ASSERT_FALSE(gib(Befehl::Vertreten, {"1"}).abgelehnt);
    EXPECT_TRUE(rw.stand().vertreten[1]);
    for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE(m);
        const int runde = rw.stand().runde;
        // Anna's "Nächste Runde" runs the month: Bert's turn is passed over.
        EXPECT_TRUE(gib(Befehl::Weiter).titelNeu);
        EXPECT_EQ(rw.stand().runde, runde + 1);
        EXPECT_EQ(rw.stand().spieler, anna);
        nie.anwenden(weiter);
        still.anwenden(weiter);
        still.anwenden(weiter);
    }
    EXPECT_TRUE(ohneSitze(rw.stand(), anna) == nie.stand());
    EXPECT_EQ(rw.generator().zustand(), nie.generator().zustand());
    EXPECT_FALSE(ohneSitze(still.stand(), anna) == nie.stand());
}

// The give-back restores the turn; a record the rules cannot take changes nothing; the log
// plays the records again.
TEST_F(Sitze, VertretenUndZurueckgebenReihum) {
    neu({"Anna", "Bert", "Carla"});
    const Spielstand anfang = rw.stand();
    const std::int16_t anna = anfang.sitz[0], bert = anfang.sitz[1];
    // Anna's turn at the screen: marking her seat hands it to Bert.
    ASSERT_FALSE(gib(Befehl::Vertreten, {"0"}).abgelehnt);
    EXPECT_EQ(rw.stand().spieler, bert);
    ASSERT_FALSE(gib(Befehl::Vertreten, {"2"}).abgelehnt);
    struct Fall {
        Befehl befehl;
        std::vector<std::string> felder;
    };
    const Fall falsch[] = {
        {Befehl::Vertreten, {"0"}},      // already
        {Befehl::Vertreten, {"1"}},      // the last human who plays on
        {Befehl::Vertreten, {"3"}},      // no seat
        {Befehl::Vertreten, {"-1"}},     // no seat
        {Befehl::Vertreten, {"x"}},      // no number
        {Befehl::Vertreten, {}},         // no seat named
        {Befehl::Vertreten, {"0", "1"}}, // two
        {Befehl::Zurueckgeben, {"1"}},   // not marked
        {Befehl::Zurueckgeben, {" 0x"}}, // no number
    };
    for (const Fall& f : falsch) {
        SCOPED_TRACE(nummer(f.befehl));
        const Spielstand vorher = rw.stand();
        const std::size_t eintraege = rw.logbuch().eintraege().size();
        EXPECT_TRUE(gib(f.befehl, f.felder).abgelehnt);
        EXPECT_TRUE(rw.stand() == vorher);
        EXPECT_EQ(rw.logbuch().eintraege().size(), eintraege);
    }
    // Bert alone plays on: his "Nächste Runde" runs the month, and the next begins with him.
    gib(Befehl::Weiter);
    EXPECT_EQ(rw.stand().runde, 2);
    EXPECT_EQ(rw.stand().spieler, bert);
    // Anna is given back: her turn comes again at the next month, before Bert's.
    ASSERT_FALSE(gib(Befehl::Zurueckgeben, {"0"}).abgelehnt);
    EXPECT_EQ(rw.stand().spieler, bert);
    gib(Befehl::Weiter);
    EXPECT_EQ(rw.stand().runde, 3);
    EXPECT_EQ(rw.stand().spieler, anna);
    gib(Befehl::Weiter);
    EXPECT_EQ(rw.stand().spieler, bert);
    gib(Befehl::Weiter);
    EXPECT_EQ(rw.stand().runde, 4);
    EXPECT_EQ(rw.stand().spieler, anna);

    Regelwerk nach(ui, 0);
    ASSERT_TRUE(nach.nachspielen(rw.logbuch()));
    EXPECT_TRUE(nach.stand() == rw.stand());

    // Single play has no seats to mark.
    Regelwerk allein(ui, 3);
    allein.anwenden(Zug{Befehl::Neu, 0, Antwort{IDOK, {"Otto"}, {}}});
    EXPECT_FALSE(allein.verfuegbar(Befehl::Vertreten));
    EXPECT_TRUE(allein.anwenden(Zug{Befehl::Vertreten, 0, Antwort{IDOK, {"0"}, {}}}).abgelehnt);
}

} // namespace
} // namespace sudko::test
