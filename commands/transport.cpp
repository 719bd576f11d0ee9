// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Moving beer of one brand from the selected city to another city.
#include "commands/hilfen.h"
#include "commands/regelwerk.h"
#include "commands/schritte.h"
#include "commands/zahl.h"
#include "game/format.h"
#include "game/geschaefte.h"
#include "game/regeln.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace sudko {

namespace schritte {

Frage transportFrage(const Spielstand& st, const Zufall&, int k0) {
    TraBierTraPu TraStruktur;
    const int sp = st.spieler;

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
    if (zahl == 0) return ablehnung(Text::KeinBier);
    if (st.geld[sp][k0] < 0) return ablehnung(Text::KeinGeld);

    TraStruktur.text1.setze(formatiere(text(Text::VonNach).data(), st.stadt[k0].c_str()));
    for (int i = 0; i < STAEDTE; ++i) {
        if (i == k0) continue;
        const std::int16_t kosten =
            transkosten(static_cast<std::int16_t>(k0), static_cast<std::int16_t>(i));
        TraStruktur.stadtname.hinzu(
            formatiere(text(Text::ZielFracht).data(), st.stadt[i].c_str(), kosten));
    }
    return Dialogfrage{Vorlage::BierTransport, std::move(TraStruktur)};
}

Ergebnis transportAnwenden(Spielstand& st, Zufall& zufall, int k0, const Antwort& a) {
    Frage frage = transportFrage(st, zufall, k0);
    if (const auto* nein = std::get_if<Ablehnung>(&frage)) return abgelehnt(*nein);
    auto& TraStruktur = std::get<TraBierTraPu>(std::get<Dialogfrage>(frage).satz);
    if (!uebernimm(a, TraStruktur)) return {};

    // Without a chosen destination or brand there is nothing to move.
    const int sp = st.spieler;
    const int nach = stadtZurZeile(st, TraStruktur.stadtname.gewaehlt(50));
    const std::string markenZeile = TraStruktur.braunamen.gewaehlt(50);
    const int k = markenZeile.empty() ? -1 : markenZeile[0] - '1';
    if (nach < 0 || k < 0 || k >= SORTEN) return {};

    const double menge = std::floor(zahlLesen(TraStruktur.menge.text()));
    if (menge < 0) return {};

    const std::int16_t satz =
        transkosten(static_cast<std::int16_t>(k0), static_cast<std::int16_t>(nach));
    const Taler fracht = static_cast<Taler>(satz) * static_cast<Taler>(menge) / 100;
    if (st.geld[sp][k0] < fracht) return {false, {warnung(Text::KeinGeldGenug)}};
    if (st.aktang[sp][k][k0] < menge) return {false, {warnung(Text::SovielBierNicht)}};

    // Here 0 <= menge <= the beer on hand, so the litres stay in range.
    bierVerschicken(st, sp, k, k0, nach, menge);
    return {};
}

} // namespace schritte

} // namespace sudko
