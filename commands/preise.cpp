// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Setting the brands' prices in the selected city.
#include "commands/preise.h"

#include "commands/regelwerk.h"
#include "commands/schritte.h"
#include "commands/zahl.h"
#include "game/format.h"

#include <cmath>
#include <limits>

namespace sudko {

namespace {
constexpr std::size_t PREISFELD = 10; // bytes of a price field, 9 characters
}

std::string preisText(float preis) {
    const double p = preis;
    for (const char* format : {"%1.2f", "%1.1f", "%1.0f"}) {
        std::string text = formatiere(format, p);
        if (text.size() < PREISFELD) return text;
    }
    for (int stellen = 3; stellen >= 0; --stellen) {
        std::string text = formatiere("%.*e", stellen, p);
        if (text.size() < PREISFELD) return text;
    }
    return formatiere("%.0e", p);
}

float preisLesen(const std::string& feld) {
    double menge = zahlLesen(feld);
    // Beyond the largest 32-bit real there is no price to store; below -1 the result is 0
    // anyway, and both bounds keep the product below finite.
    const double groesste = std::numeric_limits<float>::max();
    if (menge > groesste) menge = groesste;
    if (menge < -1.0) menge = -1.0;
    // The price is cut to the hundredths of the number typed. The product with 100 may fall
    // just below a whole number the typed decimal reaches (2.55 is 2.5499... as a double), so
    // the next hundredth is taken where it reads back as no more than the typed number.
    const double hundertstel = static_cast<double>(static_cast<Taler>(menge) * 100);
    Taler h = static_cast<Taler>(std::floor(hundertstel));
    const Taler naechste = h + 1;
    if (static_cast<double>(naechste / 100) <= menge) h = naechste;
    menge = static_cast<double>(h / 100);
    // A negative price becomes 0, and -0 stays -0. Written as a test of the sign: the
    // comparison with 0 alone may be turned into a maximum, which WebAssembly's f64.max
    // answers with +0 for -0.
    if (std::signbit(menge) && menge != 0) menge = 0;
    return static_cast<float>(menge);
}

namespace schritte {

Frage preiseFrage(const Spielstand& st, const Zufall&, int k0) {
    PreisTraPu PreisStruktur;
    const int sp = st.spieler;

    PreisStruktur.text1.setze(formatiere(text(Text::PreiseIn).data(), st.stadt[k0].c_str()));
    PreisStruktur.text2.setze(st.brauerei[sp][0]);
    PreisStruktur.text5.setze(preisText(st.preis[sp][0][k0]));
    if (st.bierqual[sp][1] != 0) {
        PreisStruktur.text3.setze(st.brauerei[sp][1]);
        PreisStruktur.text6.setze(preisText(st.preis[sp][1][k0]));
    }
    if (st.bierqual[sp][2] != 0) {
        PreisStruktur.text4.setze(st.brauerei[sp][2]);
        PreisStruktur.text7.setze(preisText(st.preis[sp][2][k0]));
    }
    return Dialogfrage{Vorlage::PreiseAendern, std::move(PreisStruktur)};
}

Ergebnis preiseAnwenden(Spielstand& st, Zufall& zufall, int k0, const Antwort& a) {
    Frage frage = preiseFrage(st, zufall, k0);
    auto& PreisStruktur = std::get<PreisTraPu>(std::get<Dialogfrage>(frage).satz);
    if (!uebernimm(a, PreisStruktur)) return {};

    // Every slot takes the price of its field, owned or not: an empty field is a price of 0.
    const int sp = st.spieler;
    const Textfeld* felder[SORTEN] = {&PreisStruktur.text5, &PreisStruktur.text6,
                                      &PreisStruktur.text7};
    for (int s = 0; s < SORTEN; ++s) st.preis[sp][s][k0] = preisLesen(felder[s]->text());
    return {};
}

} // namespace schritte

} // namespace sudko
