// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/linienraster.h"

#include <algorithm>
#include <cmath>

namespace sudko::darstellung {

namespace {

// Draws smooth-edged lines and shapes into a picture of four bytes a pixel. Each shape turns the
// distance from a pixel's centre to its edge into a coverage, and decken keeps the largest one for
// each pixel. auftragen then blends what was collected in farbe_, once for each pixel, and clears
// it. linie does all this itself, while the other shapes only collect and belong between
// formenBeginnen and formenEnde. beginnen comes first, since it sizes the buffers;
// entmultiplizieren comes after the last drawing.
float deckungAus(double abstand) {
    // A signed distance to the edge (negative inside) as a coverage.
    return static_cast<float>(std::clamp(0.5 - abstand, 0.0, 1.0));
}

} // namespace

// Negative sizes become 0, which leaves no pixels to draw on. A 3 x 2 picture takes 24 bytes and 6
// coverages.
void Linienraster::beginnen(int breite, int hoehe, Folge folge) {
    breite_ = std::max(0, breite);
    hoehe_ = std::max(0, hoehe);
    folge_ = folge;
    const auto n = static_cast<std::size_t>(breite_) * static_cast<std::size_t>(hoehe_);
    bild_.assign(4 * n, 0);
    deckung_.assign(n, 0.0f);
    beruehrt_.clear();
}

// The caller has to clip: x and y are not checked here. Taking the largest coverage instead of a
// sum keeps overlapping segments from growing darker where they meet. A pixel is listed only when
// its coverage leaves 0, so auftragen finds it once.
void Linienraster::decken(int x, int y, float d) {
    const auto i = static_cast<std::uint32_t>(y * breite_ + x);
    float& alt = deckung_[i];
    if (d <= alt) return;
    if (alt == 0.0f) beruehrt_.push_back(i);
    alt = d;
}

void Linienraster::auftragen() {
    const unsigned r = (farbe_ >> 16) & 0xff, g = (farbe_ >> 8) & 0xff, b = farbe_ & 0xff;
    const unsigned erster = folge_ == Folge::Rgba ? r : b, dritter = folge_ == Folge::Rgba ? b : r;
    for (std::uint32_t i : beruehrt_) {
        // Coverage 0.5 becomes 128 of 255. The colour is weighted with it and the old byte with
        // the rest, and + 127 rounds the division. As the picture starts at zero, its colours are
        // stored multiplied by their alpha: white at 128 on an empty pixel gives 128 in all four
        // bytes.
        const auto a = static_cast<unsigned>(deckung_[i] * 255.0f + 0.5f);
        // Reset pixel by pixel, so the next batch starts from zeros without clearing the whole
        // buffer.
        deckung_[i] = 0.0f;
        const unsigned rest = 255 - a;
        std::uint8_t* p = &bild_[4 * static_cast<std::size_t>(i)];
        p[0] = static_cast<std::uint8_t>((erster * a + p[0] * rest + 127) / 255);
        p[1] = static_cast<std::uint8_t>((g * a + p[1] * rest + 127) / 255);
        p[2] = static_cast<std::uint8_t>((dritter * a + p[2] * rest + 127) / 255);
        p[3] = static_cast<std::uint8_t>((255 * a + p[3] * rest + 127) / 255);
    }
    beruehrt_.clear();
}

void Linienraster::linie(std::span<const double> x, std::span<const double> y, const Stift& stift) {
    const std::size_t n = std::min(x.size(), y.size());
    if (n < 2 || breite_ == 0 || hoehe_ == 0) return;
    // Coverage still waiting from a batch of shapes would be blended in this colour, so formenEnde
    // has to come before a line.
    farbe_ = stift.farbe;
    // Coverage falls from 1 to 0 over one pixel across the edge: at width 3 it is full up to 1.0
    // from the middle and gone at 2.0.
    const double halb = stift.breite / 2, reichweite = halb + 0.5;
    const double reichweite2 = reichweite * reichweite;
    // A line no wider than one pixel has no fully covered core; -1 is below every squared
    // distance, so the shortcut is not taken.
    const double innen2 = halb > 0.5 ? (halb - 0.5) * (halb - 0.5) : -1;
    const double periode = stift.strich + stift.luecke;
    const bool gestrichelt = stift.strich > 0 && periode > 0;
    const double ende = stift.eckig ? halb : 0;
    // The points the line goes through: where points lie on a nearly straight way, its ends.
    std::vector<std::size_t>& wahl = gerade_;
    wahl.clear();
    wahl.push_back(0);
    constexpr double abweichung = 0.1;
    // a is the last point kept and j the end being tried. While the points between lie within 0.1
    // pixel of the way from a to j, j moves on; otherwise j - 1 is kept and becomes the new start.
    // The limit of 64 bounds the inner loop, which tests the points between again for each j.
    for (std::size_t a = 0, j = 2; j < n; ++j) {
        const double dx = x[j] - x[a], dy = y[j] - y[a], l2 = dx * dx + dy * dy;
        bool gerade = j - a <= 64 && l2 > 0;
        for (std::size_t k = a + 1; gerade && k < j; ++k) {
            const double qx = x[k] - x[a], qy = y[k] - y[a];
            const double t = std::clamp((qx * dx + qy * dy) / l2, 0.0, 1.0);
            const double ex = qx - t * dx, ey = qy - t * dy;
            gerade = ex * ex + ey * ey <= abweichung * abweichung;
        }
        if (!gerade) {
            a = j - 1;
            wahl.push_back(a);
        }
    }
    wahl.push_back(n - 1);
    double bogen = 0;
    for (std::size_t w = 0; w + 1 < wahl.size(); ++w) {
        const std::size_t k = wahl[w], k1 = wahl[w + 1];
        const double ax = x[k], ay = y[k], bx = x[k1], by = y[k1];
        // A point that is not finite leaves a gap in the line; such values must not reach the
        // casts to int below.
        if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
            continue;
        const double dx = bx - ax, dy = by - ay, laenge = std::sqrt(dx * dx + dy * dy);
        // A segment without length gets the direction (1, 0), so points that coincide still draw a
        // round dot.
        const double ux = laenge > 0 ? dx / laenge : 1, uy = laenge > 0 ? dy / laenge : 0;
        // The pixels whose centres lie within reach of the segment.
        const int x0 =
            std::max(0, static_cast<int>(std::ceil(std::min(ax, bx) - reichweite - 0.5)));
        const int x1 = std::min(breite_ - 1,
                                static_cast<int>(std::floor(std::max(ax, bx) + reichweite - 0.5)));
        const int y0 =
            std::max(0, static_cast<int>(std::ceil(std::min(ay, by) - reichweite - 0.5)));
        const int y1 =
            std::min(hoehe_ - 1, static_cast<int>(std::floor(std::max(ay, by) + reichweite - 0.5)));
        for (int py = y0; py <= y1; ++py) {
            const double cy = py + 0.5;
            // In this row, the part of the band along the segment's line.
            int von = x0, bis = x1;
            const double quer = (cy - ay) * ux;
            if (std::abs(uy) > 1e-9) {
                // The distance across is |(cx - ax) * uy - quer|; setting it to reichweite and
                // solving for cx gives the two ends. This spares a long slanted segment the test
                // of its whole bounding box.
                double a = ax + (quer - reichweite) / uy, b = ax + (quer + reichweite) / uy;
                if (a > b) std::swap(a, b);
                von = std::max(von, static_cast<int>(std::ceil(a - 0.5)));
                bis = std::min(bis, static_cast<int>(std::floor(b - 0.5)));
            } else if (std::abs(quer) > reichweite) {
                continue;
            }
            for (int px = von; px <= bis; ++px) {
                const double qx = px + 0.5 - ax, qy = cy - ay;
                const double t = qx * ux + qy * uy;
                // Beyond the segment the distance counts from its nearer end, which makes ends and
                // joints round.
                const double tk = std::clamp(t, 0.0, laenge);
                const double ex = qx - tk * ux, ey = qy - tk * uy, q = ex * ex + ey * ey;
                if (q >= reichweite2) continue;
                // Within half a pixel less than half the width the pixel is covered fully.
                float d = q <= innen2 ? 1.0f : deckungAus(std::sqrt(q) - halb);
                if (d <= 0) continue;
                if (gestrichelt) {
                    const double s = bogen + t;
                    // The place within one dash and gap. floor keeps it from going negative before
                    // the line's start, where t is below 0. With dash 6 and gap 4, s = 17 gives m
                    // = 7, one pixel past the dash: no coverage, or half with ends lengthened by
                    // 1.
                    const double m = s - std::floor(s / periode) * periode;
                    // The signed distance along to the nearest dash, its ends lengthened.
                    const bool innen = m <= stift.strich;
                    const double abstand = (innen ? -std::min(m, stift.strich - m)
                                                  : std::min(m - stift.strich, periode - m)) -
                                           ende;
                    d = std::min(d, deckungAus(abstand));
                    if (d <= 0) continue;
                }
                decken(px, py, d);
            }
        }
        // Carried over the joints, so the dashes run on instead of starting anew at each point.
        bogen += laenge;
    }
    // Before auftragen, so that the corners join the line's own coverage and are not blended over
    // it a second time.
    if (stift.spitz && !gestrichelt) spitzen(x, y, halb);
    auftragen();
}

// Works on the points linie has just left in gerade_, so it is of use only from there. Joints
// skipped here keep their round shape.
void Linienraster::spitzen(std::span<const double> x, std::span<const double> y, double halb) {
    // At each joint the corner beyond the two segments' outer edges, where it reaches no
    // further than the canvas's limit of ten times half the width.
    constexpr double grenze = 10;
    for (std::size_t w = 1; w + 1 < gerade_.size(); ++w) {
        const std::size_t a = gerade_[w - 1], p = gerade_[w], b = gerade_[w + 1];
        double ux = x[p] - x[a], uy = y[p] - y[a], vx = x[b] - x[p], vy = y[b] - y[p];
        const double lu = std::sqrt(ux * ux + uy * uy), lv = std::sqrt(vx * vx + vy * vy);
        if (lu == 0 || lv == 0) continue;
        ux /= lu, uy /= lu, vx /= lv, vy /= lv;
        const double kreuz = ux * vy - uy * vx, cosinus = ux * vx + uy * vy;
        // Straight on or folded straight back, the two outer edges do not meet in a corner.
        if (std::abs(kreuz) < 1e-9) continue;
        // The outer normals, on the side the line turns away from.
        const double s = kreuz > 0 ? -1 : 1;
        const double n1x = -uy * s, n1y = ux * s, n2x = -vy * s, n2y = vx * s;
        // Half the angle between the segments: the tip lies halb / cos(half the turn) away.
        const double cosHalb = std::sqrt(std::max(0.0, (1 + cosinus) / 2));
        // A right-angled turn has cosHalb 0.707, so its tip lies 1.414 times halb from the joint.
        if (cosHalb < 1e-9 || 1 / cosHalb > grenze) continue;
        const double mx = n1x + n2x, my = n1y + n2y, lm = std::sqrt(mx * mx + my * my);
        if (lm == 0) continue;
        const double weit = halb / cosHalb;
        const double ex[4] = {x[p], x[p] + n1x * halb, x[p] + mx / lm * weit, x[p] + n2x * halb};
        const double ey[4] = {y[p], y[p] + n1y * halb, y[p] + my / lm * weit, y[p] + n2y * halb};
        vieleck(ex, ey, 0);
    }
}

// Coverage still waiting is blended first, or it would take the new colour.
void Linienraster::formenBeginnen(std::uint32_t farbe) {
    auftragen();
    farbe_ = farbe;
}

void Linienraster::formenEnde() {
    auftragen();
}

// deckung holds the rows one after the other and needs breite * hoehe values, none above 1, since
// auftragen subtracts from 255 without a sign. Parts outside the picture are dropped.
void Linienraster::maske(int x, int y, int breite, int hoehe, std::span<const float> deckung) {
    for (int j = 0; j < hoehe; ++j) {
        const int py = y + j;
        if (py < 0 || py >= hoehe_) continue;
        for (int i = 0; i < breite; ++i) {
            const int px = x + i;
            const float d = deckung[static_cast<std::size_t>(j * breite + i)];
            if (px >= 0 && px < breite_ && d > 0) decken(px, py, d);
        }
    }
}

// With r = 3 a pixel centre 2.5 away is covered fully, one at 3 by half and one at 3.5 not at all.
void Linienraster::scheibe(double x, double y, double r) {
    const int x0 = std::max(0, static_cast<int>(std::floor(x - r - 1)));
    const int x1 = std::min(breite_ - 1, static_cast<int>(std::ceil(x + r + 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(y - r - 1)));
    const int y1 = std::min(hoehe_ - 1, static_cast<int>(std::ceil(y + r + 1)));
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) {
            const double ex = px + 0.5 - x, ey = py + 0.5 - y, q = ex * ex + ey * ey;
            if (q >= (r + 0.5) * (r + 0.5)) continue;
            decken(px, py, deckungAus(std::sqrt(q) - r));
        }
}

// The outline has to be convex: a pixel counts as inside only where it lies behind the line of
// each edge. Either direction round the outline will do.
void Linienraster::vieleck(std::span<const double> x, std::span<const double> y, double rand) {
    const std::size_t n = std::min(x.size(), y.size());
    if (n < 3) return;
    double mx = 0, my = 0, links = x[0], rechts = x[0], oben = y[0], unten = y[0];
    for (std::size_t i = 0; i < n; ++i) {
        mx += x[i] / static_cast<double>(n);
        my += y[i] / static_cast<double>(n);
        links = std::min(links, x[i]);
        rechts = std::max(rechts, x[i]);
        oben = std::min(oben, y[i]);
        unten = std::max(unten, y[i]);
    }
    // Each edge's outward normal: the distance outside is the largest over the edges, which
    // widens the polygon with pointed corners.
    struct Kante {
        double x, y, nx, ny;
    };
    std::vector<Kante> kanten;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const double dx = x[j] - x[i], dy = y[j] - y[i], l = std::sqrt(dx * dx + dy * dy);
        // A point repeated gives an edge without a direction, whose normal would divide by zero.
        if (l == 0) continue;
        double nx = dy / l, ny = -dx / l;
        // The mean of the points lies inside, so a normal that points towards it is turned round.
        if (nx * (mx - x[i]) + ny * (my - y[i]) > 0) nx = -nx, ny = -ny;
        kanten.push_back({x[i], y[i], nx, ny});
    }
    const double r = rand + 1;
    const int x0 = std::max(0, static_cast<int>(std::floor(links - r)));
    const int x1 = std::min(breite_ - 1, static_cast<int>(std::ceil(rechts + r)));
    const int y0 = std::max(0, static_cast<int>(std::floor(oben - r)));
    const int y1 = std::min(hoehe_ - 1, static_cast<int>(std::ceil(unten + r)));
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) {
            double aussen = -1e9;
            for (const Kante& k : kanten)
                aussen = std::max(aussen, (px + 0.5 - k.x) * k.nx + (py + 0.5 - k.y) * k.ny);
            const float d = deckungAus(aussen - rand);
            if (d > 0) decken(px, py, d);
        }
}

// Unlike the segments in linie, the ends are flat, each moved out by ueber. The larger of the
// distances along and across decides: with ueber 1, a centre on the middle line one pixel past the
// end gets half coverage.
void Linienraster::strich(double x0, double y0, double x1, double y1, double breite, double ueber) {
    const double dx = x1 - x0, dy = y1 - y0, l = std::sqrt(dx * dx + dy * dy);
    if (l == 0) return;
    const double ux = dx / l, uy = dy / l, r = breite / 2 + ueber + 1;
    const int px0 = std::max(0, static_cast<int>(std::floor(std::min(x0, x1) - r)));
    const int px1 = std::min(breite_ - 1, static_cast<int>(std::ceil(std::max(x0, x1) + r)));
    const int py0 = std::max(0, static_cast<int>(std::floor(std::min(y0, y1) - r)));
    const int py1 = std::min(hoehe_ - 1, static_cast<int>(std::ceil(std::max(y0, y1) + r)));
    for (int py = py0; py <= py1; ++py)
        for (int px = px0; px <= px1; ++px) {
            const double qx = px + 0.5 - x0, qy = py + 0.5 - y0;
            const double t = qx * ux + qy * uy, q = std::abs(qx * uy - qy * ux);
            const double laengs = std::max(-t, t - l) - ueber;
            const float d = deckungAus(std::max(laengs, q - breite / 2));
            if (d > 0) decken(px, py, d);
        }
}

// Divides the colours by their alpha again, rounded: byte 64 at alpha 128 becomes 128. Alpha 0 has
// no colour to restore and 255 changes nothing. To be run once, as a second run would brighten the
// colours again, and auftragen expects them still multiplied.
void Linienraster::entmultiplizieren() {
    for (std::size_t i = 0; i + 3 < bild_.size(); i += 4) {
        const unsigned a = bild_[i + 3];
        if (a == 0 || a == 255) continue;
        for (std::size_t k = 0; k < 3; ++k)
            bild_[i + k] =
                static_cast<std::uint8_t>(std::min(255u, (bild_[i + k] * 255u + a / 2) / a));
    }
}

} // namespace sudko::darstellung
