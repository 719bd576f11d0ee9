// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Games at the edges of what a file may hold, or of what very long games reach: qualities
// and wage factors near the float limits or near 0, money far beyond any game, litres at
// the 32-bit limits. Whatever the player and the computer companies do with them, every
// stored value stays finite, and every file the program writes loads again.
#include "commands/regelwerk.h"
#include "game/transfer.h"
#include "game/welt.h"
#include "savegame/spieldatei.h"
#include "savegame/verlaufdatei.h"
#include "tests/gemeinsam/pruefzugang.h"
#include "tests/gemeinsam/test_oberflaeche.h"
#include "tests/savegame/testordner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

namespace sudko::test {
namespace {

constexpr float FMAX = std::numeric_limits<float>::max();
constexpr std::int32_t IMAX = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t IMIN = std::numeric_limits<std::int32_t>::min();

bool endlich(Taler t) {
    return t - t == 0; // false for infinity and NaN
}

// The first stored value that is not finite, or "" when all are.
std::string unendlicherWert(const Spielstand& st) {
    for (int k = 0; k < STAEDTE; ++k)
        if (!endlich(st.stqual[k])) return "stqual " + std::to_string(k);
    for (int c = 0; c < FIRMEN; ++c) {
        for (int s = 0; s < SORTEN; ++s) {
            if (!endlich(st.bierqual[c][s])) return "bierqual " + std::to_string(c);
            if (!endlich(st.kostenf[c][s])) return "kostenf " + std::to_string(c);
        }
        for (int k = 0; k < STAEDTE; ++k) {
            if (!endlich(st.geld[c][k])) return "geld " + std::to_string(c);
            for (int s = 0; s < SORTEN; ++s) {
                if (!endlich(st.preis[c][s][k])) return "preis " + std::to_string(c);
                if (!endlich(st.prokost[c][s][k])) return "prokost " + std::to_string(c);
            }
        }
    }
    return "";
}

// The state written and read back: the file must be accepted.
bool laedtWieder(const Spielstand& st) {
    Spielstand neu;
    Namen(neu);
    return spielstandLesen(spielstandText(st), neu);
}

class savegame_Grenzwerte : public ::testing::Test {
protected:
    TestOberflaeche ui;
    Regelwerk rw{ui, 5};
    Spielstand& st = Pruefzugang::st(rw);

    void SetUp() override {
        Namen(st);
        st.Spiel = 1;
        st.name[0] = "Hans";
        for (int k = 0; k < STAEDTE; ++k) {
            st.stqual[k] = 1.0f;
            st.bedarf[k] = startBedarf[k];
        }
        st.bierqual[0][0] = 1.0f;
        st.kostenf[0][0] = 2.0f;
    }
};

// The faults found with edited files: each command gave a value the file cannot hold.
TEST_F(savegame_Grenzwerte, BefehleAnDenGrenzen) {
    // A quality near the float limit: "Brauerei bauen" sets the price to three times it.
    st.bierqual[0][0] = FMAX;
    st.geld[0][0] = 1e6;
    ui.dialogAntworten = {TestOberflaeche::ok()};
    rw.CmBrBauen();
    EXPECT_EQ(st.kapazitaet[0][0][0], 1000);
    EXPECT_EQ(st.preis[0][0][0], FMAX);
    EXPECT_TRUE(laedtWieder(st));

    // A wage factor near minus the float limit: the warehouse costs minus the largest float,
    // shown and paid as that, so the money grows by it and stays finite.
    st.stqual[0] = -FMAX;
    ui = TestOberflaeche{};
    ui.fragenAntworten = {IDYES};
    rw.CmLagerhaus();
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].text, "Möchten Sie für -340282346638528859811704183484516925440 "
                                    "Taler ein Lagerhaus errichten ?");
    EXPECT_EQ(st.lagerhaus[0][0], 1);
    EXPECT_EQ(st.geld[0][0], static_cast<Taler>(1e6 - 18000) + static_cast<Taler>(FMAX));
    EXPECT_TRUE(laedtWieder(st));

    // A new brand offered at a wage factor of exactly 0 or nearly 0: the cost factor
    // divides by it.
    for (float faktor : {0.0f, std::numeric_limits<float>::denorm_min(), -0.0f}) {
        SetUp();
        st.bierqual[0][1] = 0;
        st.bierqual[0][2] = 0;
        st.SorteAngeboten = 0;
        st.stqual[0] = faktor;
        st.geld[0][0] = 1e6;
        ui = TestOberflaeche{};
        ui.fragenAntworten = {IDYES};
        rw.CmSorteNeu();
        EXPECT_EQ(st.bierqual[0][1], 0.5f) << faktor;
        EXPECT_EQ(st.kostenf[0][1], faktor == 0 && std::signbit(faktor) ? -FMAX : FMAX) << faktor;
        EXPECT_EQ(unendlicherWert(st), "") << faktor;
        EXPECT_TRUE(laedtWieder(st)) << faktor;
    }
}

// A computer company buying a brand where the wage factor is near the float limit, and
// covering an overdrawn city from one that holds more than the largest float.
TEST_F(savegame_Grenzwerte, ComputerAnDenGrenzen) {
    for (int k = 0; k < STAEDTE; ++k) st.stqual[k] = FMAX;
    st.bierqual[3][0] = 1.0f;
    st.kapazitaet[3][0][3] = 6000; // enough capacity for a second brand
    st.geld[3][3] = 1e300;
    st.geld[3][4] = -1e200;
    st.bierqual[6][0] = 1.0f;
    st.geld[6][1] = -1e60;
    st.geld[6][2] = 1e60;
    rw.CmWeiter();
    EXPECT_NE(st.bierqual[3][1], 0) << "the second brand was bought";
    EXPECT_EQ(st.preis[3][1][0], FMAX);
    EXPECT_EQ(unendlicherWert(st), "");
    EXPECT_TRUE(laedtWieder(st));
}

// A file far beyond 1 MiB: a full history whose company values have some 300 digits each,
// written out in full. It is saved and loaded again whole, history included. The largest
// file the program can write, a full history of the largest amounts, stays below the
// reading limit of 64 MiB.
TEST_F(savegame_Grenzwerte, GrosseDateiLaedtWieder) {
    VerlaufZeile groesste;
    groesste.runde = 32767;
    for (int c = 0; c < FIRMEN; ++c) {
        groesste.absatz[c] = IMIN;
        groesste.kapazitaet[c] = IMIN;
        groesste.wert[c] = -std::numeric_limits<Taler>::max();
    }
    const std::size_t zeile = verlaufZeileText(groesste).size() + 1;
    EXPECT_GT(zeile, 49000u);
    EXPECT_LT(spielstandText(st).size() + 100 + zeile * Verlauf::KAPAZITAET, std::size_t{64} << 20);

    const Testordner ordner("sudko-gross");
    const std::string datei = ordner.pfad("gross.SKO");
    for (int c = 0; c < FIRMEN; ++c)
        for (int k = 0; k < STAEDTE; ++k) st.geld[c][k] = -1e300;
    for (std::size_t i = 0; i < Verlauf::KAPAZITAET; ++i) {
        st.runde = static_cast<std::int16_t>(i + 1);
        Pruefzugang::verlauf(rw).aufnehmen(st);
    }
    Pruefzugang::fileDaten(rw).dateiname = datei;
    rw.CmSpeichern();
    // Money of -1e300 in every city does not fit the file: the player is told.
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].text,
              "Die Datei ist gespeichert, aber ein Betrag war zu groß für sie und wurde gekürzt");
    EXPECT_GT(std::filesystem::file_size(datei), std::uintmax_t{3} << 20);

    TestOberflaeche ui2;
    Regelwerk geladen{ui2, 1};
    geladen.CmLadenDatei(datei);
    EXPECT_TRUE(ui2.meldungen.empty());
    EXPECT_EQ(geladen.stand().runde, st.runde);
    ASSERT_EQ(geladen.rundenverlauf().anzahl(), Verlauf::KAPAZITAET);
    EXPECT_TRUE(geladen.rundenverlauf().letzte() == rw.rundenverlauf().letzte());
}

// Random games made of edge values: each is played with every command that computes a
// stored value, round after round, and saved after every step.
TEST_F(savegame_Grenzwerte, JedeGeschriebeneDateiLaedtWieder) {
    const float reelle[] = {FMAX,  -FMAX,  std::numeric_limits<float>::denorm_min(),
                            0.0f,  -0.0f,  1.0f,
                            0.5f,  -10.0f, -9.99999f,
                            1e38f, -1e38f, 3.3e38f};
    const std::int32_t ganze[] = {IMAX, IMIN, 0, 1000, -1000, IMAX - 1, 16000};
    const Taler gelder[] = {0,         1e6,   -1e6, 1e300,     -1e300,
                            268435455, -1e39, 1e39, 1e4000_tl, -1e4000_tl};
    Zufall z(2026);
    const auto wahl = [&z](const auto& feld) {
        return feld[z.zieh(static_cast<std::int16_t>(std::size(feld)))];
    };
    for (int spiel = 0; spiel < 40; ++spiel) {
        st = Spielstand{};
        Namen(st);
        st.Spiel = 1;
        st.spieler = static_cast<std::int16_t>(z.zieh(FIRMEN));
        for (int k = 0; k < STAEDTE; ++k) {
            st.stqual[k] = wahl(reelle);
            st.bedarf[k] = wahl(ganze);
        }
        for (int c = 0; c < FIRMEN; ++c) {
            for (int s = 0; s < SORTEN; ++s) {
                st.bierqual[c][s] = z.zieh(4) == 0 ? 0.0f : wahl(reelle);
                st.kostenf[c][s] = wahl(reelle);
            }
            for (int k = 0; k < STAEDTE; ++k) {
                st.geld[c][k] = wahl(gelder);
                st.lagerhaus[c][k] = static_cast<std::int16_t>(z.zieh(2));
                for (int s = 0; s < SORTEN; ++s) {
                    st.kapazitaet[c][s][k] = z.zieh(3) == 0 ? 0 : wahl(ganze);
                    st.preis[c][s][k] = wahl(reelle);
                    st.angebot[c][s][k] = wahl(ganze);
                    st.verkauf[c][s][k] = wahl(ganze);
                    st.aktang[c][s][k] = wahl(ganze);
                }
            }
        }
        for (int schritt = 0; schritt < 12; ++schritt) {
            ui = TestOberflaeche{};
            st.instadt = static_cast<std::int16_t>(z.zieh(STAEDTE));
            const int befehl = z.zieh(6);
            switch (befehl) {
            case 0:
                ui.dialogAntworten = {TestOberflaeche::ok()};
                rw.CmBrBauen();
                break;
            case 1:
                ui.fragenAntworten = {IDYES};
                rw.CmLagerhaus();
                break;
            case 2:
                st.SorteAngeboten = 0;
                ui.fragenAntworten = {IDYES};
                rw.CmSorteNeu();
                break;
            case 3:
                ui.dialogAntworten = {TestOberflaeche::ok()};
                rw.CmBrErweitern();
                break;
            default:
                rw.CmWeiter();
                break;
            }
            ASSERT_EQ(unendlicherWert(st), "")
                << "game " << spiel << ", step " << schritt << ", command " << befehl;
            ASSERT_TRUE(laedtWieder(st))
                << "game " << spiel << ", step " << schritt << ", command " << befehl;
        }
    }
}

} // namespace
} // namespace sudko::test
