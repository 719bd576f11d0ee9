// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The log's section of the save file: text fields that keep every byte, the start game to
// the bit, and a malformed section named by its line.
#include "savegame/zuegedatei.h"

#include "game/welt.h"
#include "savegame/verlaufdatei.h"
#include "tests/savegame/staende.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sudko {
namespace {

TEST(savegame_Textfeld, JedeBytefolgeKommtZurueck) {
    std::string alle;
    for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
    const std::vector<std::string> felder = {
        "",           " ",         "%",
        "%%",         "%#1",       "Hans Meier",
        "Hans~Meier", "a\tb\nc\r", std::string(1, '\0'),
        "Lügstein",   "\xff\xfe",  "~",
        alle,
    };
    for (const std::string& feld : felder) {
        std::string wort;
        textfeldAnhaengen(wort, feld);
        SCOPED_TRACE(wort);
        // One word on one line, whatever the field holds.
        EXPECT_FALSE(wort.empty());
        for (char ch : wort) EXPECT_GT(static_cast<unsigned char>(ch), 0x20);
        EXPECT_NE(wort, "%%");
        const auto zurueck = textfeldLesen(wort);
        ASSERT_TRUE(zurueck);
        EXPECT_EQ(*zurueck, feld);
    }
}

TEST(savegame_Textfeld, KeinWortDesAbschnitts) {
    for (const char* wort : {"", "%4", "%G0", "%0g", "a%", "%%", "a b", "\x01", "\x7f"}) {
        SCOPED_TRACE(wort);
        EXPECT_FALSE(textfeldLesen(wort));
    }
    EXPECT_EQ(textfeldLesen("%25%20%0A"), std::optional<std::string>("% \n"));
}

// A start game with reals and money finer than the file's lines, a name that no line of
// the first section keeps, a history of two rows and entries of each kind.
std::string abschnitt(Zuegeabschnitt& a) {
    a.zufall = 4294967295u;
    a.anfang = test::vollerStand();
    // The market's working storage is in no file.
    std::fill(&a.anfang.anteil[0][0], &a.anfang.anteil[0][0] + FIRMEN * SORTEN, 0);
    a.anfang.name[a.anfang.spieler] = " Hans~ Meier\t%";
    a.anfang.geld[2][3] = Taler(1) / 3;
    a.anfang.preis[1][2][3] = std::nextafter(2.55f, 3.0f);
    a.verlauf.aufnehmen(a.anfang);
    a.anfang.runde++;
    a.verlauf.aufnehmen(a.anfang);
    a.zuege = {
        {0, 12, 5, 3, 0, {}, {}, 0, 0},
        {0, 1, 6, 3, 1, {"Beschriftung", "500"}, {"0", "x y"}, 1u, 1u},
        {0, 1, 102, 7, 1, {"12345"}, {}, 0, 0},
        {0, 1, 8, 0, 2, {"", "%"}, {""}, 0, 0},
    };
    std::string text;
    zuegeAnfangAnhaengen(text, a.anfang, a.zufall, a.verlauf, Verlauf{}, a.zuege.size());
    for (const Zugzeile& z : a.zuege)
        zugzeileAnhaengen(text, z.mal, static_cast<int>(z.befehl), z.stadt, z.knopf, z.felder,
                          z.gezeigt, z.gewaehlt, z.nummern);
    return text;
}

Zuegeabschnitt leer() {
    Zuegeabschnitt a;
    Namen(a.anfang);
    return a;
}

TEST(savegame_Zuege, AbschnittKommtZurueck) {
    Zuegeabschnitt a;
    const std::string text = abschnitt(a);
    EXPECT_EQ(text.substr(0, 6), "Zuege\n");
    Zuegeabschnitt b = leer();
    Lesefehler f;
    ASSERT_TRUE(zuegeLesen(text, 5000, Verlauf{}, b, f)) << lesefehlerText(f);
    EXPECT_EQ(b.zufall, a.zufall);
    EXPECT_TRUE(b.anfang == a.anfang) << "the start game to the bit, its name whole";
    ASSERT_EQ(b.verlauf.anzahl(), 2u);
    EXPECT_EQ(verlaufText(b.verlauf), verlaufText(a.verlauf));
    ASSERT_EQ(b.zuege.size(), a.zuege.size());
    const std::size_t zuegeKopf = text.find("\nzuege 4\n") + 1;
    const long kopf =
        5000 + static_cast<long>(std::count(text.begin(), text.begin() + zuegeKopf, '\n'));
    for (std::size_t i = 0; i < a.zuege.size(); ++i) {
        SCOPED_TRACE(i);
        const Zugzeile &x = a.zuege[i], &y = b.zuege[i];
        EXPECT_EQ(y.zeile, kopf + 1 + static_cast<long>(i)) << "its line in the file";
        EXPECT_EQ(y.mal, x.mal);
        EXPECT_EQ(y.befehl, x.befehl);
        EXPECT_EQ(y.stadt, x.stadt);
        EXPECT_EQ(y.knopf, x.knopf);
        EXPECT_EQ(y.gezeigt, x.gezeigt);
        EXPECT_EQ(y.nummern, x.nummern);
        // A field shown is held empty.
        std::vector<std::string> felder = x.felder;
        for (std::size_t j = 0; j < felder.size(); ++j)
            if (x.gezeigt >> j & 1u) felder[j].clear();
        EXPECT_EQ(y.felder, felder);
        EXPECT_EQ(y.gewaehlt, x.gewaehlt);
    }
}

// Each flaw is refused with its line (counted in the file, the section beginning on line
// 10) and the value it is in.
TEST(savegame_Zuege, FehlerMitZeileUndFeld) {
    Zuegeabschnitt a;
    const std::string gut = abschnitt(a);
    std::vector<std::string> zeilen;
    for (std::size_t pos = 0; pos < gut.size();) {
        const std::size_t ende = gut.find('\n', pos);
        zeilen.push_back(gut.substr(pos, ende - pos));
        pos = ende + 1;
    }
    const auto zeileVon = [&](std::string_view anfang) {
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            if (zeilen[i].starts_with(anfang)) return i;
        ADD_FAILURE() << anfang;
        return std::size_t{0};
    };
    const std::size_t genau = zeileVon("genau "), name = zeileVon("name "),
                      verlauf = zeileVon("verlauf "), zuege = zeileVon("zuege "),
                      letzte = zeilen.size() - 1;
    struct Fall {
        std::size_t zeile; // the line changed (from 0, the section's head)
        std::string neu;   // its new text; "-" removes it and every line after it
        std::size_t fehlerZeile;
        std::string feld;
    };
    const std::vector<Fall> faelle = {
        {0, "Zuge", 0, "Zuege"},
        {1, "anfang -1", 1, "anfang"},
        {1, "anfang 4294967296", 1, "anfang"},
        {1, "start 1", 1, "anfang"},
        {1, "-", 1, "anfang"},
        {2 + 3, "12x", 2 + 3, "anfang.instadt"},
        {2 + 2094, "1 2", 2 + 2094, "anfang"},
        {genau, "genau 2096", genau, "genau"},
        {genau + 1, "0 00000000", genau + 1, "genau"},
        {genau + 1, "-", genau + 1, "genau"},
        {name, "name a b", name, "name"},
        {name, "name %G1", name, "name"},
        {name, "Name x", name, "name"},
        {verlauf, "verlauf 1201 0", verlauf, "verlauf"},
        {verlauf, "verlauf 2", verlauf, "verlauf"},
        {verlauf, "verlauf 2 3", verlauf, "verlauf"},
        {verlauf, "verlauf 2 1", verlauf, "verlauf"}, // no history above
        {verlauf + 2, "1 2 3", verlauf + 2, "verlauf[1]"},
        {verlauf + 2, "-", verlauf + 2, "verlauf[1]"},
        {zuege, "zuege x", zuege, "zuege"},
        {zuege + 1, "0 5 3 0 0 0", zuege + 1, "zuege[0]"},
        {zuege + 1, "1 5 3 0 1 0", zuege + 1, "zuege[0]"},
        {zuege + 1, "1 5 3 0 0 0 x", zuege + 1, "zuege[0]"},
        {zuege + 1, "1 5 99999 0 0 0", zuege + 1, "zuege[0]"},
        {zuege + 2, "1 6 3 1 2 %% 500 2 %#x %", zuege + 2, "zuege[1]"},
        {zuege + 2, "1 6 3 1 2 %% 5%0 2 %#1 %", zuege + 2, "zuege[1]"},
        {letzte, "-", letzte, "zuege[3]"},
        {letzte + 1, "noch was", letzte + 1, "zuege"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.zeile) + ": " + fall.neu);
        std::string text;
        for (std::size_t i = 0; i < std::max(zeilen.size(), fall.zeile + 1); ++i) {
            if (i == fall.zeile && fall.neu == "-") break;
            text += i == fall.zeile ? fall.neu : zeilen[i];
            text += '\n';
        }
        Zuegeabschnitt b = leer();
        Lesefehler f;
        ASSERT_FALSE(zuegeLesen(text, 10, Verlauf{}, b, f));
        EXPECT_EQ(f.zeile, static_cast<long>(fall.fehlerZeile) + 10) << lesefehlerText(f);
        EXPECT_EQ(f.feld, fall.feld) << lesefehlerText(f);
        EXPECT_FALSE(f.grund.empty());
    }
}

TEST(savegame_Zuege, AbschnittNachDenWerten) {
    const std::string werte = spielstandText(test::vollerStand());
    const std::string verlauf =
        "Verlauf\n1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
    EXPECT_EQ(zuegeAnfang(werte + verlauf, werte.size()), std::string::npos);
    EXPECT_EQ(zuegeAnfang(werte + verlauf + "Zuege\n", werte.size()), (werte + verlauf).size());
    EXPECT_EQ(zuegeAnfang(werte + verlauf + "  Zuege \r\n", werte.size()),
              (werte + verlauf).size());
    // "Zuege" as the name of the human is a value, not the section.
    Spielstand st = test::vollerStand();
    st.name[st.spieler] = "Zuege";
    const std::string mitNamen = spielstandText(st);
    EXPECT_EQ(zuegeAnfang(mitNamen, mitNamen.size() - 2), std::string::npos);
    EXPECT_EQ(zuegeAnfang("x Zuege\nZuegeX\n", 0), std::string::npos);
}

// The start's rows that the file's history still holds are named, not written again: all of
// them, the later ones after the oldest were dropped, or none when the history above differs.
TEST(savegame_Zuege, VerlaufNichtDoppelt) {
    Spielstand st = test::vollerStand();
    Verlauf anfang;
    for (int r = 0; r < 3; ++r, ++st.runde) anfang.aufnehmen(st);
    Verlauf alle = anfang, spaeter, anders;
    alle.aufnehmen(st);
    for (std::size_t i = 1; i < anfang.anzahl(); ++i) spaeter.hinzu(anfang.zeile(i));
    spaeter.aufnehmen(st);
    st.geld[1][1] += 1000;
    anders.aufnehmen(st);
    struct Fall {
        const Verlauf& oben;
        const char* zeile;
    };
    for (const Fall& fall : {Fall{alle, "verlauf 3 3\n"}, Fall{spaeter, "verlauf 3 2\n"},
                             Fall{anders, "verlauf 3 0\n"}, Fall{Verlauf{}, "verlauf 3 0\n"}}) {
        SCOPED_TRACE(fall.zeile);
        std::string text;
        zuegeAnfangAnhaengen(text, st, 1, anfang, fall.oben, 0);
        EXPECT_NE(text.find(fall.zeile), std::string::npos);
        Zuegeabschnitt a = leer();
        Lesefehler f;
        ASSERT_TRUE(zuegeLesen(text, 1, fall.oben, a, f)) << lesefehlerText(f);
        EXPECT_EQ(verlaufText(a.verlauf), verlaufText(anfang));
    }
}

} // namespace
} // namespace sudko
