// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Building a brewery and a warehouse in the selected city.
#include "commands/hilfen.h"
#include "commands/regelwerk.h"
#include "commands/schritte.h"
#include "game/format.h"
#include "game/geschaefte.h"
#include "game/preisliste.h"

#include <cstdint>
#include <string>

namespace sudko {

namespace schritte {

Frage bauenFrage(const Spielstand& st, const Zufall&, int k0) {
    const int sp = st.spieler;

    // Money comes first: a player who cannot pay learns that before anything else.
    if (brauereiPreis(st.stqual[k0]) > st.geld[sp][k0]) return ablehnung(Text::KeinGeldGenug);

    TraBauPu BauStruktur;
    std::int16_t zahl = 0;
    for (int k = 0; k < SORTEN; ++k)
        if (st.kapazitaet[sp][k][k0] == 0 && st.bierqual[sp][k] != 0) {
            BauStruktur.braunamen.hinzu(st.brauerei[sp][k]);
            ++zahl;
        }
    if (zahl == 0) return ablehnung(Text::KeineNeueBrauerei);
    BauStruktur.braunamen.waehle(0);

    BauStruktur.text1.setze(formatiere(text(Text::BauenInStadt).data(), st.stadt[k0].c_str()));
    BauStruktur.text2.setze(formatiere(text(Text::BauenKosten).data(),
                                       static_cast<double>(brauereiPreis(st.stqual[k0]))));
    return Dialogfrage{Vorlage::BrauereiBauen, std::move(BauStruktur)};
}

Ergebnis bauenAnwenden(Spielstand& st, Zufall& zufall, int k0, const Antwort& a) {
    Frage frage = bauenFrage(st, zufall, k0);
    if (const auto* nein = std::get_if<Ablehnung>(&frage)) return abgelehnt(*nein);
    auto& BauStruktur = std::get<TraBauPu>(std::get<Dialogfrage>(frage).satz);
    if (!uebernimm(a, BauStruktur)) return {};

    // The list box sorts its entries, so the chosen brand is found again by its name.
    const int sp = st.spieler;
    const std::string hilftext = BauStruktur.braunamen.gewaehlt(30);
    if (hilftext.empty()) return {};
    for (int k = 0; k < SORTEN; ++k)
        if (st.brauerei[sp][k] == hilftext) {
            brauereiEinrichten(st, sp, k, k0);
            st.geld[sp][k0] -= brauereiPreis(st.stqual[k0]);
            st.preis[sp][k][k0] = startPreis(st.bierqual[sp][k]);
        }
    return {};
}

Frage lagerhausFrage(const Spielstand& st, const Zufall&, int k0) {
    const int sp = st.spieler;
    if (st.lagerhaus[sp][k0] != 0) return ablehnung(Text::LagerhausSchon);
    const Taler kosten = lagerhausPreis(st.stqual[k0]);
    if (kosten > st.geld[sp][k0]) return ablehnung(Text::KeinGeldGenug);
    // The price is shown and charged as a 32-bit real (at a wage factor near the float
    // limit, the largest one rather than infinity).
    const float gezeigt = reell32(kosten);
    return JaNeinFrage{formatiere(text(Text::LagerhausFrage).data(), static_cast<double>(gezeigt)),
                       ""};
}

Ergebnis lagerhausAnwenden(Spielstand& st, Zufall& zufall, int k0, const Antwort& a) {
    Frage frage = lagerhausFrage(st, zufall, k0);
    if (const auto* nein = std::get_if<Ablehnung>(&frage)) return abgelehnt(*nein);
    if (a.knopf != IDYES) return {};
    const int sp = st.spieler;
    st.geld[sp][k0] -= reell32(lagerhausPreis(st.stqual[k0]));
    st.lagerhaus[sp][k0] = 1;
    return {};
}

} // namespace schritte

} // namespace sudko
