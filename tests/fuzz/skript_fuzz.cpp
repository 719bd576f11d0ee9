// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the headless runner's script reader and player. Every line is either
// played or refused with a reason, as sudko-sim does; nothing may crash or read outside a
// table. File names are put inside a scratch folder, and the rounds of one input are
// capped so that a "weiter 1000000000" is not mistaken for a hang.
#include "commands/regelwerk.h"
#include "sim/sim_oberflaeche.h"
#include "sim/skript.h"
#include "sim/spieler.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

using namespace sudko;

constexpr std::int64_t HOECHSTENS_RUNDEN = 40;
constexpr int HOECHSTENS_ZEILEN = 200;

struct Umgebung {
    std::FILE* aus = std::fopen("/dev/null", "w");
    std::filesystem::path ordner;
    Umgebung() {
        const char* tmp = std::getenv("TMPDIR");
        ordner = std::filesystem::path(tmp ? tmp : "/tmp") /
                 ("sudko-fuzz-skript-" + std::to_string(::getpid()));
        std::filesystem::create_directories(ordner);
    }
    ~Umgebung() {
        std::error_code fehler;
        std::filesystem::remove_all(ordner, fehler);
    }
};

bool dateiZeile(const sim::Zeile& z) {
    return z.wort == "laden" || z.wort == "speichern" || z.wort == "speichernals";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static Umgebung u;
    std::string_view rest(reinterpret_cast<const char*>(daten), groesse);

    sim::SimOberflaeche ui(u.aus, u.aus);
    Regelwerk regeln(ui, 1);
    sim::Skriptspieler spieler(regeln, ui);
    std::int64_t runden = 0;
    for (int nummer = 0; !rest.empty() && nummer < HOECHSTENS_ZEILEN; ++nummer) {
        const auto ende = rest.find('\n');
        const std::string_view text = rest.substr(0, ende);
        rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);

        auto zeile = sim::zeileLesen(text);
        if (!zeile) continue;
        if (dateiZeile(*zeile)) {
            // Plain names only, placed in the scratch folder, so that nothing outside it is
            // touched; "-" and the empty field keep their meaning (cancel).
            bool schlicht = true;
            for (std::string& f : zeile->felder) {
                if (f.empty() || f == "-") continue;
                if (f.find('/') != std::string::npos || f.front() == '.' || f.size() > 64)
                    schlicht = false;
                f = (u.ordner / f).string();
            }
            if (!schlicht) continue;
        }
        if (zeile->wort == "weiter" && !zeile->felder.empty()) {
            const auto n = sim::ganzeZahl(zeile->felder[0], 0, INT64_MAX);
            if (n && runden + *n > HOECHSTENS_RUNDEN) continue;
            if (n) runden += *n;
        } else if (zeile->wort == "weiter") {
            ++runden;
        }
        try {
            spieler.spiele(*zeile);
        } catch (const sim::Skriptfehler& f) {
            if (f.grund.empty()) __builtin_trap(); // a refusal always says why
            break;
        }
    }
    if (regeln.stand().spieler < 0 || regeln.stand().spieler >= FIRMEN ||
        regeln.stand().instadt < 0 || regeln.stand().instadt >= STAEDTE)
        __builtin_trap();
    return 0;
}
