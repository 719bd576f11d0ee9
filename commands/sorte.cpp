// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The once-a-round offer of a new beer brand.
#include "commands/regelwerk.h"
#include "game/format.h"

#include <cstdint>
#include <string>

namespace sudko {

void Regelwerk::CmSorteNeu() {
    const int sp = st.spieler, k0 = st.instadt;

    if (st.bierqual[sp][2] != 0) {
        ui().meldung("Sie haben bereits drei Biersorten", "", MB_WARNUNG);
        return;
    }
    if (st.SorteAngeboten != 0) {
        ui().meldung("Es wird ihnen zur Zeit keine neue Sorte angeboten", "", MB_WARNUNG);
        return;
    }
    // Asking uses up the round's offer, whatever the answer or the money.
    st.SorteAngeboten = 1;

    const std::int16_t aufschlag = static_cast<std::int16_t>(1000 * zufall.zieh(10));
    const Taler kosten =
        (static_cast<Taler>(aufschlag) + static_cast<Taler>(st.stqual[k0]) * 10000) + 60000;
    if (kosten > st.geld[sp][k0]) {
        ui().meldung("Sie haben nicht genügend Geld in der Stadt", "", MB_WARNUNG);
        return;
    }

    // Each part is stored as a 32-bit real before it enters the sum, as is the sum.
    const float qualStreuung =
        static_cast<float>(static_cast<Taler>(static_cast<float>(zufall.zieh(30))) / 100);
    float qual = static_cast<float>(static_cast<Taler>(st.stqual[k0]) - static_cast<Taler>(0.15) +
                                    static_cast<Taler>(qualStreuung));
    if (qual < 0.5) qual = 0.5;

    const float kostenStreuung =
        static_cast<float>(static_cast<Taler>(static_cast<float>(zufall.zieh(100))) / 1000);
    // A wage factor of 0 or nearly 0 would make the cost factor infinite.
    const float produ =
        reell32((3 * static_cast<Taler>(qual) - 1) / static_cast<Taler>(st.stqual[k0]) -
                static_cast<Taler>(0.05) + static_cast<Taler>(kostenStreuung));

    const std::string hilftext = formatiere(
        "Ihnen wird ein Bier mit der Qualität %1.2f und einem Kostenfaktor von %1.2f "
        "für %6s Taler angeboten. Annehmen ?",
        static_cast<double>(qual), static_cast<double>(produ), talerText(kosten).c_str());
    if (ui().meldung(hilftext, "Neue Biersorte erwerben", MB_FRAGE) != IDYES) return;

    st.geld[sp][k0] -= kosten;
    const int s = st.bierqual[sp][1] == 0 ? 1 : 2;
    st.bierqual[sp][s] = qual;
    st.kostenf[sp][s] = produ;
    for (int k = 0; k < STAEDTE; ++k)
        st.preis[sp][s][k] = reell32(static_cast<Taler>(st.bierqual[sp][s]) * 3);
}

} // namespace sudko
