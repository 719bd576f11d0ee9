// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A message box's buttons by its style, as both front ends build them.
#include "darstellung/meldungsknoepfe.h"
#include "game/oberflaeche.h"

#include <gtest/gtest.h>

using namespace sudko;
using namespace sudko::darstellung;

TEST(Meldungsknoepfe, NachStil) {
    struct Fall {
        int stil;
        std::vector<Meldungsknopf> knoepfe;
        int abbruch;
    };
    const std::vector<Meldungsknopf> ok{{Text::OK, IDOK, "ok"}};
    const std::vector<Meldungsknopf> janein{{Text::Ja, IDYES, "ja"}, {Text::Nein, IDNO, "nein"}};
    const Fall faelle[] = {
        {MB_WARNUNG, ok, IDOK},
        {MB_INFO, ok, IDOK},
        {0, ok, IDOK},
        {MB_FRAGE, janein, IDNO},
        {MB_SPEICHERN | 0x20,
         {{Text::KnopfSpeichern, IDYES, "speichern"},
          {Text::NichtSpeichern, IDNO, "nichtSpeichern"},
          {Text::Abbrechen, IDCANCEL, "abbrechen"}},
         IDCANCEL},
    };
    for (const Fall& f : faelle) {
        const Meldungsknoepfe k = meldungsknoepfe(f.stil);
        EXPECT_EQ(k.knoepfe, f.knoepfe) << f.stil;
        EXPECT_EQ(k.abbruch, f.abbruch) << f.stil;
    }
}

TEST(Meldungsknoepfe, AntwortAufDieFrageVorDemGehen) {
    // Every button of the question answers as it is named; Escape's answer cancels.
    const Meldungsknoepfe k = meldungsknoepfe(MB_SPEICHERN);
    const Antwort erwartet[] = {Antwort::Speichern, Antwort::NichtSpeichern, Antwort::Abbrechen};
    ASSERT_EQ(k.knoepfe.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(ungesichertAntwort(k.knoepfe[i].antwort), erwartet[i]) << i;
    EXPECT_EQ(ungesichertAntwort(k.abbruch), Antwort::Abbrechen);
}
