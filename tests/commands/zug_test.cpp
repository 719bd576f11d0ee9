// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The player commands as records, applied with no user interface in between.
#include "befehl_fixture.h"
#include "tests/gemeinsam/ohne_zuege.h"
#include "tests/gemeinsam/pruefzugang.h"
#include "tests/savegame/testordner.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>

namespace sudko::test {
namespace {

class ZugTest : public BefehlTest {
protected:
    // A second game on the same state and generator, given records directly. Its user
    // interface must never be called.
    TestOberflaeche stumm;
    Regelwerk direkt{stumm, 19};

    // Back to the fixture's game, with nothing shown yet.
    void vonVorn() {
        st = Spielstand{};
        Pruefzugang::zufall(rw).saat(19);
        ui = TestOberflaeche{};
        stumm = TestOberflaeche{};
        SetUp();
    }

    void gleichStellen() {
        Pruefzugang::st(direkt) = st;
        Pruefzugang::zufall(direkt) = Pruefzugang::zufall(rw);
    }

    void erwarteStumm() {
        EXPECT_TRUE(stumm.meldungen.empty());
        EXPECT_TRUE(stumm.dialoge.empty());
    }
};

std::vector<Nachricht> gezeigt(const TestOberflaeche& ui) {
    std::vector<Nachricht> m;
    for (const Meldung& x : ui.meldungen) m.push_back({x.text, x.titel, artVon(x.stil)});
    return m;
}

// For every player command: a record applied directly leaves the same game, to the byte of
// the save text and the generator, as the same answers given through the dialogs, and
// gives the messages those showed after the question.
TEST_F(ZugTest, EinZugGibtDasselbeWieDerDialog) {
    struct Fall {
        const char* name;
        Befehl befehl;
        std::function<void()> vorbereiten;
        std::function<void()> durchDenDialog; // scripts the seam's answers
        std::function<Antwort()> antwort;     // the same answers as plain values
        std::vector<Text> danach;             // the messages that follow
        bool aendert = true;                  // whether the game changes
    };
    const Fall faelle[] = {
        {"bauen",
         Befehl::BrauereiBauen,
         [this] { zweiteMarke(); },
         [this] { antworte<TraBauPu>([](TraBauPu& s) { waehle(s.braunamen, "Feltlin's"); }); },
         [] {
             return Antwort{IDOK, {}, {"Feltlin's"}};
         },
         {}},
        {"erweitern",
         Befehl::BrauereiErweitern,
         [] {},
         [this] { antworte<TraErwPu>([](TraErwPu& s) { s.text3.setze("7"); }); },
         [] {
             return Antwort{IDOK, {"", "", "7"}, {}};
         },
         {}},
        {"erweitern über das Geld",
         Befehl::BrauereiErweitern,
         [] {},
         [this] { antworte<TraErwPu>([](TraErwPu& s) { s.text3.setze("99"); }); },
         [] {
             return Antwort{IDOK, {"", "", "99"}, {}};
         },
         {Text::KeinGeldGenug},
         false},
        {"lagerhaus",
         Befehl::Lagerhaus,
         [] {},
         [this] { ui.fragenAntworten.push_back(IDYES); },
         [] {
             return Antwort{IDYES, {}, {}};
         },
         {}},
        {"geld",
         Befehl::Geld,
         [] {},
         [this] {
             antworte<TraGeldPu>([](TraGeldPu& s) {
                 waehle(s.stadtname, "Seewehr");
                 s.menge.setze("1234.5");
             });
         },
         [] {
             return Antwort{IDOK, {"1234.5"}, {"Seewehr"}};
         },
         {}},
        {"transport",
         Befehl::BierTransport,
         [] {},
         [this] {
             antworte<TraBierTraPu>([](TraBierTraPu& s) {
                 waehleAnfang(s.stadtname, "LaMiella,");
                 waehleAnfang(s.braunamen, "1.");
                 s.menge.setze("400");
             });
         },
         [this] {
             return Antwort{IDOK,
                            {"", "400"},
                            {listenEintrag(Befehl::BierTransport, 0, "1."),
                             listenEintrag(Befehl::BierTransport, 1, "LaMiella,")}};
         },
         {}},
        {"transport über den Vorrat",
         Befehl::BierTransport,
         [] {},
         [this] {
             antworte<TraBierTraPu>([](TraBierTraPu& s) {
                 waehleAnfang(s.stadtname, "Seewehr,");
                 waehleAnfang(s.braunamen, "1.");
                 s.menge.setze("1001");
             });
         },
         [this] {
             return Antwort{IDOK,
                            {"", "1001"},
                            {listenEintrag(Befehl::BierTransport, 0, "1."),
                             listenEintrag(Befehl::BierTransport, 1, "Seewehr,")}};
         },
         {Text::SovielBierNicht},
         false},
        {"sorte",
         Befehl::SorteNeu,
         [this] { st.geld[SP][SP] = 100000; },
         [this] { ui.fragenAntworten.push_back(IDYES); },
         [] {
             return Antwort{IDYES, {}, {}};
         },
         {}},
        // Declined, the offer is still used up and its draws are made.
        {"sorte abgelehnt",
         Befehl::SorteNeu,
         [this] { st.geld[SP][SP] = 100000; },
         [this] { ui.fragenAntworten.push_back(IDNO); },
         [] {
             return Antwort{IDNO, {}, {}};
         },
         {}},
        // Too dear, it is not asked at all, and applying says so.
        {"sorte zu teuer",
         Befehl::SorteNeu,
         [] {},
         [] {},
         [] { return Antwort{}; },
         {Text::KeinGeldGenug}},
        {"preise",
         Befehl::Preise,
         [this] { zweiteMarke(); },
         [this] {
             antworte<PreisTraPu>([](PreisTraPu& s) {
                 s.text5.setze("4.20");
                 s.text6.setze("2.559");
             });
         },
         [] {
             return Antwort{IDOK, {"", "", "", "", "4.20", "2.559", ""}, {}};
         },
         {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        vonVorn();
        f.vorbereiten();
        gleichStellen();
        const Spielstand vorher = st;
        const std::uint32_t zufallVorher = rw.generator().zustand();
        const Zug zug{f.befehl, st.instadt, f.antwort()};
        const std::size_t gefragt = ui.meldungen.size() + ui.dialoge.size();
        ASSERT_EQ(gefragt, 0u) << "looking up an entry showed something";

        f.durchDenDialog();
        rw.ausfuehren(f.befehl);
        const Ergebnis e = direkt.anwenden(zug);

        erwarteStumm();
        EXPECT_FALSE(e.abgelehnt);
        EXPECT_EQ(direkt.dateiText(), rw.dateiText());
        EXPECT_TRUE(direkt.stand() == st);
        EXPECT_EQ(direkt.generator().zustand(), rw.generator().zustand());
        // The cases that change the game show that the comparison can fail.
        EXPECT_EQ(!(st == vorher && rw.generator().zustand() == zufallVorher), f.aendert);

        std::vector<Nachricht> erwartet;
        for (Text t : f.danach)
            erwartet.push_back({std::string(text(t)), "", Meldungsart::Warnung});
        EXPECT_EQ(e.meldungen, erwartet);
        // Through the dialogs: a yes-or-no question, if one was asked, then the same messages.
        std::vector<Nachricht> nachDerFrage = gezeigt(ui);
        if (!nachDerFrage.empty() && nachDerFrage.front().art == Meldungsart::Frage)
            nachDerFrage.erase(nachDerFrage.begin());
        EXPECT_EQ(nachDerFrage, erwartet);
    }
}

// Asking changes nothing, not even the generator: the offer of a brand is drawn on a copy,
// and it is the offer that applying the answer buys.
TEST_F(ZugTest, FragenAendertNichts) {
    st.geld[SP][SP] = 100000;
    zweiteMarke();
    for (const Befehlseintrag& b : befehlstabelle()) {
        if (!Regelwerk::alsZug(b.befehl)) continue;
        SCOPED_TRACE(nummer(b.befehl));
        const Spielstand vorher = st;
        const std::uint32_t zufallVorher = rw.generator().zustand();
        const Frage f = rw.frage(b.befehl, st.instadt);
        EXPECT_FALSE(std::holds_alternative<Ablehnung>(f));
        EXPECT_TRUE(st == vorher);
        EXPECT_EQ(rw.generator().zustand(), zufallVorher);
    }

    const Frage f = rw.frage(Befehl::SorteNeu, st.instadt);
    ASSERT_TRUE(std::holds_alternative<JaNeinFrage>(f));
    EXPECT_EQ(std::get<JaNeinFrage>(f).titel, "Neue Biersorte erwerben");
    EXPECT_EQ(std::get<JaNeinFrage>(f).text,
              "Ihnen wird ein Bier mit der Qualität 1.11 und einem Kostenfaktor von 2.31 für  "
              "72000 Taler angeboten. Annehmen ?");
    EXPECT_FALSE(rw.anwenden({Befehl::SorteNeu, st.instadt, {IDYES, {}, {}}}).abgelehnt);
    EXPECT_EQ(st.bierqual[SP][2], std::bit_cast<float>(std::uint32_t{0x3f8e147b}));
    EXPECT_EQ(st.geld[SP][SP], 28000.0_tl);
    EXPECT_TRUE(ui.meldungen.empty());
}

// A record whose check has come out otherwise between the question and the answer is
// refused with that check's warning and changes nothing.
TEST_F(ZugTest, VeralteterZugWirdAbgelehnt) {
    struct Fall {
        const char* name;
        Befehl befehl;
        Antwort antwort;
        std::function<void(Spielstand&)> dazwischen;
        Text warnung;
    };
    const Fall faelle[] = {
        {"bauen ohne Geld",
         Befehl::BrauereiBauen,
         {IDOK, {}, {"Feltlin's"}},
         [](Spielstand& s) { s.geld[SP][SP] = 17999; },
         Text::KeinGeldGenug},
        {"bauen schon gebaut",
         Befehl::BrauereiBauen,
         {IDOK, {}, {"Feltlin's"}},
         [](Spielstand& s) { s.kapazitaet[SP][1][SP] = 1000; },
         Text::KeineNeueBrauerei},
        {"erweitern ohne Brauerei",
         Befehl::BrauereiErweitern,
         {IDOK, {"", "", "1"}, {}},
         [](Spielstand& s) { s.kapazitaet[SP][0][SP] = 0; },
         Text::KeineBrauerei},
        {"erweitern ohne Geld",
         Befehl::BrauereiErweitern,
         {IDOK, {"", "", "1"}, {}},
         [](Spielstand& s) { s.geld[SP][SP] = 1099; },
         Text::KeinGeldGenug},
        {"lagerhaus schon da",
         Befehl::Lagerhaus,
         {IDYES, {}, {}},
         [](Spielstand& s) { s.lagerhaus[SP][SP] = 1; },
         Text::LagerhausSchon},
        {"lagerhaus ohne Geld",
         Befehl::Lagerhaus,
         {IDYES, {}, {}},
         [](Spielstand& s) { s.geld[SP][SP] = 100; },
         Text::KeinGeldGenug},
        {"geld ausgegeben",
         Befehl::Geld,
         {IDOK, {"10"}, {"Seewehr"}},
         [](Spielstand& s) { s.geld[SP][SP] = 0; },
         Text::KeinGeld},
        {"transport ohne Bier",
         Befehl::BierTransport,
         {IDOK, {"", "10"}, {}},
         [](Spielstand& s) { s.aktang[SP][0][SP] = 0; },
         Text::KeinBier},
        {"transport mit Schulden",
         Befehl::BierTransport,
         {IDOK, {"", "10"}, {}},
         [](Spielstand& s) { s.geld[SP][SP] = -1; },
         Text::KeinGeld},
        {"sorte schon angeboten",
         Befehl::SorteNeu,
         {IDYES, {}, {}},
         [](Spielstand& s) { s.SorteAngeboten = 1; },
         Text::KeineSorteAngeboten},
        {"sorte dritte Marke",
         Befehl::SorteNeu,
         {IDYES, {}, {}},
         [](Spielstand& s) { s.bierqual[SP][2] = 1.0f; },
         Text::DreiSorten},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        vonVorn();
        zweiteMarke();
        st.geld[SP][SP] = 100000;
        ASSERT_FALSE(std::holds_alternative<Ablehnung>(rw.frage(f.befehl, st.instadt)));
        f.dazwischen(st);
        const std::string vorher = rw.dateiText();
        const Spielstand stand = st;
        const std::uint32_t zufallVorher = rw.generator().zustand();

        const Ergebnis e = rw.anwenden({f.befehl, st.instadt, f.antwort});

        EXPECT_TRUE(e.abgelehnt);
        EXPECT_EQ(e.meldungen, (std::vector<Nachricht>{
                                   {std::string(text(f.warnung)), "", Meldungsart::Warnung}}));
        EXPECT_EQ(rw.dateiText(), vorher);
        EXPECT_TRUE(st == stand);
        EXPECT_EQ(rw.generator().zustand(), zufallVorher);
        EXPECT_TRUE(ui.meldungen.empty());
    }
}

// Answers no dialog could give: an entry the list does not offer is no choice, a command
// that is no record, a city that is none and a game not yet begun are refused unseen.
TEST_F(ZugTest, UnmoeglicheAntwortenAendernNichts) {
    zweiteMarke();
    struct Fall {
        const char* name;
        Zug zug;
        bool abgelehnt;
    };
    const Fall faelle[] = {
        // The first brand has its brewery here: it is not in the list.
        {"bauen, Marke mit Brauerei",
         {Befehl::BrauereiBauen, SP, {IDOK, {}, {"Fotzinger Bier"}}},
         false},
        {"bauen, keine Marke", {Befehl::BrauereiBauen, SP, {IDOK, {}, {"Bier"}}}, false},
        // The selected city is not among the destinations.
        {"geld in die eigene Stadt", {Befehl::Geld, SP, {IDOK, {"100"}, {"Fotzingfors"}}}, false},
        {"transport in die eigene Stadt",
         {Befehl::BierTransport,
          SP,
          {IDOK, {"", "10"}, {"1. Fotzinger Bier, 1000 l", "Fotzingfors, 0 Taler/100l"}}},
         false},
        {"abgebrochen", {Befehl::Preise, SP, {IDCANCEL, {"", "", "", "", "9"}, {}}}, false},
        {"statistik", {Befehl::Statistik, SP, {IDOK, {}, {}}}, true},
        {"speichern", {Befehl::Speichern, SP, {IDOK, {}, {}}}, true},
        {"stadt 10", {Befehl::Preise, STAEDTE, {IDOK, {"", "", "", "", "9"}, {}}}, true},
        {"stadt -1", {Befehl::Preise, -1, {IDOK, {"", "", "", "", "9"}, {}}}, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Spielstand vorher = st;
        const Ergebnis e = rw.anwenden(f.zug);
        EXPECT_EQ(e.abgelehnt, f.abgelehnt);
        EXPECT_TRUE(e.meldungen.empty());
        EXPECT_TRUE(st == vorher);
        if (f.abgelehnt) {
            const Frage q = rw.frage(f.zug.befehl, f.zug.stadt);
            ASSERT_TRUE(std::holds_alternative<Ablehnung>(q));
            EXPECT_EQ(std::get<Ablehnung>(q).text, "");
        }
    }
    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_TRUE(ui.dialoge.empty());

    st.Spiel = 0;
    const Spielstand ohneSpiel = st;
    EXPECT_TRUE(rw.anwenden({Befehl::Preise, SP, {IDOK, {"", "", "", "", "9"}, {}}}).abgelehnt);
    EXPECT_TRUE(st == ohneSpiel);
}

// "Nächste Runde" as a record: month after month of a game, in which companies go bankrupt
// and a computer company wins, and at last the player, the month applied directly leaves the same
// game and gives the same messages as the button, and it asks for the title line exactly when the
// button sets it.
TEST_F(ZugTest, MonatAlsZugWieDerKnopf) {
    ui.dialogAntworten.push_back(
        TestOberflaeche::mit<TDiaUeTraPu>([](TDiaUeTraPu& s) { s.neuname.setze("Hans"); }));
    rw.CmNeu();
    gleichStellen();
    Pruefzugang::verlauf(direkt) = Pruefzugang::verlauf(rw);
    Pruefzugang::monat(rw).an = Pruefzugang::monat(direkt).an =
        true; // the month's report is kept on both ways
    EXPECT_TRUE(std::holds_alternative<OhneFrage>(direkt.frage(Befehl::Weiter, st.instadt)));

    int pleiten = 0, siege = 0;
    for (int runde = 0; runde < 200; ++runde) {
        SCOPED_TRACE(runde);
        // The player's victory ends the month at once: no title, no further draw.
        if (runde == 199)
            st.verkauf[st.spieler][0][0] = Pruefzugang::st(direkt).verkauf[st.spieler][0][0] =
                68400;
        ui.meldungen.clear();
        ui.titelZeilen.clear();
        rw.CmWeiter();
        const Ergebnis e = direkt.anwenden({Befehl::Weiter, st.instadt, {}});

        erwarteStumm();
        EXPECT_TRUE(stumm.titelZeilen.empty());
        EXPECT_FALSE(e.abgelehnt);
        EXPECT_EQ(e.meldungen, gezeigt(ui));
        EXPECT_EQ(e.titelNeu, !ui.titelZeilen.empty());
        ASSERT_EQ(test::ohneZuege(direkt.dateiText()), test::ohneZuege(rw.dateiText()));
        ASSERT_EQ(direkt.generator().zustand(), rw.generator().zustand());
        EXPECT_EQ(direkt.monatsaufnahme().fertig, e.titelNeu);
        EXPECT_EQ(direkt.monatsaufnahme().fertig, rw.monatsaufnahme().fertig);
        EXPECT_EQ(direkt.monatsaufnahme().pleiten, rw.monatsaufnahme().pleiten);
        EXPECT_TRUE(direkt.monatsaufnahme().anfang == rw.monatsaufnahme().anfang);
        for (const Nachricht& n : e.meldungen)
            pleiten += n.text.find("Pleite") != std::string::npos;
        siege += runde < 199 && !e.titelNeu;
        if (runde == 199) {
            ASSERT_EQ(e.meldungen.size(), 1u);
            EXPECT_EQ(e.meldungen[0].titel, "SIEG");
        }
    }
    EXPECT_GT(pleiten, 0) << "no company went bankrupt: the messages were not compared";
    EXPECT_GT(siege, 0) << "no computer company won";
}

// "Neu" as records: a name left empty is asked for again, and the game begun with the
// records "" and "Hans" is the one the dialog begins with the same answers, down to the
// generator, the kept name and the file name it forgets; cancelled, it leaves all as it was.
TEST_F(ZugTest, NeuAlsZugWieDerDialog) {
    TestOberflaeche leer;
    Regelwerk knopf{leer, 7};
    Regelwerk satz{stumm, 7};
    Pruefzugang::fileDaten(knopf).dateiname = Pruefzugang::fileDaten(satz).dateiname = "ALT.SKO";
    Pruefzugang::uebertragung(knopf).neuname.setze("Erna");
    Pruefzugang::uebertragung(satz).neuname.setze("Erna");
    const std::string ohneSpiel = satz.dateiText();

    const Frage f = satz.frage(Befehl::Neu, 0);
    ASSERT_TRUE(std::holds_alternative<Dialogfrage>(f));
    EXPECT_EQ(std::get<Dialogfrage>(f).vorlage, Vorlage::NeuesSpiel);
    EXPECT_EQ(std::get<TDiaUeTraPu>(std::get<Dialogfrage>(f).satz).neuname.text(), "Erna");

    const Ergebnis abbruch = satz.anwenden({Befehl::Neu, 0, {IDCANCEL, {"Otto"}, {}}});
    EXPECT_FALSE(abbruch.abgelehnt || abbruch.nochmal || abbruch.begonnen);
    EXPECT_EQ(Pruefzugang::uebertragung(satz).neuname.text(), "Erna");
    EXPECT_EQ(satz.dateiText(), ohneSpiel);

    leer.dialogAntworten.push_back(
        TestOberflaeche::mit<TDiaUeTraPu>([](TDiaUeTraPu& s) { s.neuname.setze(""); }));
    leer.dialogAntworten.push_back(
        TestOberflaeche::mit<TDiaUeTraPu>([](TDiaUeTraPu& s) { s.neuname.setze("Hans"); }));
    knopf.CmNeu();

    const Ergebnis ohneName = satz.anwenden({Befehl::Neu, 0, {IDOK, {""}, {}}});
    EXPECT_TRUE(ohneName.nochmal);
    EXPECT_FALSE(ohneName.begonnen);
    EXPECT_EQ(satz.dateiText(), ohneSpiel);
    EXPECT_EQ(Pruefzugang::uebertragung(satz).neuname.text(), "");
    const Ergebnis begonnen = satz.anwenden({Befehl::Neu, 0, {IDOK, {"Hans"}, {}}});
    EXPECT_TRUE(begonnen.begonnen);
    EXPECT_FALSE(begonnen.nochmal || begonnen.titelNeu || begonnen.abgelehnt);

    erwarteStumm();
    EXPECT_TRUE(stumm.titelZeilen.empty());
    EXPECT_TRUE(stumm.knopfWechsel.empty());
    ASSERT_EQ(leer.dialoge.size(), 2u);
    std::vector<Nachricht> beide = ohneName.meldungen;
    beide.insert(beide.end(), begonnen.meldungen.begin(), begonnen.meldungen.end());
    EXPECT_EQ(beide, gezeigt(leer));
    EXPECT_EQ(leer.knopfWechsel, std::vector<bool>{true});
    EXPECT_EQ(leer.titelZeilen.size(), 1u);
    EXPECT_EQ(satz.dateiText(), knopf.dateiText());
    EXPECT_NE(satz.dateiText(), ohneSpiel);
    EXPECT_TRUE(satz.stand() == knopf.stand());
    EXPECT_EQ(satz.generator().zustand(), knopf.generator().zustand());
    EXPECT_EQ(Pruefzugang::uebertragung(satz).neuname.text(), "Hans");
    EXPECT_EQ(satz.dateiname(), "");
    EXPECT_EQ(knopf.dateiname(), "");
}

// "Öffnen" as records: the file dialog is asked on the game's file settings; a file that
// cannot be read is refused with the dialog's message and the game keeps its own name, a
// good one replaces the game as the dialog's answer does, and a cancelled one changes
// nothing.
TEST_F(ZugTest, LadenAlsZugWieDerDialog) {
    rw.CmWeiter(); // the game in the file: the fixture's, a month on
    const Testordner ordner("sudko-zug");
    const std::string datei = ordner.pfad("SPIEL.SKO"), kaputt = ordner.pfad("KAPUTT.SKO");
    ordner.schreibe("SPIEL.SKO", rw.dateiText());
    ordner.schreibe("KAPUTT.SKO", "kein Spiel\n");

    TestOberflaeche leer;
    Regelwerk knopf{leer, 5};
    Regelwerk satz{stumm, 5};
    Pruefzugang::fileDaten(knopf).dateiname = Pruefzugang::fileDaten(satz).dateiname = "ALT.SKO";
    const std::string ohneSpiel = satz.dateiText();

    const Frage f = satz.frage(Befehl::Laden, 0);
    ASSERT_TRUE(std::holds_alternative<Dateifrage>(f));
    EXPECT_EQ(std::get<Dateifrage>(f).daten.dateiname, "ALT.SKO");
    EXPECT_EQ(std::get<Dateifrage>(f).daten.filter, Pruefzugang::fileDaten(satz).filter);

    leer.dateiAntworten.push_back(kaputt);
    knopf.CmLaden();
    const Ergebnis nein = satz.anwenden({Befehl::Laden, 0, {IDOK, {kaputt}, {}}});
    EXPECT_TRUE(nein.abgelehnt);
    EXPECT_FALSE(nein.begonnen);
    ASSERT_EQ(nein.meldungen.size(), 1u);
    EXPECT_EQ(nein.meldungen, gezeigt(leer));
    EXPECT_EQ(satz.dateiname(), "ALT.SKO");
    EXPECT_EQ(knopf.dateiname(), "ALT.SKO");
    EXPECT_FALSE(satz.letzterLesefehler().empty());
    EXPECT_EQ(satz.letzterLesefehler(), knopf.letzterLesefehler());
    EXPECT_EQ(satz.dateiText(), ohneSpiel);
    EXPECT_TRUE(leer.knopfWechsel.empty());

    leer.meldungen.clear();
    leer.dateiAntworten.push_back(datei);
    knopf.CmLaden();
    const Ergebnis ja = satz.anwenden({Befehl::Laden, 0, {IDOK, {datei}, {}}});
    EXPECT_FALSE(ja.abgelehnt);
    EXPECT_TRUE(ja.begonnen);
    EXPECT_TRUE(ja.meldungen.empty());
    EXPECT_TRUE(leer.meldungen.empty());
    EXPECT_EQ(leer.knopfWechsel, std::vector<bool>{true});
    EXPECT_EQ(leer.titelZeilen.size(), 1u);
    EXPECT_EQ(satz.dateiText(), knopf.dateiText());
    EXPECT_EQ(test::ohneZuege(satz.dateiText()), test::ohneZuege(rw.dateiText()));
    EXPECT_TRUE(satz.stand() == knopf.stand());
    EXPECT_EQ(satz.dateiname(), datei);
    EXPECT_EQ(knopf.dateiname(), datei);
    EXPECT_TRUE(satz.letzterLesefehler().empty());

    const Spielstand geladen = satz.stand();
    const Ergebnis abbruch = satz.anwenden({Befehl::Laden, 0, {IDCANCEL, {kaputt}, {}}});
    EXPECT_FALSE(abbruch.abgelehnt || abbruch.begonnen);
    EXPECT_TRUE(satz.stand() == geladen);
    EXPECT_EQ(satz.dateiname(), datei);

    erwarteStumm();
    EXPECT_TRUE(stumm.titelZeilen.empty());
    EXPECT_TRUE(stumm.knopfWechsel.empty());
    EXPECT_EQ(stumm.dateidialoge, 0);
}

// The game's log: a game played through the dialogs, with refused, cancelled and declined
// commands, city changes and months, then saved and loaded and played on, is played again
// from its log to the same bytes and generator; an edited record gives another game.
TEST_F(ZugTest, LogbuchSpieltDasSpielNach) {
    ui.dialogAntworten.push_back(
        TestOberflaeche::mit<TDiaUeTraPu>([](TDiaUeTraPu& s) { s.neuname.setze("Hans"); }));
    rw.CmNeu();
    const int heim = st.spieler;
    // A command refused before its question leaves its scripted answers unused.
    auto geben = [&](void (Regelwerk::*befehl)()) {
        (rw.*befehl)();
        ui.dialogAntworten.clear();
        ui.fragenAntworten.clear();
    };
    auto spieleMonate = [&](int von, int bis) {
        for (int m = von; m < bis; ++m) {
            st.instadt = static_cast<std::int16_t>(heim); // a click on the map
            const std::string preis = m % 2 ? "3.15" : "3.00";
            antworte<PreisTraPu>([preis](PreisTraPu& s) { s.text5.setze(preis); });
            geben(&Regelwerk::CmPreise);
            ui.fragenAntworten.push_back(m % 2 ? IDYES : IDNO);
            geben(&Regelwerk::CmSorteNeu); // too dear at first, refused later in the month
            geben(&Regelwerk::CmSorteNeu);
            antworte<TraErwPu>([](TraErwPu& s) { s.text3.setze("1"); });
            geben(&Regelwerk::CmBrErweitern);
            ui.fragenAntworten.push_back(IDYES);
            geben(&Regelwerk::CmLagerhaus); // built once, then refused
            const int ziel = (heim + 1 + m % 9) % STAEDTE;
            antworte<TraGeldPu>([&, ziel](TraGeldPu& s) {
                waehle(s.stadtname, st.stadt[ziel]);
                s.menge.setze("300.25");
            });
            geben(&Regelwerk::CmGeld);
            antworte<TraBierTraPu>([&, ziel](TraBierTraPu& s) {
                waehleAnfang(s.stadtname, st.stadt[ziel] + ",");
                waehleAnfang(s.braunamen, "1.");
                s.menge.setze("100");
            });
            geben(&Regelwerk::CmBierTrans);
            st.instadt = static_cast<std::int16_t>(ziel);
            ui.dialogAntworten.push_back(TestOberflaeche::ok());
            geben(&Regelwerk::CmBrBauen);
            antworte<PreisTraPu>([](PreisTraPu& s) { s.text5.setze("4"); });
            geben(&Regelwerk::CmPreise);
            ui.dialogAntworten.push_back(TestOberflaeche::abbruch());
            geben(&Regelwerk::CmGeld);
            for (int i = 0; i <= m % 3; ++i) geben(&Regelwerk::CmWeiter);
        }
    };
    spieleMonate(0, 12);
    EXPECT_GT(rw.logbuch().eintraege().size(), 50u);
    const bool mehrmals =
        std::any_of(rw.logbuch().eintraege().begin(), rw.logbuch().eintraege().end(),
                    [](const Logeintrag& e) { return e.mal > 1; });
    EXPECT_TRUE(mehrmals) << "months in a row are one entry";

    Regelwerk wieder{stumm, 0};
    const Spielstand leer = wieder.stand();
    EXPECT_FALSE(wieder.nachspielen(Logbuch{}));
    EXPECT_TRUE(wieder.stand() == leer);
    ASSERT_TRUE(wieder.nachspielen(rw.logbuch()));
    EXPECT_EQ(wieder.dateiText(), rw.dateiText());
    EXPECT_TRUE(wieder.stand() == st);
    EXPECT_EQ(wieder.generator().zustand(), rw.generator().zustand());
    EXPECT_TRUE(wieder.logbuch().eintraege() == rw.logbuch().eintraege());

    // One price changed in the log is another game.
    Logbuch geaendert;
    geaendert.beginnen(rw.logbuch().anfang(), rw.logbuch().zufall(), rw.logbuch().verlauf());
    bool einmal = false;
    for (Logeintrag e : rw.logbuch().eintraege()) {
        if (!einmal && e.zug.befehl == Befehl::Preise && e.zug.antwort.felder.size() > 4) {
            e.zug.antwort.felder[4] = "9.99";
            e.gezeigt &= ~(1u << 4);
            einmal = true;
        }
        for (std::uint32_t i = 0; i < e.mal; ++i) geaendert.aufnehmen(e);
    }
    ASSERT_TRUE(einmal);
    Regelwerk anders{stumm, 0};
    ASSERT_TRUE(anders.nachspielen(geaendert));
    EXPECT_NE(anders.dateiText(), wieder.dateiText());

    // A record the game refuses on the way stops the replay there.
    Logbuch doppelt;
    doppelt.beginnen(rw.logbuch().anfang(), rw.logbuch().zufall(), rw.logbuch().verlauf());
    const Zug lager{Befehl::Lagerhaus, static_cast<std::int16_t>(heim), {IDYES, {}, {}}};
    doppelt.anhaengen(lager);
    doppelt.anhaengen(lager);
    doppelt.anhaengen({Befehl::Weiter, static_cast<std::int16_t>(heim), {}});
    EXPECT_FALSE(anders.nachspielen(doppelt));
    EXPECT_EQ(anders.stand().lagerhaus[heim][heim], 1);
    EXPECT_EQ(anders.stand().runde, 1) << "the month after the refused record is not played";

    // Loaded, the game goes on with the file's log, the load its next record; a file
    // without the log's section begins the log at the loaded game. Either way the log
    // gives the game on, to the bit, with the generator the game went on with.
    const Testordner ordner("sudko-zug");
    const std::string text = rw.dateiText();
    const std::size_t abschnitt = text.find("\nZuege\n");
    ASSERT_NE(abschnitt, std::string::npos);
    ordner.schreibe("SPIEL.SKO", text);
    ordner.schreibe("ALT.SKO", text.substr(0, abschnitt + 1));
    const std::size_t vorher = rw.logbuch().anzahl();
    for (const bool mitLog : {true, false}) {
        SCOPED_TRACE(mitLog ? "with its log" : "without");
        ui.dateiAntworten.push_back(ordner.pfad(mitLog ? "SPIEL.SKO" : "ALT.SKO"));
        Pruefzugang::zufall(rw).saat(mitLog ? 4711 : 815); // another program loads it
        rw.CmLaden();
        ASSERT_EQ(rw.logbuch().anzahl(), mitLog ? vorher + 1 : 0u);
        if (mitLog) {
            EXPECT_TRUE(rw.logbuch().eintraege().back().zug == ladenZug(rw.stand().instadt, 4711));
            EXPECT_EQ(rw.dateiText(), text) << "a load that nothing followed is not written";
        }
        spieleMonate(12, 20);
        Regelwerk weiter{stumm, 0};
        ASSERT_TRUE(weiter.nachspielen(rw.logbuch()));
        EXPECT_EQ(weiter.dateiText(), rw.dateiText());
        EXPECT_EQ(weiter.generator().zustand(), rw.generator().zustand());
        EXPECT_TRUE(weiter.logbuch().eintraege() == rw.logbuch().eintraege());
    }
    erwarteStumm();
}

// The answers a dialog gives back: its text fields in order and the chosen entry of each
// list; put into a record filled afresh, they give the same choice.
TEST(Antwort, AusDemDialogUndZurueck) {
    TraBierTraPu satz;
    satz.text1.setze("von");
    satz.menge.setze("12");
    satz.braunamen.hinzu("1. A");
    satz.braunamen.hinzu("2. B");
    satz.braunamen.waehle(1);
    satz.stadtname.hinzu("X");
    satz.stadtname.waehle(5); // names no entry: nothing is chosen

    const Antwort a = antwortAus(IDOK, satz);
    EXPECT_EQ(a, (Antwort{IDOK, {"von", "12"}, {"2. B", ""}}));
    EXPECT_EQ(antwortAus(IDCANCEL, satz), (Antwort{IDCANCEL, {}, {}}));

    TraBierTraPu neu;
    neu.text1.setze("von");
    neu.braunamen.hinzu("2. B");
    neu.braunamen.hinzu("1. A");
    neu.braunamen.waehle(1);
    neu.stadtname.hinzu("X");
    neu.stadtname.waehle(0);
    EXPECT_TRUE(uebernimm(a, neu));
    EXPECT_EQ(neu.menge.text(), "12");
    EXPECT_EQ(neu.braunamen.gewaehlt(50), "2. B");
    EXPECT_EQ(neu.stadtname.gewaehlt(50), "");

    // A text longer than its field is cut as the field cuts it; with fewer values the rest
    // stays as it was filled; a cancelled dialog puts nothing in.
    TraBierTraPu kurz;
    kurz.menge.setze("5");
    kurz.braunamen.hinzu("1. A");
    kurz.braunamen.waehle(0);
    EXPECT_TRUE(uebernimm(Antwort{IDOK, {"", "12345678901"}, {}}, kurz));
    EXPECT_EQ(kurz.menge.text(), "123456789");
    EXPECT_EQ(kurz.braunamen.gewaehlt(50), "1. A");
    EXPECT_FALSE(uebernimm(Antwort{IDCANCEL, {"", "7"}, {}}, kurz));
    EXPECT_EQ(kurz.menge.text(), "123456789");
}

// The log in the save file: a name with any byte the dialog takes, fields left as shown and
// entries chosen from lists come back whole from the file; the game loaded elsewhere goes on
// with the log; a malformed section refuses the file and leaves the game as it was.
TEST_F(ZugTest, LogbuchInDerDatei) {
    const std::string name = "A~b\t%c\x01\xc3\xbc";
    ui.dialogAntworten.push_back(
        TestOberflaeche::mit<TDiaUeTraPu>([&](TDiaUeTraPu& s) { s.neuname.setze(name); }));
    rw.CmNeu();
    ASSERT_EQ(rw.logbuch().anfang().name[st.spieler], st.name[st.spieler]);
    const std::string begonnen = st.name[st.spieler];
    antworte<PreisTraPu>([](PreisTraPu& s) { s.text5.setze("3.15"); });
    rw.CmPreise();
    const int ziel = (st.spieler + 1) % STAEDTE;
    antworte<TraGeldPu>([&](TraGeldPu& s) {
        waehle(s.stadtname, st.stadt[ziel]);
        s.menge.setze("300.25");
    });
    rw.CmGeld();
    rw.CmWeiter();
    rw.CmWeiter();
    ASSERT_EQ(rw.logbuch().anzahl(), 3u);
    const Logeintrag& geld = rw.logbuch().eintraege()[1];
    EXPECT_NE(geld.gezeigt, 0u) << "the label is taken from the dialog again";
    EXPECT_EQ(geld.nummern, 1u) << "the city by its place in the list";

    const Testordner ordner("sudko-logbuch");
    const std::string text = rw.dateiText();
    ordner.schreibe("L.SKO", text);
    TestOberflaeche anderswo;
    Regelwerk geladen{anderswo, 4711};
    geladen.CmLadenDatei(ordner.pfad("L.SKO"));
    ASSERT_TRUE(geladen.CmEnable()) << geladen.letzterLesefehler();
    const Logbuch& log = geladen.logbuch();
    EXPECT_EQ(log.anfang().name[log.anfang().spieler], begonnen);
    EXPECT_TRUE(log.anfang() == rw.logbuch().anfang());
    EXPECT_EQ(log.zufall(), rw.logbuch().zufall());
    ASSERT_EQ(log.anzahl(), 4u);
    EXPECT_TRUE(std::equal(rw.logbuch().eintraege().begin(), rw.logbuch().eintraege().end(),
                           log.eintraege().begin()));
    EXPECT_TRUE(log.eintraege().back().zug == ladenZug(geladen.stand().instadt, 4711));
    EXPECT_TRUE(geladen.dateiText() == text);
    geladen.CmWeiter();
    Regelwerk wieder{stumm, 0};
    ASSERT_TRUE(wieder.nachspielen(log));
    EXPECT_TRUE(wieder.dateiText() == geladen.dateiText());
    EXPECT_EQ(wieder.generator().zustand(), geladen.generator().zustand());

    // The undo's tools: the last record goes, a month's entry one time at a time.
    Logbuch kuerzer = log;
    const std::uint32_t monate = kuerzer.eintraege().back().mal;
    ASSERT_EQ(monate, 1u);
    kuerzer.letztenEntfernen();
    EXPECT_EQ(kuerzer.anzahl(), 4u);
    kuerzer.letztenEntfernen();
    EXPECT_EQ(kuerzer.anzahl(), 3u);
    EXPECT_EQ(kuerzer.eintraege().back().mal, 2u);
    kuerzer.letztenEntfernen();
    EXPECT_EQ(kuerzer.eintraege().back().mal, 1u);

    // A record cut short: the file is refused by its line, nothing changes.
    const std::size_t zuege = text.find("\nzuege 3\n");
    ASSERT_NE(zuege, std::string::npos);
    std::string kaputt = text;
    const std::size_t zweite = kaputt.find('\n', zuege + 9) + 1;
    kaputt.replace(zweite, kaputt.find('\n', zweite) - zweite, "1 4 2 1 2 x");
    ordner.schreibe("K.SKO", kaputt);
    const std::string vorher = geladen.dateiText();
    const std::string datei = geladen.dateiname();
    anderswo.meldungen.clear();
    geladen.CmLadenDatei(ordner.pfad("K.SKO"));
    const long zeile = 1 + static_cast<long>(std::count(
                               kaputt.begin(), kaputt.begin() + static_cast<long>(zweite), '\n'));
    EXPECT_EQ(geladen.letzterLesefehler().substr(0, geladen.letzterLesefehler().find(':')),
              "Zeile " + std::to_string(zeile));
    EXPECT_NE(geladen.letzterLesefehler().find("zuege[1]"), std::string::npos)
        << geladen.letzterLesefehler();
    EXPECT_TRUE(geladen.dateiText() == vorher);
    EXPECT_EQ(geladen.dateiname(), datei);
    ASSERT_EQ(anderswo.meldungen.size(), 1u);
    EXPECT_EQ(anderswo.meldungen[0].text, sudko::text(Text::NichtGeoeffnet));
}

// The page keeps what the file holds less exactly beside it and puts it back after loading:
// the load in the log takes it along, and the replay comes to the same game.
TEST_F(ZugTest, GenauNachDemLaden) {
    ui.dialogAntworten.push_back(
        TestOberflaeche::mit<TDiaUeTraPu>([](TDiaUeTraPu& s) { s.neuname.setze("Grete"); }));
    rw.CmNeu();
    for (int i = 0; i < 3; ++i) rw.CmWeiter();
    const std::string genau = genaueWerte(st);
    ASSERT_FALSE(genau.empty()) << "the game holds values the file does not";
    const Testordner ordner("sudko-genau");
    ordner.schreibe("G.SKO", rw.dateiText());
    Regelwerk seite{stumm, 99};
    seite.CmLadenDatei(ordner.pfad("G.SKO"));
    EXPECT_FALSE(seite.genauSetzen("0 00000000\n")) << "no exact form of the game's values";
    ASSERT_TRUE(seite.genauSetzen(genau));
    EXPECT_TRUE(Pruefzugang::st(seite) == st);
    const Zug& laden = seite.logbuch().eintraege().back().zug;
    ASSERT_EQ(laden.befehl, Befehl::Laden);
    EXPECT_EQ(laden.antwort.felder, (std::vector<std::string>{"99", genau}));
    seite.CmWeiter();
    Pruefzugang::zufall(rw).saat(99);
    rw.CmWeiter();
    // Saved and loaded once more, the log still gives the game.
    ordner.schreibe("H.SKO", seite.dateiText());
    Regelwerk wieder{stumm, 0}, geladen{stumm, 0}, vorDemLaden{stumm, 0};
    geladen.CmLadenDatei(ordner.pfad("H.SKO"));
    ASSERT_TRUE(geladen.CmEnable()) << geladen.letzterLesefehler();
    ASSERT_TRUE(wieder.nachspielen(geladen.logbuch()));
    EXPECT_TRUE(wieder.stand() == geladen.stand());
    EXPECT_TRUE(wieder.dateiText() == seite.dateiText());
    // Without that last load the replay is the game as it was saved, to the bit.
    Logbuch ohne = geladen.logbuch();
    ohne.letztenEntfernen();
    ASSERT_TRUE(vorDemLaden.nachspielen(ohne));
    EXPECT_TRUE(Pruefzugang::st(seite) == Pruefzugang::st(rw));
    EXPECT_TRUE(Pruefzugang::st(vorDemLaden) == Pruefzugang::st(rw));
    EXPECT_EQ(Pruefzugang::zufall(vorDemLaden).zustand(), Pruefzugang::zufall(rw).zustand());
    erwarteStumm();
}

} // namespace
} // namespace sudko::test
