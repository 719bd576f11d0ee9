// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/preisvorschau.h"

#include "commands/preise.h"
#include "commands/regelwerk.h"
#include "game/format.h"
#include "game/regeln.h"
#include "resources/texte.h"

#include <algorithm>
#include <memory>

namespace sudko {

// Works out what the typed prices would sell by running the city's market on a copy of the game,
// then turns each brand slot's result into a line of text. Points and notes are taken from the
// copy before the market runs on it, the litres afterwards. The Regelwerk methods at the end pass
// in the live game, which is only read, and its selected city.
std::array<Preisvorschau, SORTEN> preisvorschau(const Spielstand& st, int k,
                                                const std::array<std::string, SORTEN>& felder) {
    std::array<Preisvorschau, SORTEN> v{};
    // Out of range, all slots keep the default KeineSorte, so their lines come out empty.
    if (k < 0 || k >= STAEDTE) return v;
    const int sp = st.spieler;
    // The copy lives on the heap: the game is a few dozen kilobytes.
    auto kopie = std::make_unique<Spielstand>(st);
    for (int s = 0; s < SORTEN; ++s) kopie->preis[sp][s][k] = preisLesen(felder[s]);

    // Adds up the brands of all companies with stock here, the player's at the new prices. A
    // player's brand without stock still gets its own points below but adds nothing to this total.
    std::int32_t summe = 0;
    for (int c = 0; c < FIRMEN; ++c)
        for (int s = 0; s < SORTEN; ++s)
            if (kopie->aktang[c][s][k] > 0) summe += anteilspunkte(*kopie, c, s, k);
    for (int s = 0; s < SORTEN; ++s) {
        // Quality 0 means no brand in the slot: the note stays KeineSorte and the litres 0.
        if (kopie->bierqual[sp][s] == 0) continue;
        Preisvorschau& p = v[s];
        p.punkte = anteilspunkte(*kopie, sp, s, k);
        p.punkteStadt = summe;
        if (kopie->aktang[sp][s][k] <= 0) {
            p.hinweis = Preisvorschau::Hinweis::OhneBier;
        } else if (p.punkte == 0) {
            // Whether any price would do: at no price the quality alone decides.
            Spielstand& probe = *kopie;
            const float preis = probe.preis[sp][s][k];
            probe.preis[sp][s][k] = 0;
            p.hinweis = anteilspunkte(probe, sp, s, k) == 0 ? Preisvorschau::Hinweis::Qualitaet
                                                            : Preisvorschau::Hinweis::ZuTeuer;
            // The typed price must be back before the market runs below, or the brand would be
            // offered there at 0.
            probe.preis[sp][s][k] = preis;
        } else {
            p.hinweis = Preisvorschau::Hinweis::Keiner;
        }
    }
    markt(*kopie, k);
    for (int s = 0; s < SORTEN; ++s)
        if (v[s].hinweis != Preisvorschau::Hinweis::KeineSorte)
            v[s].liter = kopie->verkauf[sp][s][k];
    return v;
}

std::string vorschauText(const Preisvorschau& v) {
    using H = Preisvorschau::Hinweis;
    switch (v.hinweis) {
    case H::KeineSorte:
        return {};
    case H::ZuTeuer:
        return std::string(text(Text::VorschauZuTeuer));
    case H::Qualitaet:
        return std::string(text(Text::VorschauQualitaet));
    case H::OhneBier:
        return std::string(text(Text::VorschauOhneBier));
    case H::Keiner:
        break;
    }
    // The city's total also goes into choosing the text; the arguments follow as points, total and
    // litres.
    return formatiere(text(Text::VorschauAbsatz, static_cast<unsigned long>(v.punkteStadt)).data(),
                      static_cast<int>(v.punkte), static_cast<long>(v.punkteStadt),
                      static_cast<long>(v.liter));
}

std::vector<std::string> vorschauMuster(const Spielstand& st, int k) {
    using H = Preisvorschau::Hinweis;
    Preisvorschau v;
    v.hinweis = H::Keiner;
    v.punkte = 200;
    // With 10 companies of 3 brands at 200 points each this is 6000.
    v.punkteStadt = 200 * FIRMEN * SORTEN;
    // Without a valid city the litres stay 0, and the stock is not indexed out of bounds.
    if (k >= 0 && k < STAEDTE)
        for (int s = 0; s < SORTEN; ++s) v.liter = std::max(v.liter, st.aktang[st.spieler][s][k]);
    std::vector<std::string> muster{vorschauText(v)};
    // KeineSorte is left out because its line is empty and needs no room.
    for (H h : {H::ZuTeuer, H::Qualitaet, H::OhneBier}) {
        Preisvorschau hinweis;
        hinweis.hinweis = h;
        muster.push_back(vorschauText(hinweis));
    }
    return muster;
}

std::array<std::string, SORTEN> vorschauZeilen(const Spielstand& st, int k,
                                               const std::array<std::string, SORTEN>& felder) {
    const std::array<Preisvorschau, SORTEN> v = preisvorschau(st, k, felder);
    std::array<std::string, SORTEN> z;
    for (int s = 0; s < SORTEN; ++s) z[s] = vorschauText(v[s]);
    return z;
}

std::array<std::string, SORTEN>
Regelwerk::preisvorschau(const std::array<std::string, SORTEN>& felder) const {
    return vorschauZeilen(st, st.instadt, felder);
}

std::vector<std::string> Regelwerk::preisvorschauMuster() const {
    return vorschauMuster(st, st.instadt);
}

} // namespace sudko
