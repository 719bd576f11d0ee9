// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/verlaufsbild.h"

#include "game/sitze.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sudko::darstellung::verlaufsbild {

// Turns a game's history into two charts, as numbers, texts and pixels. Reihen copies the
// history's rows into columns of doubles, from which the axes and their rounded tick marks are
// computed. Diagrammbild maps such columns to pixels with the axes handed to beginnen(), thins the
// points to what the pixel columns can show, and draws each line followed by its markers.
// beginnen() therefore has to come before linie() and sieglinie(), and later drawing lies on top.
// Marker shapes are cached from one picture to the next while scale and kind stay the same.
double linienbreite(const Spielstand& st, int c) {
    return istMensch(st, c) ? eigeneLinie : linie;
}

std::string zahlText(double wert, int nachkomma) {
    // Infinity and NaN would print as words, so they are shown as zero.
    if (!std::isfinite(wert)) wert = 0;
    // The largest double has 309 digits before the point; with sign, point, six decimals and the
    // terminator it still fits.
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
    // Starts at the power of ten at or below a tenth of the range, which must be greater than zero
    // for the logarithm. For 0 to 37 that is 1: step 1 needs 37 intervals, step 2 needs 19, step 5
    // needs 8 and is taken.
    double zehner = std::pow(10.0, std::floor(std::log10(spanne / hoechstensIntervalle)));
    for (;; zehner *= 10) {
        for (double f : {1.0, 2.0, 5.0}) {
            const double schritt = f * zehner;
            // Counts the intervals after both ends are widened to multiples of the step. The 1e-9
            // keeps a quotient such as 3.0000000001 from being rounded up to a further interval.
            const double n = std::ceil(bis / schritt - 1e-9) - std::floor(von / schritt + 1e-9);
            if (n <= hoechstensIntervalle) {
                // Just enough decimals to tell the marks apart: step 0.5 needs one, 0.02 needs
                // two, and steps from 1 up need none.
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
    // The range is a whole number of steps but for rounding errors, so the quotient is rounded to
    // the nearest count and not cut off.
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
    // Keeps the axis at least one round wide, so that a single round does not make an empty range.
    const double bis = std::max<double>(letzteRunde, von + 1);
    // Whole steps keep the marks on whole rounds. Rounds 1 to 35 give 34 / 10, rounded up to 4,
    // and marks at 1, 5, 9 up to 33; the last round need not carry a mark.
    const double schritt = std::max(1.0, std::ceil((bis - von) / 10));
    Achse a{von, bis, schritt, {}};
    for (double w = von; w <= bis; w += schritt) a.marken.push_back({w, zahlText(w, 0)});
    return a;
}

Achse wertAchsen(double kleinster, double groesster) {
    const double grenze = 1e300;
    // Taking in zero on both sides keeps the zero level on the chart, and the limit keeps the
    // difference of the two ends finite.
    kleinster = std::clamp(std::min(kleinster, 0.0), -grenze, grenze);
    groesster = std::clamp(std::max(groesster, 0.0), -grenze, grenze);
    // Happens only when both ends are zero; the axis then runs from 0 to 1.
    if (groesster <= kleinster) groesster = kleinster + 1;
    int nachkomma = 0;
    const double schritt = runderSchritt(kleinster, groesster, nachkomma);
    // Widens both ends outwards to multiples of the step with the same tolerance as in
    // runderSchritt(), so that the count made there holds. Values from -3000 to 20000 get step
    // 5000 and an axis from -5000 to 20000.
    const double von = std::floor(kleinster / schritt + 1e-9) * schritt;
    double bis = std::ceil(groesster / schritt - 1e-9) * schritt;
    if (bis <= von) bis = von + schritt;
    return mitMarken(von, bis, schritt, nachkomma);
}

Achse anteilAchsen(double groesster, double sieg) {
    // The negated comparison also catches NaN, which would pass a plain "<= 0" test.
    if (!(groesster > 0) || !std::isfinite(groesster)) groesster = 0;
    double oben = std::max(groesster * 1.1, kleinsteAnteilSpanne);
    // Halfway to victory the line itself comes into view.
    if (groesster >= sieg / 2) oben = std::max(oben, sieg * 1.1);
    // A share cannot pass 100, though the headroom can: 95 would ask for 104.5. With victory at
    // 60, a largest share of 29 gives an axis to 35, while 30 brings in the victory line with 66,
    // rounded up to 70.
    oben = std::min(oben, 100.0);
    int nachkomma = 0;
    const double schritt = runderSchritt(0, oben, nachkomma);
    const double bis = std::min(100.0, std::ceil(oben / schritt - 1e-9) * schritt);
    return mitMarken(0, bis, schritt, nachkomma);
}

Sieglinie sieglinie(const Achse& anteil, double sieg) {
    // Compares with the rounded end of the axis, so this must be the axis that is drawn for legend
    // and chart to agree.
    const bool sichtbar = sieg <= anteil.bis;
    const Text t = sichtbar ? Text::SiegLinie : Text::SiegOberhalb;
    char puffer[200];
    // The text serves as the printf format: it has to be null-terminated, take exactly one string
    // and write its own percent sign doubled.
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
    // The negative test comes first because the cast would turn -1 into a huge index. FIRMEN is
    // checked as well, since `namen` may be longer than the rows' arrays.
    if (c < 0 || static_cast<std::size_t>(c) >= namen.size() || c >= FIRMEN || zeile >= v.anzahl())
        return {};
    const VerlaufZeile& z = v.zeile(zeile);
    const std::string& name = namen[static_cast<std::size_t>(c)];
    return hinweisTitel(z.runde) + "\n" +
           (wert ? wertHinweis(name, v.wertText(zeile, c))
                 : anteilHinweis(name, anteilProzent(z.absatz[c])));
}

std::vector<std::string> tabellenKoepfe(std::span<const std::string> namen) {
    // Owner k's value ends up in column 1 + 2k and the share in 2 + 2k; the table's cells must
    // follow that order.
    std::vector<std::string> k{std::string(text(rundenAchse))};
    for (const std::string& name : namen) {
        k.push_back(name + ": " + std::string(text(wertAchse)));
        k.push_back(name + ": " + std::string(text(anteilAchse)));
    }
    return k;
}

namespace {

// In each run of points of one column (spalte(i), rising) its first and last point and those
// of its smallest and largest value, in their order.
template <class Spalte>
std::vector<std::size_t> randPunkte(std::size_t n, std::span<const double> y, Spalte spalte) {
    std::vector<std::size_t> punkte;
    for (std::size_t anfang = 0; anfang < n;) {
        const long s = spalte(anfang);
        std::size_t ende = anfang + 1, tief = anfang, hoch = anfang;
        for (; ende < n && spalte(ende) == s; ++ende) {
            // Strict comparisons keep the earliest of equal values.
            if (y[ende] < y[tief]) tief = ende;
            if (y[ende] > y[hoch]) hoch = ende;
        }
        const std::size_t letzter = ende - 1;
        // Already in rising order, since both extremes lie between the first and the last point.
        // Values 5, 9, 2, 7, 4 at indices 0 to 4 give 0, 1, 2, 4.
        std::size_t wahl[4] = {anfang, std::min(tief, hoch), std::max(tief, hoch), letzter};
        // One point may fill several of the four places; taking only indices above the last one
        // kept adds it once.
        for (std::size_t i : wahl)
            if (punkte.empty() || punkte.back() < i) punkte.push_back(i);
        anfang = ende;
    }
    return punkte;
}

} // namespace

std::vector<std::size_t> spaltenPunkte(std::span<const double> px, std::span<const double> py) {
    const std::size_t n = std::min(px.size(), py.size());
    return randPunkte(n, py, [&](std::size_t i) {
        // Converting NaN or infinity to an integer is undefined, so such points count as column 0.
        return std::isfinite(px[i]) ? static_cast<long>(std::floor(px[i])) : 0L;
    });
}

std::vector<std::size_t> markenPunkte(std::span<const double> px, std::span<const double> py,
                                      double groesse) {
    const std::size_t n = std::min(px.size(), py.size());
    std::vector<std::size_t> marken;
    for (std::size_t i = 0; i < n; ++i) {
        // Walks back from the newest marker and stops at the first one at least `groesse` to the
        // left, which needs `px` to be rising. With size 7 and (0, 0) kept, (3, 0) is dropped, (3,
        // 20) is kept for its height, and (7, 0) is kept because 7 is not less than 7.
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

bool Reihen::nachziehen(const Verlauf& v) {
    const std::size_t n = v.anzahl();
    bool anders = false;
    // On the first call, or when the history's beginning differs, the row numbers kept here mean
    // nothing any more, so everything is cleared and read below as new.
    if (!gelesen_ || v.beginn() != beginn_) {
        gelesen_ = true;
        beginn_ = v.beginn();
        erste_ = n ? v.nummer(0) : 0;
        runden.clear();
        for (int c = 0; c < FIRMEN; ++c) {
            werte[c].clear();
            anteile[c].clear();
        }
        anders = true;
    }
    // An empty history has no first number; taking the one after the last row kept makes the step
    // below drop them all.
    const std::uint64_t erste = n ? v.nummer(0) : erste_ + runden.size();
    // How many rows have left at the front. If the numbers jumped past everything kept, the limit
    // drops all rows and the loop below reads the history afresh.
    const auto weg =
        static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(erste - erste_, runden.size()));
    auto vorn = [weg](std::vector<double>& r) { r.erase(r.begin(), r.begin() + weg); };
    if (weg > 0) {
        vorn(runden);
        for (int c = 0; c < FIRMEN; ++c) {
            vorn(werte[c]);
            vorn(anteile[c]);
        }
        anders = true;
    }
    erste_ = erste;
    // After the drop, index i means the same row here and in `v`, so only the tail is read. Rows 5
    // to 9 kept and 7 to 11 in the history: two are dropped, and indices 3 and 4 are added. Rows
    // already copied are not read again.
    for (std::size_t i = runden.size(); i < n; ++i) {
        const VerlaufZeile& z = v.zeile(i);
        runden.push_back(z.runde);
        for (int c = 0; c < FIRMEN; ++c) {
            // A value beyond what a double holds is drawn at the edge.
            werte[c].push_back(std::clamp(wertZahl(z.wert[c]), -1e300, 1e300));
            anteile[c].push_back(anteilProzent(z.absatz[c]));
        }
        anders = true;
    }
    return anders;
}

Achse Reihen::rundenAchse() const {
    return runden.empty()
               ? rundenAchsen(0, 1)
               : rundenAchsen(static_cast<int>(runden.front()), static_cast<int>(runden.back()));
}

Achse Reihen::wertAchse() const {
    double tief = 0, hoch = 0;
    for (const auto& r : werte)
        for (double w : r) {
            tief = std::min(tief, w);
            hoch = std::max(hoch, w);
        }
    return wertAchsen(tief, hoch);
}

Achse Reihen::anteilAchse(double sieg) const {
    double hoch = 0;
    for (const auto& r : anteile)
        for (double a : r) hoch = std::max(hoch, a);
    return anteilAchsen(hoch, sieg);
}

void Diagrammbild::beginnen(double links, double oben, double breite, double hoehe, double skala,
                            const Achse& x, const Achse& y, Linienraster::Folge folge,
                            Markenart art) {
    // Whole pixels: the picture is put down without being resampled, and its columns are the
    // same on every front end.
    x_ = static_cast<int>(std::floor(links));
    y_ = static_cast<int>(std::floor(oben));
    // Rounding the far edges up, not the width, covers every pixel touched: from 10.3 with width
    // 100.5 the picture runs from 10 to 111 and is 101 wide.
    const int rechts = static_cast<int>(std::ceil(links + std::max(0.0, breite)));
    const int unten = static_cast<int>(std::ceil(oben + std::max(0.0, hoehe)));
    raster_.beginnen(rechts - x_, unten - y_, folge);
    // The fraction lost by rounding down is added back in pixelX() and pixelY(), so that points
    // keep their exact place.
    dx_ = links - x_;
    dy_ = oben - y_;
    ax_ = x;
    ay_ = y;
    // An axis without extent gets scale 0 instead of a division by zero.
    sx_ = x.bis > x.von ? breite / (x.bis - x.von) : 0;
    sy_ = y.bis > y.von ? hoehe / (y.bis - y.von) : 0;
    skala_ = skala > 0 ? skala : 1;
    art_ = art;
    punkte_.clear();
    marken_.clear();
}

double Diagrammbild::pixelX(double runde) const {
    return dx_ + (runde - ax_.von) * sx_;
}

double Diagrammbild::pixelY(double wert) const {
    // Pixels count downwards, so the axis's upper end lies at the top.
    return dy_ + (ay_.bis - wert) * sy_;
}

void Diagrammbild::linie(int c, std::span<const double> runden, std::span<const double> werte,
                         double breite) {
    punkte_.clear();
    marken_.clear();
    // The colour, marker and dash tables hold ten entries. For another company nothing is drawn,
    // and both point lists stay empty.
    if (c < 0 || c >= 10) return;
    const std::size_t n = std::min(runden.size(), werte.size());
    px_.resize(n);
    py_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        px_[i] = pixelX(runden[i]);
        py_[i] = pixelY(werte[i]);
    }
    // From here on there are two kinds of index: `punkte_` holds row indices, while `lx_` and
    // `ly_` are packed, so that their entry k belongs to row punkte_[k].
    punkte_ = spaltenPunkte(px_, py_);
    lx_.resize(punkte_.size());
    ly_.resize(punkte_.size());
    for (std::size_t k = 0; k < punkte_.size(); ++k) {
        lx_[k] = px_[punkte_[k]];
        ly_[k] = py_[punkte_[k]];
    }
    const auto i = static_cast<std::size_t>(c);
    Linienraster::Stift stift;
    stift.farbe = farben[i];
    stift.breite = breite * skala_;
    if (gestrichelt[i]) {
        // Dashes grow with the line: width 1.5 at scale 2 gives a line of 3, dashes of 12 and gaps
        // of 6 device pixels.
        stift.strich = strich * stift.breite;
        stift.luecke = luecke * stift.breite;
    }
    stift.eckig = art_ == Markenart::Fenster;
    // The page's chart library joins a line's segments with pointed corners.
    stift.spitz = art_ == Markenart::Seite;
    raster_.linie(lx_, ly_, stift);
    // The markers on the points drawn, apart by their size in pixels.
    const std::vector<std::size_t> wahl = markenPunkte(lx_, ly_, markenGroesse * skala_);
    // marke() hands over coverage without a colour, so the company's colour is set here for the
    // whole group of markers.
    raster_.formenBeginnen(farben[i]);
    for (std::size_t k : wahl) {
        // Translated back to the row index, so that marken() can be compared with punkte().
        marken_.push_back(punkte_[k]);
        marke(verlaufsbild::marken[i], lx_[k], ly_[k]);
    }
    raster_.formenEnde();
}

void Diagrammbild::sieglinie(double anteil) {
    const double y = pixelY(anteil);
    const double x[2] = {pixelX(ax_.von), pixelX(ax_.bis)}, yy[2] = {y, y};
    Linienraster::Stift stift;
    // The namespace has to be named here, because inside the class `linie` means the method. Dash
    // and gap are in pixels, not in multiples of the width as for the companies.
    stift.breite = verlaufsbild::linie * skala_;
    stift.strich = siegStrich * skala_;
    stift.luecke = siegLuecke * skala_;
    stift.eckig = art_ == Markenart::Fenster;
    raster_.linie(x, yy, stift);
}

void Diagrammbild::marke(Marke m, double x, double y) {
    // A mask fits one scale and one kind of marker only. Resetting its size to 0 marks it as not
    // yet made; the initial scale 0 never matches, as beginnen() allows only positive ones.
    if (maskenSkala_ != skala_ || maskenArt_ != art_) {
        for (auto& phasen : masken_)
            for (Maske& k : phasen) k = {};
        maskenSkala_ = skala_;
        maskenArt_ = art_;
    }
    // The marker's position to a quarter pixel: its coverage is made once for each.
    const double gx = std::floor(x * PHASEN + 0.5) / PHASEN,
                 gy = std::floor(y * PHASEN + 0.5) / PHASEN;
    const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
    // Numbers the 16 quarter positions, rows first. For x = 10.3 and y = 5.8 the rounded point is
    // (10.25, 5.75), so ix = 10, iy = 5 and the phase is 3 * 4 + 1 = 13.
    const int phase =
        static_cast<int>((gy - iy) * PHASEN) * PHASEN + static_cast<int>((gx - ix) * PHASEN);
    Maske& k = masken_[static_cast<int>(m)][phase];
    // Half the mask's side, with room for the outline and the fraction of a pixel: at scale 1 it
    // is 6, so the mask is 13 pixels square around a middle pixel.
    const int mitte = static_cast<int>(std::ceil((markenGroesse + 2) * skala_ / 2)) + 1;
    if (k.groesse == 0) {
        k.groesse = 2 * mitte + 1;
        Linienraster r;
        r.beginnen(k.groesse, k.groesse, Linienraster::Folge::Rgba);
        r.formenBeginnen(0);
        form(r, m, mitte + (gx - ix), mitte + (gy - iy));
        r.formenEnde();
        k.deckung.resize(static_cast<std::size_t>(k.groesse * k.groesse));
        // Only the fourth byte of each RGBA pixel, its alpha, is kept as coverage from 0 to 1; the
        // colour used for this drawing does not matter.
        for (std::size_t i = 0; i < k.deckung.size(); ++i)
            k.deckung[i] = static_cast<float>(r.pixel()[4 * i + 3]) / 255.0f;
    }
    // Shifted back by `mitte`, so that the mask's middle pixel falls on (ix, iy).
    raster_.maske(ix - mitte, iy - mitte, k.groesse, k.groesse, k.deckung);
}

void Diagrammbild::form(Linienraster& raster, Marke m, double x, double y) const {
    const double s = skala_;
    const bool fenster = art_ == Markenart::Fenster;
    // The desktop's marker image: its shape in a box of 5.5 pixels, outlined 1.2 wide; the
    // page's: inside a circle of radius 3.5, outlined 1 wide.
    const double h = (fenster ? 2.75 : 3.5) * s, rand = (fenster ? 0.6 : 0.5) * s;
    // Takes the corners as x, y pairs in multiples of `h`, so their count must be even; y points
    // down.
    auto vieleck = [&](std::initializer_list<double> ecken) {
        std::vector<double> ex, ey;
        for (auto e = ecken.begin(); e != ecken.end(); e += 2) {
            ex.push_back(x + e[0] * h);
            ey.push_back(y + e[1] * h);
        }
        raster.vieleck(ex, ey, rand);
    };
    switch (m) {
    case Marke::Kreis:
        raster.scheibe(x, y, h + rand);
        break;
    case Marke::Quadrat: {
        // The desktop's square has a half side of 2.25 pixels. The page's has its corners on the
        // circle of radius `h`, since 0.5 + 0.5 = 1.
        const double q = fenster ? (2.25 / 2.75) : std::sqrt(0.5);
        vieleck({-q, -q, q, -q, q, q, -q, q});
        break;
    }
    case Marke::Dreieck:
        if (fenster)
            vieleck({0, -1, 1, 1, -1, 1});
        else
            vieleck({0, -1, std::sqrt(0.75), 0.5, -std::sqrt(0.75), 0.5});
        // The page's triangle is equilateral with its corners on the same circle: 0.75 + 0.25 = 1.
        break;
    case Marke::Raute:
        vieleck({0, -1, 1, 0, 0, 1, -1, 0});
        break;
    case Marke::Kreuz: {
        // The page's cross ends on the circle as well, at 3.5 * 0.707, about 2.47 pixels across
        // and up; the desktop's reaches for the corners of its box.
        const double d = fenster ? h : h * std::sqrt(0.5);
        const double b = (fenster ? 2 : 1) * s, ueber = fenster ? s : 0;
        raster.strich(x - d, y - d, x + d, y + d, b, ueber);
        raster.strich(x + d, y - d, x - d, y + d, b, ueber);
        break;
    }
    }
}

} // namespace sudko::darstellung::verlaufsbild
