// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of the rules: writing and reading the save file (the round is measured in
// runde_vergleich.cpp). scripts/bench.sh runs this and compares the medians with their
// targets.
#include "commands/regelwerk.h"
#include "game/welt.h"
#include "savegame/spieldatei.h"
#include "tests/gemeinsam/namens_oberflaeche.h"
#include "tests/gemeinsam/pruefzugang.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace sudko;

// A seam for loading: the open-file dialog is confirmed with the name already set.
class LadeOberflaeche : public test::NamensOberflaeche {
public:
    bool dateiOeffnen(FileDaten&) override { return true; }
};

// The text of the save file from the mid-game state.
void BM_SpielstandText(benchmark::State& state) {
    test::NamensOberflaeche ui;
    Regelwerk regeln(ui, 1);
    test::mittlerePartie(regeln);
    for (auto _ : state) {
        std::string text = spielstandText(regeln.stand());
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_SpielstandText)->Unit(benchmark::kMicrosecond);

// Reading that text into a fresh state with its start names, as loading does.
void BM_SpielstandLesen(benchmark::State& state) {
    test::NamensOberflaeche ui;
    Regelwerk regeln(ui, 1);
    test::mittlerePartie(regeln);
    const std::string text = spielstandText(regeln.stand());
    for (auto _ : state) {
        Spielstand neu;
        Namen(neu);
        const bool ok = spielstandLesen(text, neu);
        if (!ok) state.SkipWithError("the save file did not read back");
        benchmark::DoNotOptimize(neu.runde);
    }
}
BENCHMARK(BM_SpielstandLesen)->Unit(benchmark::kMicrosecond);

std::string bankDatei() {
    const auto dir = std::filesystem::temp_directory_path();
    return (dir / ("sudko-bench-" + std::to_string(::getpid()) + ".SKO")).string();
}

// The command "Speichern" with a file name set: text, temporary file, rename.
void BM_Speichern(benchmark::State& state) {
    test::NamensOberflaeche ui;
    Regelwerk regeln(ui, 1);
    test::mittlerePartie(regeln);
    Pruefzugang::fileDaten(regeln).dateiname = bankDatei();
    for (auto _ : state) regeln.CmSpeichern();
    if (!std::filesystem::exists(regeln.dateiname())) state.SkipWithError("no file was written");
    std::filesystem::remove(regeln.dateiname());
}
BENCHMARK(BM_Speichern)->Unit(benchmark::kMicrosecond);

// The command "Öffnen" on that file: read, parse into a fresh state, replace the game.
void BM_Laden(benchmark::State& state) {
    LadeOberflaeche ui;
    Regelwerk regeln(ui, 1);
    test::mittlerePartie(regeln);
    Pruefzugang::fileDaten(regeln).dateiname = bankDatei();
    regeln.CmSpeichern();
    const Spielstand gespeichert = regeln.stand();
    for (auto _ : state) {
        regeln.CmLaden();
        benchmark::DoNotOptimize(regeln.stand().runde);
    }
    if (!(regeln.stand().runde == gespeichert.runde &&
          regeln.stand().geld[0][0] == gespeichert.geld[0][0]))
        state.SkipWithError("the loaded game differs from the saved one");
    std::filesystem::remove(regeln.dateiname());
}
BENCHMARK(BM_Laden)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
