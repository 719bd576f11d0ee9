// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a new game of seed 1, 100 rounds to reach the middle of a game, then N rounds
// (argument, default 1000) with a silent seam. Run under callgrind with collection limited
// to gemesseneRunden, its instruction count divided by N is the cost of one round.
#include "commands/regelwerk.h"
#include "tests/gemeinsam/namens_oberflaeche.h"

#include <cstdio>
#include <cstdlib>

// Kept out of line so that callgrind can limit its collection to the measured rounds
// (--toggle-collect=gemesseneRunden).
__attribute__((noinline)) void gemesseneRunden(sudko::Regelwerk& regeln, long n) {
    for (long i = 0; i < n; ++i) regeln.CmWeiter();
}

int main(int argc, char** argv) {
    const long n = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000;
    sudko::test::NamensOberflaeche ui;
    sudko::Regelwerk regeln(ui, 1);
    sudko::test::mittlerePartie(regeln);
    gemesseneRunden(regeln, n);
    std::printf("%d\n", regeln.st.runde);
    return 0;
}
