// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/preisvorschau.h"

#include "game/vorlage.h"

#include <algorithm>
#include <array>

namespace sudko::darstellung {

namespace {
constexpr std::array<int, 3> PREISFELDER = {105, 106, 107};
// The gap between the unit after a price and its preview line, in dialog units.
constexpr int ABSTAND = 4;
} // namespace

std::span<const int> vorschauFelder(int vorlage) {
    if (vorlage == nummer(Vorlage::PreiseAendern)) return PREISFELDER;
    return {};
}

std::vector<Pixelrechteck> vorschauPlatz(const Dialogeinheiten& du,
                                         const vorlagen::Dialogvorlage& v, Dialoglayout& l) {
    std::vector<Pixelrechteck> aus;
    const std::span<const int> felder = vorschauFelder(v.id);
    int rechts = 0;
    for (const Pixelrechteck& r : l.elemente) rechts = std::max(rechts, r.x + r.breite);
    const int rand = std::max(0, l.rechteck.breite - rechts);
    int neuRechts = rechts;
    for (int id : felder) {
        const auto it = std::find_if(v.elemente.begin(), v.elemente.end(),
                                     [id](const vorlagen::Steuerelement& e) { return e.id == id; });
        if (it == v.elemente.end()) continue;
        const Pixelrechteck& feld = l.elemente[static_cast<std::size_t>(it - v.elemente.begin())];
        int zeileRechts = feld.x + feld.breite;
        for (const Pixelrechteck& r : l.elemente)
            if (r.y < feld.y + feld.hoehe && feld.y < r.y + r.hoehe)
                zeileRechts = std::max(zeileRechts, r.x + r.breite);
        const Pixelrechteck p{zeileRechts + du.x(ABSTAND), feld.y, du.x(VORSCHAU_BREITE),
                              du.y(VORSCHAU_HOEHE)};
        neuRechts = std::max(neuRechts, p.x + p.breite);
        aus.push_back(p);
    }
    if (!aus.empty()) l.rechteck.breite = std::max(l.rechteck.breite, neuRechts + rand);
    return aus;
}

} // namespace sudko::darstellung
