// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The round's timings, compiled once for each money type: with the rules' own software type
// as BM_Runde and BM_RundenFolge, and with the rules' comparison build on the x87 unit's
// long double (bench/x87) as BM_Runde_x87 and BM_RundenFolge_x87, side by side in one run;
// the same for the busy rounds of bench/betrieb.h (BM_Betrieb, BM_BetriebFolge).
#include "bench/betrieb.h"
#include "commands/regelwerk.h"
#include "tests/gemeinsam/namens_oberflaeche.h"
#include "tests/gemeinsam/pruefzugang.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace sudko;
using Uhr = std::chrono::steady_clock;

std::string name(const char* grund) {
    return std::string(grund) + (std::is_same_v<Taler, long double> ? "_x87" : "");
}

// One round (button "Nächste Runde") from the state after 100 rounds of seed 1. Every
// iteration starts again from that state, so each measures the same round; restoring the
// state is not timed.
void BM_Runde(benchmark::State& state) {
    test::NamensOberflaeche ui;
    Regelwerk regeln(ui, 1);
    test::mittlerePartie(regeln);
    const Spielstand start = regeln.stand();
    const Zufall zufallStart = regeln.generator();
    for (auto _ : state) {
        Pruefzugang::st(regeln) = start;
        Pruefzugang::zufall(regeln) = zufallStart;
        const auto t0 = Uhr::now();
        regeln.CmWeiter();
        const auto t1 = Uhr::now();
        benchmark::DoNotOptimize(regeln.stand().runde);
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
}

// Rounds 101 to 1100 played on, as a game goes on: the mean of a longer stretch.
void BM_RundenFolge(benchmark::State& state) {
    test::NamensOberflaeche ui;
    Regelwerk regeln(ui, 1);
    test::mittlerePartie(regeln);
    const Spielstand start = regeln.stand();
    const Zufall zufallStart = regeln.generator();
    for (auto _ : state) {
        state.PauseTiming();
        Pruefzugang::st(regeln) = start;
        Pruefzugang::zufall(regeln) = zufallStart;
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) regeln.CmWeiter();
        benchmark::DoNotOptimize(regeln.stand().runde);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

// The time of all `zahl` rounds of an iteration as the mean of one round ("je_Runde", in
// seconds) and their number.
void jeRunde(benchmark::State& state, long zahl) {
    state.counters["je_Runde"] = benchmark::Counter(static_cast<double>(zahl),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
    state.counters["Runden"] = static_cast<double>(zahl);
}

// The busy rounds of the corpus (bench/betrieb.h), each played once from the state before it:
// "je_Runde" is the mean of one round over all of them.
void BM_Betrieb(benchmark::State& state) {
    const std::vector<bench::Partie> partien = bench::korpus();
    test::NamensOberflaeche ui;
    Regelwerk regeln(ui, 1);
    long zahl = 0;
    for (const auto& p : partien) zahl += static_cast<long>(p.runden.size());
    if (zahl == 0) state.SkipWithError("the corpus holds no round");
    for (auto _ : state) {
        Uhr::duration summe{};
        for (const auto& p : partien)
            for (const auto& v : p.runden) {
                Pruefzugang::st(regeln) = v.st;
                Pruefzugang::zufall(regeln) = v.zufall;
                const auto t0 = Uhr::now();
                regeln.CmWeiter();
                summe += Uhr::now() - t0;
                benchmark::DoNotOptimize(regeln.stand().runde);
            }
        state.SetIterationTime(std::chrono::duration<double>(summe).count());
    }
    jeRunde(state, zahl);
}

// The corpus' games played again from their start, the player's moves included but not
// timed, up to the round before each victory: "je_Runde" is the mean of a round of busy play
// in sequence.
void BM_BetriebFolge(benchmark::State& state) {
    const std::vector<bench::Partie> partien = bench::korpus();
    long zahl = 0;
    for (auto _ : state) {
        Uhr::duration summe{};
        zahl = 0;
        for (const auto& p : partien) {
            bench::Betriebsspieler ui(p.saat);
            Regelwerk regeln(ui, p.saat);
            regeln.CmNeu();
            const int bis = p.siegRunde > 0 ? p.siegRunde : 400;
            while (regeln.stand().runde < bis) {
                ui.zug(regeln);
                const auto t0 = Uhr::now();
                regeln.CmWeiter();
                summe += Uhr::now() - t0;
                ++zahl;
            }
            benchmark::DoNotOptimize(regeln.stand().runde);
        }
        state.SetIterationTime(std::chrono::duration<double>(summe).count());
    }
    jeRunde(state, zahl);
}

const bool registriert = [] {
    benchmark::RegisterBenchmark(name("BM_Runde").c_str(), BM_Runde)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(name("BM_RundenFolge").c_str(), BM_RundenFolge)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(name("BM_Betrieb").c_str(), BM_Betrieb)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(name("BM_BetriebFolge").c_str(), BM_BetriebFolge)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
