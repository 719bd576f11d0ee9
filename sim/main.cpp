// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// sudko-sim: plays a game script without a window and prints what the player would see.
#include "commands/regelwerk.h"
#include "resources/texte.h"
#include "sim/nachspielen.h"
#include "sim/sim_oberflaeche.h"
#include "sim/skript.h"
#include "sim/spieler.h"

#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/stat.h>

namespace {

int fehler(long zeile, const std::string& grund) {
    std::fflush(stdout);
    std::fprintf(stderr, "sudko-sim: Zeile %ld: %s\n", zeile, grund.c_str());
    return 2;
}

// The output failed: once its reader is gone the script is not played on for nobody.
int ausgabeFehlt() {
    std::fprintf(stderr, "sudko-sim: die Ausgabe kann nicht geschrieben werden\n");
    return 1;
}

int aufruf() {
    std::string sprachen;
    for (const sudko::Sprachinfo& s : sudko::sprachen())
        sprachen += (sprachen.empty() ? "" : "|") + std::string(s.kuerzel);
    std::fprintf(stderr,
                 "Aufruf: sudko-sim [--seed N] [--sprache %s] [--bericht] [SKRIPT]\n"
                 "        sudko-sim --nachspielen DATEI\n",
                 sprachen.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    using namespace sudko;
    std::uint32_t saat = static_cast<std::uint32_t>(std::time(nullptr));
    const char* datei = nullptr;
    bool bericht = false;
    const char* nachspielen = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            const auto n = sim::ganzeZahl(argv[++i], 0, 4294967295LL);
            if (!n) return aufruf();
            saat = static_cast<std::uint32_t>(*n);
        } else if (arg == "--sprache" && i + 1 < argc) {
            // Only the game's texts change; the runner's own words stay as they are.
            const std::string_view name = argv[++i];
            const auto s = spracheZumNamen(name);
            if (!s || kuerzel(*s) != name) return aufruf();
            spracheSetzen(*s);
        } else if (arg == "--nachspielen" && i + 1 < argc && nachspielen == nullptr) {
            // A save file's log played from its start, against the game the file holds.
            nachspielen = argv[++i];
        } else if (arg == "--bericht") {
            // The month's report after every "Nächste Runde"; without it the transcript is
            // the game's own lines only.
            bericht = true;
        } else if (datei == nullptr && (arg.empty() || arg[0] != '-' || arg == "-")) {
            datei = argv[i];
        } else {
            return aufruf();
        }
    }

    if (nachspielen != nullptr) {
        if (datei != nullptr) return aufruf();
        return sim::nachspielen(nachspielen, stderr);
    }

    std::ifstream datei_strom;
    std::istream* ein = &std::cin;
    if (datei != nullptr && std::string(datei) != "-") {
        // A folder opens like a file but reads as nothing: that would be an empty script.
        struct stat info {};
        const bool ordner = ::stat(datei, &info) == 0 && S_ISDIR(info.st_mode);
        if (!ordner) datei_strom.open(datei, std::ios::binary);
        if (ordner || !datei_strom) {
            std::fprintf(stderr, "sudko-sim: %s kann nicht gelesen werden\n", datei);
            return 2;
        }
        ein = &datei_strom;
    } else if (struct stat info{}; ::fstat(0, &info) == 0 && S_ISDIR(info.st_mode)) {
        std::fprintf(stderr, "sudko-sim: - kann nicht gelesen werden\n");
        return 2;
    }

    // A reader that closes the pipe makes the next write fail, which ends the run with exit
    // 1; the signal would end it too, but by another status than under Node, which never
    // gets the signal.
    std::signal(SIGPIPE, SIG_IGN);
    static char puffer[1 << 16];
    std::setvbuf(stdout, puffer, _IOFBF, sizeof puffer);
    sim::SimOberflaeche ui(stdout);
    Regelwerk regeln(ui, saat);
    regeln.monat.an = bericht;
    sim::Skriptspieler spieler(regeln, ui);

    std::string text;
    long nummer = 0;
    for (;;) {
        const sim::Gelesen gelesen = sim::zeileHolen(*ein, text);
        if (gelesen == sim::Gelesen::Ende) break;
        ++nummer;
        if (gelesen == sim::Gelesen::ZuLang)
            return fehler(nummer,
                          "Zeile länger als " + std::to_string(sim::ZEILE_HOECHSTENS) + " Bytes");
        const auto zeile = sim::zeileLesen(text);
        if (!zeile) continue;
        try {
            spieler.spiele(*zeile);
        } catch (const sim::Skriptfehler& f) {
            return fehler(nummer, f.grund);
        } catch (const sim::Ausgabefehler&) {
            return ausgabeFehlt();
        }
    }
    // Standard input that fails to read (a folder where the system lets it be opened, as
    // Node does) is no empty script.
    if (ein == &std::cin && std::ferror(stdin)) {
        std::fflush(stdout);
        std::fprintf(stderr, "sudko-sim: - kann nicht gelesen werden\n");
        return 2;
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) return ausgabeFehlt();
    return 0;
}
