// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/dialogpassung.h"
#include "darstellung/preisvorschau.h"
#include "resources/dialogvorlagen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace sudko;
using namespace sudko::darstellung;
using vorlagen::Art;

namespace {

// Every character 5 pixels wide, and `rand` more for the control's frame.
Textbreite fuenfProZeichen(double rand = 0) {
    return [rand](std::size_t, std::string_view z) { return 5.0 * double(z.size()) + rand; };
}

} // namespace

TEST(Dialogpassung, VerbreiternRueckenUndDialogWaechst) {
    struct Fall {
        const char* was;
        std::vector<Pixelrechteck> rechtecke;
        std::vector<int> bedarf;
        int gesamt;
        std::vector<Pixelrechteck> erwartet;
        int gesamtErwartet;
    };
    const std::vector<Fall> faelle = {
        {"everything fits: nothing moves",
         {{5, 5, 50, 10}, {60, 5, 40, 10}},
         {50, 30},
         110,
         {{5, 5, 50, 10}, {60, 5, 40, 10}},
         110},
        {"the neighbour on the right moves, the dialog keeps its margin",
         {{5, 5, 50, 10}, {60, 5, 40, 10}},
         {70, 40},
         110,
         {{5, 5, 70, 10}, {80, 5, 40, 10}},
         130},
        {"a control in another row stays",
         {{5, 5, 50, 10}, {60, 20, 40, 10}},
         {70, 0},
         110,
         {{5, 5, 70, 10}, {60, 20, 40, 10}},
         110},
        {"growth adds up along a row",
         {{0, 0, 10, 10}, {10, 0, 10, 10}, {20, 0, 10, 10}},
         {15, 20, 0},
         30,
         {{0, 0, 15, 10}, {15, 0, 20, 10}, {35, 0, 10, 10}},
         45},
        {"a neighbour that overlaps the widened one by a little moves too",
         {{8, 94, 88, 13}, {84, 93, 58, 12}},
         {100, 0},
         150,
         {{8, 94, 100, 13}, {96, 93, 58, 12}},
         162},
        {"a control beneath two rows moves as far as the farther one",
         {{0, 0, 10, 10}, {0, 10, 10, 10}, {20, 0, 10, 20}},
         {15, 25, 0},
         40,
         {{0, 0, 15, 10}, {0, 10, 25, 10}, {35, 0, 10, 20}},
         55},
    };
    for (const Fall& f : faelle) {
        int gesamt = f.gesamt;
        EXPECT_EQ(verbreitern(f.rechtecke, f.bedarf, gesamt), f.erwartet) << f.was;
        EXPECT_EQ(gesamt, f.gesamtErwartet) << f.was;
    }
}

TEST(Dialogpassung, BenoetigteBreiteJeArt) {
    const auto element = [](Art art, unsigned stil = vorlagen::KEIN) {
        return vorlagen::Steuerelement{-1, art, 0, 0, 0, 0, sudko::Text::Keiner, stil};
    };
    struct Fall {
        const char* was;
        vorlagen::Steuerelement e;
        Pixelrechteck r;
        std::string text;
        int erwartet;
    };
    // Lines 10 pixels high.
    const std::vector<Fall> faelle = {
        {"a button's label without the mnemonic", element(Art::Knopf), {0, 0, 10, 10}, "&Neu", 15},
        {"a button whose label fits", element(Art::StandardKnopf), {0, 0, 50, 10}, "&OK", 50},
        {"&& is one &", element(Art::Knopf), {0, 0, 10, 10}, "a&&b", 15},
        {"a read-only line on one line", element(Art::Edit), {0, 0, 20, 10}, "abc def", 35},
        {"a list box needs nothing", element(Art::Liste), {0, 0, 5, 10}, "abcdef", 5},
        {"an empty text needs nothing", element(Art::Text), {0, 0, 5, 10}, "", 5},
        {"a text that wraps into its two lines fits",
         element(Art::Text),
         {0, 0, 20, 20},
         "ab cd",
         20},
        {"one line: as wide as the whole text", element(Art::Text), {0, 0, 20, 10}, "ab cd", 25},
        {"two lines: the narrowest that breaks into two",
         element(Art::TextMitte),
         {0, 0, 10, 20},
         "abc de fgh",
         30},
        {"a multi-line field wraps like a text",
         element(Art::Edit, vorlagen::MEHRZEILIG),
         {0, 0, 10, 20},
         "abc de fgh",
         30},
        {"a word longer than the control widens it",
         element(Art::Text),
         {0, 0, 10, 30},
         "abcdef g",
         30},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(benoetigteBreite(f.e, 0, f.r, f.text, 10, fuenfProZeichen()), f.erwartet)
            << f.was;
}

// A template whose texts fit keeps its layout to the pixel; one whose button's label has no
// room widens the button, moves the button beside it and widens the dialog.
TEST(Dialogpassung, VorlageBleibtOderWaechst) {
    const vorlagen::Dialogvorlage& v = *vorlagen::dialogvorlage(6);
    const Dialogeinheiten du(312, 13);
    const std::vector<int> raender(v.elemente.size(), 2);
    const std::vector<std::string> leer(v.elemente.size());
    const Dialoglayout bleibt = dialoglayout(du, v, 13, raender, leer, fuenfProZeichen());
    EXPECT_EQ(bleibt.rechteck, du.rechteck(v.x, v.y, v.cx, v.cy));
    for (std::size_t i = 0; i < v.elemente.size(); ++i)
        EXPECT_EQ(bleibt.elemente[i], steuerRechteck(du, v.elemente[i], 13, 2)) << i;

    // OK (element 0) gets a label of 30 characters, 150 pixels with its frame of 4.
    std::vector<std::string> texte(v.elemente.size());
    texte[0] = std::string(30, 'x');
    const Dialoglayout waechst = dialoglayout(
        du, v, 13, raender, texte, [](std::size_t, auto z) { return 5.0 * double(z.size()) - 4; });
    const Pixelrechteck ok = steuerRechteck(du, v.elemente[0], 13, 2);
    const Pixelrechteck abbruch = steuerRechteck(du, v.elemente[1], 13, 2);
    const int mehr = 146 - ok.breite;
    ASSERT_GT(mehr, 0);
    EXPECT_EQ(waechst.elemente[0], (Pixelrechteck{ok.x, ok.y, 146, ok.hoehe}));
    EXPECT_EQ(waechst.elemente[1],
              (Pixelrechteck{abbruch.x + mehr, abbruch.y, abbruch.breite, abbruch.hoehe}));
    // The margin right of the rightmost control stays.
    int rechts = 0;
    for (const Pixelrechteck& r : bleibt.elemente) rechts = std::max(rechts, r.x + r.breite);
    const int neuRechts = abbruch.x + mehr + abbruch.breite;
    ASSERT_GT(neuRechts, rechts);
    EXPECT_EQ(waechst.rechteck.breite, neuRechts + bleibt.rechteck.breite - rechts);
    EXPECT_EQ(waechst.rechteck.hoehe, bleibt.rechteck.hoehe);
    // The list below the buttons' row stays where it was.
    EXPECT_EQ(waechst.elemente[2], bleibt.elemente[2]);
}

// The command buttons: at the table's places while every label fits; a label without room
// widens its column, the columns right of it move and the client area widens.
TEST(Dialogpassung, BefehlsknoepfeWachsenSpaltenweise) {
    const auto tabelle = vorlagen::befehlsknoepfe();
    std::array<int, 8> bedarf{};
    bedarf.fill(100);
    const Knopfanordnung bleibt = befehlsknopfAnordnung(bedarf, 550);
    EXPECT_EQ(bleibt.breite, 550);
    for (std::size_t slot = 0; slot < 8; ++slot)
        EXPECT_EQ(bleibt.knoepfe[slot], (Pixelrechteck{tabelle[slot].x, tabelle[slot].y, 130, 20}));

    // Slot 1 stands in the first column, below slot 0.
    ASSERT_EQ(tabelle[0].x, tabelle[1].x);
    bedarf[1] = 150;
    const Knopfanordnung waechst = befehlsknopfAnordnung(bedarf, 550);
    EXPECT_EQ(waechst.breite, 570);
    for (std::size_t slot = 0; slot < 8; ++slot) {
        const bool ersteSpalte = tabelle[slot].x == tabelle[0].x;
        EXPECT_EQ(waechst.knoepfe[slot],
                  (Pixelrechteck{tabelle[slot].x + (ersteSpalte ? 0 : 20), tabelle[slot].y,
                                 ersteSpalte ? 150 : 130, 20}))
            << slot;
    }
}

// The price preview's lines stand right of everything in their price's row, without
// touching a control of the template, each its row's height at least; the dialog widens by
// them and keeps its margin, with the template's texts or translations that widen it first.
// Other templates have none and stay as dialoglayout gave them.
TEST(Dialogpassung, PreisvorschauNebenDenPreisen) {
    const Dialogeinheiten du(312, 16);
    const vorlagen::Dialogvorlage& v = *vorlagen::dialogvorlage(7);
    for (const std::string taler : {"Taler", "Thalers of the realm"}) {
        SCOPED_TRACE(taler);
        std::vector<std::string> texte(v.elemente.size());
        for (std::size_t i = 0; i < v.elemente.size(); ++i)
            if (v.elemente[i].art == Art::Text) texte[i] = taler;
        Dialoglayout l = dialoglayout(du, v, 16, {}, texte, fuenfProZeichen());
        const Dialoglayout vorher = l;
        const std::vector<Pixelrechteck> p = vorschauPlatz(du, v, l);
        ASSERT_EQ(p.size(), vorschauFelder(7).size());
        EXPECT_EQ(l.elemente, vorher.elemente) << "the template's controls keep their places";
        int rechtsVorher = 0;
        for (const Pixelrechteck& r : vorher.elemente)
            rechtsVorher = std::max(rechtsVorher, r.x + r.breite);
        int rechts = rechtsVorher;
        for (std::size_t i = 0; i < p.size(); ++i) {
            for (const Pixelrechteck& r : l.elemente) {
                const bool ueberschneidet = r.x < p[i].x + p[i].breite && p[i].x < r.x + r.breite &&
                                            r.y < p[i].y + p[i].hoehe && p[i].y < r.y + r.hoehe;
                EXPECT_FALSE(ueberschneidet) << "line " << i << " over a control at " << r.x;
            }
            if (i > 0) {
                EXPECT_GE(p[i].y, p[i - 1].y + p[i - 1].hoehe) << "lines overlap";
            }
            rechts = std::max(rechts, p[i].x + p[i].breite);
        }
        EXPECT_EQ(l.rechteck.breite - rechts, vorher.rechteck.breite - rechtsVorher);
    }
    for (int id = 1; id <= 10; ++id) {
        if (id == 7) continue;
        const vorlagen::Dialogvorlage& andere = *vorlagen::dialogvorlage(id);
        Dialoglayout l = dialoglayout(du, andere, 16, {}, {}, fuenfProZeichen());
        const Dialoglayout vorher = l;
        EXPECT_TRUE(vorschauPlatz(du, andere, l).empty()) << id;
        EXPECT_EQ(l.rechteck, vorher.rechteck) << id;
    }
}

// A preview line is as wide as its first pattern on one line and as narrow as the others
// allow in two lines broken at blanks, with two pixels to spare; wider than the template's
// room, the lines widen.
TEST(Dialogpassung, PreisvorschauBreiteFuerZweiZeilen) {
    const auto messen = [](std::string_view z) { return 5.0 * double(z.size()); };
    struct Fall {
        std::vector<std::string> muster;
        int bedarf;
    };
    const Fall faelle[] = {
        {{}, 0},
        {{"aaaa"}, 22},
        {{"aaaa bbbb"}, 47},
        {{"x", "aaaa bbbb"}, 22},
        {{"x", "aa bb cc dd"}, 27},
        {{"x", "aaaa bb cccc"}, 37},
        {{"x", "aa bb cc dd", "aaaa bb cccc"}, 37},
        {{"aa bb cc dd", "aaaa bb cccc"}, 57},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(vorschauBedarf(f.muster, messen), f.bedarf) << f.muster.size();

    const Dialogeinheiten du(312, 16);
    const vorlagen::Dialogvorlage& v = *vorlagen::dialogvorlage(7);
    Dialoglayout schmal = dialoglayout(du, v, 16, {}, {}, fuenfProZeichen());
    Dialoglayout breit = schmal;
    const std::vector<Pixelrechteck> a = vorschauPlatz(du, v, schmal, 0);
    const int mehr = a.at(0).breite + 50;
    const std::vector<Pixelrechteck> b = vorschauPlatz(du, v, breit, mehr);
    EXPECT_EQ(b.at(0).breite, mehr);
    EXPECT_EQ(breit.rechteck.breite, schmal.rechteck.breite + 50);
}
