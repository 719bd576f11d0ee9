// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/statuszeile.h"

#include "game/format.h"
#include "game/zahlen.h"
#include "resources/texte.h"

namespace sudko::darstellung {

// Writes the status line from the game state, or a fixed text while no game runs, and decides
// whether a key press asks for it to be read out.
std::string statuszeile(const Spielstand& st) {
    if (st.Spiel == 0) return std::string(text(Text::StatuszeileLeer));
    const int c = st.spieler;
    const int k = st.instadt;
    // Town 0 is the starting value, so the loop begins at 1. This sum spans all towns, while
    // bestand below adds up the sorts of town k alone.
    Taler alle = st.geld[c][0];
    for (int j = 1; j < STAEDTE; ++j) alle = alle + st.geld[c][j];
    long bestand = 0;
    for (int s = 0; s < SORTEN; ++s) bestand += st.aktang[c][s][k];
    return formatiere(text(Text::Statuszeile).data(), static_cast<int>(st.runde),
                      st.stadt[k].c_str(), talerText(st.geld[c][k]).c_str(),
                      talerText(alle).c_str(), static_cast<long>(st.bedarf[k]), bestand);
}

bool statuszeileVorlesen(Taste t, bool umschalt, bool strg, bool alt) {
    return t == STATUSZEILE_TASTE && !umschalt && !strg && !alt;
}

} // namespace sudko::darstellung
