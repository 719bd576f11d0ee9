// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Reading and writing files on hostile paths: pipes, devices, long names, links, folders
// the player may not write, files past the reading limit. Every case must hold for root too,
// so the ones that depend on rights run in a child process that gives up root first.
#include "savegame/dateien.h"
#include "tests/savegame/testordner.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace sudko::test {
namespace {

namespace fs = std::filesystem;

int ergebnis(Schreibergebnis e) {
    return static_cast<int>(e);
}

class savegame_Dateien : public ::testing::Test, protected Testordner {
protected:
    savegame_Dateien() : Testordner("sudko-dateien") {}
};

// Anything but a regular file is refused at once; a pipe without a writer would block for
// ever in open() or read().
TEST_F(savegame_Dateien, LesenLehntAllesAusserDateienSofortAb) {
    ASSERT_EQ(::mkfifo(pfad("rohr.SKO").c_str(), 0666), 0);
    fs::create_directory(pfad("ordner.SKO"));
    fs::create_symlink(pfad("rohr.SKO"), pfad("zumRohr.SKO"));
    for (const std::string& name :
         {pfad("rohr.SKO"), pfad("zumRohr.SKO"), pfad("ordner.SKO"), std::string("/dev/null"),
          std::string("/dev/zero"), pfad("fehlt.SKO"), std::string()}) {
        EXPECT_EQ(imKind([&] { return dateiLesen(name, 1 << 20) ? 1 : 0; }), 0) << name;
    }
}

// A file up to the limit is read whole; one byte more and it is refused, never cut.
TEST_F(savegame_Dateien, LesenBisZurGrenzeGanzDarueberNicht) {
    struct Fall {
        std::size_t groesse, grenze;
        bool gelesen;
    };
    const Fall faelle[] = {
        {0, 100, true},       {100, 100, true},      {101, 100, false},
        {40000, 40000, true}, {40001, 40000, false}, {200000, 40000, false},
    };
    for (const Fall& f : faelle) {
        std::string text(f.groesse, 'x');
        for (std::size_t i = 0; i < text.size(); i += 7) text[i] = static_cast<char>('0' + i % 10);
        schreibe("a.SKO", text);
        const auto gelesen = dateiLesen(pfad("a.SKO"), f.grenze);
        ASSERT_EQ(gelesen.has_value(), f.gelesen) << f.groesse << " / " << f.grenze;
        if (gelesen) {
            EXPECT_EQ(*gelesen, text);
        }
    }
}

// A pipe or a device is never replaced by a plain file and never written into.
TEST_F(savegame_Dateien, SchreibenErsetztNurDateien) {
    ASSERT_EQ(::mkfifo(pfad("rohr.SKO").c_str(), 0666), 0);
    std::vector<std::string> ziele = {"rohr.SKO"};
    // A device node of our own, the same as /dev/null, needs root to be made.
    if (::mknod(pfad("null.SKO").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0)
        ziele.push_back("null.SKO");
    fs::create_symlink("rohr.SKO", pfad("zumRohr.SKO"));
    ziele.push_back("zumRohr.SKO");
    for (const std::string& ziel : ziele) {
        EXPECT_EQ(imKind([&] { return ergebnis(dateiSchreiben(pfad(ziel), "text\n")); }),
                  ergebnis(Schreibergebnis::Schreibfehler))
            << ziel;
    }
    EXPECT_TRUE(fs::is_fifo(pfad("rohr.SKO")));
    if (ziele.size() == 3) {
        EXPECT_TRUE(fs::is_character_file(pfad("null.SKO")));
    }
    EXPECT_TRUE(fs::is_symlink(pfad("zumRohr.SKO")));
    auto namen = dateienIn();
    EXPECT_EQ(namen.size(), ziele.size()); // no temporary file left
}

// The temporary file has a short name of its own, so a target name at the file system's
// limit of 255 bytes can be saved.
TEST_F(savegame_Dateien, LangerNameBisZurGrenze) {
    for (std::size_t laenge : {249u, 250u, 254u, 255u}) {
        const std::string name = std::string(laenge - 4, 'n') + ".SKO";
        ASSERT_EQ(dateiSchreiben(pfad(name), "neu\n"), Schreibergebnis::Geschrieben) << laenge;
        EXPECT_EQ(inhalt(name), "neu\n");
        ASSERT_EQ(dateiSchreiben(pfad(name), "wieder\n"), Schreibergebnis::Geschrieben) << laenge;
        EXPECT_EQ(inhalt(name), "wieder\n");
        EXPECT_EQ(dateienIn(), std::vector<std::string>{name});
        fs::remove(pfad(name));
    }
    // One byte more cannot be opened, as the rules' open would fail.
    EXPECT_EQ(dateiSchreiben(pfad(std::string(252, 'n') + ".SKO"), "x\n"),
              Schreibergebnis::NichtZuOeffnen);
    EXPECT_TRUE(dateienIn().empty());
}

// A link is followed to the file it names, also when that file does not exist yet.
TEST_F(savegame_Dateien, VerweiseWerdenVerfolgt) {
    fs::create_directory(pfad("unter"));
    fs::create_symlink("ziel.SKO", pfad("relativ.SKO"));             // dangling, relative
    fs::create_symlink(pfad("unter/weit.SKO"), pfad("absolut.SKO")); // dangling, absolute
    fs::create_symlink("../kette2.SKO", pfad("unter/kette1.SKO"));   // a chain through a
    fs::create_symlink("unter/ende.SKO", pfad("kette2.SKO"));        // folder above
    struct Fall {
        const char* verweis;
        const char* datei;
    };
    for (const Fall f : {Fall{"relativ.SKO", "ziel.SKO"}, Fall{"absolut.SKO", "unter/weit.SKO"},
                         Fall{"unter/kette1.SKO", "unter/ende.SKO"}}) {
        for (const char* text : {"erst\n", "dann\n"}) {
            ASSERT_EQ(dateiSchreiben(pfad(f.verweis), text), Schreibergebnis::Geschrieben)
                << f.verweis;
            EXPECT_TRUE(fs::is_symlink(pfad(f.verweis))) << f.verweis;
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(pfad(f.datei)))) << f.datei;
            EXPECT_EQ(inhalt(f.datei), text) << f.datei;
        }
    }
    // Links in a circle name no file.
    fs::create_symlink("kreis2.SKO", pfad("kreis1.SKO"));
    fs::create_symlink("kreis1.SKO", pfad("kreis2.SKO"));
    EXPECT_EQ(dateiSchreiben(pfad("kreis1.SKO"), "x\n"), Schreibergebnis::NichtZuOeffnen);
    EXPECT_TRUE(fs::is_symlink(pfad("kreis1.SKO")));
    EXPECT_EQ(dateienIn("unter"), (std::vector<std::string>{"ende.SKO", "kette1.SKO", "weit.SKO"}));
}

// In a folder the player may not write, no file can be made beside the target: an existing,
// writable file is written in place and cut to the new length; a new file cannot be opened,
// nor can a read-only file. Run as "nobody" when the tests run as root.
TEST_F(savegame_Dateien, OrdnerOhneSchreibrecht) {
    fs::create_directory(pfad("nur"));
    schreibe("nur/alt.SKO", std::string(30000, 'a'));
    schreibe("nur/fest.SKO", "fest\n");
    ::chmod(pfad("nur/alt.SKO").c_str(), 0666);
    ::chmod(pfad("nur/fest.SKO").c_str(), 0444);
    ::chmod(pfad("nur").c_str(), 0555);
    struct Fall {
        const char* name;
        Schreibergebnis erwartet;
        const char* danach; // content afterwards, nullptr: no such file
    };
    const Fall faelle[] = {
        {"nur/alt.SKO", Schreibergebnis::Geschrieben, "neu\n"},
        {"nur/neu.SKO", Schreibergebnis::NichtZuOeffnen, nullptr},
        {"nur/fest.SKO", Schreibergebnis::NichtZuOeffnen, "fest\n"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(imKind([&] { return ergebnis(dateiSchreiben(pfad(f.name), "neu\n")); }, true),
                  ergebnis(f.erwartet))
            << f.name;
        if (f.danach) {
            EXPECT_EQ(inhalt(f.name), f.danach) << f.name;
        } else {
            EXPECT_FALSE(fs::exists(pfad(f.name))) << f.name;
        }
    }
    EXPECT_EQ(dateienIn("nur"), (std::vector<std::string>{"alt.SKO", "fest.SKO"}));
}

// A write that fails (here: past a file-size limit, which binds root too) leaves the old
// file whole and no temporary file behind, also when the file is written in place.
TEST_F(savegame_Dateien, SchreibfehlerLaesstDieAlteDatei) {
    fs::create_directory(pfad("nur"));
    const std::string alt = std::string(3000, 'a') + "\n";
    schreibe("alt.SKO", alt);
    schreibe("nur/alt.SKO", alt);
    ::chmod(pfad("nur/alt.SKO").c_str(), 0666);
    ::chmod(pfad("nur").c_str(), 0555);
    const std::string neu(20000, 'n');
    for (const std::string name : {"alt.SKO", "neu.SKO", "nur/alt.SKO"}) {
        const int e = imKind(
            [&] {
                std::signal(SIGXFSZ, SIG_IGN);
                rlimit grenze{};
                ::getrlimit(RLIMIT_FSIZE, &grenze);
                grenze.rlim_cur = 10000;
                if (::setrlimit(RLIMIT_FSIZE, &grenze) != 0) return 98;
                return ergebnis(dateiSchreiben(pfad(name), neu));
            },
            name.rfind("nur/", 0) == 0);
        EXPECT_EQ(e, ergebnis(Schreibergebnis::Schreibfehler)) << name;
    }
    EXPECT_EQ(inhalt("alt.SKO"), alt);
    // In place, the old content is put back after the failed write.
    EXPECT_EQ(inhalt("nur/alt.SKO"), alt);
    EXPECT_EQ(dateienIn(), (std::vector<std::string>{"alt.SKO", "nur"}));
    EXPECT_EQ(dateienIn("nur"), std::vector<std::string>{"alt.SKO"});
}

// A path below a regular file, a missing folder, a folder: none can be opened, whoever runs.
TEST_F(savegame_Dateien, NichtZuOeffnenAuchFuerRoot) {
    schreibe("datei", "x");
    fs::create_directory(pfad("ordner.SKO"));
    for (const char* name : {"datei/a.SKO", "fehlt/a.SKO", "ordner.SKO"})
        EXPECT_EQ(dateiSchreiben(pfad(name), "neu\n"), Schreibergebnis::NichtZuOeffnen) << name;
    EXPECT_EQ(inhalt("datei"), "x");
    EXPECT_EQ(dateienIn(), (std::vector<std::string>{"datei", "ordner.SKO"}));
}

} // namespace
} // namespace sudko::test
