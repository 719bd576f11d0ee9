// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The month's report against the windows that show the same month: the city information,
// its sales figures and the company values. A passive player's game runs until its end or
// eighty months: the computer companies build, expand, launch brands, sell against the
// player in the home city, and the player and others go bankrupt.
#include "commands/bericht.h"
#include "commands/regelwerk.h"
#include "game/format.h"
#include "game/regeln.h"
#include "tests/gemeinsam/pruefzugang.h"
#include "tests/gemeinsam/test_oberflaeche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace sudko::test {
namespace {

constexpr std::uint32_t SAAT = 5;
constexpr int MONATE = 80;

void neuesSpiel(TestOberflaeche& ui, Regelwerk& rw) {
    ui.dialogAntworten.push_back(TestOberflaeche::mit<TDiaUeTraPu>(
        std::function<void(TDiaUeTraPu&)>([](TDiaUeTraPu& r) { r.neuname.setze("Hans Meier"); })));
    rw.CmNeu();
}

std::vector<std::string> teile(const std::string& text, std::string_view trenner) {
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = text.find(trenner, anfang);
        teile.push_back(text.substr(anfang, ende - anfang));
        if (ende == std::string::npos) return teile;
        anfang = ende + trenner.size();
    }
}

std::string ohneRand(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// What the city window and its sales figures show of one city.
struct Stadtfenster {
    std::vector<std::string> info;      // the fields of the city information
    std::vector<std::string> verkaeufe; // the lines of the sales figures
};

Stadtfenster oeffne(TestOberflaeche& ui, Regelwerk& rw, int k) {
    const Stadtgebiet g = stadtgebiet(k);
    ui.dialogAntworten.push_back(TestOberflaeche::ok());
    ui.dialogAntworten.push_back(TestOberflaeche::ok());
    const std::size_t vorher = ui.dialoge.size();
    rw.EvRButtonDown(static_cast<std::int16_t>((g.links + g.rechts) / 2),
                     static_cast<std::int16_t>((g.oben + g.unten) / 2));
    EXPECT_EQ(ui.dialoge.size(), vorher + 2);
    Stadtfenster f;
    f.info = ui.dialoge[vorher].felder;
    f.verkaeufe = teile(ui.dialoge[vorher + 1].felder.at(0), "; ");
    return f;
}

// The line of the sales figures for one brand, split into the brand's name and its four
// numbers: quality, price, offer, sales.
std::vector<std::string> verkaufszeile(const Stadtfenster& f, const std::string& marke) {
    for (const std::string& zeile : f.verkaeufe)
        if (zeile.rfind(marke + ", ", 0) == 0) return teile(zeile.substr(marke.size() + 2), ", ");
    return {};
}

class Bericht : public ::testing::Test {
protected:
    TestOberflaeche ui;
    Regelwerk rw{ui, SAAT};
    Spielstand& st = Pruefzugang::st(rw);

    // The companies the month's warnings name as bankrupt.
    std::vector<std::string> pleiteMeldungen(std::size_t ab) const {
        std::vector<std::string> namen;
        const std::string vor(text(Text::PleiteVor)), nach(text(Text::PleiteNach));
        for (std::size_t i = ab; i < ui.meldungen.size(); ++i) {
            const std::string& t = ui.meldungen[i].text;
            if (t.rfind(vor, 0) == 0 && t.size() > vor.size() + nach.size() &&
                t.compare(t.size() - nach.size(), nach.size(), nach) == 0)
                namen.push_back(t.substr(vor.size(), t.size() - vor.size() - nach.size()));
        }
        return namen;
    }

    // The report's sales and money of each city against the city's windows.
    void staedtePruefen(const Monatsbericht& b, int& mitKonkurrenz) {
        const int sp = st.spieler;
        for (const BerichtStadt& stadt : b.staedte) {
            SCOPED_TRACE(st.stadt[stadt.stadt]);
            const Stadtfenster f = oeffne(ui, rw, stadt.stadt);
            for (const BerichtSorte& s : stadt.sorten) {
                const std::vector<std::string> z =
                    verkaufszeile(f, st.name[sp] + "'s " + st.brauerei[sp][s.sorte]);
                ASSERT_EQ(z.size(), 4u) << "no sales line for " << st.brauerei[sp][s.sorte];
                EXPECT_EQ(z[1], formatiere("%1.2f", static_cast<double>(s.preis)));
                EXPECT_EQ(z[2], std::to_string(s.angebot));
                EXPECT_EQ(z[3], std::to_string(s.verkauf));
                // The competitors' prices: the cheapest and the dearest are among the lines
                // of the other companies, and no line lies outside them.
                std::vector<std::string> andere;
                for (const std::string& zeile : f.verkaeufe)
                    if (zeile.rfind(st.name[sp] + "'s ", 0) != 0)
                        andere.push_back(teile(zeile, ", ").at(2));
                EXPECT_EQ(s.konkurrenz, !andere.empty());
                if (!s.konkurrenz) continue;
                ++mitKonkurrenz;
                const std::string billig = formatiere("%1.2f", static_cast<double>(s.billigster));
                const std::string teuer = formatiere("%1.2f", static_cast<double>(s.teuerster));
                EXPECT_NE(std::find(andere.begin(), andere.end(), billig), andere.end());
                EXPECT_NE(std::find(andere.begin(), andere.end(), teuer), andere.end());
                for (const std::string& p : andere) {
                    EXPECT_GE(std::stod(p), std::stod(billig));
                    EXPECT_LE(std::stod(p), std::stod(teuer));
                }
            }
        }
        for (const BerichtKonto& k : b.konten) {
            SCOPED_TRACE(st.stadt[k.stadt]);
            const Stadtfenster f = oeffne(ui, rw, k.stadt);
            // "Bedarf: ... Kontostand: <account> Taler"
            const std::string& kopf = f.info.at(0);
            const std::size_t a = kopf.rfind(':'), e = kopf.rfind(" Taler");
            ASSERT_TRUE(a != std::string::npos && e != std::string::npos && e > a);
            EXPECT_EQ(ohneRand(kopf.substr(a + 1, e - a - 1)), talerText(k.nachher).c_str());
            // A city with one brewery of the player's shows its production cost.
            std::vector<std::string> brauereien;
            for (std::size_t i = 1; i <= SORTEN; ++i)
                if (!f.info.at(i).empty()) brauereien.push_back(f.info[i]);
            if (brauereien.size() != 1) continue;
            const std::string& zeile = brauereien[0];
            const std::size_t komma = zeile.rfind(',');
            ASSERT_NE(komma, std::string::npos);
            EXPECT_EQ(ohneRand(zeile.substr(komma + 1, zeile.size() - komma - 2)),
                      talerText(k.produktion).c_str());
        }
    }

    // The report's shares and the player's company value against "Firmenwerte".
    void standPruefen(const Monatsbericht& b) {
        const std::size_t vorher = ui.dialoge.size();
        ui.dialogAntworten.push_back(TestOberflaeche::ok());
        rw.CmStat();
        ASSERT_EQ(ui.dialoge.size(), vorher + 1);
        const std::vector<std::string> zeilen = teile(ui.dialoge[vorher].felder.at(0), "; ");
        auto zeileVon = [&](int c) -> std::string {
            for (const std::string& z : zeilen)
                if (z.rfind(linksbuendig(st.name[c], 17), 0) == 0) return z;
            return {};
        };
        for (const BerichtStand& s : b.stand) {
            const std::string z = zeileVon(s.firma);
            if (z.empty()) continue; // a company without capacity is not listed
            EXPECT_NE(z.find(formatiere(" %3.0f%% ", static_cast<double>(s.nachher))),
                      std::string::npos)
                << z;
        }
        const std::string z = zeileVon(st.spieler);
        if (!z.empty()) {
            EXPECT_NE(z.find(formatiere(" %7s Taler", talerText(b.wert).c_str())),
                      std::string::npos)
                << z;
        }
        if (b.fuehrer >= 0) {
            EXPECT_FALSE(zeileVon(b.fuehrer).empty());
        }
    }
};

TEST_F(Bericht, ZahlenWieInDenFensternDesMonats) {
    Pruefzugang::monat(rw).an = true;
    neuesSpiel(ui, rw);
    int monate = 0, mitKonkurrenz = 0, pleiten = 0, sorten = 0, gebaut = 0, erweitert = 0;
    for (; monate < MONATE; ++monate) {
        const std::size_t meldungen = ui.meldungen.size();
        rw.CmWeiter();
        if (!rw.monatsaufnahme().fertig) break; // a victory ended the game
        SCOPED_TRACE("round " + std::to_string(rw.monatsaufnahme().anfang.runde));
        const Monatsbericht b = monatsbericht(rw.monatsaufnahme(), st);
        EXPECT_EQ(b.runde + 1, st.runde);
        staedtePruefen(b, mitKonkurrenz);
        standPruefen(b);

        // The news names the companies the month's warnings call bankrupt; a brewery built
        // or expanded and a brand launched are what the month changed.
        std::vector<std::string> imBericht;
        for (const BerichtNachricht& n : b.nachrichten) {
            if (n.art == BerichtNachricht::Art::Pleite) imBericht.push_back(st.name[n.firma]);
            if (n.art == BerichtNachricht::Art::Gebaut) {
                ++gebaut;
                EXPECT_EQ(rw.monatsaufnahme().anfang.kapazitaet[n.firma][n.sorte][n.stadt], 0);
                EXPECT_EQ(st.kapazitaet[n.firma][n.sorte][n.stadt], n.liter);
            }
            if (n.art == BerichtNachricht::Art::Erweitert) {
                ++erweitert;
                EXPECT_EQ(st.kapazitaet[n.firma][n.sorte][n.stadt] -
                              rw.monatsaufnahme().anfang.kapazitaet[n.firma][n.sorte][n.stadt],
                          n.liter);
            }
            if (n.art == BerichtNachricht::Art::Sorte) {
                ++sorten;
                EXPECT_EQ(rw.monatsaufnahme().anfang.bierqual[n.firma][n.sorte], 0.0f);
                EXPECT_NE(st.bierqual[n.firma][n.sorte], 0.0f);
                EXPECT_FALSE(st.brauerei[n.firma][n.sorte].empty());
            }
        }
        const std::vector<std::string> gemeldet = pleiteMeldungen(meldungen);
        EXPECT_EQ(imBericht, gemeldet);
        pleiten += static_cast<int>(gemeldet.size());

        // Every line of the report is a text of the table, in every language.
        for (std::size_t i = 0; i < sprachen().size(); ++i) {
            spracheSetzen(static_cast<Sprache>(i));
            for (const std::string& z : berichtZeilen(b, st)) EXPECT_FALSE(z.empty());
        }
        spracheSetzen(Sprache::Deutsch);
    }
    // The game this seed plays has all of it; without it the checks above saw too little.
    EXPECT_GE(monate, 40);
    EXPECT_GT(mitKonkurrenz, 0);
    EXPECT_GT(pleiten, 1);
    EXPECT_GT(sorten, 0);
    EXPECT_GT(gebaut, 0);
    EXPECT_GT(erweitert, 0);
}

// Keeping the month for its report changes no figure and no draw.
TEST_F(Bericht, AufnahmeAendertDasSpielNicht) {
    TestOberflaeche ohneUi;
    Regelwerk ohne{ohneUi, SAAT};
    Pruefzugang::monat(rw).an = true;
    neuesSpiel(ui, rw);
    neuesSpiel(ohneUi, ohne);
    for (int m = 0; m < MONATE; ++m) {
        rw.CmWeiter();
        ohne.CmWeiter();
    }
    EXPECT_TRUE(rw.stand() == ohne.stand());
    EXPECT_EQ(rw.generator().zustand(), ohne.generator().zustand());
    EXPECT_EQ(rw.dateiText(), ohne.dateiText());
    ASSERT_EQ(ui.meldungen.size(), ohneUi.meldungen.size());
    EXPECT_FALSE(ohne.monatsaufnahme().fertig);
}

// The report's lines for a bankruptcy and a new brand, in both languages.
TEST_F(Bericht, NachrichtenZeilen) {
    Pruefzugang::monat(rw).an = true;
    neuesSpiel(ui, rw);
    Monatsbericht b;
    b.nachrichten.push_back({BerichtNachricht::Art::Pleite, 3, 0, 0, 0});
    b.nachrichten.push_back({BerichtNachricht::Art::Sorte, 4, 0, 0, 0});
    b.nachrichten.push_back({BerichtNachricht::Art::Erweitert, 4, 0, 7, 1300});
    const struct {
        Sprache sprache;
        const char* pleite;
        const char* sorte;
        const char* erweitert;
    } faelle[] = {
        {Sprache::Deutsch, " ist pleite.", " bringt die Sorte ", " um 1300 l."},
        {*spracheZumNamen("en"), " has gone bankrupt.", " launches the brand ", " by 1300 l."},
    };
    for (const auto& f : faelle) {
        spracheSetzen(f.sprache);
        const std::vector<std::string> z = berichtZeilen(b, st);
        ASSERT_GE(z.size(), 3u);
        EXPECT_EQ(z[z.size() - 3], st.name[3] + f.pleite);
        EXPECT_EQ(z[z.size() - 2], st.name[4] + f.sorte + st.brauerei[4][0] +
                                       (f.sprache == Sprache::Deutsch ? " heraus." : "."));
        EXPECT_NE(z.back().find(st.stadt[7]), std::string::npos);
        EXPECT_NE(z.back().find(f.erweitert), std::string::npos);
    }
    spracheSetzen(Sprache::Deutsch);
}

} // namespace
} // namespace sudko::test
