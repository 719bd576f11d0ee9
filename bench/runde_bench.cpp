// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of the rules: one round from a mid-game state, and writing and reading the save
// file. scripts/bench.sh runs this and compares the medians with their targets.
#include "commands/regelwerk.h"
#include "game/welt.h"
#include "savegame/spieldatei.h"
#include "tests/gemeinsam/namens_oberflaeche.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace sudko;
using Uhr = std::chrono::steady_clock;

// A seam for loading: the open-file dialog is confirmed with the name already set.
class LadeOberflaeche : public test::NamensOberflaeche {
public:
    bool dateiOeffnen(FileDaten&) override { return true; }
};

// One round (button "Nächste Runde") from the state after 100 rounds of seed 1. Every
// iteration starts again from that state, so each measures the same round; restoring the
// state is not timed.
void BM_Runde(benchmark::State& state) {
    test::NamensOberflaeche ui;
    Regelwerk regeln(ui, 1);
    test::mittlerePartie(regeln);
    const Spielstand start = regeln.st;
    const Zufall zufallStart = regeln.zufall;
    for (auto _ : state) {
        regeln.st = start;
        regeln.zufall = zufallStart;
        const auto t0 = Uhr::now();
        regeln.CmWeiter();
        const auto t1 = Uhr::now();
        benchmark::DoNotOptimize(regeln.st.runde);
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
}
BENCHMARK(BM_Runde)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Rounds 101 to 1100 played on, as a game goes on: the mean of a longer stretch.
void BM_RundenFolge(benchmark::State& state) {
    test::NamensOberflaeche ui;
    Regelwerk regeln(ui, 1);
    test::mittlerePartie(regeln);
    const Spielstand start = regeln.st;
    const Zufall zufallStart = regeln.zufall;
    for (auto _ : state) {
        state.PauseTiming();
        regeln.st = start;
        regeln.zufall = zufallStart;
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) regeln.CmWeiter();
        benchmark::DoNotOptimize(regeln.st.runde);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RundenFolge)->Unit(benchmark::kMillisecond);

// The text of the save file from the mid-game state.
void BM_SpielstandText(benchmark::State& state) {
    test::NamensOberflaeche ui;
    Regelwerk regeln(ui, 1);
    test::mittlerePartie(regeln);
    for (auto _ : state) {
        std::string text = spielstandText(regeln.st);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_SpielstandText)->Unit(benchmark::kMicrosecond);

// Reading that text into a fresh state with its start names, as loading does.
void BM_SpielstandLesen(benchmark::State& state) {
    test::NamensOberflaeche ui;
    Regelwerk regeln(ui, 1);
    test::mittlerePartie(regeln);
    const std::string text = spielstandText(regeln.st);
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
    regeln.fileDaten.dateiname = bankDatei();
    for (auto _ : state) regeln.CmSpeichern();
    if (!std::filesystem::exists(regeln.fileDaten.dateiname))
        state.SkipWithError("no file was written");
    std::filesystem::remove(regeln.fileDaten.dateiname);
}
BENCHMARK(BM_Speichern)->Unit(benchmark::kMicrosecond);

// The command "Öffnen" on that file: read, parse into a fresh state, replace the game.
void BM_Laden(benchmark::State& state) {
    LadeOberflaeche ui;
    Regelwerk regeln(ui, 1);
    test::mittlerePartie(regeln);
    regeln.fileDaten.dateiname = bankDatei();
    regeln.CmSpeichern();
    const Spielstand gespeichert = regeln.st;
    for (auto _ : state) {
        regeln.CmLaden();
        benchmark::DoNotOptimize(regeln.st.runde);
    }
    if (!(regeln.st.runde == gespeichert.runde && regeln.st.geld[0][0] == gespeichert.geld[0][0]))
        state.SkipWithError("the loaded game differs from the saved one");
    std::filesystem::remove(regeln.fileDaten.dateiname);
}
BENCHMARK(BM_Laden)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
