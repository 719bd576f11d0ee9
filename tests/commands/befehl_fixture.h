// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game in progress for the player commands: the human is company 2 (Dornig) in its home
// city Fotzingfors, with its first brand brewing there, and a computer company holding
// beer and money in the same city, which no player command may touch.
#include "commands/regelwerk.h"
#include "game/welt.h"
#include "tests/gemeinsam/pruefzugang.h"
#include "tests/gemeinsam/test_oberflaeche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>

namespace sudko::test {

class BefehlTest : public ::testing::Test {
protected:
    static constexpr int SP = 2; // the human's company and home city
    static constexpr int FOTZINGFORS = 2, SEEWEHR = 3, BREITBURG = 4, LAMIELLA = 5, FREISTATT = 6;

    TestOberflaeche ui;
    Regelwerk rw{ui, 19};
    Spielstand& st = Pruefzugang::st(rw);

    void SetUp() override {
        Namen(st);
        st.Spiel = 1;
        st.runde = 1;
        st.spieler = SP;
        st.instadt = SP;
        for (float& f : st.stqual) f = 1.0f;
        st.bierqual[SP][0] = 1.05f;
        st.kostenf[SP][0] = 2.07f;
        for (int k = 0; k < STAEDTE; ++k) st.preis[SP][0][k] = 1.05f * 3.0f;
        st.geld[SP][SP] = 20000;
        st.kapazitaet[SP][0][SP] = 1000;
        st.aktang[SP][0][SP] = 1000;

        st.bierqual[3][0] = 0.95f;
        st.geld[3][SP] = 7000;
        st.kapazitaet[3][0][SP] = 500;
        st.aktang[3][0][SP] = 700;
        st.preis[3][0][SP] = 2.85f;
    }

    // The entry of list `liste` in what the command asks now that begins with `anfang`.
    std::string listenEintrag(Befehl b, std::size_t liste, std::string_view anfang) {
        Frage f = rw.frage(b, st.instadt);
        auto* d = std::get_if<Dialogfrage>(&f);
        if (!d) return "(no dialog)";
        std::size_t n = 0;
        for (Feld feld : d->transfersatz().felder())
            if (auto* l = std::get_if<ListenDaten*>(&feld); l && n++ == liste)
                for (const std::string& e : (*l)->eintraege)
                    if (e.starts_with(anfang)) return e;
        return "(no entry)";
    }

    // The human owns a second (and third) brand, so far without any brewery.
    void zweiteMarke(float qual = 0.9f) { st.bierqual[SP][1] = qual; }
    void dritteMarke(float qual = 1.2f) { st.bierqual[SP][2] = qual; }

    // Answers the next dialog with OK after `eingabe` has filled the record.
    template <class Satz, class F> void antworte(F eingabe) {
        ui.dialogAntworten.push_back(
            TestOberflaeche::mit<Satz>(std::function<void(Satz&)>(eingabe)));
    }

    // Runs a command that must refuse: the state stays as it was, and the only message is
    // the warning `text` (none when `text` is empty).
    void erwarteAbgelehnt(void (Regelwerk::*befehl)(), const std::string& text) {
        const Spielstand vorher = st;
        const std::size_t meldungenVorher = ui.meldungen.size();
        (rw.*befehl)();
        EXPECT_TRUE(st == vorher) << "the state changed";
        if (text.empty()) {
            EXPECT_EQ(ui.meldungen.size(), meldungenVorher);
        } else {
            ASSERT_EQ(ui.meldungen.size(), meldungenVorher + 1);
            EXPECT_EQ(ui.meldungen.back().text, text);
            EXPECT_EQ(ui.meldungen.back().titel, "");
            EXPECT_EQ(ui.meldungen.back().stil, MB_WARNUNG);
        }
    }
};

// Selects the list entry with exactly this text, as a click on the sorted list box does.
inline void waehle(ListenDaten& liste, std::string_view text) {
    auto it = std::find(liste.eintraege.begin(), liste.eintraege.end(), text);
    ASSERT_NE(it, liste.eintraege.end()) << "no entry " << text;
    liste.waehle(static_cast<int>(it - liste.eintraege.begin()));
}

// Selects the first entry beginning with `anfang`.
inline void waehleAnfang(ListenDaten& liste, std::string_view anfang) {
    auto it = std::find_if(liste.eintraege.begin(), liste.eintraege.end(),
                           [&](const std::string& e) { return e.starts_with(anfang); });
    ASSERT_NE(it, liste.eintraege.end()) << "no entry beginning with " << anfang;
    liste.waehle(static_cast<int>(it - liste.eintraege.begin()));
}

} // namespace sudko::test
