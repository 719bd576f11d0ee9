// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A small table routine that g++ 12.2 gets wrong at -O2 through its IPA mod/ref analysis:
// after the call, main still sees the value it stored before the call. The build runs this
// once at configure time and adds -fno-ipa-modref when the program exits with 1.
#include <cstdio>
struct State {
    long double geld[10][10];
    short lag[10][10];
    int akt[10][3][10];
};
__attribute__((noinline)) void buchung(State& g)
{
    for (int c = 0; c < 10; c++)
        for (int k = 0; k < 10; k++) {
            for (int s = 0; s < 3; s++)
                if (g.lag[c][k] != 0) g.akt[c][s][k] = 5;
            if (g.geld[c][k] < 0) g.geld[c][k] = g.geld[c][k] * 2;
        }
}
int main()
{
    static State g{};
    g.geld[3][3] = -1000;
    buchung(g);
    long double v = g.geld[3][3];
    std::printf("%Lg\n", v);
    return v == -2000 ? 0 : 1; // exit 1 where the compiler is affected
}
