// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Building a brewery and a warehouse in the selected city.
#include "commands/hilfen.h"
#include "commands/regelwerk.h"
#include "game/format.h"
#include "game/preisliste.h"

#include <cstdint>
#include <string>

namespace sudko {

void Regelwerk::CmBrBauen() {
    TraBauPu BauStruktur;
    const int sp = st.spieler, k0 = st.instadt;

    // Money comes first: a player who cannot pay learns that before anything else.
    if (brauereiPreis(st.stqual[k0]) > st.geld[sp][k0]) {
        ui().meldung(text(Text::KeinGeldGenug), "", MB_WARNUNG);
        return;
    }

    std::int16_t zahl = 0;
    for (int k = 0; k < SORTEN; ++k)
        if (st.kapazitaet[sp][k][k0] == 0 && st.bierqual[sp][k] != 0) {
            BauStruktur.braunamen.hinzu(st.brauerei[sp][k]);
            ++zahl;
        }
    if (zahl == 0) {
        ui().meldung(text(Text::KeineNeueBrauerei), "", MB_WARNUNG);
        return;
    }
    BauStruktur.braunamen.waehle(0);

    BauStruktur.text1.setze(formatiere(text(Text::BauenInStadt).data(), st.stadt[k0].c_str()));
    BauStruktur.text2.setze(formatiere(text(Text::BauenKosten).data(),
                                       static_cast<double>(brauereiPreis(st.stqual[k0]))));

    if (ui().dialog(Vorlage::BrauereiBauen, &BauStruktur, "") != IDOK) return;

    // The list box sorts its entries, so the chosen brand is found again by its name.
    const std::string hilftext = BauStruktur.braunamen.gewaehlt(30);
    if (hilftext.empty()) return;
    for (int k = 0; k < SORTEN; ++k)
        if (st.brauerei[sp][k] == hilftext) {
            st.kapazitaet[sp][k][k0] = 1000;
            st.aktang[sp][k][k0] = summe32(std::int64_t{st.aktang[sp][k][k0]} + 1000);
            st.geld[sp][k0] -= brauereiPreis(st.stqual[k0]);
            st.preis[sp][k][k0] = startPreis(st.bierqual[sp][k]);
        }
}

void Regelwerk::CmLagerhaus() {
    const int sp = st.spieler, k0 = st.instadt;

    if (st.lagerhaus[sp][k0] != 0) {
        ui().meldung(text(Text::LagerhausSchon), "", MB_WARNUNG);
        return;
    }
    const Taler kosten = lagerhausPreis(st.stqual[k0]);
    if (kosten > st.geld[sp][k0]) {
        ui().meldung(text(Text::KeinGeldGenug), "", MB_WARNUNG);
        return;
    }
    // The price is shown and charged as a 32-bit real (at a wage factor near the float
    // limit, the largest one rather than infinity).
    const float gezeigt = reell32(kosten);
    const std::string hilftext =
        formatiere(text(Text::LagerhausFrage).data(), static_cast<double>(gezeigt));
    if (ui().meldung(hilftext, "", MB_FRAGE) != IDYES) return;
    st.geld[sp][k0] -= gezeigt;
    st.lagerhaus[sp][k0] = 1;
}

} // namespace sudko
