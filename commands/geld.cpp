// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Moving money from the selected city to another city; a twentieth is lost on the way.
#include "commands/hilfen.h"
#include "commands/regelwerk.h"
#include "commands/zahl.h"
#include "game/format.h"
#include "game/preisliste.h"

namespace sudko {

void Regelwerk::CmGeld() {
    TraGeldPu GeldStruktur;
    const int sp = st.spieler, k0 = st.instadt;

    if (st.geld[sp][k0] <= 0) {
        ui().meldung(text(Text::KeinGeld), "", MB_WARNUNG);
        return;
    }
    for (int k = 0; k < STAEDTE; ++k)
        if (k != k0) GeldStruktur.stadtname.hinzu(st.stadt[k]);
    GeldStruktur.text1.setze(
        formatiere(text(Text::UeberweisenVorhanden).data(), talerText(st.geld[sp][k0]).c_str()));
    GeldStruktur.menge.setze("");

    if (ui().dialog(Vorlage::GeldUeberweisen, &GeldStruktur, "") != IDOK) return;

    // Without a chosen destination there is nowhere to send the money.
    const int nach = stadtZurZeile(st, GeldStruktur.stadtname.gewaehlt(50));
    if (nach < 0) return;

    // The amount is not rounded: fractions of a Taler travel too.
    const double menge = zahlLesen(GeldStruktur.menge.text());
    if (st.geld[sp][k0] < menge) {
        ui().meldung(text(Text::SovielGeldNicht), "", MB_WARNUNG);
        return;
    }
    if (menge < 0) return;

    st.geld[sp][k0] -= menge;
    st.geld[sp][nach] += static_cast<Taler>(menge) * ANKUNFT;
}

} // namespace sudko
