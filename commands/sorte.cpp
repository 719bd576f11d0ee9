// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The once-a-round offer of a new beer brand.
#include "commands/hilfen.h"
#include "commands/regelwerk.h"
#include "game/format.h"
#include "game/preisliste.h"

#include <cstdint>
#include <string>

namespace sudko {

// The offer comes from the game's random generator and the selected city's stqual, and that city
// alone pays for it. SorteAngeboten blocks a second request until CmWeiter or CmNeu clears it.
void Regelwerk::CmSorteNeu() {
    const int sp = st.spieler, k0 = st.instadt;

    // Slots fill in order and quality 0 marks a free one, so a used slot 2 means there is no room.
    if (st.bierqual[sp][2] != 0) {
        ui().meldung(text(Text::DreiSorten), "", MB_WARNUNG);
        return;
    }
    if (st.SorteAngeboten != 0) {
        ui().meldung(text(Text::KeineSorteAngeboten), "", MB_WARNUNG);
        return;
    }
    // Asking uses up the round's offer, whatever the answer or the money.
    st.SorteAngeboten = 1;

    // The price check runs inside sorteAnbieten; a price equal to the city's money passes.
    const auto angebot = sorteAnbieten(zufall, st.stqual[k0], [&](Taler preis) {
        if (!(preis > st.geld[sp][k0])) return true;
        ui().meldung(text(Text::KeinGeldGenug), "", MB_WARNUNG);
        return false;
    });
    if (!angebot) return;

    const std::string hilftext =
        formatiere(text(Text::SorteAngebot).data(), static_cast<double>(angebot->qual),
                   static_cast<double>(angebot->kostenf), talerText(angebot->preis).c_str());
    if (ui().meldung(hilftext, text(Text::SorteErwerben), MB_FRAGE) != IDYES) return;

    st.geld[sp][k0] -= angebot->preis;
    const int s = st.bierqual[sp][1] == 0 ? 1 : 2;
    st.bierqual[sp][s] = angebot->qual;
    st.kostenf[sp][s] = angebot->kostenf;
    // Prices are kept per city, so the new brand needs one in each; capacity is not part of the
    // purchase.
    for (int k = 0; k < STAEDTE; ++k) st.preis[sp][s][k] = startPreis(st.bierqual[sp][s]);
}

} // namespace sudko
