// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/preisvorschau.h"

#include "game/vorlage.h"

#include <algorithm>
#include <array>
#include <cmath>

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

int vorschauBedarf(std::span<const std::string> muster,
                   const std::function<double(std::string_view)>& messen) {
    int bedarf = 0;
    for (std::size_t i = 0; i < muster.size(); ++i) {
        const std::string& t = muster[i];
        const std::size_t hoechstens = i == 0 ? 1 : 2;
        // The narrowest whole width at which the text takes that many lines at most: a line
        // narrower than a word gives that word a line of its own, so the search ends at the
        // text's own width.
        int unten = 1, oben = static_cast<int>(std::ceil(messen(t))) + 1;
        while (unten < oben) {
            const int mitte = unten + (oben - unten) / 2;
            const std::vector<std::string> zeilen = umbrechen(t, mitte, messen);
            bool passt = zeilen.size() <= hoechstens;
            for (const std::string& z : zeilen) passt = passt && messen(z) <= mitte;
            if (passt)
                oben = mitte;
            else
                unten = mitte + 1;
        }
        bedarf = std::max(bedarf, oben);
    }
    // A pixel or two of room for the toolkit's own breaking of the line.
    return bedarf > 0 ? bedarf + 2 : 0;
}

std::vector<Pixelrechteck> vorschauPlatz(const Dialogeinheiten& du,
                                         const vorlagen::Dialogvorlage& v, Dialoglayout& l,
                                         int bedarf) {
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
        const Pixelrechteck p{zeileRechts + du.x(ABSTAND), feld.y,
                              std::max(du.x(VORSCHAU_BREITE), bedarf), du.y(VORSCHAU_HOEHE)};
        neuRechts = std::max(neuRechts, p.x + p.breite);
        aus.push_back(p);
    }
    if (!aus.empty()) l.rechteck.breite = std::max(l.rechteck.breite, neuRechts + rand);
    return aus;
}

} // namespace sudko::darstellung
