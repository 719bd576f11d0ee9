// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A game of the server without its connections: the month's records go into the common game
// seat by seat whatever order they came in, as the same game played at one screen; what a
// seat may not give is refused; a game written to its folder loads as it was.
#include "server/netzspiel.h"
#include "server/netzstand.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sudko::netz {
namespace {

constexpr std::uint32_t SAAT = 7;

// A game at one screen of the same start: "Neu" and "Mitspieler".
struct Bildschirm {
    StilleOberflaeche ui;
    Regelwerk regeln{ui, SAAT};
    Bildschirm() {
        Zug neu{Befehl::Neu, 0, {IDOK, {"Hans"}, {}}};
        Zug mit{Befehl::Mitspieler, 0, {IDOK, {"Bert"}, {}}};
        EXPECT_TRUE(regeln.anwenden(neu).begonnen);
        EXPECT_FALSE(regeln.anwenden(mit).abgelehnt);
    }
};

// New prices for the first brand in the home city of the company at the screen.
Zug preise(Regelwerk& regeln, const char* preis) {
    const std::int16_t stadt = regeln.stand().spieler;
    Frage f = regeln.frage(Befehl::Preise, stadt);
    auto& d = std::get<Dialogfrage>(f);
    std::get<PreisTraPu>(d.satz).text5.setze(preis);
    return Zug{Befehl::Preise, stadt, antwortAus(IDOK, d.transfersatz())};
}

class NetzspielTest : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    std::unique_ptr<Netzspiel> spiel =
        Netzspiel::anlegen("0123456789abcdef", ordner.path(), {"Hans", "Bert"}, SAAT, 0);
};

TEST_F(NetzspielTest, DerMonatGehtSitzFuerSitzWieAnEinemBildschirm) {
    ASSERT_TRUE(spiel);
    Bildschirm b;
    ASSERT_EQ(netzText(b.regeln), spiel->text());
    // At one screen: Hans's orders, the hand-over, Bert's, the month.
    const Zug hans = preise(b.regeln, "4.5");
    EXPECT_FALSE(b.regeln.anwenden(hans).abgelehnt);
    EXPECT_FALSE(b.regeln.anwenden(uebergabe()).abgelehnt);
    const Zug bert = preise(b.regeln, "3.9");
    EXPECT_FALSE(b.regeln.anwenden(bert).abgelehnt);
    EXPECT_FALSE(b.regeln.anwenden(uebergabe()).abgelehnt);
    // Over the network Bert gives his orders first, and ends the month first.
    EXPECT_EQ(spiel->zugGeben(1, bert), std::nullopt);
    spiel->sitze()[1].fertig = true;
    EXPECT_FALSE(spiel->vollstaendig());
    EXPECT_EQ(spiel->zugGeben(0, hans), std::nullopt);
    spiel->sitze()[0].fertig = true;
    ASSERT_TRUE(spiel->vollstaendig());
    const std::vector<Zug> zuege = spiel->monatSchliessen();
    EXPECT_EQ(zuege, (std::vector<Zug>{hans, uebergabe(), bert, uebergabe()}));
    EXPECT_EQ(spiel->runde(), 2);
    EXPECT_EQ(spiel->text(), netzText(b.regeln));
    EXPECT_EQ(spiel->summeNach(2), pruefsumme(netzText(b.regeln)));
}

TEST_F(NetzspielTest, EinSitzOhneMonatsendeGibtKeineAuftraege) {
    ASSERT_TRUE(spiel);
    Bildschirm b;
    EXPECT_FALSE(b.regeln.anwenden(uebergabe()).abgelehnt);
    const Zug bert = preise(b.regeln, "3.9");
    EXPECT_FALSE(b.regeln.anwenden(uebergabe()).abgelehnt);
    EXPECT_EQ(spiel->zugGeben(1, bert), std::nullopt);
    // The time ran out: Hans has ended the month, Bert has not.
    spiel->sitze()[0].fertig = true;
    EXPECT_EQ(spiel->monatSchliessen(), (std::vector<Zug>{uebergabe(), uebergabe()}));
    EXPECT_EQ(spiel->text(), netzText(b.regeln));
}

TEST_F(NetzspielTest, WasEinSitzNichtGebenDarfWirdAbgelehnt) {
    ASSERT_TRUE(spiel);
    Bildschirm b;
    const Zug gut = preise(b.regeln, "4.5");
    struct Fall {
        const char* was;
        int sitz;
        Zug zug;
    };
    const Fall faelle[] = {
        {"kein Sitz", 2, gut},
        {"kein Sitz", -1, gut},
        {"der Monat", 0, uebergabe()},
        {"ein neues Spiel", 0, Zug{Befehl::Neu, 0, {IDOK, {"Eva"}, {}}}},
        {"eine Datei", 0, Zug{Befehl::Laden, 0, {IDOK, {"/etc/passwd"}, {}}}},
        {"ein Mitspieler", 0, Zug{Befehl::Mitspieler, 0, {IDOK, {"Eva"}, {}}}},
        // Hans has no brewery in Bert's home city.
        {"eine fremde Stadt", 0,
         Zug{Befehl::BrauereiErweitern, b.regeln.stand().sitz[1], {IDOK, {}, {}}}},
    };
    const std::string vorher = spiel->text();
    for (const Fall& f : faelle) {
        EXPECT_NE(spiel->zugGeben(f.sitz, f.zug), std::nullopt) << f.was;
    }
    EXPECT_EQ(spiel->zugGeben(0, gut), std::nullopt);
    spiel->sitze()[0].fertig = true;
    EXPECT_NE(spiel->zugGeben(0, gut), std::nullopt) << "nach dem Monatsende";
    EXPECT_EQ(spiel->sitze()[0].zuege, std::vector<Zug>{gut});
    EXPECT_EQ(spiel->text(), vorher);
}

TEST_F(NetzspielTest, EinGespeichertesSpielLaedtMitDenZuegenDesMonats) {
    ASSERT_TRUE(spiel);
    Bildschirm b;
    spiel->sitze()[0].markeHash = "abc";
    ASSERT_EQ(spiel->zugGeben(0, preise(b.regeln, "4.5")), std::nullopt);
    spiel->sitze()[0].fertig = true;
    spiel->monatSchliessen();
    const Zug neu = preise(b.regeln, "4.1");
    ASSERT_EQ(spiel->zugGeben(0, neu), std::nullopt);
    spiel->sitze()[0].fertig = true;
    QString fehler;
    ASSERT_TRUE(spiel->speichern(fehler)) << fehler.toStdString();
    const auto wieder = Netzspiel::laden(spiel->id(), ordner.path(), fehler);
    ASSERT_TRUE(wieder) << fehler.toStdString();
    EXPECT_EQ(wieder->text(), spiel->text());
    EXPECT_EQ(wieder->runde(), 2);
    ASSERT_EQ(wieder->sitze().size(), 2u);
    EXPECT_EQ(wieder->sitze()[0].markeHash, "abc");
    EXPECT_TRUE(wieder->sitze()[0].fertig);
    EXPECT_FALSE(wieder->sitze()[1].fertig);
    EXPECT_EQ(wieder->sitze()[0].zuege, std::vector<Zug>{neu});
}

// A seat away beyond the hold time: the computer takes it at the month's close, keeps it
// through a restart, and gives it back once its player has returned; every close is the same
// records at one screen.
TEST_F(NetzspielTest, DerComputerSpieltDenSitzBisSeinSpielerZurueckIst) {
    ASSERT_TRUE(spiel);
    Bildschirm b;
    const auto schliessen = [&b](Netzspiel& s, const std::vector<Zug>& soll) {
        for (Sitz& sitz : s.sitze()) sitz.fertig = !sitz.computer;
        ASSERT_TRUE(s.vollstaendig());
        EXPECT_EQ(s.monatSchliessen(), soll);
        for (const Zug& z : soll) EXPECT_FALSE(b.regeln.anwenden(z).abgelehnt);
        EXPECT_EQ(s.text(), netzText(b.regeln));
    };
    spiel->sitze()[1].computer = true;
    schliessen(*spiel, {vertretung(1, true), uebergabe()});
    EXPECT_TRUE(vertretenerSitz(b.regeln.stand(), 1));
    QString fehler;
    ASSERT_TRUE(spiel->speichern(fehler)) << fehler.toStdString();
    const auto wieder = Netzspiel::laden(spiel->id(), ordner.path(), fehler);
    ASSERT_TRUE(wieder) << fehler.toStdString();
    EXPECT_TRUE(wieder->sitze()[1].computer);
    EXPECT_FALSE(wieder->sitze()[0].computer);
    schliessen(*wieder, {uebergabe()});
    // Bert is back: his orders go against the game with his seat given back.
    wieder->sitze()[1].computer = false;
    Regelwerk bert = b.regeln;
    ASSERT_TRUE(zumSitz(bert, 1));
    const Zug preis = preise(bert, "3.9");
    ASSERT_EQ(wieder->zugGeben(1, preis), std::nullopt);
    schliessen(*wieder, {vertretung(1, false), uebergabe(), preis, uebergabe()});
    EXPECT_FALSE(vertretenerSitz(b.regeln.stand(), 1));
}

} // namespace
} // namespace sudko::netz
