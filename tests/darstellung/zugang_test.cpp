// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the front ends give a screen reader, and the one command at a time that keeps a
// second command from starting under the first one's dialog.
#include "darstellung/befehlslauf.h"
#include "darstellung/vorlesen.h"
#include "resources/texte.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace sudko;
using namespace sudko::darstellung;

TEST(Vorlesen, BrauereizeileMitDenWortenIhresKopfes) {
    struct Fall {
        int vorlage, id;
        const char* zeile;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {2, 102, "Kha (0.80, 1.95, 1000 l,    1404)",
         "Kha: Qualität 0.80, Kostenfaktor 1.95, Produktion 1000 l, Kosten 1404"},
        {2, 104, "Alt (Dunkel) (1.10, 2.15, 12000 l,  -15000)",
         "Alt (Dunkel): Qualität 1.10, Kostenfaktor 2.15, Produktion 12000 l, Kosten -15000"},
        // Other lines, and lines not of the form, are read as they stand.
        {2, 109, "Bedarf: 4000 l (0.80, 1.95, 1000 l, 0)",
         "Bedarf: 4000 l (0.80, 1.95, 1000 l, 0)"},
        {2, 103, "Kha (0.80, 1.95, 1000 l)", "Kha (0.80, 1.95, 1000 l)"},
        {2, 103, "Kha (0.80, 1.95, 1000 l, 5, 6)", "Kha (0.80, 1.95, 1000 l, 5, 6)"},
        {2, 102, "", ""},
        {7, 102, "Kha (0.80, 1.95, 1000 l, 0)", "Kha (0.80, 1.95, 1000 l, 0)"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(vorgelesen(f.vorlage, f.id, f.zeile), f.erwartet) << f.zeile;
    spracheSetzen(*spracheZumNamen("en"));
    EXPECT_EQ(vorgelesen(2, 103, "Kha (0.80, 1.95, 1000 l,    1404)"),
              "Kha: quality 0.80, cost factor 1.95, output 1000 l, costs 1404");
    spracheSetzen(Sprache::Deutsch);
    EXPECT_FALSE(vorzulesen(""));
    EXPECT_FALSE(vorzulesen("   "));
    EXPECT_TRUE(vorzulesen(" 0"));
}

TEST(Befehlslauf, EinBefehlZurZeit) {
    Befehlslauf lauf;
    int aussen = 0, innen = 0;
    EXPECT_TRUE(lauf.ausfuehren([&] {
        ++aussen;
        EXPECT_TRUE(lauf.laeuft());
        // The command waits in its dialog; a second one arrives and is refused.
        EXPECT_FALSE(lauf.ausfuehren([&] { ++innen; }));
    }));
    EXPECT_EQ(aussen, 1);
    EXPECT_EQ(innen, 0);
    EXPECT_FALSE(lauf.laeuft());
    // A command that throws frees the way for the next one.
    EXPECT_THROW(lauf.ausfuehren([] { throw std::runtime_error("abgebrochen"); }),
                 std::runtime_error);
    EXPECT_TRUE(lauf.ausfuehren([&] { ++innen; }));
    EXPECT_EQ(innen, 1);
}
