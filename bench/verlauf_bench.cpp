// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving the largest history a file holds: 1200 rows whose ten company values
// are each the largest amount, 4933 digits, some 59 MB in all. Each value's text is kept
// as read, so neither loading nor saving converts or prints one of them.
#include "commands/regelwerk.h"
#include "game/verlauf.h"
#include "savegame/dateien.h"
#include "savegame/spieldatei.h"
#include "tests/gemeinsam/namens_oberflaeche.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <limits>
#include <string>
#include <unistd.h>

namespace {

using namespace sudko;

class LadeOberflaeche : public test::NamensOberflaeche {
public:
    bool dateiOeffnen(FileDaten&) override { return true; }
};

std::string bankDatei(const char* name) {
    const auto dir = std::filesystem::temp_directory_path();
    return (dir / ("sudko-bench-" + std::to_string(::getpid()) + "-" + name)).string();
}

// The game of a mid-game state, then the history: every value the largest amount, or its
// negative in every other row.
std::string grosseDatei(Regelwerk& regeln) {
    const std::string groesste = wertText(std::numeric_limits<Taler>::max());
    std::string text = spielstandText(regeln.st) + "Verlauf\n";
    for (std::size_t i = 0; i < Verlauf::KAPAZITAET; ++i) {
        text += std::to_string(i / 12);
        for (int c = 0; c < FIRMEN; ++c) {
            text += " 123456 789000 ";
            if (i % 2) text += '-';
            text += groesste;
        }
        text += '\n';
    }
    return text;
}

// "Öffnen" on that file, "Speichern" to another one (apart and one after the other); the
// file saved must be the file loaded, byte for byte.
void grosserVerlauf(benchmark::State& state, bool laden, bool speichern) {
    LadeOberflaeche ui;
    Regelwerk regeln(ui, 1);
    test::mittlerePartie(regeln);
    regeln.st.runde = 200;
    const std::string datei = bankDatei("gross.SKO"), kopie = bankDatei("kopie.SKO");
    const std::string text = grosseDatei(regeln);
    if (dateiSchreiben(datei, text) != Schreibergebnis::Geschrieben) {
        state.SkipWithError("no file");
        return;
    }
    regeln.CmLadenDatei(datei);
    regeln.fileDaten.dateiname = kopie;
    for (auto _ : state) {
        if (laden) regeln.CmLadenDatei(datei);
        regeln.fileDaten.dateiname = kopie;
        if (speichern) regeln.CmSpeichern();
    }
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
    regeln.CmSpeichern();
    const auto gespeichert = dateiLesen(kopie, std::size_t{64} << 20);
    // The saved file holds the log after the history; the start's history is the history
    // above, not written again.
    if (!gespeichert || gespeichert->substr(0, text.size()) != text ||
        gespeichert->find("\nverlauf 1200 1200\n", text.size()) == std::string::npos ||
        regeln.verlauf.anzahl() != Verlauf::KAPAZITAET)
        state.SkipWithError("the saved file differs from the loaded one");
    std::filesystem::remove(datei);
    std::filesystem::remove(kopie);
}
void BM_GrosserVerlaufLaden(benchmark::State& state) {
    grosserVerlauf(state, true, false);
}
void BM_GrosserVerlaufSpeichern(benchmark::State& state) {
    grosserVerlauf(state, false, true);
}
void BM_GrosserVerlaufLadenSpeichern(benchmark::State& state) {
    grosserVerlauf(state, true, true);
}
BENCHMARK(BM_GrosserVerlaufLaden)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrosserVerlaufSpeichern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrosserVerlaufLadenSpeichern)->Unit(benchmark::kMillisecond);

} // namespace
