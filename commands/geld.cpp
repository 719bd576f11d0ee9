// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Moving money from the selected city to another city; a twentieth is lost on the way.
#include "commands/hilfen.h"
#include "commands/regelwerk.h"
#include "commands/schritte.h"
#include "commands/zahl.h"
#include "game/format.h"
#include "game/geschaefte.h"
#include "game/preisliste.h"

namespace sudko {

namespace schritte {

Frage geldFrage(const Spielstand& st, const Zufall&, int k0) {
    TraGeldPu GeldStruktur;
    const int sp = st.spieler;

    if (st.geld[sp][k0] <= 0) return ablehnung(Text::KeinGeld);
    for (int k = 0; k < STAEDTE; ++k)
        if (k != k0) GeldStruktur.stadtname.hinzu(st.stadt[k]);
    GeldStruktur.text1.setze(
        formatiere(text(Text::UeberweisenVorhanden).data(), talerText(st.geld[sp][k0]).c_str()));
    GeldStruktur.menge.setze("");
    return Dialogfrage{Vorlage::GeldUeberweisen, std::move(GeldStruktur)};
}

Ergebnis geldAnwenden(Spielstand& st, Zufall& zufall, int k0, const Antwort& a) {
    Frage frage = geldFrage(st, zufall, k0);
    if (const auto* nein = std::get_if<Ablehnung>(&frage)) return abgelehnt(*nein);
    auto& GeldStruktur = std::get<TraGeldPu>(std::get<Dialogfrage>(frage).satz);
    if (!uebernimm(a, GeldStruktur)) return {};

    // Without a chosen destination there is nowhere to send the money.
    const int nach = stadtZurZeile(st, GeldStruktur.stadtname.gewaehlt(50));
    if (nach < 0) return {};

    // The amount is not rounded: fractions of a Taler travel too.
    const int sp = st.spieler;
    const double menge = zahlLesen(GeldStruktur.menge.text());
    if (st.geld[sp][k0] < menge) return {false, {warnung(Text::SovielGeldNicht)}};
    if (menge < 0) return {};

    geldSenden(st, sp, k0, nach, static_cast<Taler>(menge));
    return {};
}

} // namespace schritte

} // namespace sudko
