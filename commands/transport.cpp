// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Moving beer of one brand from the selected city to another city.
#include "commands/hilfen.h"
#include "commands/regelwerk.h"
#include "commands/zahl.h"
#include "game/format.h"
#include "game/regeln.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace sudko {

void Regelwerk::CmBierTrans() {
    TraBierTraPu TraStruktur;
    const int sp = st.spieler, k0 = st.instadt;

    // Every brand line begins with its slot number, so the sorted list keeps slot order and
    // the chosen line tells its slot by its first character.
    std::int16_t zahl = 0;
    for (int k = 0; k < SORTEN; ++k)
        if (st.aktang[sp][k][k0] > 0 && st.bierqual[sp][k] != 0) {
            TraStruktur.braunamen.hinzu(formatiere("%d. %s, %ld l", k + 1,
                                                   st.brauerei[sp][k].c_str(),
                                                   static_cast<long>(st.aktang[sp][k][k0])));
            ++zahl;
        }
    if (zahl == 0) {
        ui().meldung(text(Text::KeinBier), "", MB_WARNUNG);
        return;
    }
    if (st.geld[sp][k0] < 0) {
        ui().meldung(text(Text::KeinGeld), "", MB_WARNUNG);
        return;
    }

    TraStruktur.text1.setze(formatiere(text(Text::VonNach).data(), st.stadt[k0].c_str()));
    for (int i = 0; i < STAEDTE; ++i) {
        if (i == k0) continue;
        const std::int16_t kosten =
            transkosten(static_cast<std::int16_t>(k0), static_cast<std::int16_t>(i));
        TraStruktur.stadtname.hinzu(
            formatiere(text(Text::ZielFracht).data(), st.stadt[i].c_str(), kosten));
    }

    if (ui().dialog(Vorlage::BierTransport, &TraStruktur, "") != IDOK) return;

    // Without a chosen destination or brand there is nothing to move.
    const int nach = stadtZurZeile(st, TraStruktur.stadtname.gewaehlt(50));
    const std::string markenZeile = TraStruktur.braunamen.gewaehlt(50);
    const int k = markenZeile.empty() ? -1 : markenZeile[0] - '1';
    if (nach < 0 || k < 0 || k >= SORTEN) return;

    const double menge = std::floor(zahlLesen(TraStruktur.menge.text()));
    if (menge < 0) return;

    const std::int16_t satz =
        transkosten(static_cast<std::int16_t>(k0), static_cast<std::int16_t>(nach));
    const Taler fracht = static_cast<Taler>(satz) * static_cast<Taler>(menge) / 100;
    if (st.geld[sp][k0] < fracht) {
        ui().meldung(text(Text::KeinGeldGenug), "", MB_WARNUNG);
        return;
    }
    if (st.aktang[sp][k][k0] < menge) {
        ui().meldung(text(Text::SovielBierNicht), "", MB_WARNUNG);
        return;
    }

    // Here 0 <= menge <= the beer on hand, so the litres stay in range.
    st.aktang[sp][k][k0] = literDifferenz(st.aktang[sp][k][k0], menge);
    st.aktang[sp][k][nach] = literSumme(st.aktang[sp][k][nach], menge);
    st.geld[sp][k0] -= static_cast<Taler>(satz) * static_cast<Taler>(menge) / 100;
}

} // namespace sudko
