// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/dialogpassung.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sudko::darstellung {

using vorlagen::Art;

// Fits a layout to its texts in two steps: benoetigteBreite finds the width each control needs,
// then verbreitern widens the controls and pushes along what stands to their right. dialoglayout
// feeds it a template's controls, befehlsknopfAnordnung the command buttons. Text widths come from
// the caller's measuring callback or as ready numbers, so nothing here touches a font. Widening
// changes only x positions and widths; rows and heights stay as they came in.
std::string ohneMnemonic(std::string_view text) {
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            // The extra ++i consumes the second "&", so "A&&&B" gives "A&B": the pair yields one,
            // the third is dropped as a mnemonic mark.
            if (i + 1 < text.size() && text[i + 1] == '&') aus += text[++i];
            continue;
        }
        aus += text[i];
    }
    return aus;
}

namespace {

// The small allowance keeps floating-point noise from costing a pixel: 42.0000000001 gives 42,
// while 42.2 gives 43.
int aufgerundet(double pixel) {
    return static_cast<int>(std::ceil(pixel - 1e-9));
}

// Whether `text` broken at blanks into lines `w` pixels wide fills no more than `zeilen`
// lines, none of them wider than `w`.
bool umbrochenPasst(std::string_view text, int w, std::size_t zeilen,
                    const std::function<double(std::string_view)>& messen) {
    const std::vector<std::string> z = umbrechen(text, w, messen);
    // The line count alone is not enough, since umbrechen leaves an overlong word on a line of its
    // own.
    return z.size() <= zeilen &&
           std::all_of(z.begin(), z.end(), [&](const std::string& s) { return messen(s) <= w; });
}

} // namespace

int benoetigteBreite(const vorlagen::Steuerelement& e, std::size_t element, const Pixelrechteck& r,
                     std::string_view text, int zeile, const Textbreite& breite) {
    if (text.empty() || e.art == Art::Liste) return r.breite;
    const auto messen = [&](std::string_view z) { return breite(element, z); };
    const bool umbrochen = e.art == Art::Text || e.art == Art::TextMitte ||
                           (e.art == Art::Edit && (e.stil & vorlagen::MEHRZEILIG));
    if (!umbrochen) {
        // An entry field shows "&" as typed, so only labels are measured without their mnemonic.
        const double w = e.art == Art::Edit ? messen(text) : messen(ohneMnemonic(text));
        return std::max(r.breite, aufgerundet(w));
    }
    const std::size_t zeilen = static_cast<std::size_t>(std::max(1, r.hoehe / std::max(1, zeile)));
    if (umbrochenPasst(text, r.breite, zeilen, messen)) return r.breite;
    // The narrowest width that holds the text: on one line it always fits.
    int zuSchmal = r.breite, reicht = std::max(r.breite + 1, aufgerundet(messen(text)));
    // Halves the gap between a width that fails and one that holds the text until they are
    // neighbours. From 100 (too narrow) and 180 (one line), 140 is tried first and replaces
    // whichever bound it matches.
    while (reicht - zuSchmal > 1) {
        const int mitte = zuSchmal + (reicht - zuSchmal) / 2;
        (umbrochenPasst(text, mitte, zeilen, messen) ? reicht : zuSchmal) = mitte;
    }
    return reicht;
}

std::vector<Pixelrechteck> verbreitern(std::span<const Pixelrechteck> rechtecke,
                                       std::span<const int> bedarf, int& gesamt) {
    const std::size_t n = rechtecke.size();
    std::vector<Pixelrechteck> aus(rechtecke.begin(), rechtecke.end());
    std::vector<int> mehr(n, 0), versatz(n, 0);
    // A missing or smaller need counts as no growth, so no rectangle shrinks.
    for (std::size_t i = 0; i < n && i < bedarf.size(); ++i)
        mehr[i] = std::max(0, bedarf[i] - rechtecke[i].breite);
    // From left to right, so that whatever stands left of a control has moved before it.
    std::vector<std::size_t> folge(n);
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    std::stable_sort(folge.begin(), folge.end(),
                     [&](std::size_t a, std::size_t b) { return rechtecke[a].x < rechtecke[b].x; });
    int rechts = 0, neuRechts = 0;
    for (std::size_t i : folge) {
        const Pixelrechteck& r = rechtecke[i];
        for (std::size_t j : folge) {
            const Pixelrechteck& l = rechtecke[j];
            if (j == i || r.x < l.x + l.breite / 2) continue;
            const bool nebeneinander = l.y < r.y + r.hoehe && r.y < l.y + l.hoehe;
            // The maximum, not the sum, because versatz[j] already contains the shifts further
            // left. With A growing by 10 and B beside it by 5, B moves 10 and C, right of both,
            // moves max(10, 10 + 5) = 15.
            if (nebeneinander) versatz[i] = std::max(versatz[i], versatz[j] + mehr[j]);
        }
        aus[i].x += versatz[i];
        aus[i].breite += mehr[i];
        rechts = std::max(rechts, r.x + r.breite);
        neuRechts = std::max(neuRechts, aus[i].x + aus[i].breite);
    }
    // The old right margin is added again: width 200, controls ending at 190 and now at 215 give
    // 225. Growth that stays within the old right edge leaves the width alone.
    if (neuRechts > rechts) gesamt = std::max(gesamt, neuRechts + std::max(0, gesamt - rechts));
    return aus;
}

Dialoglayout dialoglayout(const Dialogeinheiten& du, const vorlagen::Dialogvorlage& v, int zeile,
                          std::span<const int> listenRaender, std::span<const std::string> texte,
                          const Textbreite& breite) {
    Dialoglayout l{du.rechteck(v.x, v.y, v.cx, v.cy), {}};
    std::vector<int> bedarf;
    for (std::size_t i = 0; i < v.elemente.size(); ++i) {
        const vorlagen::Steuerelement& e = v.elemente[i];
        l.elemente.push_back(
            steuerRechteck(du, e, zeile, i < listenRaender.size() ? listenRaender[i] : 0));
        const std::string_view text = i < texte.size() ? std::string_view(texte[i]) : "";
        bedarf.push_back(benoetigteBreite(e, i, l.elemente.back(), text, zeile, breite));
    }
    // verbreitern builds a separate vector, so its input may be overwritten here; the dialog's
    // width is adjusted in place through the last argument.
    l.elemente = verbreitern(l.elemente, bedarf, l.rechteck.breite);
    return l;
}

Knopfanordnung befehlsknopfAnordnung(std::span<const int, 8> bedarf, int breite) {
    const auto tabelle = vorlagen::befehlsknoepfe();
    std::vector<Pixelrechteck> rechtecke;
    for (const vorlagen::Befehlsknopf& k : tabelle)
        rechtecke.push_back({k.x, k.y, BEFEHLSKNOPF_BREITE, BEFEHLSKNOPF_HOEHE});
    // The buttons of a column keep one width.
    std::vector<int> spalte(rechtecke.size(), 0);
    // Needs of 120 and 160 in one column make both 160. Otherwise buttons of the next column would
    // shift by different amounts, as verbreitern looks only at shared rows.
    for (std::size_t i = 0; i < rechtecke.size(); ++i)
        for (std::size_t j = 0; j < rechtecke.size(); ++j)
            if (rechtecke[j].x == rechtecke[i].x) spalte[i] = std::max(spalte[i], bedarf[j]);
    Knopfanordnung a{{}, breite};
    const std::vector<Pixelrechteck> neu = verbreitern(rechtecke, spalte, a.breite);
    std::copy(neu.begin(), neu.end(), a.knoepfe.begin());
    return a;
}

} // namespace sudko::darstellung
