// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines and small shapes drawn into a picture of whole pixels, antialiased, without a
// graphics library: the history charts' lines and markers, the same pixels on the desktop and
// on the page. A pixel's coverage is taken from the distance of its centre to the shape's
// edge (one pixel of soft edge), which is the area a straight edge covers of the pixel.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace sudko::darstellung {

class Linienraster {
public:
    // The bytes of a pixel in memory: red, green, blue, alpha (a canvas's and a browser's
    // image data), or blue, green, red, alpha (a 32-bit 0xAARRGGBB word on a little-endian
    // machine, as Qt keeps its pictures).
    enum class Folge { Rgba, Bgra };

    // A transparent picture of breite x hoehe pixels.
    void beginnen(int breite, int hoehe, Folge folge);

    // A line through the points (x, y), in pixels of the picture (0, 0 its top left corner),
    // in colour 0xRRGGBB, `breite` pixels wide. Dashed when `strich` > 0: dashes of `strich`
    // pixels and gaps of `luecke` along the whole line, from its first point; with `eckig`
    // each dash has square ends, half the width longer at each end, else it ends flat. A
    // solid line's ends and joints are round.
    // Where the line crosses itself it is covered once, as a path is filled. A point less
    // than a tenth of a pixel off the straight way between the points kept around it is
    // passed over.
    struct Stift {
        std::uint32_t farbe = 0;
        double breite = 1;
        double strich = 0;
        double luecke = 0;
        bool eckig = true;
        // A solid line's joints pointed (mitred) as a canvas joins them, up to ten times half
        // the width from the point, else round.
        bool spitz = false;
    };
    void linie(std::span<const double> x, std::span<const double> y, const Stift& stift);

    // Shapes of one colour drawn together: where they overlap, covered once.
    void formenBeginnen(std::uint32_t farbe);
    // A disc of radius r around (x, y).
    void scheibe(double x, double y, double r);
    // A convex polygon, corners in order, widened by `rand` all round.
    void vieleck(std::span<const double> x, std::span<const double> y, double rand);
    // A straight stroke from (x0, y0) to (x1, y1) of width `breite`, its ends lengthened by
    // `ueber` pixels.
    void strich(double x0, double y0, double x1, double y1, double breite, double ueber);
    void formenEnde();
    // A shape given as its coverage, breite x hoehe values row by row, from pixel (x, y) on.
    void maske(int x, int y, int breite, int hoehe, std::span<const float> deckung);

    int breite() const { return breite_; }
    int hoehe() const { return hoehe_; }
    // The picture, row by row, its colours premultiplied by their alpha.
    std::span<const std::uint8_t> pixel() const { return bild_; }
    // The picture with colours not premultiplied (a browser's image data).
    void entmultiplizieren();

private:
    // Pixel (x, y) is covered `d` (0 to 1) by the shape being drawn.
    void decken(int x, int y, float d);
    void auftragen();
    // The pointed corners of the joints of the line just drawn through gerade_.
    void spitzen(std::span<const double> x, std::span<const double> y, double halb);

    int breite_ = 0, hoehe_ = 0;
    Folge folge_ = Folge::Rgba;
    std::uint32_t farbe_ = 0;
    std::vector<std::uint8_t> bild_;
    // The coverage of the shape being drawn, and the pixels it has touched.
    std::vector<float> deckung_;
    std::vector<std::uint32_t> beruehrt_;
    std::vector<std::size_t> gerade_;
};

} // namespace sudko::darstellung
