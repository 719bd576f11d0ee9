// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A round of the desktop program with the history window open and drawn, against the same
// round with the window closed, after 1200 rounds of busy play (the history's whole length):
// the rules' round, the window's redrawing of its charts and table, and the events that lay
// it out and paint it. Run offscreen (QT_QPA_PLATFORM=offscreen).
#include "bench/betrieb.h"
#include "commands/regelwerk.h"
#include "game/verlauf.h"
#include "tests/gemeinsam/pruefzugang.h"
#include "ui/dialogeinheiten.h"
#include "ui/sprache.h"
#include "ui/verlaufsfenster.h"

#include <QApplication>
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <clocale>
#include <memory>

namespace {

using namespace sudko;

struct Partie {
    bench::Betriebsspieler spieler{11};
    Regelwerk regeln{spieler, 11};
    Partie() {
        regeln.CmNeu();
        for (std::size_t i = 0; i < Verlauf::KAPAZITAET; ++i) {
            spieler.zug(regeln);
            regeln.CmWeiter();
        }
    }
};

// offen: the window is shown and paints each round as the program's window would.
void runde(benchmark::State& state, bool offen) {
    Partie p;
    std::unique_ptr<ui::Verlaufsfenster> fenster;
    if (offen) {
        fenster = std::make_unique<ui::Verlaufsfenster>(p.regeln);
        fenster->zeigen();
        QCoreApplication::processEvents();
    }
    const Spielstand start = p.regeln.stand();
    for (auto _ : state) {
        state.PauseTiming();
        Pruefzugang::st(p.regeln) = start;
        state.ResumeTiming();
        p.regeln.CmWeiter();
        if (fenster) {
            fenster->aktualisieren();
            // The events of the round: the window's layout and painting.
            QCoreApplication::processEvents();
        }
    }
    state.counters["Zeilen"] = static_cast<double>(p.regeln.rundenverlauf().anzahl());
}
void BM_RundeVerlaufZu(benchmark::State& state) {
    runde(state, false);
}
void BM_RundeVerlaufOffen(benchmark::State& state) {
    runde(state, true);
}
BENCHMARK(BM_RundeVerlaufZu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RundeVerlaufOffen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ui::deutschEinrichten(app);
    ui::schriftEinrichten();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
