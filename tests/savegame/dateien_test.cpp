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
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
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
// ever in open() or read(). The devices are nodes of our own where the tests may make them
// (root): the machine's /dev/null is shared with every other program, and one running as
// root that replaces it by a plain file for a moment (as an older save did) would make
// this test read a file, not a device. Where the machine's nodes are used, they are checked
// to be devices before and after.
TEST_F(savegame_Dateien, LesenLehntAllesAusserDateienSofortAb) {
    ASSERT_EQ(::mkfifo(pfad("rohr.SKO").c_str(), 0666), 0);
    fs::create_directory(pfad("ordner.SKO"));
    fs::create_symlink(pfad("rohr.SKO"), pfad("zumRohr.SKO"));
    std::vector<std::string> geraete;
    for (const auto& [name, nummer] : {std::pair{"null", 3}, std::pair{"zero", 5}}) {
        const std::string eigenes = pfad(name);
        if (::mknod(eigenes.c_str(), S_IFCHR | 0666, ::makedev(1, nummer)) == 0) {
            geraete.push_back(eigenes);
        } else {
            geraete.push_back(std::string("/dev/") + name);
        }
    }
    const auto sindGeraete = [&] {
        for (const std::string& g : geraete) {
            struct stat info {};
            if (::lstat(g.c_str(), &info) != 0 || !S_ISCHR(info.st_mode)) return false;
        }
        return true;
    };
    ASSERT_TRUE(sindGeraete()) << "kein Gerät: " << geraete[0] << " " << geraete[1];
    std::vector<std::string> namen = {pfad("rohr.SKO"), pfad("zumRohr.SKO"), pfad("ordner.SKO"),
                                      pfad("fehlt.SKO"), std::string()};
    namen.insert(namen.end(), geraete.begin(), geraete.end());
    for (const std::string& name : namen) {
        EXPECT_EQ(imKind([&] { return dateiLesen(name, 1 << 20) ? 1 : 0; }), 0) << name;
    }
    EXPECT_TRUE(sindGeraete()) << "ein Gerät wurde während des Tests ersetzt";
}

// The type is decided on the open file: a name that changes between a file and a pipe while
// it is read gives the file's whole content or nothing, never the pipe's, and never waits.
TEST_F(savegame_Dateien, LesenHaeltEinemWechselStand) {
    const std::string text = "die Datei\n";
    schreibe("datei.SKO", text);
    ASSERT_EQ(::mkfifo(pfad("rohr.SKO").c_str(), 0666), 0);
    const pid_t wechsler = ::fork();
    if (wechsler == 0) {
        ::alarm(20);
        // The file and the pipe in turn under one name, for ever.
        for (;;) {
            ::link(pfad("datei.SKO").c_str(), pfad("wechsel.SKO").c_str());
            ::unlink(pfad("wechsel.SKO").c_str());
            ::link(pfad("rohr.SKO").c_str(), pfad("wechsel.SKO").c_str());
            ::unlink(pfad("wechsel.SKO").c_str());
        }
    }
    ASSERT_GT(wechsler, 0);
    const int befund = imKind([&] {
        int gelesen = 0;
        for (int i = 0; i < 20000; ++i) {
            const auto t = dateiLesen(pfad("wechsel.SKO"), 1 << 20);
            if (t && *t != text) return 1;
            if (t) ++gelesen;
        }
        return gelesen > 0 ? 0 : 2;
    });
    ::kill(wechsler, SIGKILL);
    ::waitpid(wechsler, nullptr, 0);
    EXPECT_EQ(befund, 0) << "1: fremder Inhalt, 2: nie gelesen, -1: hing";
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

// In a folder the player may not write, no file can be made beside the target: a save over
// an existing, writable file is refused rather than written in place (a kill meanwhile would
// leave it half old, half new), and the file stays as it was; a new file cannot be opened,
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
        {"nur/alt.SKO", Schreibergebnis::Schreibfehler, nullptr},
        {"nur/neu.SKO", Schreibergebnis::NichtZuOeffnen, nullptr},
        {"nur/fest.SKO", Schreibergebnis::NichtZuOeffnen, "fest\n"},
    };
    const std::string alt(30000, 'a');
    for (const Fall& f : faelle) {
        EXPECT_EQ(imKind([&] { return ergebnis(dateiSchreiben(pfad(f.name), "neu\n")); }, true),
                  ergebnis(f.erwartet))
            << f.name;
        if (f.erwartet == Schreibergebnis::Schreibfehler) {
            EXPECT_EQ(inhalt(f.name), alt) << f.name;
        } else if (f.danach) {
            EXPECT_EQ(inhalt(f.name), f.danach) << f.name;
        } else {
            EXPECT_FALSE(fs::exists(pfad(f.name))) << f.name;
        }
    }
    EXPECT_EQ(dateienIn("nur"), (std::vector<std::string>{"alt.SKO", "fest.SKO"}));
}

// A write that fails (here: past a file-size limit, which binds root too) leaves the old
// file whole and no temporary file behind; in a folder the player may not write, the save
// is refused before anything is written.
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
    EXPECT_EQ(inhalt("nur/alt.SKO"), alt);
    EXPECT_EQ(dateienIn(), (std::vector<std::string>{"alt.SKO", "nur"}));
    EXPECT_EQ(dateienIn("nur"), std::vector<std::string>{"alt.SKO"});
}

// A save killed at any moment leaves the target as it was or complete with the new text,
// never mixed, and the next save in the folder leaves no temporary file of an earlier one
// behind. Where the system has files without a name, a killed save leaves none at all but
// in the moment between naming and renaming; those left are made old here, as they would
// be a minute later, to be sure that they go.
TEST_F(savegame_Dateien, AbgebrochenesSpeichernHinterlaesstNichts) {
    const std::string a(8 << 20, 'a'), b(8 << 20, 'b');
    ASSERT_EQ(dateiSchreiben(pfad("spiel.SKO"), a), Schreibergebnis::Geschrieben);
    for (int runde = 0; runde < 12; ++runde) {
        const pid_t kind = ::fork();
        if (kind == 0) {
            ::alarm(20);
            for (int i = 0;; ++i) dateiSchreiben(pfad("spiel.SKO"), i % 2 ? a : b);
        }
        ASSERT_GT(kind, 0);
        ::usleep(static_cast<useconds_t>(3000 + 2500 * runde));
        ::kill(kind, SIGKILL);
        ::waitpid(kind, nullptr, 0);
        const std::string jetzt = inhalt("spiel.SKO");
        ASSERT_TRUE(jetzt == a || jetzt == b) << "Runde " << runde << ": " << jetzt.size();
    }
    for (const std::string& name : dateienIn()) {
        if (name == "spiel.SKO") continue;
        EXPECT_TRUE(istZwischendatei(name)) << name;
        const timespec alt[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 120, 0}};
        ::utimensat(AT_FDCWD, pfad(name).c_str(), alt, 0);
    }
    EXPECT_EQ(dateiSchreiben(pfad("spiel.SKO"), "neu\n"), Schreibergebnis::Geschrieben);
    EXPECT_EQ(dateienIn(), std::vector<std::string>{"spiel.SKO"});
}

// The clean-up takes only what a killed save of ours left: a temporary file's name, a plain
// file of the player's own, a minute old. A young one may be a save at work; a link, a
// folder, another name or a file locked by a running save stay.
TEST_F(savegame_Dateien, AufraeumenNimmtNurLiegenGelassenes) {
    const auto alt = [&](const std::string& name) {
        const timespec zeiten[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 120, 0}};
        ::utimensat(AT_FDCWD, pfad(name).c_str(), zeiten, AT_SYMLINK_NOFOLLOW);
    };
    for (const char* name : {".sudko-Ab3xY9", ".sudko-000000", ".sudko-frisch", ".sudko-ab",
                             ".sudko-abcdefg", "sudko-abcdef", ".sudko-gesprt"})
        schreibe(name, "alt\n");
    fs::create_directory(pfad(".sudko-ordner"));
    fs::create_symlink("spiel.SKO", pfad(".sudko-verwei"));
    for (const char* name : {".sudko-Ab3xY9", ".sudko-000000", ".sudko-ab", ".sudko-abcdefg",
                             "sudko-abcdef", ".sudko-ordner", ".sudko-verwei", ".sudko-gesprt"})
        alt(name);
    const int gesperrt = ::open(pfad(".sudko-gesprt").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(gesperrt, LOCK_EX), 0);
    // The lock is asked of another process, as a save at work would hold it.
    EXPECT_EQ(imKind([&] { return ergebnis(dateiSchreiben(pfad("spiel.SKO"), "neu\n")); }),
              ergebnis(Schreibergebnis::Geschrieben));
    ::close(gesperrt);
    EXPECT_EQ(dateienIn(), (std::vector<std::string>{
                               ".sudko-ab", ".sudko-abcdefg", ".sudko-frisch", ".sudko-gesprt",
                               ".sudko-ordner", ".sudko-verwei", "spiel.SKO", "sudko-abcdef"}));
}

// A temporary file's name is never a game: it is neither read nor written.
TEST_F(savegame_Dateien, ZwischendateiIstKeinSpiel) {
    schreibe(".sudko-Ab3xY9", "1\n");
    EXPECT_FALSE(dateiLesen(pfad(".sudko-Ab3xY9"), 1 << 20));
    EXPECT_EQ(dateiSchreiben(pfad(".sudko-Ab3xY9"), "2\n"), Schreibergebnis::NichtZuOeffnen);
    EXPECT_EQ(inhalt(".sudko-Ab3xY9"), "1\n");
    // A name of another shape is a name like any other.
    schreibe(".sudko-Ab3xY", "3\n");
    EXPECT_EQ(dateiLesen(pfad(".sudko-Ab3xY"), 1 << 20), std::optional<std::string>("3\n"));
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
