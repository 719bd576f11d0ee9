// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The charts' lines and markers in whole pixels: where they cover, how much, in which colour,
// and the picture of a chart the front ends put over their plot.
#include "darstellung/linienraster.h"
#include "darstellung/verlaufsbild.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace sudko::darstellung;

namespace {

// The alpha of pixel (x, y).
int alpha(const Linienraster& r, int x, int y) {
    return r.pixel()[4 * static_cast<std::size_t>(y * r.breite() + x) + 3];
}

} // namespace

// A line two pixels wide along a row boundary covers the two rows beside it fully and nothing
// else; across, its colour lies in the bytes of the order asked for.
TEST(Linienraster, WaagrechteLinieDecktIhreZeilen) {
    for (const auto folge : {Linienraster::Folge::Rgba, Linienraster::Folge::Bgra}) {
        Linienraster r;
        r.beginnen(20, 10, folge);
        const double x[] = {2, 18}, y[] = {5, 5};
        Linienraster::Stift s;
        s.farbe = 0x102030;
        s.breite = 2;
        s.eckig = false;
        r.linie(x, y, s);
        for (int zeile = 0; zeile < 10; ++zeile)
            EXPECT_EQ(alpha(r, 10, zeile), zeile == 4 || zeile == 5 ? 255 : 0) << zeile;
        // The end is round: a pixel beyond it by more than half the width is left empty.
        EXPECT_EQ(alpha(r, 19, 4), 0);
        const std::uint8_t* p = &r.pixel()[4 * (4 * 20 + 10)];
        const bool rgba = folge == Linienraster::Folge::Rgba;
        EXPECT_EQ(p[0], rgba ? 0x10 : 0x30);
        EXPECT_EQ(p[1], 0x20);
        EXPECT_EQ(p[2], rgba ? 0x30 : 0x10);
    }
}

// A line through the middle of a row of pixels, 1.5 wide: the row full, the rows beside it a
// quarter each. Dashes of 4 and gaps of 2 from x = 1 leave the gap from 5 to 7 empty; square
// ends lengthen each dash by half the width, to 5.75 and from 6.25.
TEST(Linienraster, DeckungStricheUndEnden) {
    struct Fall {
        double strich, luecke;
        bool eckig;
        int spalte5, spalte6; // the alpha of columns 5 and 6 of the middle row
    };
    const Fall faelle[] = {
        {0, 0, false, 255, 255},
        {4, 2, false, 0, 0},
        {4, 2, true, 191, 191},
    };
    for (const Fall& f : faelle) {
        Linienraster r;
        r.beginnen(20, 9, Linienraster::Folge::Rgba);
        const double x[] = {1, 19}, y[] = {4.5, 4.5};
        Linienraster::Stift s;
        s.breite = 1.5;
        s.strich = f.strich;
        s.luecke = f.luecke;
        s.eckig = f.eckig;
        r.linie(x, y, s);
        EXPECT_EQ(alpha(r, 3, 4), 255);
        EXPECT_NEAR(alpha(r, 3, 3), 64, 1);
        EXPECT_NEAR(alpha(r, 3, 5), 64, 1);
        EXPECT_EQ(alpha(r, 3, 2), 0);
        EXPECT_NEAR(alpha(r, 5, 4), f.spalte5, 1) << f.strich << f.eckig;
        EXPECT_NEAR(alpha(r, 6, 4), f.spalte6, 1) << f.strich << f.eckig;
    }
}

// Where a line crosses itself, or markers of one colour overlap, a pixel is covered once:
// the crossing is as opaque as the rest of the line, not more.
TEST(Linienraster, UeberschneidungEinmalGedeckt) {
    Linienraster r;
    r.beginnen(20, 20, Linienraster::Folge::Rgba);
    // There and back along the same row: the rows beside it half covered, as by one pass
    // (twice blended they would be three quarters).
    const double x[] = {2, 18, 2}, y[] = {5.5, 5.5, 5.5};
    Linienraster::Stift s;
    s.breite = 2;
    r.linie(x, y, s);
    EXPECT_NEAR(alpha(r, 10, 4), 128, 1);
    EXPECT_NEAR(alpha(r, 10, 6), 128, 1);
    EXPECT_EQ(alpha(r, 10, 5), 255);
    r.beginnen(20, 20, Linienraster::Folge::Rgba);
    r.formenBeginnen(0);
    r.scheibe(9.7, 10, 3);
    r.scheibe(10.3, 10, 3);
    r.formenEnde();
    Linienraster einzeln;
    einzeln.beginnen(20, 20, Linienraster::Folge::Rgba);
    einzeln.formenBeginnen(0);
    einzeln.scheibe(9.7, 10, 3);
    einzeln.formenEnde();
    // Left of both centres only the left disc reaches: the same coverage as alone.
    EXPECT_EQ(alpha(r, 6, 10), alpha(einzeln, 6, 10));
    EXPECT_EQ(alpha(r, 10, 10), 255);
}

// A chart's picture covers the whole pixels of a plot area at a fractional position; a line
// of 1200 rows over 100 columns goes through at most four rows a column, and its markers lie
// at least their size apart.
TEST(Linienraster, DiagrammbildInGanzenPixeln) {
    namespace bild = verlaufsbild;
    bild::Diagrammbild d;
    const bild::Achse runden = bild::rundenAchsen(1, 1200);
    const bild::Achse werte = bild::wertAchsen(-100, 100);
    d.beginnen(10.5, 20.25, 100, 50, 1, runden, werte, Linienraster::Folge::Rgba,
               bild::Markenart::Seite);
    EXPECT_EQ(d.x(), 10);
    EXPECT_EQ(d.y(), 20);
    EXPECT_EQ(d.raster().breite(), 101);
    EXPECT_EQ(d.raster().hoehe(), 51);
    std::vector<double> x, y;
    for (int i = 0; i < 1200; ++i) {
        x.push_back(i + 1);
        y.push_back(i % 2 ? 90 : -90);
    }
    d.linie(0, x, y, bild::linie);
    EXPECT_LE(d.punkte().size(), 4u * 101u);
    EXPECT_GE(d.punkte().size(), 2u * 100u);
    ASSERT_FALSE(d.marken().empty());
    for (std::size_t k = 1; k < d.marken().size(); ++k) {
        const std::size_t a = d.marken()[k - 1], b = d.marken()[k];
        EXPECT_TRUE(std::abs(d.pixelX(x[a]) - d.pixelX(x[b])) >= bild::markenGroesse ||
                    std::abs(d.pixelY(y[a]) - d.pixelY(y[b])) >= bild::markenGroesse);
    }
    // The first row's point at the area's left edge, half a pixel into the picture.
    EXPECT_DOUBLE_EQ(d.pixelX(1), 0.5);
    // The line jumps from top to bottom in every column: a column in the middle is covered
    // from near the top to near the bottom.
    EXPECT_GT(alpha(d.raster(), 50, 6), 0);
    EXPECT_GT(alpha(d.raster(), 50, 44), 0);
}

// A pointed joint, as a canvas joins a line's segments, reaches beyond the point where a
// round one ends; one sharper than the canvas's limit stays round.
TEST(Linienraster, SpitzeEcken) {
    struct Fall {
        double aussen; // the ends' distance across from the joint
        bool spitz;
        bool ueber; // pixel (10, 2), 1.5 above the joint, covered
    };
    const Fall faelle[] = {
        {8, true, true},
        {8, false, false},
        {0.5, true, false},
    };
    for (const Fall& f : faelle) {
        Linienraster r;
        r.beginnen(21, 21, Linienraster::Folge::Rgba);
        const double x[] = {10.5 - f.aussen, 10.5, 10.5 + f.aussen}, y[] = {18, 4, 18};
        Linienraster::Stift s;
        s.breite = 2;
        s.spitz = f.spitz;
        r.linie(x, y, s);
        EXPECT_EQ(alpha(r, 10, 2) > 0, f.ueber) << f.aussen << f.spitz;
    }
}
