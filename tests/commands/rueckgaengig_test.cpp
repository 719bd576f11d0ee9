// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// "Rückgängig" and "Wiederholen": the month's last command taken back to the byte, and given
// again.
#include "befehl_fixture.h"
#include "tests/gemeinsam/ohne_zuege.h"
#include "tests/gemeinsam/pruefzugang.h"
#include "tests/savegame/testordner.h"

#include <functional>

namespace sudko::test {
namespace {

class RueckgaengigTest : public BefehlTest {
protected:
    // The game as it stands: the save text, the generator, the log and the whole state.
    struct Stand {
        std::string text;
        std::uint32_t zufall;
        std::vector<Logeintrag> log;
        Spielstand st;
    };
    Stand stand() const {
        return {rw.dateiText(), rw.generator().zustand(), rw.logbuch().eintraege(), rw.stand()};
    }
    void erwarte(const Stand& s) const {
        EXPECT_TRUE(rw.dateiText() == s.text) << "the save text differs";
        EXPECT_EQ(rw.generator().zustand(), s.zufall);
        EXPECT_TRUE(rw.logbuch().eintraege() == s.log);
        EXPECT_TRUE(rw.stand() == s.st);
    }

    // The fixture's game as it stands now is where its log and its month begin.
    void monatBeginnen() {
        Logbuch log;
        log.beginnen(st, rw.generator().zustand(), rw.rundenverlauf());
        ASSERT_TRUE(rw.nachspielen(log));
    }

    void gib(const Zug& zug) { ASSERT_FALSE(rw.anwenden(zug).abgelehnt) << nummer(zug.befehl); }

    const Zug preise350{Befehl::Preise, SP, {IDOK, {"", "", "", "", "3.50"}, {}}};
};

// Every kind of command, given after another command of the month: taken back, the game is
// as it was before, to the byte of the save text, the generator and the log; given again,
// as it was after. A command that was refused, cancelled or changed nothing is no command
// to take back: "Rückgängig" takes back the one before it.
TEST_F(RueckgaengigTest, JederBefehlZurueckUndWieder) {
    struct Fall {
        const char* name;
        std::function<void()> vorbereiten;
        std::function<Zug()> zug;
        bool wirkt; // the command changed the game
        bool abgelehnt = false;
    };
    const Fall faelle[] = {
        {"bauen", [this] { zweiteMarke(); },
         [] {
             return Zug{Befehl::BrauereiBauen, SP, {IDOK, {}, {"Feltlin's"}}};
         },
         true},
        {"erweitern", [] {},
         [] {
             return Zug{Befehl::BrauereiErweitern, SP, {IDOK, {"", "", "7"}, {}}};
         },
         true},
        {"lagerhaus", [] {},
         [] {
             return Zug{Befehl::Lagerhaus, SP, {IDYES, {}, {}}};
         },
         true},
        {"geld", [] {},
         [] {
             return Zug{Befehl::Geld, SP, {IDOK, {"1234.5"}, {"Seewehr"}}};
         },
         true},
        {"transport", [] {},
         [this] {
             return Zug{Befehl::BierTransport,
                        SP,
                        {IDOK,
                         {"", "400"},
                         {listenEintrag(Befehl::BierTransport, 0, "1."),
                          listenEintrag(Befehl::BierTransport, 1, "LaMiella,")}}};
         },
         true},
        // The new brand draws from the generator.
        {"sorte", [this] { st.geld[SP][SP] = 100000; },
         [] {
             return Zug{Befehl::SorteNeu, SP, {IDYES, {}, {}}};
         },
         true},
        {"preise", [this] { zweiteMarke(); },
         [] {
             return Zug{Befehl::Preise, SP, {IDOK, {"", "", "", "", "4.20", "2.559", ""}, {}}};
         },
         true},
        // -0 is the number 0, but not the same in the file.
        {"preise -0",
         [this] {
             zweiteMarke();
             st.preis[SP][1][SP] = 0.0f;
         },
         [] {
             return Zug{Befehl::Preise, SP, {IDOK, {"", "", "", "", "3.50", "-0", ""}, {}}};
         },
         true},
        {"preise abgebrochen", [] {},
         [] {
             return Zug{Befehl::Preise, SP, {IDCANCEL, {"", "", "", "", "9"}, {}}};
         },
         false},
        {"erweitern über das Geld", [] {},
         [] {
             return Zug{Befehl::BrauereiErweitern, SP, {IDOK, {"", "", "99"}, {}}};
         },
         false},
        {"lagerhaus abgelehnt", [this] { st.lagerhaus[SP][SP] = 1; },
         [] {
             return Zug{Befehl::Lagerhaus, SP, {IDYES, {}, {}}};
         },
         false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        st = Spielstand{};
        Pruefzugang::zufall(rw).saat(19);
        SetUp();
        f.vorbereiten();
        monatBeginnen();
        EXPECT_FALSE(rw.verfuegbar(Befehl::Rueckgaengig));
        const Stand amAnfang = stand();
        gib(preise350);
        const Stand vorher = stand();
        const Zug zug = f.zug();
        EXPECT_EQ(rw.anwenden(zug).abgelehnt, f.abgelehnt);
        const Stand nachher = stand();
        // The log gains the record either way; the game's values tell whether it changed.
        EXPECT_EQ(ohneZuege(nachher.text) != ohneZuege(vorher.text) ||
                      nachher.zufall != vorher.zufall,
                  f.wirkt);

        ASSERT_TRUE(rw.verfuegbar(Befehl::Rueckgaengig));
        EXPECT_FALSE(rw.verfuegbar(Befehl::Wiederholen));
        rw.ausfuehren(Befehl::Rueckgaengig);
        erwarte(f.wirkt ? vorher : amAnfang);
        ASSERT_TRUE(rw.verfuegbar(Befehl::Wiederholen));
        rw.ausfuehren(Befehl::Wiederholen);
        EXPECT_FALSE(rw.verfuegbar(Befehl::Wiederholen));
        if (f.wirkt) {
            erwarte(nachher);
        } else {
            // Given again is the command taken back, without what changed nothing after it.
            erwarte(vorher);
        }
        EXPECT_TRUE(ui.meldungen.empty());
        EXPECT_TRUE(ui.dialoge.empty());
    }
}

// Command after command taken back, each the month played again from its start with the
// records before it in their own cities (the second transfer sends money only the first
// brought); the selected city stays. Given again in order, they give the game back; a new
// command forgets what could be given again, a refused one does not.
TEST_F(RueckgaengigTest, MehrereZurueckInIhrenStaedten) {
    monatBeginnen();
    const Stand s0 = stand();
    gib({Befehl::Geld, SP, {IDOK, {"1000"}, {"Seewehr"}}});
    const Stand s1 = stand();
    st.instadt = SEEWEHR;
    gib({Befehl::Geld, SEEWEHR, {IDOK, {"600"}, {"Breitburg"}}});
    const Stand s2 = stand();
    gib(preise350);
    const Stand s3 = stand();

    st.instadt = LAMIELLA; // a click on the map
    rw.ausfuehren(Befehl::Rueckgaengig);
    EXPECT_EQ(st.instadt, LAMIELLA);
    st.instadt = SEEWEHR;
    erwarte(s2);
    st.instadt = SP;
    rw.ausfuehren(Befehl::Rueckgaengig);
    erwarte(s1);
    rw.ausfuehren(Befehl::Rueckgaengig);
    erwarte(s0);
    EXPECT_FALSE(rw.verfuegbar(Befehl::Rueckgaengig));
    rw.ausfuehren(Befehl::Rueckgaengig);
    erwarte(s0);

    rw.ausfuehren(Befehl::Wiederholen);
    erwarte(s1);
    st.instadt = SEEWEHR; // selected as when the transfer was given
    rw.ausfuehren(Befehl::Wiederholen);
    erwarte(s2);
    // Refused (a city that is none), the game stays, and so does the command to give again.
    EXPECT_TRUE(rw.anwenden({Befehl::Preise, STAEDTE, preise350.antwort}).abgelehnt);
    EXPECT_TRUE(rw.verfuegbar(Befehl::Wiederholen));
    erwarte(s2);
    gib({Befehl::Preise, SEEWEHR, {IDOK, {"", "", "", "", "3.10"}, {}}});
    EXPECT_FALSE(rw.verfuegbar(Befehl::Wiederholen));
    const Stand neu = stand();
    EXPECT_NE(neu.text, s3.text);
    rw.ausfuehren(Befehl::Wiederholen);
    erwarte(neu);
}

// "Nächste Runde", a new game and a loaded one begin the month: nothing before them is taken
// back, and nothing taken back before them is given again after.
TEST_F(RueckgaengigTest, NichtsVorDemMonat) {
    ui.dialogAntworten.push_back(
        TestOberflaeche::mit<TDiaUeTraPu>([](TDiaUeTraPu& s) { s.neuname.setze("Hans"); }));
    rw.CmNeu();
    EXPECT_FALSE(rw.verfuegbar(Befehl::Rueckgaengig));
    const std::int16_t heim = st.spieler;
    const Zug preise{Befehl::Preise, heim, {IDOK, {"", "", "", "", "3.50"}, {}}};
    gib(preise);
    gib(preise);
    rw.ausfuehren(Befehl::Rueckgaengig);
    ASSERT_TRUE(rw.verfuegbar(Befehl::Wiederholen));

    // The button and the record of the month alike.
    for (bool knopf : {true, false}) {
        SCOPED_TRACE(knopf);
        if (knopf)
            rw.ausfuehren(Befehl::Weiter);
        else
            gib({Befehl::Weiter, heim, {}});
        EXPECT_FALSE(rw.verfuegbar(Befehl::Rueckgaengig));
        EXPECT_FALSE(rw.verfuegbar(Befehl::Wiederholen));
        const Stand nachDemMonat = stand();
        rw.ausfuehren(Befehl::Rueckgaengig);
        erwarte(nachDemMonat);
        gib(preise);
        rw.ausfuehren(Befehl::Rueckgaengig);
        erwarte(nachDemMonat);
    }

    // Loaded, the game begins its month.
    gib(preise);
    const Testordner ordner("sudko-rueckgaengig");
    ordner.schreibe("SPIEL.SKO", rw.dateiText());
    ui.dateiAntworten.push_back(ordner.pfad("SPIEL.SKO"));
    rw.CmLaden();
    EXPECT_FALSE(rw.verfuegbar(Befehl::Rueckgaengig));
    // What is set after the load (the page's exact values of a kept game) is the month's
    // start as well.
    st.geld[heim][heim] += 0.25;
    const Stand geladen = stand();
    rw.ausfuehren(Befehl::Rueckgaengig);
    erwarte(geladen);
    gib({Befehl::Preise, heim, {IDOK, {"", "", "", "", "3.60"}, {}}});
    ASSERT_TRUE(rw.verfuegbar(Befehl::Rueckgaengig));
    rw.ausfuehren(Befehl::Rueckgaengig);
    erwarte(geladen);

    // Without a game nothing is available.
    gib(preise);
    st.Spiel = 0;
    EXPECT_FALSE(rw.verfuegbar(Befehl::Rueckgaengig));
    const Stand ohneSpiel = stand();
    rw.ausfuehren(Befehl::Rueckgaengig);
    erwarte(ohneSpiel);
}

} // namespace
} // namespace sudko::test
