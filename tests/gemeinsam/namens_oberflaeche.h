// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A silent seam that can start a game: the name dialog is answered with OK and a name,
// everything else as the silent seam does (questions No, other dialogs cancelled). Shared
// by the benchmarks, the soak runs and the fuzz targets.
#include "commands/regelwerk.h"
#include "game/oberflaeche.h"
#include "game/transfer.h"

#include <string>
#include <utility>

namespace sudko::test {

class NamensOberflaeche : public StilleOberflaeche {
public:
    explicit NamensOberflaeche(std::string name = "Hans Meier") : name_(std::move(name)) {}
    int dialog(Vorlage vorlage, Transfersatz* satz, std::string_view) override {
        if (vorlage != Vorlage::NeuesSpiel || satz == nullptr) return IDCANCEL;
        static_cast<TDiaUeTraPu*>(satz)->neuname.setze(name_);
        return IDOK;
    }

private:
    std::string name_;
};

// The mid-game state the round benchmarks start from: a new game on the given seed, then
// `runden` rounds with a passive player.
inline void mittlerePartie(Regelwerk& regeln, int runden = 100) {
    regeln.CmNeu();
    for (int i = 0; i < runden; ++i) regeln.CmWeiter();
}

} // namespace sudko::test
