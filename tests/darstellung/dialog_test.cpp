// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/dialogeinheiten.h"
#include "darstellung/dialogtasten.h"
#include "darstellung/fensterplatz.h"
#include "game/oberflaeche.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace sudko;
using namespace sudko::darstellung;

namespace {

const vorlagen::Dialogvorlage& vorlage(int id) {
    return *vorlagen::dialogvorlage(id);
}

} // namespace

TEST(Dialogeinheiten, TeilenMitRundungWieMulDiv) {
    // 11-pixel Liberation Sans: the alphabet is 312 pixels wide, the font 13 high.
    const Dialogeinheiten du(312, 13);
    EXPECT_EQ(du.basisX(), 6);
    EXPECT_EQ(du.basisY(), 13);
    // 6/4 and 13/8 per unit, the half rounded up.
    EXPECT_EQ(du.rechteck(1, 1, 3, 4), (Pixelrechteck{2, 2, 5, 7}));
    // A font too small to measure still gives one pixel per base unit.
    EXPECT_EQ(Dialogeinheiten(0, 0).basisX(), 1);
    EXPECT_EQ(Dialogeinheiten(0, 0).basisY(), 1);
}

TEST(Dialogeinheiten, ListeZeigtNurGanzeZeilen) {
    struct Fall {
        int hoehe, zeile, rand, erwartet;
    };
    for (const Fall& f :
         {Fall{122, 13, 2, 119}, Fall{119, 13, 2, 119}, Fall{10, 13, 2, 15}, Fall{40, 13, 4, 30}}) {
        EXPECT_EQ(ganzeZeilen(f.hoehe, f.zeile, f.rand), f.erwartet) << f.hoehe << "/" << f.zeile;
    }
    // The sales list of the city information: 75 units high in an 11-pixel font.
    const Dialogeinheiten du(312, 13);
    const vorlagen::Steuerelement* liste = nullptr;
    for (const auto& e : vorlage(3).elemente)
        if (e.art == vorlagen::Art::Liste) liste = &e;
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(steuerRechteck(du, *liste, 13, 2).hoehe, 9 * 13 + 2);
}

TEST(Dialogtasten, AnfangsfokusAufEingabeSonstListeSonstZeileSonstOk) {
    struct Fall {
        int vorlage, fokus;
    };
    // 1 the name, 2 its first read-only line (the city's demand), 9 nothing but texts and OK,
    // 3, 4 and 8 their list, 5 the amount behind two lists, 6 the amount before its list, 7 the
    // first price, 10 the steps.
    for (const Fall& f : {Fall{1, 101}, Fall{2, 109}, Fall{3, 101}, Fall{4, 102}, Fall{5, 104},
                          Fall{6, 102}, Fall{7, 105}, Fall{8, 101}, Fall{9, IDOK}, Fall{10, 102}})
        EXPECT_EQ(anfangsfokus(vorlage(f.vorlage)), f.fokus) << "Vorlage " << f.vorlage;
}

TEST(Dialogtasten, EnterUndEscape) {
    struct Fall {
        int vorlage;
        Taste taste;
        int fokus;
        int knopf;
    };
    const Fall faelle[] = {
        // Escape is Cancel wherever the focus is.
        {2, Taste::Escape, 1, IDCANCEL},
        {6, Taste::Escape, 102, IDCANCEL},
        // Enter on a button presses that button, also the Cancel button.
        {2, Taste::Enter, 2, 2},
        {6, Taste::Enter, IDCANCEL, IDCANCEL},
        // Elsewhere the default button: "Verkaufszahlen" (1) in the city information.
        {2, Taste::Enter, 109, 1},
        {6, Taste::Enter, 102, IDOK},
        // The name dialog has no default button: Enter still answers OK.
        {1, Taste::Enter, 101, IDOK},
        {1, Taste::Enter, -1, IDOK},
        // Other keys belong to the control.
        {6, Taste::Runter, 101, 0},
        {6, Taste::Leer, IDOK, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(dialogTaste(vorlage(f.vorlage), f.taste, f.fokus), f.knopf)
            << "Vorlage " << f.vorlage << ", Fokus " << f.fokus;
}

TEST(Dialogtasten, ErsteTasteInDerListeUndDieFolgenden) {
    struct Fall {
        Taste taste;
        int aktuell;
        int erwartet;
    };
    // Ten entries, five lines visible: a page is four lines.
    const Fall faelle[] = {
        // Nothing selected: the first entry counts as the current one.
        {Taste::Runter, -1, 0},
        {Taste::Hoch, -1, 0},
        {Taste::PosEins, -1, 0},
        {Taste::Ende, -1, 9},
        {Taste::BildRunter, -1, 4},
        {Taste::BildHoch, -1, 0},
        // From a selected entry.
        {Taste::Runter, 3, 4},
        {Taste::Hoch, 3, 2},
        {Taste::Runter, 9, 9},
        {Taste::Hoch, 0, 0},
        {Taste::BildRunter, 3, 7},
        {Taste::BildRunter, 7, 9},
        {Taste::BildHoch, 7, 3},
        {Taste::BildHoch, 2, 0},
        {Taste::PosEins, 6, 0},
        {Taste::Ende, 2, 9},
        // Not a list key.
        {Taste::Links, 3, -1},
        {Taste::Enter, 3, -1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(listenZiel(f.taste, f.aktuell, 10, 5), f.erwartet)
            << static_cast<int>(f.taste) << " von " << f.aktuell;
    // A box showing one line still pages by one; an empty box has nowhere to go.
    EXPECT_EQ(listenZiel(Taste::BildRunter, 2, 10, 1), 3);
    EXPECT_EQ(listenZiel(Taste::Runter, -1, 0, 5), -1);
    // Three entries in a tall box: PageDown stops at the last.
    EXPECT_EQ(listenZiel(Taste::BildRunter, -1, 3, 9), 2);
}

TEST(Dialogtasten, SortierteListe) {
    const std::vector<std::string> eintraege = {
        "Seewehr", "breitburg", "LaMiella", "Kha'Sar", "Khasar", "Öde",     "Ode",
        "Otto",    "ode",       "Lügstein", "Lugano",  "Straße", "Strasse", "Stras",
        "Zeta 2",  "Zeta 10",   "Zeta",     "",        "Zeta-A", "Zeta A",
    };
    std::vector<std::string> gezeigt;
    for (int i : sortierteReihenfolge(eintraege)) gezeigt.push_back(eintraege[std::size_t(i)]);
    // Case and umlauts decide only between texts that are otherwise equal (small letters and
    // plain ones first); a blank comes before punctuation, punctuation before digits and
    // letters, and digits compare one by one.
    const std::vector<std::string> erwartet = {
        "",       "breitburg", "Kha'Sar", "Khasar", "LaMiella", "Lugano", "Lügstein",
        "ode",    "Ode",       "Öde",     "Otto",   "Seewehr",  "Stras",  "Strasse",
        "Straße", "Zeta",      "Zeta 10", "Zeta 2", "Zeta A",   "Zeta-A",
    };
    EXPECT_EQ(gezeigt, erwartet);
    // Equal texts keep the order they were added in.
    EXPECT_EQ(sortierteReihenfolge({"b", "a", "b", "a"}), (std::vector<int>{1, 3, 0, 2}));
}

namespace sudko::darstellung {
void PrintTo(const Pixelrechteck& r, std::ostream* os) {
    *os << r.x << "," << r.y << " " << r.breite << "x" << r.hoehe;
}
} // namespace sudko::darstellung

TEST(Fensterplatz, NebenUnterOderLinksVomHauptfenster) {
    struct Fall {
        const char* name;
        Pixelrechteck haupt, schirm;
        Pixelrechteck erwartet;
    };
    // The main window as the program opens it: 554 x 349 at 50, 50 with its frame. The
    // history wants 760 x 700 and needs 400 x 560.
    const Pixelrechteck haupt{50, 50, 554, 349};
    const Fall faelle[] = {
        // A wide screen: right of it, as wished.
        {"1920x1080", haupt, {0, 0, 1920, 1080}, {616, 50, 760, 700}},
        // 1024 x 768: the room on the right is narrower than the wish but wide enough.
        {"1024x768", haupt, {0, 0, 1024, 768}, {616, 50, 408, 700}},
        // Where the right is too narrow and the room below high enough: below it.
        {"unten", {50, 50, 554, 349}, {0, 0, 800, 1200}, {40, 411, 760, 700}},
        // Pushed to the right edge of a low screen: left of it, moved up into the screen.
        {"links", {1300, 50, 554, 349}, {0, 0, 1920, 700}, {528, 0, 760, 700}},
        // No room anywhere: the least size at the screen's right edge.
        {"eng", {100, 50, 554, 349}, {0, 0, 800, 600}, {400, 0, 400, 600}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(fensterPlatz(f.haupt, f.schirm, 400, 560, 760, 700, 12), f.erwartet) << f.name;
}

TEST(Dialogeinheiten, UmbruchAnLeerzeichen) {
    // Every character 5 pixels wide.
    const auto messen = [](std::string_view s) { return 5.0 * static_cast<double>(s.size()); };
    struct Fall {
        const char* text;
        int breite;
        std::vector<std::string> zeilen;
    };
    const Fall faelle[] = {
        {"", 100, {}},
        {"kurz", 100, {"kurz"}},
        // 40 pixels hold 8 characters: "Taler pro" (9) does not fit, "Taler" does.
        {"Taler pro 100l", 40, {"Taler", "pro 100l"}},
        {"Taler pro 100l", 45, {"Taler pro", "100l"}},
        // The blank of the break goes, a doubled one stays; a leading blank is no break.
        {"Kosten:  5000 Taler", 60, {"Kosten: ", "5000 Taler"}},
        {" 5000 Taler", 30, {" 5000", "Taler"}},
        // A word wider than the field stands alone.
        {"Brauereierweiterung ab", 40, {"Brauereierweiterung", "ab"}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(umbrechen(f.text, f.breite, messen), f.zeilen) << f.text;
}
