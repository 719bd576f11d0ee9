// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "befehl_fixture.h"
#include "commands/befehlstabelle.h"
#include "resources/dialogvorlagen.h"
#include "tests/gemeinsam/pruefzugang.h"

#include <set>

namespace sudko::test {
namespace {

// Every button and every menu item of the resources has its line, with the resource's
// text, and the table holds nothing else.
TEST(Befehlstabelle, DecktKnoepfeUndMenueDerRessourcen) {
    std::set<int> ids;
    for (const vorlagen::Befehlsknopf& k : vorlagen::befehlsknoepfe()) {
        const auto b = befehlMitNummer(k.id);
        ASSERT_TRUE(b) << k.id;
        EXPECT_EQ(eintrag(*b)->text, k.text);
        EXPECT_TRUE(eintrag(*b)->knopf);
        ids.insert(k.id);
    }
    for (const vorlagen::Menuepunkt& p : vorlagen::menue()) {
        if (p.id == 0) continue;
        const auto b = befehlMitNummer(p.id);
        ASSERT_TRUE(b) << p.id;
        EXPECT_EQ(eintrag(*b)->text, p.text);
        EXPECT_FALSE(eintrag(*b)->knopf);
        // The menu starts without a game: what needs one is grayed at start, and only that.
        EXPECT_EQ(eintrag(*b)->brauchtSpiel, p.anfangsGrau) << p.id;
        ids.insert(p.id);
    }
    EXPECT_EQ(ids.size(), befehlstabelle().size());
    for (const Befehlseintrag& e : befehlstabelle()) {
        EXPECT_TRUE(ids.count(nummer(e.befehl))) << nummer(e.befehl);
        EXPECT_EQ(e.ausfuehrung == Ausfuehrung::Regeln, e.handler != nullptr) << nummer(e.befehl);
    }
    for (int keine : {-1, 0, 9, 100, 116, 1001}) EXPECT_FALSE(befehlMitNummer(keine)) << keine;
}

TEST(Befehlstabelle, MnemonicUndArt) {
    struct Fall {
        Befehl b;
        std::string_view mnemonic;
        Ausfuehrung art;
        bool speichert;
    };
    const Fall faelle[] = {
        {Befehl::Neu, "N", Ausfuehrung::Regeln, false},
        {Befehl::Laden, "f", Ausfuehrung::Regeln, false}, // "Ö&ffnen"
        {Befehl::Speichern, "S", Ausfuehrung::Regeln, true},
        {Befehl::SpeichernAls, "a", Ausfuehrung::Regeln, true},
        {Befehl::Mitspieler, "M", Ausfuehrung::Regeln, false},
        {Befehl::Ende, "E", Ausfuehrung::Beenden, false},
        {Befehl::Statistik, "F", Ausfuehrung::Regeln, false}, // "&Firmenwerte"
        {Befehl::HilfeInhalt, "I", Ausfuehrung::Handbuch, false},
        {Befehl::Info, "o", Ausfuehrung::Regeln, false},
        {Befehl::Verlauf, "", Ausfuehrung::Verlauf, false},
        {Befehl::Rueckgaengig, "R", Ausfuehrung::Regeln, false},
        {Befehl::Wiederholen, "W", Ausfuehrung::Regeln, false},
        {Befehl::Monatsbericht, "M", Ausfuehrung::Bericht, false},
        {Befehl::Statuszeile, "z", Ausfuehrung::Statuszeile, false},
        {Befehl::Einfuehrung, "E", Ausfuehrung::Einfuehrung, false},
        {Befehl::Weiter, "", Ausfuehrung::Regeln, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(nummer(f.b));
        EXPECT_EQ(mnemonic(*eintrag(f.b)), f.mnemonic);
        EXPECT_EQ(eintrag(f.b)->ausfuehrung, f.art);
        EXPECT_EQ(eintrag(f.b)->speichert, f.speichert);
    }
}

// Each id runs the command its button or item names: the window or question it opens.
TEST_F(BefehlTest, JedeNummerFuehrtIhrenBefehlAus) {
    zweiteMarke();
    st.geld[SP][SP] = 200000; // enough for every purchase
    struct Fall {
        int id;
        int vorlage;              // the dialog it opens, or 0
        std::string_view meldung; // else the start of the message it shows
    };
    const Fall faelle[] = {
        {1, 4, ""},   {2, 10, ""},  {3, 0, "Möchten Sie für"},
        {4, 6, ""},   {6, 5, ""},   {7, 0, "Ihnen wird ein Bier"},
        {8, 7, ""},   {101, 1, ""}, {106, 8, ""},
        {108, 9, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.id);
        ui.dialoge.clear();
        ui.meldungen.clear();
        st.SorteAngeboten = 0;
        rw.ausfuehren(befehlMitNummer(f.id).value());
        if (f.vorlage != 0) {
            ASSERT_FALSE(ui.dialoge.empty());
            EXPECT_EQ(ui.dialoge[0].vorlage, f.vorlage);
        } else {
            ASSERT_EQ(ui.meldungen.size(), 1u);
            EXPECT_TRUE(ui.meldungen[0].text.starts_with(f.meldung)) << ui.meldungen[0].text;
        }
    }
    const int runde = st.runde;
    rw.ausfuehren(Befehl::Weiter);
    EXPECT_EQ(st.runde, runde + 1);
    for (Befehl b : {Befehl::Laden, Befehl::SpeichernAls}) {
        const int vorher = ui.dateidialoge;
        rw.ausfuehren(b);
        EXPECT_EQ(ui.dateidialoge, vorher + 1) << nummer(b);
    }
}

// Without a game only what needs none is available, and what needs one does nothing; the
// front end's own commands never reach the rules.
TEST(Befehlstabelle, OhneSpielNurWasKeinesBraucht) {
    TestOberflaeche ui;
    Regelwerk rw{ui, 5};
    const std::set<Befehl> ohneSpiel = {
        Befehl::Neu,           Befehl::Laden,       Befehl::Ende,
        Befehl::Statistik,     Befehl::Info,        Befehl::HilfeInhalt,
        Befehl::Monatsbericht, Befehl::Statuszeile, Befehl::Einfuehrung};
    for (const Befehlseintrag& e : befehlstabelle()) {
        SCOPED_TRACE(nummer(e.befehl));
        EXPECT_EQ(rw.verfuegbar(e.befehl), ohneSpiel.count(e.befehl) == 1);
        if (ohneSpiel.count(e.befehl)) continue;
        const Spielstand vorher = rw.stand();
        rw.ausfuehren(e.befehl);
        EXPECT_TRUE(rw.stand() == vorher);
        EXPECT_TRUE(ui.dialoge.empty());
        EXPECT_TRUE(ui.meldungen.empty());
        EXPECT_EQ(ui.dateidialoge, 0);
    }
    Pruefzugang::st(rw).Spiel = 1;
    Pruefzugang::st(rw).runde = 1;
    // With a game in its first month, all but what has nothing to take back or to give again.
    for (const Befehlseintrag& e : befehlstabelle())
        EXPECT_EQ(rw.verfuegbar(e.befehl),
                  e.befehl != Befehl::Rueckgaengig && e.befehl != Befehl::Wiederholen);
    for (Befehl b : {Befehl::Ende, Befehl::HilfeInhalt, Befehl::Verlauf, Befehl::Monatsbericht,
                     Befehl::Statuszeile, Befehl::Einfuehrung})
        rw.ausfuehren(b);
    EXPECT_TRUE(ui.dialoge.empty());
    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_TRUE(ui.titelZeilen.empty());
}

// Every command says in one line what it does, each in its own words, and a grayed one why;
// the reason is the one the rules find where they decide what is available.
TEST(Befehlstabelle, BeschreibungUndGrundDesGrauens) {
    std::set<std::string> texte;
    for (const Befehlseintrag& e : befehlstabelle()) {
        SCOPED_TRACE(nummer(e.befehl));
        const std::string frei = befehlsbeschreibung(e.befehl, Sperre::Keine);
        EXPECT_GT(frei.size(), 10u);
        EXPECT_EQ(frei.find('\n'), std::string::npos);
        texte.insert(frei);
        for (Sperre s : {Sperre::KeinSpiel, Sperre::NichtsZurueck, Sperre::NichtsWieder,
                         Sperre::KeinMitspieler}) {
            const std::string grau = befehlsbeschreibung(e.befehl, s);
            EXPECT_TRUE(grau.starts_with(frei + " ")) << grau;
            EXPECT_GT(grau.size(), frei.size() + 10);
        }
    }
    EXPECT_EQ(texte.size(), befehlstabelle().size());
    EXPECT_EQ(befehlsbeschreibung(static_cast<Befehl>(999), Sperre::Keine), "");

    TestOberflaeche ui;
    Regelwerk rw{ui, 5};
    EXPECT_EQ(rw.sperre(Befehl::Preise), Sperre::KeinSpiel);
    EXPECT_EQ(rw.sperre(Befehl::Verlauf), Sperre::KeinSpiel);
    EXPECT_EQ(rw.sperre(Befehl::Neu), Sperre::Keine);
    EXPECT_EQ(rw.sperre(Befehl::Statuszeile), Sperre::Keine);
    Spielstand& st = Pruefzugang::st(rw);
    st.Spiel = 1;
    st.runde = 1;
    EXPECT_EQ(rw.sperre(Befehl::Preise), Sperre::Keine);
    EXPECT_EQ(rw.sperre(Befehl::Rueckgaengig), Sperre::NichtsZurueck);
    EXPECT_EQ(rw.sperre(Befehl::Wiederholen), Sperre::NichtsWieder);
    EXPECT_EQ(rw.sperre(Befehl::Mitspieler), Sperre::Keine);
    st.runde = 2;
    EXPECT_EQ(rw.sperre(Befehl::Mitspieler), Sperre::KeinMitspieler);
    for (const Befehlseintrag& e : befehlstabelle())
        EXPECT_EQ(rw.verfuegbar(e.befehl), rw.sperre(e.befehl) == Sperre::Keine)
            << nummer(e.befehl);
}

} // namespace
} // namespace sudko::test
