// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// "Rückgängig" and "Wiederholen": the month played again from its start without its last
// command, and that command given again.
#include "commands/regelwerk.h"

#include <vector>

namespace sudko {

void Regelwerk::monatBeginnen() {
    monatsanfang_.da = true;
    monatsanfang_.genommen = false;
    monatsanfang_.zuege.clear();
    wiederholbar_.clear();
}

void Regelwerk::monatsanfangNehmen() {
    if (!monatsanfang_.da || monatsanfang_.genommen) return;
    monatsanfang_.genommen = true;
    monatsanfang_.st = st;
    monatsanfang_.zufall = zufall.zustand();
    monatsanfang_.eintraege = logbuch_.eintraege().size();
}

bool Regelwerk::kannRueckgaengig() const {
    return monatsanfang_.da && !monatsanfang_.zuege.empty();
}

void Regelwerk::CmRueckgaengig() {
    if (!CmEnable() || !kannRueckgaengig()) return;
    // Only records that changed the game are kept, so the last one is taken back.
    const Zug zurueck = monatsanfang_.zuege.back();
    std::vector<Zug> davor(monatsanfang_.zuege.begin(), monatsanfang_.zuege.end() - 1);
    while (logbuch_.eintraege().size() > monatsanfang_.eintraege) logbuch_.letztenEntfernen();

    // The month from its start again, each record in the city it was given in; its messages
    // were shown when it was given.
    const std::int16_t auswahl = st.instadt;
    st = monatsanfang_.st;
    zufall.saat(monatsanfang_.zufall);
    monatsanfang_.zuege.clear();
    for (const Zug& zug : davor) {
        st.instadt = zug.stadt;
        zugAnwenden(zug);
    }
    st.instadt = auswahl;
    wiederholbar_.push_back(zurueck);
}

Ablauf Regelwerk::rueckgaengigAblauf() {
    CmRueckgaengig();
    co_return;
}

Ablauf Regelwerk::wiederholenAblauf() {
    CmWiederholen();
    co_return;
}

void Regelwerk::CmWiederholen() {
    if (!CmEnable() || !kannWiederholen()) return;
    const Zug zug = wiederholbar_.back();
    wiederholbar_.pop_back();
    // The game is as it was before the command, so it is applied as it was then.
    zugAnwenden(zug);
}

} // namespace sudko
