// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Which text names which field of the templates for a screen reader, and the order in which
// their controls are read.
#include "resources/beschriftung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sudko::vorlagen {
namespace {

int index(const Dialogvorlage& v, int id) {
    for (std::size_t i = 0; i < v.elemente.size(); ++i)
        if (v.elemente[i].id == id) return static_cast<int>(i);
    return -1;
}

// A static text by its text, a control by its id.
std::string bezeichne(const Dialogvorlage& v, int i) {
    if (i < 0) return "-";
    const Steuerelement& e = v.elemente[static_cast<std::size_t>(i)];
    return e.id == -1 ? std::string(deutsch(e.text)) : "#" + std::to_string(e.id);
}

struct Fall {
    int vorlage, feld;
    const char* name;
    const char* einheit;
};

// Every field the player fills in or chooses from, in every template.
const Fall faelle[] = {
    {1, 101, "Bitte geben Sie ihren Namen ein:", "-"},
    {3, 101, "Verkaufszahlen (Qualität, Preis,Angebot, Verkauf):", "-"},
    {4, 102, "#101", "-"},                       // the rules' question above the brands
    {5, 101, "Bier der Marke", "-"},             // the brand list under its heading
    {5, 103, "#102", "-"},                       // the city list under the rules' line
    {5, 104, "transportieren. Menge:", "Liter"}, // the quantity between text and unit
    {6, 102, "Taler nach", "-"},                 // the amount before the text after it
    {6, 101, "Taler nach", "-"},                 // the city list below that text
    {7, 105, "#102", "Taler"},                   // each price after its brand's line
    {7, 106, "#103", "Taler"},
    {7, 107, "#104", "Taler"},
    {8, 101, " Firma            Absatz/Angebot Anteil  Firmenwert", "-"},
    {10, 104, "#101", "-"},
    {10, 102, "#103", "-"}, // the field left of the text that explains it
};

TEST(Beschriftung, JedesFeldHeisstNachDemTextDavor) {
    for (const Fall& f : faelle) {
        const Dialogvorlage& v = *dialogvorlage(f.vorlage);
        const Beschriftung b = beschriftung(v, index(v, f.feld));
        SCOPED_TRACE("Vorlage " + std::to_string(f.vorlage) + ", Feld " + std::to_string(f.feld));
        EXPECT_EQ(bezeichne(v, b.name), f.name);
        EXPECT_EQ(bezeichne(v, b.einheit), f.einheit);
    }
}

// Buttons, texts and the read-only lines get no name from their neighbours: their own text
// is what a screen reader reads.
TEST(Beschriftung, NurEingabenWerdenBenannt) {
    int benannt = 0;
    for (int id = 1; id <= 10; ++id) {
        const Dialogvorlage& v = *dialogvorlage(id);
        for (std::size_t i = 0; i < v.elemente.size(); ++i) {
            const Steuerelement& e = v.elemente[i];
            const bool eingabe =
                e.art == Art::Liste || (e.art == Art::Edit && !(e.stil & GESPERRT));
            const Beschriftung b = beschriftung(v, static_cast<int>(i));
            if (!eingabe) {
                EXPECT_EQ(b.name, -1) << "Vorlage " << id << ", Element " << i;
                EXPECT_EQ(b.einheit, -1) << "Vorlage " << id << ", Element " << i;
            } else {
                EXPECT_GE(b.name, 0) << "Vorlage " << id << ", Feld " << e.id;
                ++benannt;
            }
        }
    }
    EXPECT_EQ(benannt, static_cast<int>(std::size(faelle)));
}

std::vector<std::string> folge(int vorlage) {
    const Dialogvorlage& v = *dialogvorlage(vorlage);
    std::vector<std::string> aus;
    for (int i : leseReihenfolge(v)) aus.push_back(bezeichne(v, i));
    return aus;
}

// The city information is read from its first line down to the buttons, the two buttons
// from the left; in the transport dialog the quantity stands between its text and its unit
// although the field lies a little higher than the text.
TEST(Beschriftung, LeseReihenfolge) {
    EXPECT_EQ(folge(2),
              (std::vector<std::string>{
                  "#109", "Eigene Brauereien (Qualität, Kostenfaktor, Produktion, Kosten):", "#102",
                  "#103", "#104", "#105", "Angebot in diesem Monat:", "#106", "#107", "#108", "#2",
                  "#1"}));
    EXPECT_EQ(folge(5),
              (std::vector<std::string>{"Bier der Marke", "#101", "#102", "#103",
                                        "transportieren. Menge:", "#104", "Liter", "#1", "#2"}));
    EXPECT_EQ(folge(7), (std::vector<std::string>{"#101", "#102", "#105", "Taler", "#103", "#106",
                                                  "Taler", "#104", "#107", "Taler", "#1", "#2"}));
    for (int id = 1; id <= 10; ++id) {
        std::vector<int> r = leseReihenfolge(*dialogvorlage(id));
        std::sort(r.begin(), r.end());
        for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i], static_cast<int>(i));
        EXPECT_EQ(r.size(), dialogvorlage(id)->elemente.size());
    }
}

} // namespace
} // namespace sudko::vorlagen
