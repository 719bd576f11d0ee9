// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/verlaufsbild.h"

#include "game/sitze.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sudko::darstellung::verlaufsbild {

double linienbreite(const Spielstand& st, int c) {
    return istMensch(st, c) ? eigeneLinie : linie;
}

std::string zahlText(double wert, int nachkomma) {
    if (!std::isfinite(wert)) wert = 0;
    char puffer[400];
    std::snprintf(puffer, sizeof puffer, "%.*f", std::clamp(nachkomma, 0, 6), wert);
    std::string s = puffer;
    // "-0" and "-0.0" are zero.
    if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

namespace {

// The smallest step of 1, 2 or 5 times a power of ten that divides `von` to `bis`, each
// widened to a multiple of it, into at most hoechstensIntervalle; and the decimals it needs.
double runderSchritt(double von, double bis, int& nachkomma) {
    const double spanne = bis - von;
    double zehner = std::pow(10.0, std::floor(std::log10(spanne / hoechstensIntervalle)));
    for (;; zehner *= 10) {
        for (double f : {1.0, 2.0, 5.0}) {
            const double schritt = f * zehner;
            const double n = std::ceil(bis / schritt - 1e-9) - std::floor(von / schritt + 1e-9);
            if (n <= hoechstensIntervalle) {
                nachkomma =
                    schritt >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(schritt) - 1e-9));
                return schritt;
            }
        }
    }
}

// The marks from `von` to `bis` every `schritt`, each computed from its count so that no
// sum drifts.
Achse mitMarken(double von, double bis, double schritt, int nachkomma) {
    Achse a{von, bis, schritt, {}};
    const long n = std::lround((bis - von) / schritt);
    for (long i = 0; i <= n; ++i) {
        const double w = von + static_cast<double>(i) * schritt;
        a.marken.push_back({w, zahlText(w, nachkomma)});
    }
    return a;
}

} // namespace

Achse rundenAchsen(int ersteRunde, int letzteRunde) {
    const double von = ersteRunde;
    const double bis = std::max<double>(letzteRunde, von + 1);
    const double schritt = std::max(1.0, std::ceil((bis - von) / 10));
    Achse a{von, bis, schritt, {}};
    for (double w = von; w <= bis; w += schritt) a.marken.push_back({w, zahlText(w, 0)});
    return a;
}

Achse wertAchsen(double kleinster, double groesster) {
    const double grenze = 1e300;
    kleinster = std::clamp(std::min(kleinster, 0.0), -grenze, grenze);
    groesster = std::clamp(std::max(groesster, 0.0), -grenze, grenze);
    if (groesster <= kleinster) groesster = kleinster + 1;
    int nachkomma = 0;
    const double schritt = runderSchritt(kleinster, groesster, nachkomma);
    const double von = std::floor(kleinster / schritt + 1e-9) * schritt;
    double bis = std::ceil(groesster / schritt - 1e-9) * schritt;
    if (bis <= von) bis = von + schritt;
    return mitMarken(von, bis, schritt, nachkomma);
}

Achse anteilAchsen(double groesster, double sieg) {
    if (!(groesster > 0) || !std::isfinite(groesster)) groesster = 0;
    double oben = std::max(groesster * 1.1, kleinsteAnteilSpanne);
    // Halfway to victory the line itself comes into view.
    if (groesster >= sieg / 2) oben = std::max(oben, sieg * 1.1);
    oben = std::min(oben, 100.0);
    int nachkomma = 0;
    const double schritt = runderSchritt(0, oben, nachkomma);
    const double bis = std::min(100.0, std::ceil(oben / schritt - 1e-9) * schritt);
    return mitMarken(0, bis, schritt, nachkomma);
}

Sieglinie sieglinie(const Achse& anteil, double sieg) {
    const bool sichtbar = sieg <= anteil.bis;
    const Text t = sichtbar ? Text::SiegLinie : Text::SiegOberhalb;
    char puffer[200];
    std::snprintf(puffer, sizeof puffer, text(t).data(), zahlText(sieg, 0).c_str());
    return {sichtbar, puffer};
}

std::string hinweisTitel(int runde) {
    return std::string(text(Text::Runde)) + " " + std::to_string(runde);
}

std::string wertText(std::string_view wert) {
    return std::string(wert) + " " + std::string(text(Text::Taler));
}

std::string anteilText(double prozent) {
    return zahlText(prozent, 1) + " %";
}

std::string wertHinweis(std::string_view name, std::string_view wert) {
    return std::string(name) + ": " + wertText(wert);
}

std::string anteilHinweis(std::string_view name, double prozent) {
    return std::string(name) + ": " + anteilText(prozent);
}

std::string punktHinweis(const Verlauf& v, std::span<const std::string> namen, bool wert, int c,
                         std::size_t zeile) {
    if (c < 0 || static_cast<std::size_t>(c) >= namen.size() || c >= FIRMEN || zeile >= v.anzahl())
        return {};
    const VerlaufZeile& z = v.zeile(zeile);
    const std::string& name = namen[static_cast<std::size_t>(c)];
    return hinweisTitel(z.runde) + "\n" +
           (wert ? wertHinweis(name, v.wertText(zeile, c))
                 : anteilHinweis(name, anteilProzent(z.absatz[c])));
}

std::vector<std::string> tabellenKoepfe(std::span<const std::string> namen) {
    std::vector<std::string> k{std::string(text(rundenAchse))};
    for (const std::string& name : namen) {
        k.push_back(name + ": " + std::string(text(wertAchse)));
        k.push_back(name + ": " + std::string(text(anteilAchse)));
    }
    return k;
}

std::vector<std::size_t> linienPunkte(std::span<const double> x, std::span<const double> y,
                                      double xVon, double xBis, int spalten) {
    const std::size_t n = std::min(x.size(), y.size());
    std::vector<std::size_t> punkte;
    if (spalten < 1 || !(xBis > xVon) || n <= static_cast<std::size_t>(spalten)) {
        punkte.resize(n);
        for (std::size_t i = 0; i < n; ++i) punkte[i] = i;
        return punkte;
    }
    punkte.reserve(4 * static_cast<std::size_t>(spalten));
    const double proSpalte = spalten / (xBis - xVon);
    auto spalte = [&](std::size_t i) {
        return static_cast<long>(std::floor((x[i] - xVon) * proSpalte));
    };
    for (std::size_t anfang = 0; anfang < n;) {
        const long s = spalte(anfang);
        std::size_t ende = anfang + 1, tief = anfang, hoch = anfang;
        for (; ende < n && spalte(ende) == s; ++ende) {
            if (y[ende] < y[tief]) tief = ende;
            if (y[ende] > y[hoch]) hoch = ende;
        }
        const std::size_t letzter = ende - 1;
        std::size_t wahl[4] = {anfang, std::min(tief, hoch), std::max(tief, hoch), letzter};
        for (std::size_t i : wahl)
            if (punkte.empty() || punkte.back() < i) punkte.push_back(i);
        anfang = ende;
    }
    return punkte;
}

std::vector<std::size_t> markenPunkte(std::span<const double> px, std::span<const double> py,
                                      double groesse) {
    const std::size_t n = std::min(px.size(), py.size());
    std::vector<std::size_t> marken;
    for (std::size_t i = 0; i < n; ++i) {
        bool frei = true;
        // The markers drawn are ordered across: only the last ones can be near.
        for (auto m = marken.rbegin(); m != marken.rend() && px[i] - px[*m] < groesse; ++m)
            if (std::abs(py[i] - py[*m]) < groesse) {
                frei = false;
                break;
            }
        if (frei) marken.push_back(i);
    }
    return marken;
}

} // namespace sudko::darstellung::verlaufsbild
