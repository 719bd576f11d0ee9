// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The once-a-round offer of a new beer brand.
#include "commands/hilfen.h"
#include "commands/regelwerk.h"
#include "commands/schritte.h"
#include "game/format.h"
#include "game/geschaefte.h"
#include "game/preisliste.h"

#include <cstdint>
#include <optional>
#include <string>

namespace sudko {

namespace schritte {

namespace {

// Why no brand can be offered now, if anything stops it.
std::optional<Ablehnung> keinAngebot(const Spielstand& st) {
    if (st.bierqual[st.spieler][2] != 0) return ablehnung(Text::DreiSorten);
    if (st.SorteAngeboten != 0) return ablehnung(Text::KeineSorteAngeboten);
    return std::nullopt;
}

std::string angebotsText(const Sortenangebot& angebot) {
    return formatiere(text(Text::SorteAngebot).data(), static_cast<double>(angebot.qual),
                      static_cast<double>(angebot.kostenf), talerText(angebot.preis).c_str());
}

} // namespace

// The offer is drawn on a copy of the generator: what the player is shown is what applying
// draws, as long as nothing draws in between. An offer the player cannot pay is no
// question: applying it uses up the round's offer and says why.
Frage sorteFrage(const Spielstand& st, const Zufall& zufall, int k0) {
    if (auto nein = keinAngebot(st)) return *nein;
    Zufall vorschau = zufall;
    const Taler geld = st.geld[st.spieler][k0];
    const auto angebot =
        sorteAnbieten(vorschau, st.stqual[k0], [&](Taler preis) { return !(preis > geld); });
    if (!angebot) return OhneFrage{};
    return JaNeinFrage{angebotsText(*angebot), std::string(text(Text::SorteErwerben))};
}

Ergebnis sorteAnwenden(Spielstand& st, Zufall& zufall, int k0, const Antwort& a) {
    if (auto nein = keinAngebot(st)) return abgelehnt(*nein);
    const int sp = st.spieler;

    // Asking uses up the round's offer, whatever the answer or the money.
    st.SorteAngeboten = 1;
    const Taler geld = st.geld[sp][k0];
    const auto angebot =
        sorteAnbieten(zufall, st.stqual[k0], [&](Taler preis) { return !(preis > geld); });
    if (!angebot) return {false, {warnung(Text::KeinGeldGenug)}};
    if (a.knopf != IDYES) return {};

    st.geld[sp][k0] -= angebot->preis;
    sorteEinfuehren(st, sp, st.bierqual[sp][1] == 0 ? 1 : 2, *angebot);
    return {};
}

} // namespace schritte

} // namespace sudko
