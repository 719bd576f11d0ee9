// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/spielende.h"

#include "game/format.h"
#include "game/regeln.h"
#include "resources/texte.h"

#include <algorithm>
#include <numeric>

namespace sudko {

namespace {

const char* format(Text t) {
    return text(t).data();
}

const char* format(Text t, unsigned long n) {
    return text(t, n).data();
}

} // namespace

// Must run while `st` still holds the companies' figures, since `e.stand` is computed from it
// here.
Spielende spielende(Spielende::Art art, int sieger, const Spielstand& st, const Verlauf& v) {
    Spielende e;
    e.art = art;
    e.sieger = sieger;
    e.spieler = st.spieler;
    e.runde = st.runde;
    e.stand = standZeile(st);
    e.beginn = v.beginn();
    // One past the number of the last row: a last row numbered 41 gives 42. An empty history has
    // no last row to ask for, and the 0 then admits no row at all.
    e.bis = v.leer() ? 0 : v.nummer(v.anzahl() - 1) + 1;
    return e;
}

// The figures come from `e` and the history rows. The two month lines need at least two rows and
// the value course at least one; without them those parts are left out and the rest still appears.
Berichtstext spielendeText(const Spielende& e, const Spielstand& st, const Verlauf& v) {
    // The player's company in every round the history held at the end, oldest first.
    struct Punkt {
        std::int16_t runde = 0;
        Taler wert = 0;
        std::int32_t absatz = 0;
    };
    std::vector<Punkt> verlauf;
    // Row numbers mean the same rows only within one beginning; if the history has begun anew,
    // `verlauf` stays empty. Rows added after the end are numbered `bis` or higher and stop the
    // loop.
    if (v.beginn() == e.beginn)
        for (std::size_t i = 0; i < v.anzahl() && v.nummer(i) < e.bis; ++i) {
            const VerlaufZeile& z = v.zeile(i);
            // The column is that of the player at the end, `e.spieler`, whoever `st.spieler` is by
            // now.
            verlauf.push_back({z.runde, z.wert[e.spieler], z.absatz[e.spieler]});
        }
    const auto name = [&st](int c) { return st.name[c].c_str(); };
    Berichtstext t;
    t.titel = std::string(text(Text::AbschlussTitel));
    std::vector<std::string>& z = t.zeilen;
    const int sp = e.spieler;
    switch (e.art) {
    case Spielende::Art::Gewonnen:
        z.push_back(formatiere(format(Text::AbschlussGewonnen),
                               static_cast<double>(marktanteil(e.stand.absatz[sp]))));
        break;
    // Here `sieger` is used as an index, so it must name a company; the -1 of a bankruptcy stays
    // out of this case.
    case Spielende::Art::Verloren:
        z.push_back(formatiere(format(Text::AbschlussVerloren), name(e.sieger),
                               static_cast<double>(marktanteil(e.stand.absatz[e.sieger]))));
        break;
    case Spielende::Art::Pleite:
        z.push_back(formatiere(format(Text::AbschlussPleite), name(sp)));
        break;
    }
    // Rounds played: the game began in round 1 and ends before round `runde` is played.
    const long gespielt = std::max(0L, static_cast<long>(e.runde) - 1);
    // The lower bound of 0 also keeps the cast to unsigned from turning a negative count into a
    // huge one.
    z.push_back(
        formatiere(format(Text::AbschlussRunden, static_cast<unsigned long>(gespielt)), gespielt));

    // The months between two rows of the history: what the company value did in each.
    std::size_t besterMonat = 0, schlechtesterMonat = 0;
    // Index i stands for the month from row i - 1 to row i, which leaves 0 free to mean "none
    // yet".
    for (std::size_t i = 1; i < verlauf.size(); ++i) {
        const Taler d = verlauf[i].wert - verlauf[i - 1].wert;
        // The strict comparisons keep the earliest of equal months: values 100, 130, 120, 150
        // change by +30, -10, +30, so the best is i = 1 and the worst i = 2.
        if (besterMonat == 0 || d > verlauf[besterMonat].wert - verlauf[besterMonat - 1].wert)
            besterMonat = i;
        if (schlechtesterMonat == 0 ||
            d < verlauf[schlechtesterMonat].wert - verlauf[schlechtesterMonat - 1].wert)
            schlechtesterMonat = i;
    }
    // The month bears the round of its earlier row, and the new value is passed before the old:
    // round 4 at 100 and round 5 at 130 pass 4, 130, 100.
    const auto monat = [&](Text art, std::size_t i) {
        const Punkt& vorher = verlauf[i - 1];
        const Punkt& nachher = verlauf[i];
        z.push_back(formatiere(format(art), static_cast<int>(vorher.runde),
                               talerText(nachher.wert).c_str(), talerText(vorher.wert).c_str()));
    };
    // Both indices are set at i = 1, so one test serves for both. With just two rows both lines
    // tell of the same month.
    if (besterMonat > 0) {
        monat(Text::AbschlussBesterMonat, besterMonat);
        monat(Text::AbschlussSchlechtesterMonat, schlechtesterMonat);
    }

    // The highest share of the market the history and the end hold.
    float hoechster = marktanteil(e.stand.absatz[sp]);
    // The end is the starting candidate, and a row must exceed it strictly: on a tie the end wins
    // over the history, and an earlier row over a later one.
    std::int16_t hoechsteRunde = e.runde;
    for (const Punkt& p : verlauf)
        if (marktanteil(p.absatz) > hoechster) {
            hoechster = marktanteil(p.absatz);
            hoechsteRunde = p.runde;
        }
    z.push_back(formatiere(format(Text::AbschlussHoechsterAnteil), static_cast<double>(hoechster),
                           static_cast<int>(hoechsteRunde)));

    // The company value over time: the first and the last row and some evenly between.
    if (!verlauf.empty()) {
        z.emplace_back(text(Text::AbschlussVerlauf));
        const std::size_t n = verlauf.size();
        const std::size_t punkte = std::min(n, ENDE_PUNKTE);
        // No row has index n, so the first point is never taken for a repeat.
        std::size_t zuletzt = n;
        for (std::size_t j = 0; j < punkte; ++j) {
            // Integer division spreads the points and hits both ends: 30 rows and 12 points give
            // 0, 2, 5, 7 and so on up to 29. A single point would divide by zero, hence the
            // separate case.
            const std::size_t i = punkte == 1 ? 0 : j * (n - 1) / (punkte - 1);
            if (i == zuletzt) continue;
            zuletzt = i;
            z.push_back(formatiere(format(Text::AbschlussVerlaufPunkt),
                                   static_cast<int>(verlauf[i].runde),
                                   talerText(verlauf[i].wert).c_str()));
        }
    }

    // The standings of all ten companies, the most valuable first.
    z.emplace_back(text(Text::AbschlussStand));
    // Company numbers are sorted, not the standings, so each number still finds its name and
    // figures.
    std::array<int, FIRMEN> folge{};
    std::iota(folge.begin(), folge.end(), 0);
    // Stable, so companies of equal value stay in order of their number: values 50, 80, 80 give 1,
    // 2, 0.
    std::stable_sort(folge.begin(), folge.end(),
                     [&](int a, int b) { return e.stand.wert[a] > e.stand.wert[b]; });
    // Counts lines from 1; companies of equal value get successive places, not a shared one.
    int platz = 0;
    for (int c : folge)
        z.push_back(formatiere(
            format(Text::AbschlussStandZeile), ++platz, name(c), talerText(e.stand.wert[c]).c_str(),
            static_cast<double>(marktanteil(e.stand.absatz[c])),
            static_cast<long>(e.stand.absatz[c]), static_cast<long>(e.stand.kapazitaet[c])));
    return t;
}

} // namespace sudko
