// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the history window draws its two charts, without Qt: the desktop program and the page
// take their colours, line patterns, markers, titles, line widths, axes, tick marks and
// number texts from here.
#include "darstellung/linienraster.h"
#include "game/spielstand.h"
#include "game/verlauf.h"
#include "resources/texte.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sudko::darstellung::verlaufsbild {

// Ten lines that can be told apart without their colours, one per company. The colours, as
// 0xRRGGBB, come from palettes chosen to stay apart for the common kinds of colour
// blindness, each darkened where needed to stand out at least 3 : 1 against the white
// ground. Each company has besides a marker on its points and, for the second five, a
// dashed line, so that no two lines share both.
inline constexpr std::uint32_t farben[10] = {
    0x0072b2, 0xd55e00, 0x009e73, 0xcc79a7, 0x8e6c00,
    0x332288, 0x882255, 0x117733, 0x999933, 0x5e5e5e,
};
enum class Marke { Kreis, Quadrat, Dreieck, Raute, Kreuz };
inline constexpr Marke marken[10] = {
    Marke::Kreis, Marke::Quadrat, Marke::Dreieck, Marke::Raute, Marke::Kreuz,
    Marke::Kreis, Marke::Quadrat, Marke::Dreieck, Marke::Raute, Marke::Kreuz,
};
inline constexpr bool gestrichelt[10] = {false, false, false, false, false,
                                         true,  true,  true,  true,  true};
// A dashed line's dash and gap, in multiples of its width; the victory line's, in pixels.
inline constexpr double strich = 4, luecke = 2;
inline constexpr double siegStrich = 6, siegLuecke = 4;
// The markers' size in pixels.
inline constexpr double markenGroesse = 7;
inline constexpr Text wertTitel = Text::WertTitel;
inline constexpr Text wertAchse = Text::WertAchse;
inline constexpr Text anteilTitel = Text::AnteilTitel;
inline constexpr Text anteilAchse = Text::AnteilAchse;
inline constexpr Text rundenAchse = Text::Runde;
// The human's own company stands out with a wider line.
inline constexpr double linie = 1.5;
inline constexpr double eigeneLinie = 3.5;
// The width of company `c`'s line: every human's company stands out, also at one screen.
double linienbreite(const Spielstand& st, int c);
// The most intervals an axis is divided into: an axis has at most one more mark.
inline constexpr int hoechstensIntervalle = 10;
// The share axis spans at least this many percent, so that a few tenths do not fill it.
inline constexpr double kleinsteAnteilSpanne = 10;

// Numbers as the game prints them: no thousands separator, a point before the decimals,
// "-" only before a number that is not zero in the places shown.
std::string zahlText(double wert, int nachkomma);

// An axis: its range, and the tick marks with their texts.
struct Teilstrich {
    double wert;
    std::string text;
};
struct Achse {
    double von = 0;
    double bis = 1;
    double schritt = 1;
    std::vector<Teilstrich> marken;
};

// The rounds from the first row's to the last's (at least one round wide); at most about ten
// marks, on whole rounds.
Achse rundenAchsen(int ersteRunde, int letzteRunde);
// The company values' range, widened to round numbers; zero always inside.
Achse wertAchsen(double kleinster, double groesster);
// The shares from 0 to a round number above the largest share, at least
// kleinsteAnteilSpanne; the victory share stays inside once a company has come halfway to it.
Achse anteilAchsen(double groesster, double sieg);

// The victory line: inside the share axis it is drawn, "Sieg (60 %)"; above it, it is only
// named in the legend as lying above the chart, "Sieg (60 %, oberhalb)".
struct Sieglinie {
    bool sichtbar;
    std::string text;
};
Sieglinie sieglinie(const Achse& anteil, double sieg);

// A company's value and share as the charts' texts show them: "20000 Taler", "3.9 %".
std::string wertText(std::string_view wert);
std::string anteilText(double prozent);
// What a point shows under the pointer: "Runde 3", then "Name: 20000 Taler" or
// "Name: 3.9 %".
std::string hinweisTitel(int runde);
std::string wertHinweis(std::string_view name, std::string_view wert);
std::string anteilHinweis(std::string_view name, double prozent);
// The hint of the point of company c's line in row `zeile` of `v`, the value's line or the
// share's: "Runde 3\nName: 20000 Taler"; "" for a company or a row the history lacks.
// `namen` are the owners.
std::string punktHinweis(const Verlauf& v, std::span<const std::string> namen, bool wert, int c,
                         std::size_t zeile);

// The heads of the table beside the charts: the round, then for each owner of `namen` the
// value and the share, named as the charts' axes name them ("Rauhe: Firmenwert (Taler)").
std::vector<std::string> tabellenKoepfe(std::span<const std::string> namen);

// The points a line draws. A history of many rounds has more points than the chart has pixel
// columns: of a line's n points `px` (in pixels, rising) and `py`, in each whole pixel column
// (floor(px)) the first and the last point and those of the smallest and the largest value
// are kept, in their order, which covers the same pixels as every point of the column; a
// column of at most four points keeps them all. Returns the indices of the points kept.
std::vector<std::size_t> spaltenPunkte(std::span<const double> px, std::span<const double> py);

// The points of a line, in pixels, that carry a marker: from left to right each point whose
// marker would not overlap one already drawn (both centres less than `groesse` apart across
// and up), so that a dense line shows markers side by side and not a band of them. Returns
// the indices of those points.
std::vector<std::size_t> markenPunkte(std::span<const double> px, std::span<const double> py,
                                      double groesse = markenGroesse);

// Every row's round and each company's value and share as the charts draw them, kept
// between drawings: nachziehen() drops the rows the history no longer holds and adds the
// new ones (the history numbers its rows), or reads it all again when it began anew.
struct Reihen {
    std::vector<double> runden;
    std::vector<double> werte[10];
    std::vector<double> anteile[10];
    // Follows `v`; returns whether anything changed.
    bool nachziehen(const Verlauf& v);
    // The axes over every row.
    Achse rundenAchse() const;
    Achse wertAchse() const;
    Achse anteilAchse(double sieg) const;

private:
    bool gelesen_ = false;
    std::uint64_t beginn_ = 0, erste_ = 0;
};

// The markers as each front end has always drawn them: the desktop's a shape of 5.5 pixels
// with an outline of 1.2, the page's a shape of radius 3.5 with an outline of 1.
enum class Markenart { Fenster, Seite };

// One chart's company lines and their markers as one picture of whole device pixels, which
// the front end puts over its plot area: the lines reduced to the picture's pixel columns,
// the markers only where they do not overlap.
class Diagrammbild {
public:
    // A new picture for a plot area at (links, oben), breite x hoehe device pixels (perhaps
    // fractional), at `skala` device pixels per pixel, for the axes x and y. The picture
    // covers the whole pixels the area touches, from (x(), y()).
    void beginnen(double links, double oben, double breite, double hoehe, double skala,
                  const Achse& x, const Achse& y, Linienraster::Folge folge, Markenart art);
    // Company c's line through the rows' rounds `runden` and values `werte`, `breite` pixels
    // wide (the company's colour, pattern and marker). Lines drawn later lie over earlier
    // ones; a line's markers lie over it.
    void linie(int c, std::span<const double> runden, std::span<const double> werte, double breite);
    // The victory line across the chart at the share `anteil`, over the lines.
    void sieglinie(double anteil);
    // The rows the last line went through, and those that carry a marker.
    const std::vector<std::size_t>& punkte() const { return punkte_; }
    const std::vector<std::size_t>& marken() const { return marken_; }
    // Where a row's point lies in the picture's pixels.
    double pixelX(double runde) const;
    double pixelY(double wert) const;

    int x() const { return x_; }
    int y() const { return y_; }
    Linienraster& raster() { return raster_; }
    const Linienraster& raster() const { return raster_; }

private:
    void marke(Marke m, double x, double y);
    // A marker's shape drawn into `r` at (x, y).
    void form(Linienraster& r, Marke m, double x, double y) const;

    // Each marker's coverage at a quarter pixel's steps across and up, made once for a scale
    // and a kind of markers.
    static constexpr int PHASEN = 4;
    struct Maske {
        int groesse = 0;
        std::vector<float> deckung;
    };
    Maske masken_[5][PHASEN * PHASEN];
    double maskenSkala_ = 0;
    Markenart maskenArt_ = Markenart::Fenster;
    Linienraster raster_;
    int x_ = 0, y_ = 0;
    double dx_ = 0, dy_ = 0, sx_ = 0, sy_ = 0, skala_ = 1;
    Achse ax_, ay_;
    Markenart art_ = Markenart::Fenster;
    std::vector<std::size_t> punkte_, marken_;
    std::vector<double> px_, py_, lx_, ly_;
};

} // namespace sudko::darstellung::verlaufsbild
