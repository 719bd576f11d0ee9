// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Expanding a brewery in the selected city by whole steps of 100 litres.
#include "commands/erweitern.h"

#include "commands/hilfen.h"
#include "commands/regelwerk.h"
#include "commands/schritte.h"
#include "commands/zahl.h"
#include "game/format.h"
#include "game/geschaefte.h"
#include "game/preisliste.h"

#include <cmath>
#include <string>

namespace sudko {

std::int16_t schritteMoeglich(Taler kosten, Taler geld) {
    // Counting up one by one would take long for a rich city; the quotient lands within a
    // step or two of the answer, and the products decide the rest exactly as counting does
    // (kosten * n grows with n, so the first n that does not fit ends the count).
    const Taler schaetzung = abgerundet(geld / kosten);
    std::int32_t n = !(schaetzung < MAX_SCHRITTE) ? MAX_SCHRITTE
                     : schaetzung < 1             ? 1
                                                  : static_cast<std::int32_t>(schaetzung);
    while (n > 1 && kosten * n > geld) --n;
    while (n < MAX_SCHRITTE && kosten * (n + 1) <= geld) ++n;
    return static_cast<std::int16_t>(n);
}

namespace schritte {

Frage erweiternFrage(const Spielstand& st, const Zufall&, int k0) {
    TraErwPu ErwStruktur;
    const int sp = st.spieler;

    std::int16_t zahl = 0;
    for (int k = 0; k < SORTEN; ++k)
        if (st.kapazitaet[sp][k][k0] > 0 && st.bierqual[sp][k] != 0) {
            ErwStruktur.braunamen.hinzu(st.brauerei[sp][k]);
            ++zahl;
        }
    if (zahl == 0) return ablehnung(Text::KeineBrauerei);

    const Taler kosten = ausbauPreis(st.stqual[k0]);
    if (kosten > st.geld[sp][k0]) return ablehnung(Text::KeinGeldGenug);
    zahl = schritteMoeglich(kosten, st.geld[sp][k0]);

    ErwStruktur.braunamen.waehle(0);
    ErwStruktur.text1.setze(formatiere(text(Text::ErweiternInStadt).data(), st.stadt[k0].c_str()));
    const std::string_view kostenText =
        text(Text::ErweiternKosten, zahl > 0 ? static_cast<unsigned long>(zahl) : 0UL);
    ErwStruktur.text2.setze(
        formatiere(kostenText.data(), static_cast<double>(kosten), static_cast<int>(zahl)));
    ErwStruktur.text3.setze("1");
    return Dialogfrage{Vorlage::BrauereiErweitern, std::move(ErwStruktur)};
}

Ergebnis erweiternAnwenden(Spielstand& st, Zufall& zufall, int k0, const Antwort& a) {
    Frage frage = erweiternFrage(st, zufall, k0);
    if (const auto* nein = std::get_if<Ablehnung>(&frage)) return abgelehnt(*nein);
    auto& ErwStruktur = std::get<TraErwPu>(std::get<Dialogfrage>(frage).satz);
    if (!uebernimm(a, ErwStruktur)) return {};

    // The ask step has made sure that one step is affordable.
    const int sp = st.spieler;
    const std::int16_t zahl = schritteMoeglich(ausbauPreis(st.stqual[k0]), st.geld[sp][k0]);
    const double menge = std::floor(zahlLesen(ErwStruktur.text3.text()));
    if (zahl < menge) return {false, {warnung(Text::KeinGeldGenug)}};
    if (menge <= 0) return {false, {warnung(Text::KeinAbbau)}};

    // From here 1 <= menge <= 32767, so every product below is exact and in range.
    const std::string hilftext = ErwStruktur.braunamen.gewaehlt(30);
    if (hilftext.empty()) return {};
    for (int k = 0; k < SORTEN; ++k)
        if (st.brauerei[sp][k] == hilftext) {
            brauereiAusbauen(st, sp, k, k0, static_cast<Taler>(menge) * 100);
            st.geld[sp][k0] -= ausbauPreis(st.stqual[k0]) * static_cast<Taler>(menge);
        }
    return {};
}

} // namespace schritte

} // namespace sudko
