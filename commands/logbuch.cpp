// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/logbuch.h"

#include <limits>

namespace sudko {

void Logbuch::beginnen(const Spielstand& st, std::uint32_t zufall, const Verlauf& verlauf) {
    begonnen_ = true;
    anfang_ = st;
    zufall_ = zufall;
    verlauf_ = verlauf;
    eintraege_.clear();
}

void Logbuch::anhaengen(const Zug& zug) {
    if (!begonnen_) return;
    if (zug.befehl == Befehl::Weiter && !eintraege_.empty()) {
        Logeintrag& letzter = eintraege_.back();
        if (letzter.zug == zug && letzter.mal < std::numeric_limits<std::uint32_t>::max()) {
            ++letzter.mal;
            return;
        }
    }
    eintraege_.push_back({zug, 1});
}

void Logbuch::letztenEntfernen() {
    if (!eintraege_.empty()) eintraege_.pop_back();
}

} // namespace sudko
