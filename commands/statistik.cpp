// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/regelwerk.h"
#include "game/regeln.h"
#include "game/sitze.h"

#include "game/format.h"

namespace sudko {

Ablauf Regelwerk::statistikAblauf() {
    if (st.Spiel == 0) co_return;
    ListenSatz StatistInfo;
    for (std::int16_t c = 0; c < FIRMEN; ++c) {
        const std::int32_t verkauft = absatz(st, c);
        const std::int64_t kapa = gesamtKapazitaet(st, c);
        const float anteil = marktanteil(verkauft);
        const Taler wert = wertung(st, c);
        // The line is built in full; wide numbers widen it.
        // The name is cut and padded to 17 characters, as "%-17.17s" does with bytes.
        // At one screen every human's company is marked.
        const bool markiert = st.sitzzahl > 0 && istMensch(st, c);
        const std::string zeile =
            linksbuendig(markiert ? "* " + st.name[c] : st.name[c], 17) +
            formatiere(" %6ld/%6ld  %3.0f%% %7s Taler", static_cast<long>(verkauft),
                       static_cast<long>(summe32(kapa)), static_cast<double>(anteil),
                       talerText(wert).c_str());
        if (kapa > 0) StatistInfo.zeilen.hinzu(zeile);
    }
    co_await Dialogschritt{Vorlage::Firmenwerte, &StatistInfo, ""};
}

} // namespace sudko
