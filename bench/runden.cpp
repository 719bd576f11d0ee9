// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Rounds for the instruction count under callgrind, with collection limited to
// gemesseneRunden (--toggle-collect=gemesseneRunden): its count divided by the number of
// rounds printed is the cost of one round.
//
//   sudko-runden [N]       a new game of seed 1, 100 rounds to reach the middle of a game,
//                          then N rounds (default 1000) with a silent seam;
//   sudko-runden betrieb   each busy round of the corpus of bench/betrieb.h once, from the
//                          state before it.
#include "bench/betrieb.h"
#include "commands/regelwerk.h"
#include "tests/gemeinsam/namens_oberflaeche.h"
#include "tests/gemeinsam/pruefzugang.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Kept out of line so that callgrind can limit its collection to the measured rounds.
__attribute__((noinline)) void gemesseneRunden(sudko::Regelwerk& regeln, long n) {
    for (long i = 0; i < n; ++i) regeln.CmWeiter();
}

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "betrieb") == 0) {
        const auto partien = sudko::bench::korpus();
        sudko::test::NamensOberflaeche ui;
        sudko::Regelwerk regeln(ui, 1);
        long zahl = 0;
        for (const auto& p : partien)
            for (const auto& v : p.runden) {
                sudko::Pruefzugang::st(regeln) = v.st;
                sudko::Pruefzugang::zufall(regeln) = v.zufall;
                gemesseneRunden(regeln, 1);
                ++zahl;
            }
        std::printf("%ld\n", zahl);
        for (const auto& p : partien)
            std::fprintf(stderr, "Saat %u: %zu Runden, Sieg in Runde %d\n", p.saat, p.runden.size(),
                         p.siegRunde);
        return 0;
    }
    const long n = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000;
    sudko::test::NamensOberflaeche ui;
    sudko::Regelwerk regeln(ui, 1);
    sudko::test::mittlerePartie(regeln);
    gemesseneRunden(regeln, n);
    std::printf("%d\n", regeln.stand().runde);
    return 0;
}
