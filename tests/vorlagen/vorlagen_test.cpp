// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/dialogvorlagen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace sudko::vorlagen;

namespace {

// The first element with the id wins, and an id the template lacks gives nullptr. Static texts
// share the id -1, so this lookup cannot tell them apart; StaticTexts goes by kind instead. The
// pointer refers into the template's own elements, not to a copy.
const Steuerelement* element(const Dialogvorlage& v, int id) {
    for (const Steuerelement& e : v.elemente)
        if (e.id == id) return &e;
    return nullptr;
}

// Keeps the template's order, which ControlOrderAndKinds compares, and keeps duplicates, which
// ButtonKindsAndCancelRole looks for. Elements with id -1 are skipped, since several static texts
// in one template would otherwise count as a repeated id.
std::vector<int> ids(const Dialogvorlage& v) {
    std::vector<int> r;
    for (const Steuerelement& e : v.elemente)
        if (e.id != -1) r.push_back(e.id);
    return r;
}

} // namespace

TEST(Dialogvorlagen, CaptionsFontsAndModality) {
    struct Fall {
        int id;
        const char* titel;
        int grad;
        const char* schrift;
        bool systemModal;
        int cx, cy;
    };
    const Fall faelle[] = {
        {1, "Neues Spiel", 8, "MS Sans Serif", true, 127, 82},
        {2, "Stadtinfo", 4, "MS Sans Serif", true, 241, 138},
        {3, "Verkaufszahlen", 8, "MS Sans Serif", false, 247, 125},
        {4, "Brauerei bauen", 8, "MS Sans Serif", false, 194, 103},
        {5, "Bier transportieren", 8, "MS Sans Serif", true, 194, 138},
        {6, "Geld überweisen", 8, "MS Sans Serif", true, 194, 119},
        {7, "Preise ändern", 8, "MS Sans Serif", true, 194, 119},
        {8, "Firmenwerte", 8, "Courier New", false, 221, 115},
        {9, "Info über SUDKO!", 8, "MS Sans Serif", false, 148, 89},
        {10, "Brauerei erweitern", 8, "MS Sans Serif", false, 194, 112},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.id);
        const Dialogvorlage* v = dialogvorlage(f.id);
        // The assertion ends the whole test on a missing template, because the checks below
        // dereference the pointer; the rows after it are then not tried.
        ASSERT_NE(v, nullptr);
        // The template has to carry the number it was asked for, so a template filed under the
        // wrong number fails here even if its other values happen to fit.
        EXPECT_EQ(v->id, f.id);
        EXPECT_EQ(deutsch(v->titel), f.titel);
        EXPECT_EQ(v->schriftGrad, f.grad);
        EXPECT_EQ(v->schrift, f.schrift);
        EXPECT_EQ(v->systemModal, f.systemModal);
        // The same cx and cy are the limits that ButtonKindsAndCancelRole holds every control to.
        EXPECT_EQ(v->cx, f.cx);
        EXPECT_EQ(v->cy, f.cy);
    }
    // Valid numbers run from 1 to 10; the neighbours on both sides give nullptr rather than the
    // nearest template.
    EXPECT_EQ(dialogvorlage(0), nullptr);
    EXPECT_EQ(dialogvorlage(11), nullptr);
}

TEST(Dialogvorlagen, ButtonTexts) {
    struct Fall {
        int vorlage;
        const char* ok;
        const char* abbruch;
    };
    // Templates 3, 8 and 9 have no button 2, and knopfText answers an empty text for it. In
    // template 2 the caption "OK" belongs to id 2 while id 1 reads "Verkaufszahlen", so the id,
    // not the caption, tells the buttons apart.
    const Fall faelle[] = {
        {1, "OK", "Abbruch"}, {2, "Verkaufszahlen", "OK"},
        {3, "OK", ""},        {4, "OK", "nicht bauen"},
        {5, "OK", "Abbruch"}, {6, "OK", "Abbruch"},
        {7, "OK", "Abbruch"}, {8, "OK", ""},
        {9, "OK", ""},        {10, "OK", "nicht bauen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.vorlage);
        EXPECT_EQ(knopfText(f.vorlage, 1), f.ok);
        EXPECT_EQ(knopfText(f.vorlage, 2), f.abbruch);
    }
    // Edit and list ids are no buttons, and unknown templates have none.
    EXPECT_EQ(knopfText(1, 101), "");
    EXPECT_EQ(knopfText(42, 1), "");
}

TEST(Dialogvorlagen, ButtonKindsAndCancelRole) {
    for (int id = 1; id <= 10; ++id) {
        SCOPED_TRACE(id);
        const Dialogvorlage& v = *dialogvorlage(id);
        const Steuerelement* ok = element(v, 1);
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->art == Art::Knopf || ok->art == Art::StandardKnopf);
        EXPECT_FALSE(ok->stil & ABBRUCH);
        // Button 2 is optional, but where it exists it must carry ABBRUCH and be a plain Knopf,
        // never the default button. That holds for template 2 as well, whose button 2 is captioned
        // "OK".
        if (const Steuerelement* ab = element(v, 2)) {
            EXPECT_EQ(ab->art, Art::Knopf);
            EXPECT_TRUE(ab->stil & ABBRUCH);
        }
        // Ids are unique within a template.
        std::vector<int> v_ids = ids(v);
        // The set drops repeated ids, so it comes out smaller than the vector as soon as one id
        // occurs twice.
        EXPECT_EQ(std::set<int>(v_ids.begin(), v_ids.end()).size(), v_ids.size());
        // Every control lies inside its dialog.
        for (const Steuerelement& e : v.elemente) {
            EXPECT_GE(e.x, 0);
            EXPECT_GE(e.y, 0);
            // The far edge may touch the dialog's edge but not pass it: in a dialog 194 wide, a
            // control at x 150 may be at most 44 wide.
            EXPECT_LE(e.x + e.cx, v.cx) << e.id << " " << deutsch(e.text);
            EXPECT_LE(e.y + e.cy, v.cy) << e.id << " " << deutsch(e.text);
        }
    }
    // The default buttons: only these templates have one.
    std::set<int> mitStandard;
    // Button 1 can be dereferenced without a check here, because the loop above has already ended
    // the test if a template lacks it.
    for (int id = 1; id <= 10; ++id)
        if (element(*dialogvorlage(id), 1)->art == Art::StandardKnopf) mitStandard.insert(id);
    // Templates 1, 4 and 10 are the ones left out; their button 1 is a plain Knopf.
    EXPECT_EQ(mitStandard, (std::set<int>{2, 3, 5, 6, 7, 8, 9}));
}

TEST(Dialogvorlagen, ControlOrderAndKinds) {
    // Ids in template order, static texts left out, with the kind of the edit and list
    // controls that the transfer records bind to.
    struct Fall {
        int vorlage;
        std::vector<int> ids;
        // Names the ids that must be lists; each remaining id above 2 must be an edit control. In
        // template 4 that makes 102 a list and 101 and 103 edits.
        std::vector<int> listen;
    };
    const Fall faelle[] = {
        {1, {1, 101, 2}, {}},
        {2, {1, 2, 109, 102, 103, 104, 105, 106, 107, 108}, {}},
        {3, {1, 101}, {101}},
        {4, {1, 2, 101, 103, 102}, {102}},
        {5, {1, 2, 101, 102, 103, 104}, {101, 103}},
        {6, {1, 2, 101, 102, 103}, {101}},
        {7, {1, 2, 101, 102, 103, 104, 105, 106, 107}, {}},
        {8, {1, 101}, {101}},
        {9, {1}, {}},
        {10, {1, 2, 101, 103, 104, 102}, {104}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.vorlage);
        const Dialogvorlage& v = *dialogvorlage(f.vorlage);
        // Vectors compare in order, so moving a control within its template fails even if the set
        // of ids stays the same. Template 10, for instance, has 102 after 104.
        EXPECT_EQ(ids(v), f.ids);
        for (int id : f.ids) {
            // Ids 1 and 2 are the buttons, whose kinds ButtonKindsAndCancelRole checks.
            if (id <= 2) continue;
            const Steuerelement* e = element(v, id);
            bool liste = std::find(f.listen.begin(), f.listen.end(), id) != f.listen.end();
            EXPECT_EQ(e->art, liste ? Art::Liste : Art::Edit) << id;
        }
    }
}

TEST(Dialogvorlagen, EditAndListStyles) {
    // Entry fields the player types into have a border and a tab stop; the texts the rules
    // fill are disabled and borderless.
    struct Fall {
        int vorlage, id;
        unsigned stil;
    };
    // The style shared by the lists in the table except the one in template 3, which lacks
    // SORTIERT and so keeps its lines unsorted.
    const unsigned sortiert = SORTIERT | MELDET | VSCROLL | RAHMEN;
    const Fall faelle[] = {
        {1, 101, RAHMEN | TABSTOP},  {2, 109, GESPERRT},
        {2, 108, GESPERRT},          {3, 101, MELDET | VSCROLL | RAHMEN},
        {4, 102, sortiert},          {4, 103, GESPERRT},
        {5, 101, sortiert},          {5, 103, sortiert},
        {5, 104, RAHMEN | TABSTOP},  {6, 101, sortiert},
        {6, 102, RAHMEN | TABSTOP},  {6, 103, GESPERRT},
        {7, 101, GESPERRT},          {7, 107, RAHMEN | TABSTOP},
        {8, 101, sortiert},          {10, 103, GESPERRT | MEHRZEILIG},
        {10, 102, RAHMEN | TABSTOP}, {10, 104, sortiert},
    };
    for (const Fall& f : faelle) {
        const Steuerelement* e = element(*dialogvorlage(f.vorlage), f.id);
        ASSERT_NE(e, nullptr) << f.vorlage << "/" << f.id;
        // The whole mask is compared, so an additional flag fails just like a missing one.
        EXPECT_EQ(e->stil, f.stil) << f.vorlage << "/" << f.id;
    }
}

TEST(Dialogvorlagen, StaticTexts) {
    // Collects the static texts by kind, in template order and with repeats, so the three "Taler"
    // of template 7 count as three entries.
    auto texte = [](int vorlage) {
        std::vector<std::string> r;
        for (const Steuerelement& e : dialogvorlage(vorlage)->elemente)
            if (e.art == Art::Text || e.art == Art::TextMitte) r.emplace_back(deutsch(e.text));
        return r;
    };
    EXPECT_EQ(texte(1), std::vector<std::string>{"Bitte geben Sie ihren Namen ein:"});
    EXPECT_EQ(texte(2), (std::vector<std::string>{
                            "Eigene Brauereien (Qualität, Kostenfaktor, Produktion, Kosten):",
                            "Angebot in diesem Monat:"}));
    EXPECT_EQ(texte(5),
              (std::vector<std::string>{"Bier der Marke", "transportieren. Menge:", "Liter"}));
    EXPECT_EQ(texte(6), std::vector<std::string>{"Taler nach"});
    EXPECT_EQ(texte(7), (std::vector<std::string>{"Taler", "Taler", "Taler"}));
    EXPECT_EQ(texte(8),
              std::vector<std::string>{" Firma            Absatz/Angebot Anteil  Firmenwert"});
    // The header's "/" stands above the "/" of a line formatted "%-17.17s %6ld/%6ld ...".
    const std::string zeile = "Rauhe              12345/ 20000   11%  123457 Taler";
    // The name takes 17 characters, the space one and the first number six, which puts the slash
    // at index 24 in both strings. Template 8 uses Courier New, where every character is equally
    // wide, so equal indexes mean equal columns.
    EXPECT_EQ(texte(8)[0].find('/'), zeile.find('/'));
}

TEST(Befehlsknoepfe, SlotsIdsTextsAndPositions) {
    struct Fall {
        int id;
        const char* text;
        int x, y;
    };
    // The rows are in slot order, column by column: even slots lie at y 275, odd ones at 300. Ids
    // do not follow the slots; slot 3 holds id 6 and slot 7 holds id 5.
    const Fall faelle[8] = {
        {1, "Brauerei bauen", 3, 275},    {2, "Brauerei erweitern", 3, 300},
        {3, "Lagerhaus bauen", 136, 275}, {6, "Bier transportieren", 136, 300},
        {4, "Geldtransfer", 269, 275},    {8, "Preise ändern", 269, 300},
        {7, "Neue Biersorte", 403, 275},  {5, "Nächste Runde", 403, 300},
    };
    auto knoepfe = befehlsknoepfe();
    for (int slot = 0; slot < 8; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(knoepfe[slot].id, faelle[slot].id);
        EXPECT_EQ(deutsch(knoepfe[slot].text), faelle[slot].text);
        EXPECT_EQ(knoepfe[slot].x, faelle[slot].x);
        EXPECT_EQ(knoepfe[slot].y, faelle[slot].y);
    }
    // Every id 1..8 exactly once, and the buttons of one row do not overlap (130 wide).
    std::set<int> alle;
    for (const auto& k : knoepfe) alle.insert(k.id);
    EXPECT_EQ(alle, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Two slots back is the left neighbour in the same row, so the loop starts at 2. The distances
    // are 133, 133 and 134, which leaves a gap of at least 3.
    for (int slot = 2; slot < 8; ++slot) EXPECT_GE(knoepfe[slot].x - knoepfe[slot - 2].x, 130);
}

TEST(Menue, ItemsMnemonicsAndInitialState) {
    auto m = menue();
    // The size must be settled first, since the loop below runs to m.size() and would read past
    // the end of the table if the menu were longer.
    ASSERT_EQ(m.size(), 21u);
    struct Fall {
        int id;
        const char* text;
        int ebene;
        bool grau;
    };
    // The menu is a flat list: an entry at level 1 belongs to the nearest entry at level 0 above
    // it. Id 0 occurs several times, so entries are matched by position. "Verlauf" is at level 0
    // yet has an id of its own and no entries below it.
    const Fall faelle[] = {
        {0, "&Spiel", 0, false},
        {101, "&Neu", 1, false},
        {102, "Ö&ffnen", 1, false},
        {113, "&Mitspieler...", 1, true},
        {103, "&Speichern", 1, true},
        {104, "Speichern &als...", 1, true},
        {0, "", 1, false},
        {110, "&Rückgängig", 1, true},
        {111, "&Wiederholen", 1, true},
        {0, "", 1, false},
        {105, "&Ende", 1, false},
        {0, "Statistik", 0, false},
        {106, "&Firmenwerte", 1, false},
        {112, "&Monatsbericht", 1, false},
        {114, "Status&zeile", 1, false},
        {109, "Verlauf", 0, true},
        {0, "&Hilfe", 0, false},
        {107, "&Inhalt", 1, false},
        {115, "&Einführung", 1, false},
        {0, "", 1, false},
        {108, "Inf&o", 1, false},
    };
    for (std::size_t i = 0; i < m.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m[i].id, faelle[i].id);
        // The "&" is part of the compared text, so moving a mnemonic to another letter fails:
        // "Ö&ffnen" marks the f, not the Ö.
        EXPECT_EQ(deutsch(m[i].text), faelle[i].text);
        EXPECT_EQ(m[i].ebene, faelle[i].ebene);
        EXPECT_EQ(m[i].anfangsGrau, faelle[i].grau);
    }
}
