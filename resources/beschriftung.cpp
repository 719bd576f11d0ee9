// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/beschriftung.h"

#include <algorithm>
#include <numeric>

namespace sudko::vorlagen {

namespace {

bool nimmtEingabe(const Steuerelement& e) {
    return e.art == Art::Liste || (e.art == Art::Edit && !(e.stil & GESPERRT));
}

// A static text, or a read-only field whose text the rules fill in.
bool kannBenennen(const Steuerelement& e) {
    return e.art == Art::Text || e.art == Art::TextMitte ||
           (e.art == Art::Edit && (e.stil & GESPERRT));
}

// On the same line: the middle of one lies within the height of the other.
bool gleicheZeile(const Steuerelement& a, const Steuerelement& b) {
    const int mitteA = 2 * a.y + a.cy, mitteB = 2 * b.y + b.cy;
    return (mitteA >= 2 * b.y && mitteA <= 2 * (b.y + b.cy)) ||
           (mitteB >= 2 * a.y && mitteB <= 2 * (a.y + a.cy));
}

bool ueberlapptWaagrecht(const Steuerelement& a, const Steuerelement& b) {
    return a.x < b.x + b.cx && b.x < a.x + a.cx;
}

enum class Seite { Links, Rechts, Oben };

// The nearest element that can name `feld` on the given side of it, or -1.
int naechstes(const Dialogvorlage& v, int feld, Seite seite) {
    const Steuerelement& f = v.elemente[static_cast<std::size_t>(feld)];
    int beste = -1, abstand = 0;
    for (std::size_t i = 0; i < v.elemente.size(); ++i) {
        const Steuerelement& e = v.elemente[i];
        if (static_cast<int>(i) == feld || !kannBenennen(e)) continue;
        int d = 0;
        switch (seite) {
        case Seite::Links:
            if (!gleicheZeile(e, f) || e.x >= f.x) continue;
            d = f.x - e.x;
            break;
        case Seite::Rechts:
            if (!gleicheZeile(e, f) || e.x <= f.x) continue;
            d = e.x - f.x;
            break;
        case Seite::Oben:
            if (gleicheZeile(e, f) || e.y >= f.y || !ueberlapptWaagrecht(e, f)) continue;
            d = f.y - (e.y + e.cy);
            break;
        }
        if (beste < 0 || d < abstand) {
            beste = static_cast<int>(i);
            abstand = d;
        }
    }
    return beste;
}

} // namespace

Beschriftung beschriftung(const Dialogvorlage& v, int feld) {
    Beschriftung b;
    if (feld < 0 || static_cast<std::size_t>(feld) >= v.elemente.size() ||
        !nimmtEingabe(v.elemente[static_cast<std::size_t>(feld)]))
        return b;
    const int links = naechstes(v, feld, Seite::Links);
    const int rechts = naechstes(v, feld, Seite::Rechts);
    if (links >= 0) {
        b.name = links;
        b.einheit = rechts;
    } else if (rechts >= 0) {
        b.name = rechts;
    } else {
        b.name = naechstes(v, feld, Seite::Oben);
    }
    return b;
}

std::vector<int> leseReihenfolge(const Dialogvorlage& v) {
    std::vector<int> folge(v.elemente.size());
    std::iota(folge.begin(), folge.end(), 0);
    const auto& el = v.elemente;
    std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) { return el[a].y < el[b].y; });
    // Line by line: the first element not yet placed opens a line, which takes every later
    // element on the same line as it; each line is read from the left.
    std::vector<int> aus;
    std::vector<bool> platziert(folge.size(), false);
    for (std::size_t i = 0; i < folge.size(); ++i) {
        if (platziert[i]) continue;
        std::vector<int> zeile;
        for (std::size_t j = i; j < folge.size(); ++j)
            if (!platziert[j] && (j == i || gleicheZeile(el[folge[i]], el[folge[j]]))) {
                zeile.push_back(folge[j]);
                platziert[j] = true;
            }
        std::stable_sort(zeile.begin(), zeile.end(),
                         [&](int a, int b) { return el[a].x < el[b].x; });
        aus.insert(aus.end(), zeile.begin(), zeile.end());
    }
    return aus;
}

} // namespace sudko::vorlagen
