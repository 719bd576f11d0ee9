// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The history of the standings: when rows are taken, that they hold what the company values
// window shows, the limit of rows, and the whole-Taler values with their texts.
#include "commands/regelwerk.h"
#include "game/format.h"
#include "game/verlauf.h"
#include "game/welt.h"
#include "tests/gemeinsam/pruefzugang.h"
#include "tests/gemeinsam/test_oberflaeche.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

namespace sudko {
namespace {

using test::TestOberflaeche;

class VerlaufRegeln : public ::testing::Test {
protected:
    TestOberflaeche ui;
    Regelwerk rw{ui, 19};
    Spielstand& st = Pruefzugang::st(rw);

    void neuesSpiel(const std::string& name = "Hans") {
        ui.dialogAntworten.push_back(TestOberflaeche::mit<TDiaUeTraPu>(
            std::function<void(TDiaUeTraPu&)>([name](TDiaUeTraPu& r) { r.neuname.setze(name); })));
        rw.CmNeu();
        ui = TestOberflaeche{};
    }

    struct Gezeigt {
        long absatz, kapa;
        std::string wert;
    };
    // The lines of "Statistik" by owner name: sales, capacity and the value's text.
    std::map<std::string, Gezeigt> statistik() {
        ui.dialoge.clear();
        rw.CmStat();
        std::map<std::string, Gezeigt> r;
        if (ui.dialoge.size() != 1) {
            ADD_FAILURE() << "no company values window";
            return r;
        }
        std::istringstream zeilen(ui.dialoge[0].felder.at(0));
        std::string zeile;
        while (std::getline(zeilen, zeile, ';')) {
            if (!zeile.empty() && zeile[0] == ' ') zeile.erase(0, 1);
            Gezeigt g{};
            char wert[64] = {};
            const std::string name = zeile.substr(0, 17);
            EXPECT_EQ(std::sscanf(zeile.c_str() + 17, " %ld/%ld %*f%% %63s Taler", &g.absatz,
                                  &g.kapa, wert),
                      3)
                << zeile;
            g.wert = wert;
            r[name] = g;
        }
        return r;
    }
    // The last row against "Statistik" as it shows the game now: listed companies with
    // the same numbers, the others without capacity.
    void letzteZeileWieStatistik() {
        ASSERT_FALSE(rw.rundenverlauf().leer());
        const VerlaufZeile& z = rw.rundenverlauf().letzte();
        EXPECT_EQ(z.runde, st.runde);
        const auto gezeigt = statistik();
        std::size_t gelistet = 0;
        for (int c = 0; c < FIRMEN; ++c) {
            SCOPED_TRACE(st.name[c]);
            const auto g = gezeigt.find(linksbuendig(st.name[c], 17));
            if (g == gezeigt.end()) {
                EXPECT_LE(z.kapazitaet[c], 0);
                continue;
            }
            ++gelistet;
            EXPECT_EQ(z.absatz[c], g->second.absatz);
            EXPECT_EQ(z.kapazitaet[c], g->second.kapa);
            EXPECT_EQ(wertText(z.wert[c]), g->second.wert);
        }
        EXPECT_EQ(gelistet, gezeigt.size());
    }
};

TEST_F(VerlaufRegeln, EineZeileJeRundeWieDieStatistik) {
    neuesSpiel();
    ASSERT_EQ(rw.rundenverlauf().anzahl(), 1u);
    EXPECT_EQ(rw.rundenverlauf().zeile(0).runde, 1);
    letzteZeileWieStatistik();
    // Sixty rounds: the computers build, sell, and some go bankrupt.
    int aufgeloest = 0;
    for (int runde = 2; runde <= 61; ++runde) {
        SCOPED_TRACE(runde);
        rw.CmWeiter();
        ASSERT_EQ(st.runde, runde);
        ASSERT_EQ(rw.rundenverlauf().anzahl(), static_cast<std::size_t>(runde));
        letzteZeileWieStatistik();
        for (const auto& m : ui.meldungen) aufgeloest += m.text.find("aufgelöst") != m.text.npos;
        ui.meldungen.clear();
    }
    // Rows already taken stay as they were.
    for (std::size_t i = 0; i < rw.rundenverlauf().anzahl(); ++i)
        EXPECT_EQ(rw.rundenverlauf().zeile(i).runde, static_cast<std::int16_t>(i + 1));
    // Dissolved companies were among them, with rows of their own.
    EXPECT_GT(aufgeloest, 0);
}

TEST_F(VerlaufRegeln, EinSiegNimmtKeineZeile) {
    neuesSpiel();
    rw.CmWeiter();
    ASSERT_EQ(rw.rundenverlauf().anzahl(), 2u);
    const VerlaufZeile vorher = rw.rundenverlauf().letzte();
    st.verkauf[st.spieler][0][0] = 68400; // 60 % of the demand: the human wins
    rw.CmWeiter();
    EXPECT_EQ(st.runde, 2);
    EXPECT_EQ(rw.rundenverlauf().anzahl(), 2u);
    EXPECT_EQ(rw.rundenverlauf().letzte(), vorher);
    // The game goes on in the cleared world, and its rounds are recorded again.
    rw.CmWeiter();
    ASSERT_EQ(rw.rundenverlauf().anzahl(), 3u);
    for (int c = 0; c < FIRMEN; ++c) EXPECT_EQ(rw.rundenverlauf().letzte().kapazitaet[c], 0);
}

TEST_F(VerlaufRegeln, EinNeuesSpielBeginntVonVorn) {
    neuesSpiel();
    for (int i = 0; i < 4; ++i) rw.CmWeiter();
    ASSERT_EQ(rw.rundenverlauf().anzahl(), 5u);
    const auto stand = rw.rundenverlauf().stand();
    neuesSpiel("Grete");
    ASSERT_EQ(rw.rundenverlauf().anzahl(), 1u);
    EXPECT_EQ(rw.rundenverlauf().zeile(0).runde, 1);
    EXPECT_NE(rw.rundenverlauf().stand(), stand);
    letzteZeileWieStatistik();
    // A cancelled name dialog keeps the game and its history.
    ui.dialogAntworten.push_back(TestOberflaeche::abbruch());
    const auto davor = rw.rundenverlauf().stand();
    rw.CmNeu();
    EXPECT_EQ(rw.rundenverlauf().stand(), davor);
    EXPECT_EQ(rw.rundenverlauf().anzahl(), 1u);
}

TEST(Verlauf, HoechstensDieLetzten1200Zeilen) {
    Verlauf v;
    const auto anfang = v.stand();
    const auto beginn = v.beginn();
    VerlaufZeile z;
    for (int i = 0; i < 1205; ++i) {
        z.runde = static_cast<std::int16_t>(i);
        z.wert[3] = i * 10;
        v.hinzu(z);
        ASSERT_EQ(v.anzahl(), std::min<std::size_t>(i + 1, Verlauf::KAPAZITAET));
    }
    EXPECT_EQ(v.stand(), anfang + 1205);
    EXPECT_EQ(v.zeile(0).runde, 5);
    EXPECT_EQ(v.letzte().runde, 1204);
    for (std::size_t i = 0; i < v.anzahl(); ++i) {
        ASSERT_EQ(v.zeile(i).runde, static_cast<std::int16_t>(i + 5));
        ASSERT_EQ(v.zeile(i).wert[3], static_cast<Taler>(static_cast<std::int64_t>(i + 5) * 10));
        // A row keeps its number while the oldest ones are dropped before it.
        ASSERT_EQ(v.nummer(i), i + 5);
    }
    EXPECT_EQ(v.beginn(), beginn);
    v.leeren();
    EXPECT_TRUE(v.leer());
    EXPECT_NE(v.beginn(), beginn);
    v.hinzu(z);
    EXPECT_EQ(v.zeile(0).runde, 1204);
    EXPECT_EQ(v.nummer(0), 0u);
    // Rows taken from another history begin anew, numbered from 0.
    const auto geleert = v.beginn();
    Verlauf anderer;
    for (int i = 0; i < 3; ++i) anderer.hinzu(z);
    v.ersetzen(std::move(anderer));
    EXPECT_NE(v.beginn(), geleert);
    EXPECT_EQ(v.nummer(0), 0u);
    EXPECT_EQ(v.nummer(2), 2u);
    v.hinzu(z);
    EXPECT_EQ(v.nummer(3), 3u);
}

Taler zweiHoch(int n) {
    Taler t = 1;
    for (int i = 0; i < n; ++i) t = t * 2;
    return t;
}

bool negativeNull(Taler t) {
    return t == 0 && 1 / t < 0;
}

TEST(Verlauf, GanzeTalerRundenWieDieStatistik) {
    struct Fall {
        Taler wert;
        const char* text;
    };
    const Taler g63 = zweiHoch(63);
    const Fall faelle[] = {
        {0, "0"},
        {0.5_tl, "0"}, // ties go to the even neighbour
        {1.5_tl, "2"},
        {2.5_tl, "2"},
        {-2.5_tl, "-2"},
        {-0.4_tl, "-0"}, // the sign stays where the value rounds to zero
        {-0.0_tl, "-0"},
        {123456.7_tl, "123457"},
        {-27345.4_tl, "-27345"},
        {g63 - 0.5_tl, "9223372036854775808"},
        {-(g63 - 0.5_tl), "-9223372036854775808"},
        {g63 - 1.5_tl, "9223372036854775806"},
        {g63 * 3, "27670116110564327424"},
        {zweiHoch(200), "1606938044258990275541962092341162602522202993782792835301376"},
    };
    for (const Fall& f : faelle) {
        const Taler ganz = ganzeTaler(f.wert);
        SCOPED_TRACE(f.text);
        EXPECT_EQ(wertText(f.wert), f.text);
        EXPECT_EQ(wertText(ganz), f.text);
        EXPECT_EQ(ganzeTaler(ganz), ganz);
        EXPECT_EQ(negativeNull(ganz), f.text == std::string("-0"));
    }
}

TEST(Verlauf, GanzeTalerBeiVielenBetraegen) {
    // Amounts of every size from a fixed generator, with fractions: the whole value prints
    // as the amount does, and is whole.
    std::uint64_t zustand = 12345;
    for (int i = 0; i < 20000; ++i) {
        zustand = zustand * 6364136223846793005ull + 1442695040888963407ull;
        const auto ganz = static_cast<std::int64_t>(zustand >> 11);
        const std::int64_t teiler = std::int64_t{1} << (zustand % 60);
        Taler wert = static_cast<Taler>(ganz) / static_cast<Taler>(teiler);
        if (zustand & 1) wert = -wert;
        const Taler g = ganzeTaler(wert);
        ASSERT_EQ(wertText(g), wertText(wert)) << wertText(wert);
        ASSERT_EQ(ganzeTaler(g), g);
        const auto zurueck = wertLesen(wertText(g));
        ASSERT_TRUE(zurueck) << wertText(g);
        ASSERT_EQ(*zurueck, g);
    }
}

TEST(Verlauf, WertLesen) {
    const Taler g64 = zweiHoch(64);
    // 64 significant bits high up: (2^64 - 1) * 2^100.
    const Taler breit = (g64 - 1) * zweiHoch(100);
    const Taler groesste = zweiHoch(16383);
    // The largest finite value: 64 ones, then the largest exponent.
    const Taler hoechste = groesste + (groesste - zweiHoch(16383 - 63));
    struct Fall {
        std::string text;
        std::optional<Taler> wert;
    };
    const Fall faelle[] = {
        {"0", Taler(0)},
        {"000123", Taler(123)},
        {"-42", Taler(-42)},
        {"9223372036854775807", static_cast<Taler>(std::int64_t{9223372036854775807})},
        {"-9223372036854775808", -zweiHoch(63)},
        {"18446744073709551616", g64},
        {wertText(breit), breit},
        {wertText(groesste), groesste},
        {wertText(hoechste), hoechste},
        // Not a money value: 65 significant bits, or beyond the largest exponent.
        {"18446744073709551617", std::nullopt},
        {wertText(groesste) + "0", std::nullopt},
        {std::string(5000, '9'), std::nullopt},
        // Not a whole number as the section writes it.
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+5", std::nullopt},
        {"--5", std::nullopt},
        {"1.5", std::nullopt},
        {"1e5", std::nullopt},
        {" 5", std::nullopt},
        {"5x", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.substr(0, 40));
        const auto w = wertLesen(f.text);
        ASSERT_EQ(w.has_value(), f.wert.has_value());
        if (w) {
            EXPECT_EQ(*w, *f.wert);
        }
    }
    const auto null = wertLesen("-0");
    ASSERT_TRUE(null);
    EXPECT_TRUE(negativeNull(*null));
}

} // namespace
} // namespace sudko
