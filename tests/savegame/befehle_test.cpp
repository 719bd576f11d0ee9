// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The open, save and save-as commands on real files in a folder of their own.
#include "savegame/dateien.h"
#include "savegame/spieldatei.h"
#include "savegame/verlaufdatei.h"
#include "tests/gemeinsam/ohne_zuege.h"
#include "tests/savegame/staende.h"
#include "tests/savegame/testordner.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

namespace sudko::test {
namespace {

namespace fs = std::filesystem;

std::string mitZeile(const std::string& text, int nummer, const std::string& neu) {
    auto zeilen = zeilenVon(text);
    zeilen.at(static_cast<std::size_t>(nummer - 1)) = neu;
    std::string ergebnis;
    for (const auto& z : zeilen) ergebnis += z + "\n";
    return ergebnis;
}

class savegame_Befehle : public ::testing::Test, protected Testordner {
protected:
    savegame_Befehle() : Testordner("sudko-savegame") {}

    TestOberflaeche ui;
    Regelwerk rw{ui, 11};
    Spielstand& st = rw.st;

    // "Speichern unter" in a child process that gave up root: the number of file dialogs
    // it showed, or 50 when it showed a message.
    int speichernAlsImKind() {
        return imKind(
            [&] {
                rw.CmSpeichernals();
                return ui.meldungen.empty() ? ui.dateidialoge : 50;
            },
            true);
    }
    // A game in progress that differs from every saved one.
    void laufendesSpiel() {
        st = gespielterStand(5, 3);
        st.anteil[2][1] = 77;
    }
};

TEST_F(savegame_Befehle, LadenErsetztDasSpiel) {
    const Spielstand gespeichert = vollerStand();
    schreibe("a.SKO", spielstandText(gespeichert));
    laufendesSpiel();
    st.name[0] = "Fremd";
    st.brauerei[1][1] = "Fremdbier";
    st.stadt[2] = "Fremdstadt";
    ui.dateiAntworten.push_back(pfad("a.SKO"));

    rw.CmLaden();

    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_EQ(ui.dateidialoge, 1);
    EXPECT_TRUE(gleichBisAufDatei(gespeichert, st));
    EXPECT_EQ(st.Spiel, 1);
    EXPECT_EQ(st.anteil[2][1], 77); // the market's working storage is not in the file
    EXPECT_EQ(st.name[0], "Vellinger");
    EXPECT_EQ(st.brauerei[1][1], "Moorbräu");
    EXPECT_EQ(st.stadt[2], "Fotzingfors");
    EXPECT_EQ(ui.knopfWechsel, std::vector<bool>{true});
    ASSERT_EQ(ui.titelZeilen.size(), 1u);
    EXPECT_EQ(ui.titelZeilen[0], "SUDKO! - Hans Meier in Wolfsburg, 37.Runde");
}

TEST_F(savegame_Befehle, LadenVorDemErstenSpiel) {
    schreibe("a.SKO", spielstandText(vollerStand()));
    ui.dateiAntworten.push_back(pfad("a.SKO"));
    rw.CmLaden();
    EXPECT_EQ(st.Spiel, 1);
    EXPECT_TRUE(rw.CmEnable());
    EXPECT_EQ(ui.knopfWechsel, std::vector<bool>{true});
}

TEST_F(savegame_Befehle, LadenAbgebrochen) {
    laufendesSpiel();
    const Spielstand vorher = st;
    rw.CmLaden();
    EXPECT_EQ(ui.dateidialoge, 1);
    EXPECT_TRUE(st == vorher);
    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_TRUE(ui.titelZeilen.empty());
}

TEST_F(savegame_Befehle, AbgelehnteDateienLassenDasSpielUnberuehrt) {
    const std::string gut = spielstandText(vollerStand());
    const auto z = zeilenVon(gut);
    std::string bis2094;
    for (int i = 0; i < 2094; ++i) bis2094 += z[static_cast<std::size_t>(i)] + "\n";
    schreibe("leer.SKO", "");
    schreibe("kurz.SKO", bis2094);
    schreibe("abc.SKO", mitZeile(gut, 1, "abc"));
    schreibe("bruch.SKO", mitZeile(gut, 300, "1.5"));
    schreibe("nan.SKO", mitZeile(gut, 16, "nan"));
    schreibe("inf.SKO", mitZeile(gut, 297, "inf"));
    schreibe("spieler10.SKO", mitZeile(gut, 3, "10"));
    schreibe("spielerminus.SKO", mitZeile(gut, 3, "-1"));
    schreibe("instadt10.SKO", mitZeile(gut, 4, "10"));
    schreibe("runde40000.SKO", mitZeile(gut, 1, "40000"));
    schreibe("lager40000.SKO", mitZeile(gut, 96 + 20 * 9 + 2 * 9, "40000"));
    fs::create_directory(pfad("ordner.SKO"));
    // A pipe without a writer would block the program for ever.
    ASSERT_EQ(::mkfifo(pfad("rohr.SKO").c_str(), 0666), 0);
    // The last value, 1000, stands across the reading limit of 64 MiB: cut there, it would
    // read as 1.
    const std::string ohneLetzte = gut.substr(0, gut.rfind('\n', gut.size() - 2) + 1);
    schreibe("lang.SKO", ohneLetzte +
                             std::string((std::size_t{64} << 20) - 1 - ohneLetzte.size(), ' ') +
                             "1000\n");
    const char* dateien[] = {
        "leer.SKO",       "kurz.SKO",      "abc.SKO",          "bruch.SKO",     "nan.SKO",
        "inf.SKO",        "spieler10.SKO", "spielerminus.SKO", "instadt10.SKO", "runde40000.SKO",
        "lager40000.SKO", "ordner.SKO",    "fehlt.SKO",        "rohr.SKO",      "lang.SKO"};
    for (bool spielLaeuft : {true, false}) {
        for (const char* datei : dateien) {
            ui = TestOberflaeche{};
            st = Spielstand{};
            if (spielLaeuft) laufendesSpiel();
            const Spielstand vorher = st;
            ui.dateiAntworten.push_back(pfad(datei));

            rw.CmLaden();

            ASSERT_EQ(ui.meldungen.size(), 1u) << datei;
            EXPECT_EQ(ui.meldungen[0].text, "Datei kann nicht geöffnet werden") << datei;
            EXPECT_EQ(ui.meldungen[0].titel, "Dateifehler") << datei;
            EXPECT_EQ(ui.meldungen[0].stil, MB_WARNUNG) << datei;
            EXPECT_TRUE(st == vorher) << datei;
            EXPECT_TRUE(ui.titelZeilen.empty()) << datei;
            EXPECT_TRUE(ui.knopfWechsel.empty()) << datei;
        }
    }
    // The good file itself loads.
    schreibe("gut.SKO", gut);
    ui = TestOberflaeche{};
    ui.dateiAntworten.push_back(pfad("gut.SKO"));
    rw.CmLaden();
    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_EQ(st.runde, 37);
}

// Loading a named file, as the program does with its argument, behaves as "Öffnen" does
// once the dialog has given that name: the same state, messages, buttons and title, and the
// name remembered for "Speichern" (a refused file keeps the one before); only no dialog is
// shown.
TEST_F(savegame_Befehle, LadenMitNamenWieOeffnen) {
    const std::string gut = spielstandText(vollerStand());
    schreibe("gut.SKO", gut);
    schreibe("abc.SKO", mitZeile(gut, 1, "abc"));
    schreibe("leer.SKO", "");
    const char* dateien[] = {"gut.SKO", "abc.SKO", "leer.SKO", "fehlt.SKO"};
    for (bool spielLaeuft : {true, false}) {
        for (const char* datei : dateien) {
            SCOPED_TRACE(std::string(datei) + (spielLaeuft ? " im Spiel" : " vor dem Spiel"));
            st = Spielstand{};
            if (spielLaeuft) laufendesSpiel();
            const Spielstand vorher = st;
            const std::string bisher = spielLaeuft ? pfad("bisher.SKO") : "";
            const bool gut = std::string(datei) == "gut.SKO";

            ui = TestOberflaeche{};
            ui.dateiAntworten.push_back(pfad(datei));
            rw.fileDaten.dateiname = bisher;
            rw.CmLaden();
            const TestOberflaeche mitDialog = ui;
            const Spielstand nachDialog = st;
            EXPECT_EQ(rw.fileDaten.dateiname, gut ? pfad(datei) : bisher);

            TestOberflaeche ohne;
            Regelwerk direkt{ohne, 11};
            direkt.st = vorher;
            direkt.fileDaten.dateiname = bisher;
            direkt.CmLadenDatei(pfad(datei));

            EXPECT_EQ(ohne.dateidialoge, 0);
            EXPECT_TRUE(direkt.st == nachDialog);
            ASSERT_EQ(ohne.meldungen.size(), mitDialog.meldungen.size());
            for (std::size_t i = 0; i < ohne.meldungen.size(); ++i) {
                EXPECT_EQ(ohne.meldungen[i].text, mitDialog.meldungen[i].text);
                EXPECT_EQ(ohne.meldungen[i].titel, mitDialog.meldungen[i].titel);
                EXPECT_EQ(ohne.meldungen[i].stil, mitDialog.meldungen[i].stil);
            }
            EXPECT_EQ(ohne.titelZeilen, mitDialog.titelZeilen);
            EXPECT_EQ(ohne.knopfWechsel, mitDialog.knopfWechsel);
            EXPECT_EQ(direkt.fileDaten.dateiname, rw.fileDaten.dateiname);

            if (gut) {
                EXPECT_TRUE(ohne.meldungen.empty());
                EXPECT_EQ(direkt.st.runde, 37);
                EXPECT_EQ(ohne.knopfWechsel, std::vector<bool>{true});
            } else {
                ASSERT_EQ(ohne.meldungen.size(), 1u);
                EXPECT_EQ(ohne.meldungen[0].text, "Datei kann nicht geöffnet werden");
                EXPECT_EQ(ohne.meldungen[0].titel, "Dateifehler");
                EXPECT_EQ(ohne.meldungen[0].stil, MB_WARNUNG);
                EXPECT_TRUE(direkt.st == vorher);
                EXPECT_TRUE(ohne.titelZeilen.empty());
            }
        }
    }

    // "Speichern" then writes back into the named file without asking.
    TestOberflaeche ohne;
    Regelwerk direkt{ohne, 11};
    direkt.CmLadenDatei(pfad("gut.SKO"));
    direkt.st.runde = 38;
    direkt.CmSpeichern();
    EXPECT_EQ(ohne.dateidialoge, 0);
    EXPECT_EQ(zeilenVon(inhalt("gut.SKO")).at(0), "38");
}

TEST_F(savegame_Befehle, AngebotDerRundeBleibtVerbraucht) {
    Spielstand gespeichert = vollerStand();
    gespeichert.bierqual[4][1] = 0;
    gespeichert.bierqual[4][2] = 0;
    gespeichert.SorteAngeboten = 1;
    schreibe("a.SKO", spielstandText(gespeichert));
    laufendesSpiel();
    st.SorteAngeboten = 0;
    ui.dateiAntworten.push_back(pfad("a.SKO"));
    rw.CmLaden();
    EXPECT_EQ(st.SorteAngeboten, 1);

    rw.CmSorteNeu();
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].text, "Es wird ihnen zur Zeit keine neue Sorte angeboten");
    EXPECT_EQ(ui.meldungen[0].stil, MB_WARNUNG);
}

TEST_F(savegame_Befehle, ErstesSpeichernFragtNachDemNamen) {
    laufendesSpiel();
    rw.CmSpeichern(); // cancelled
    EXPECT_EQ(ui.dateidialoge, 1);
    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_TRUE(dateienIn().empty());

    ui.dateiAntworten.push_back(pfad("spiel.SKO"));
    rw.CmSpeichern();
    EXPECT_EQ(ui.dateidialoge, 2);
    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_EQ(inhalt("spiel.SKO"), spielstandText(st));
    EXPECT_EQ(dateienIn(), std::vector<std::string>{"spiel.SKO"});

    // From now on the file is written without asking.
    st.runde = 99;
    rw.CmSpeichern();
    EXPECT_EQ(ui.dateidialoge, 2);
    EXPECT_EQ(zeilenVon(inhalt("spiel.SKO")).at(0), "99");
}

TEST_F(savegame_Befehle, NachDemLadenOhneDialogInDieGeoeffneteDatei) {
    schreibe("a.SKO", spielstandText(vollerStand()));
    ui.dateiAntworten.push_back(pfad("a.SKO"));
    rw.CmLaden();
    ASSERT_EQ(ui.dateidialoge, 1);
    st.runde = 38;
    rw.CmSpeichern();
    EXPECT_EQ(ui.dateidialoge, 1);
    // The loaded file had no history: it is written with the row of the loaded game.
    ASSERT_EQ(rw.verlauf.anzahl(), 1u);
    EXPECT_EQ(test::ohneZuege(inhalt("a.SKO")), spielstandText(st) + verlaufText(rw.verlauf));
    EXPECT_EQ(zeilenVon(inhalt("a.SKO")).at(0), "38");
}

// A refused "Öffnen" leaves the game in play with its own file: "Speichern" writes the
// game back there, and the refused file stays as it was.
TEST_F(savegame_Befehle, AbgelehnteDateiBehaeltDenNamenDesSpiels) {
    const std::string kaputt = mitZeile(spielstandText(vollerStand()), 1, "abc");
    schreibe("a.SKO", spielstandText(vollerStand()));
    schreibe("b.SKO", kaputt);
    ui.dateiAntworten = {pfad("a.SKO"), pfad("b.SKO")};
    rw.CmLaden();
    st.runde = 40;
    rw.CmLaden();
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].text, "Datei kann nicht geöffnet werden");

    rw.CmSpeichern();
    EXPECT_EQ(ui.dateidialoge, 2);
    EXPECT_EQ(zeilenVon(inhalt("a.SKO")).at(0), "40");
    EXPECT_EQ(inhalt("b.SKO"), kaputt);
}

// A new game has no file yet: "Speichern" asks for a name, as "Speichern unter" does, and
// the file of the game before stays as it was.
TEST_F(savegame_Befehle, NeuesSpielFragtBeimSpeichernNachDemNamen) {
    schreibe("a.SKO", spielstandText(vollerStand()));
    ui.dateiAntworten = {pfad("a.SKO")};
    rw.CmLaden();
    ui.dialogAntworten.push_back(
        TestOberflaeche::mit<TDiaUeTraPu>([](TDiaUeTraPu& s) { s.neuname.setze("Neu"); }));
    rw.CmNeu();
    ASSERT_EQ(st.runde, 1);
    EXPECT_EQ(rw.fileDaten.dateiname, "");

    ui.dateiAntworten = {pfad("neu.SKO")};
    rw.CmSpeichern();
    EXPECT_EQ(ui.dateidialoge, 2);
    EXPECT_EQ(inhalt("a.SKO"), spielstandText(vollerStand()));
    EXPECT_EQ(zeilenVon(inhalt("neu.SKO")).at(0), "1");
}

TEST_F(savegame_Befehle, SpeichernAlsAbgebrochenAendertNichts) {
    laufendesSpiel();
    ui.dateiAntworten.push_back(pfad("a.SKO"));
    rw.CmSpeichernals();
    const std::string vorher = inhalt("a.SKO");
    st.runde = 50;
    rw.CmSpeichernals(); // cancelled
    EXPECT_EQ(ui.dateidialoge, 2);
    EXPECT_EQ(inhalt("a.SKO"), vorher);
    EXPECT_EQ(rw.fileDaten.dateiname, pfad("a.SKO"));
}

TEST_F(savegame_Befehle, NichtSchreibbarFragtErneutBisAbbruch) {
    laufendesSpiel();
    fs::create_directory(pfad("ordner.SKO"));
    schreibe("datei", "x");
    // No such folder, a folder, a file taken for a folder; the fourth dialog is cancelled.
    ui.dateiAntworten = {pfad("fehlt/a.SKO"), pfad("ordner.SKO"), pfad("datei/a.SKO")};
    rw.CmSpeichernals();
    EXPECT_EQ(ui.dateidialoge, 4);
    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_EQ(dateienIn(), (std::vector<std::string>{"datei", "ordner.SKO"}));
    EXPECT_TRUE(fs::is_empty(pfad("ordner.SKO")));

    ui.dateiAntworten = {pfad("fehlt/a.SKO"), pfad("gut.SKO")};
    rw.CmSpeichern();
    EXPECT_EQ(ui.dateidialoge, 6);
    EXPECT_EQ(inhalt("gut.SKO"), spielstandText(st));
}

// In a folder the player may not write, a new file cannot be opened and the dialog comes
// back; an existing, writable file would have to be written in place, which a kill could
// leave half written: that save is refused with the message, and the file stays as it was.
TEST_F(savegame_Befehle, SchreibgeschuetzterOrdner) {
    laufendesSpiel();
    fs::create_directory(pfad("nur"));
    schreibe("nur/alt.SKO", "alt\n");
    ::chmod(pfad("nur/alt.SKO").c_str(), 0666);
    ::chmod(pfad("nur").c_str(), 0555);
    ::chmod(ordner.c_str(), 0755);
    ui.dateiAntworten = {pfad("nur/neu.SKO"), pfad("nur/alt.SKO")};
    EXPECT_EQ(speichernAlsImKind(), 50);
    EXPECT_EQ(inhalt("nur/alt.SKO"), "alt\n");
    EXPECT_FALSE(fs::exists(pfad("nur/neu.SKO")));
}

// A pipe is never replaced by a file nor written into: the save did not happen, and the
// player is told so, once.
TEST_F(savegame_Befehle, RohrWirdNichtErsetzt) {
    laufendesSpiel();
    ASSERT_EQ(::mkfifo(pfad("rohr.SKO").c_str(), 0666), 0);
    ui.dateiAntworten = {pfad("rohr.SKO")};
    rw.CmSpeichernals();
    EXPECT_EQ(ui.dateidialoge, 1);
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].text, "Datei kann nicht gespeichert werden");
    EXPECT_EQ(ui.meldungen[0].titel, "Dateifehler");
    EXPECT_TRUE(fs::is_fifo(pfad("rohr.SKO")));
    EXPECT_EQ(dateienIn(), std::vector<std::string>{"rohr.SKO"});
}

// A read-only file cannot be opened for writing: the dialog comes back until cancelled.
TEST_F(savegame_Befehle, SchreibgeschuetzteDateiFragtErneut) {
    laufendesSpiel();
    schreibe("alt.SKO", "alt\n");
    ::chmod(pfad("alt.SKO").c_str(), 0444);
    ::chmod(ordner.c_str(), 0777);
    ui.dateiAntworten = {pfad("alt.SKO")};
    EXPECT_EQ(speichernAlsImKind(), 2);
    EXPECT_EQ(inhalt("alt.SKO"), "alt\n");
    EXPECT_EQ(dateienIn(), std::vector<std::string>{"alt.SKO"});
}

// Files may grow to `grenze` bytes while it lives; writing beyond fails with EFBIG instead of
// ending the process. This fails a write as root too.
class Dateigroesse {
public:
    explicit Dateigroesse(rlim_t grenze) {
        alterSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &alt_);
        rlimit neu = alt_;
        neu.rlim_cur = grenze;
        gesetzt_ = ::setrlimit(RLIMIT_FSIZE, &neu) == 0;
    }
    ~Dateigroesse() {
        ::setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, alterSignal_);
    }
    bool gesetzt() const { return gesetzt_; }

private:
    rlimit alt_{};
    void (*alterSignal_)(int);
    bool gesetzt_ = false;
};

TEST_F(savegame_Befehle, SchreibfehlerLaesstDieAlteDatei) {
    laufendesSpiel();
    const std::string alt = spielstandText(vollerStand());
    schreibe("a.SKO", alt);
    ui.dateiAntworten.push_back(pfad("a.SKO"));
    rw.CmLaden();
    st.runde = 55;
    ui = TestOberflaeche{};
    {
        Dateigroesse grenze(1000);
        ASSERT_TRUE(grenze.gesetzt());
        rw.CmSpeichern();
    }
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_EQ(ui.meldungen[0].text, "Datei kann nicht gespeichert werden");
    EXPECT_EQ(ui.meldungen[0].titel, "Dateifehler");
    EXPECT_EQ(ui.meldungen[0].stil, MB_WARNUNG);
    EXPECT_EQ(ui.dateidialoge, 0);
    EXPECT_EQ(inhalt("a.SKO"), alt);
    EXPECT_EQ(dateienIn(), std::vector<std::string>{"a.SKO"}); // no temporary left

    // Without the limit the same command writes.
    ui = TestOberflaeche{};
    rw.CmSpeichern();
    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_EQ(zeilenVon(inhalt("a.SKO")).at(0), "55");
}

TEST_F(savegame_Befehle, SchreibfehlerBeiNeuerDateiHinterlaesstNichts) {
    Dateigroesse grenze(1000);
    ASSERT_TRUE(grenze.gesetzt());
    EXPECT_EQ(dateiSchreiben(pfad("neu.SKO"), std::string(5000, 'x')),
              Schreibergebnis::Schreibfehler);
    EXPECT_TRUE(dateienIn().empty());
}

TEST_F(savegame_Befehle, DateiSchreibenErsetztGanz) {
    schreibe("a.SKO", std::string(20000, 'x'));
    ::chmod(pfad("a.SKO").c_str(), 0640);
    EXPECT_EQ(dateiSchreiben(pfad("a.SKO"), "kurz\n"), Schreibergebnis::Geschrieben);
    EXPECT_EQ(inhalt("a.SKO"), "kurz\n");
    EXPECT_EQ(fs::status(pfad("a.SKO")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Through a link the file it names is replaced; the link stays a link.
    fs::create_symlink(pfad("a.SKO"), pfad("link.SKO"));
    EXPECT_EQ(dateiSchreiben(pfad("link.SKO"), "neu\n"), Schreibergebnis::Geschrieben);
    EXPECT_TRUE(fs::is_symlink(pfad("link.SKO")));
    EXPECT_EQ(inhalt("a.SKO"), "neu\n");
    EXPECT_EQ(dateiSchreiben("", "x"), Schreibergebnis::NichtZuOeffnen);
    EXPECT_EQ(dateienIn(), (std::vector<std::string>{"a.SKO", "link.SKO"}));
}

TEST_F(savegame_Befehle, NamenBeimSpeichernUndLaden) {
    struct Fall {
        std::string name;
        std::string zeile5;
        std::string nachDemSpeichern; // in memory
        std::string nachDemLaden;
    };
    const Fall faelle[] = {
        {"Hans Meier", "Hans~Meier", "Hans Meier", "Hans Meier"},
        // A "~" typed from the second character on is a blank already after saving.
        {"Hans~Meier", "Hans~Meier", "Hans Meier", "Hans Meier"},
        {"~Hans", "~Hans", "~Hans", "~Hans"},
        {" Hans", " Hans", " Hans", "Hans"},
        {" ", "~", " ", "~"},
        {std::string(60, 'y'), std::string(49, 'y'), std::string(49, 'y'), std::string(49, 'y')},
    };
    laufendesSpiel();
    ui.dateiAntworten.push_back(pfad("n.SKO"));
    rw.CmSpeichernals();
    for (const Fall& f : faelle) {
        st.name[st.spieler] = f.name;
        const Spielstand vorher = st;
        rw.CmSpeichern();
        EXPECT_EQ(zeilenVon(inhalt("n.SKO")).at(4), f.zeile5) << "[" << f.name << "]";
        EXPECT_EQ(st.name[st.spieler], f.nachDemSpeichern) << "[" << f.name << "]";
        ui.dateiAntworten.push_back(pfad("n.SKO"));
        rw.CmLaden();
        EXPECT_EQ(st.name[st.spieler], f.nachDemLaden) << "[" << f.name << "]";
        Spielstand erwartet = vorher;
        erwartet.name[st.spieler] = f.nachDemLaden;
        EXPECT_TRUE(gleichBisAufDatei(erwartet, st)) << "[" << f.name << "]";
        EXPECT_TRUE(ui.meldungen.empty());
    }
    EXPECT_EQ(ui.dateidialoge, 1 + 6);
}

TEST_F(savegame_Befehle, WindowsNameAusAlterDatei) {
    const std::string gut = spielstandText(vollerStand());
    schreibe("alt.SKO", mitZeile(gut, 5, "M\xfcller~J\xf6rg"));
    ui.dateiAntworten.push_back(pfad("alt.SKO"));
    rw.CmLaden();
    EXPECT_EQ(st.name[4], "Müller Jörg");
    EXPECT_EQ(ui.titelZeilen.back(), "SUDKO! - Müller Jörg in Wolfsburg, 37.Runde");
    // Saved again it is UTF-8.
    rw.CmSpeichern();
    EXPECT_EQ(zeilenVon(inhalt("alt.SKO")).at(4), "Müller~Jörg");
}

} // namespace
} // namespace sudko::test
