// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the map of the game world and writes it as a 16-colour Windows bitmap.
//
//   kartengenerator <output.bmp>
//
// The picture is drawn from a handful of hand-placed outlines, made irregular by value noise
// with fixed seeds, so the output is the same on every run. Only the sixteen palette colours
// are used; mixed tones come from ordered dithering, as on a 16-colour display.
#include "karte/schrift.h"
#include "palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int breite = 550;
constexpr int hoehe = 270;

// Palette indices.
enum Farbe : std::uint8_t {
    schwarz = 0,
    dunkelrot = 1,
    dunkelgruen = 2,
    oliv = 3,
    dunkelblau = 4,
    dunkelmagenta = 5,
    dunkelcyan = 6,
    hellgrau = 7,
    grau = 8,
    rot = 9,
    gruen = 10,
    gelb = 11,
    blau = 12,
    magenta = 13,
    cyan = 14,
    weiss = 15,
};

struct P {
    double x, y;
};

struct Stadt {
    const char* name;
    int x0, x1, y0, y1; // inclusive bounds of the red square
    int tx, ty;         // top left corner of the name's upright cell
};

// The ten cities with their squares and where their names stand.
const std::array<Stadt, 10> staedte = {{
    {"Lügstein", 172, 178, 205, 211, 182, 205},
    {"Thomsdorf", 81, 88, 137, 144, 91, 138},
    {"Fotzingfors", 182, 192, 122, 132, 180, 111},
    {"Seewehr", 145, 153, 25, 33, 156, 26},
    {"Breitburg", 320, 330, 45, 55, 341, 39},
    {"LaMiella", 450, 458, 7, 16, 461, 8},
    {"Freistatt", 431, 439, 236, 244, 442, 237},
    {"Wolfsburg", 477, 483, 153, 159, 487, 153},
    {"Melkerstiege", 512, 518, 77, 83, 475, 86},
    {"Kha'Sar", 338, 348, 144, 155, 314, 158},
}};

// ---------------------------------------------------------------------------------------------
// Noise

std::uint32_t mische(std::int32_t x, std::int32_t y, std::uint32_t saat) {
    std::uint32_t h = saat * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x27D4EB2Du;
    h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
    h ^= static_cast<std::uint32_t>(y) * 0x165667B1u;
    h = (h ^ (h >> 12)) * 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// Uniform in [0, 1).
double zufall01(std::int32_t x, std::int32_t y, std::uint32_t saat) {
    return static_cast<double>(mische(x, y, saat) >> 8) / 16777216.0;
}

double glatt(double t) {
    return t * t * (3.0 - 2.0 * t);
}

// Value noise in [-1, 1] on a unit lattice.
double wertrauschen(double x, double y, std::uint32_t saat) {
    double fx = std::floor(x), fy = std::floor(y);
    auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
    double tx = glatt(x - fx), ty = glatt(y - fy);
    auto g = [&](std::int32_t a, std::int32_t b) { return zufall01(a, b, saat) * 2.0 - 1.0; };
    double o = g(ix, iy) + (g(ix + 1, iy) - g(ix, iy)) * tx;
    double u = g(ix, iy + 1) + (g(ix + 1, iy + 1) - g(ix, iy + 1)) * tx;
    return o + (u - o) * ty;
}

// Fractal sum of octaves, roughly in [-1, 1]; `mass` is the size of the coarsest feature.
double fraktal(double x, double y, double mass, int oktaven, std::uint32_t saat) {
    double summe = 0, gewicht = 1, norm = 0, f = 1.0 / mass;
    for (int o = 0; o < oktaven; ++o) {
        summe += gewicht * wertrauschen(x * f, y * f, saat + static_cast<std::uint32_t>(o) * 101u);
        norm += gewicht;
        gewicht *= 0.55;
        f *= 2.0;
    }
    return summe / norm;
}

// 4 x 4 ordered dither threshold in (0, 1).
double bayer(int x, int y) {
    static constexpr int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (m[y & 3][x & 3] + 0.5) / 16.0;
}

// ---------------------------------------------------------------------------------------------
// Geometry

double abstand_strecke(P p, P a, P b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

double abstand_linie(P p, const std::vector<P>& linie) {
    double d = 1e9;
    for (std::size_t i = 0; i + 1 < linie.size(); ++i)
        d = std::min(d, abstand_strecke(p, linie[i], linie[i + 1]));
    return d;
}

// Signed distance to a closed polygon: positive inside.
double innenabstand(P p, const std::vector<P>& poly) {
    bool innen = false;
    double d = 1e9;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const P& a = poly[i];
        const P& b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            innen = !innen;
        d = std::min(d, abstand_strecke(p, a, b));
    }
    return innen ? d : -d;
}

struct Rechteck {
    int x0, y0, x1, y1; // inclusive
};

double abstand_rechteck(P p, const Rechteck& r) {
    double dx = std::max({r.x0 - p.x, 0.0, p.x - r.x1});
    double dy = std::max({r.y0 - p.y, 0.0, p.y - r.y1});
    return std::sqrt(dx * dx + dy * dy);
}

// ---------------------------------------------------------------------------------------------
// The picture

class Bild {
public:
    Bild() : px_(breite * hoehe, 0) {}
    bool innen(int x, int y) const { return x >= 0 && y >= 0 && x < breite && y < hoehe; }
    std::uint8_t& at(int x, int y) { return px_[static_cast<std::size_t>(y) * breite + x]; }
    std::uint8_t at(int x, int y) const { return px_[static_cast<std::size_t>(y) * breite + x]; }
    void setze(int x, int y, std::uint8_t f) {
        if (innen(x, y)) at(x, y) = f;
    }
    const std::vector<std::uint8_t>& daten() const { return px_; }

private:
    std::vector<std::uint8_t> px_;
};

template <typename T> class Feld {
public:
    explicit Feld(T start = T{}) : v_(breite * hoehe, start) {}
    T& operator()(int x, int y) { return v_[static_cast<std::size_t>(y) * breite + x]; }
    T operator()(int x, int y) const { return v_[static_cast<std::size_t>(y) * breite + x]; }

private:
    std::vector<T> v_;
};

// A land mass: an outline and how strongly the noise roughens it.
struct Landmasse {
    std::vector<P> umriss;
    double rauheit;
    double mass;
    std::uint32_t saat;
};

const std::vector<Landmasse>& landmassen() {
    static const std::vector<Landmasse> l = {
        // The large western island.
        {{{58, 42},   {78, 28},   {100, 25},  {112, 31},  {124, 23},  {146, 21},
          {172, 18},  {198, 22},  {222, 19},  {246, 24},  {262, 36},  {263, 52},
          {259, 66},  {267, 80},  {252, 92},  {266, 106}, {271, 126}, {263, 148},
          {257, 172}, {247, 197}, {232, 222}, {208, 238}, {182, 243}, {168, 233},
          {152, 241}, {124, 234}, {98, 224},  {84, 222},  {74, 206},  {63, 178},
          {55, 152},  {51, 126},  {56, 104},  {36, 94},   {50, 78},   {53, 58}},
         7.0,
         26.0,
         11},
        // The narrow strip of land to Breitburg.
        {{{250, 44},
          {275, 45},
          {298, 42},
          {318, 41},
          {333, 40},
          {333, 59},
          {312, 59},
          {292, 57},
          {270, 56},
          {250, 58}},
         2.2,
         14.0,
         12},
        // The small island in the middle.
        {{{318, 117},
          {336, 112},
          {350, 121},
          {356, 139},
          {353, 158},
          {346, 175},
          {334, 186},
          {318, 184},
          {300, 192},
          {306, 172},
          {314, 152},
          {304, 138},
          {308, 126}},
         5.0,
         16.0,
         13},
        // The eastern land.
        {{{337, 41},  {352, 35},  {372, 29},  {392, 21},  {418, 15},  {442, 8},
          {462, 5},   {484, 4},   {500, -2},  {580, -20}, {580, 238}, {540, 241},
          {516, 246}, {502, 236}, {488, 247}, {472, 251}, {450, 256}, {438, 263},
          {428, 247}, {418, 230}, {398, 214}, {386, 192}, {380, 166}, {374, 140},
          {370, 116}, {364, 94},  {352, 75},  {340, 65},  {337, 58}},
         6.0,
         22.0,
         14},
    };
    return l;
}

// Small rocks and islets off the coasts.
const std::vector<std::pair<P, double>>& inselchen() {
    static const std::vector<std::pair<P, double>> i = {
        {{38, 112}, 4.0},  {{30, 185}, 3.0},  {{112, 9}, 3.0},   {{286, 100}, 3.5},
        {{290, 214}, 4.5}, {{300, 226}, 2.5}, {{372, 250}, 3.0}, {{520, 258}, 3.5},
        {{41, 62}, 2.5},   {{287, 84}, 2.0},  {{250, 252}, 3.0},
    };
    return i;
}

// The water between Breitburg and the eastern land.
const std::vector<P> meerenge = {{336.5, 28}, {336, 42}, {336.5, 52}, {337, 62}, {338, 72}};

double landfeld(P p) {
    double f = -1e9;
    for (const auto& m : landmassen()) {
        double d = innenabstand(p, m.umriss);
        if (d < -4 * m.rauheit - 2) {
            f = std::max(f, d);
            continue;
        }
        // Warp the sampling point first, so bays and capes bend instead of just wobbling.
        double wx = p.x + 2.5 * m.rauheit * fraktal(p.x, p.y, 24.0, 2, m.saat + 500);
        double wy = p.y + 2.5 * m.rauheit * fraktal(p.x, p.y, 24.0, 2, m.saat + 600);
        double grob = fraktal(wx, wy, m.mass, 6, m.saat);
        double fein = fraktal(p.x, p.y, 4.0, 2, m.saat + 700);
        f = std::max(f, d + 2.6 * m.rauheit * grob + 0.5 * m.rauheit * fein);
    }
    for (const auto& [mitte, r] : inselchen()) {
        double dx = p.x - mitte.x, dy = p.y - mitte.y;
        double d = r - std::sqrt(dx * dx + dy * dy);
        f = std::max(f, d + 1.6 * fraktal(p.x, p.y, 4.0, 3, 21));
    }
    double strasse = abstand_linie(p, meerenge) - 2.4;
    f = std::min(f, strasse);
    return f;
}

// Ridges of the mountains: a line and its half width.
struct Gebirge {
    std::vector<P> grat;
    double halbbreite;
};

const std::vector<Gebirge>& gebirge() {
    static const std::vector<Gebirge> g = {
        // West of the western island.
        {{{66, 52}, {74, 74}, {70, 98}, {78, 118}}, 11.0},
        {{{68, 160}, {74, 180}, {90, 200}}, 10.0},
        // South of the western island.
        {{{108, 222}, {135, 228}, {160, 226}}, 9.0},
        {{{192, 228}, {218, 222}, {238, 200}, {246, 176}}, 9.0},
        // The eastern land: the ridge crossed by the road south of LaMiella ...
        {{{432, 44}, {460, 38}, {488, 46}, {505, 36}, {530, 24}}, 10.0},
        // ... and the high range along the east with its snow fields.
        {{{536, 14}, {544, 40}, {538, 66}, {546, 110}, {534, 142}, {546, 178}, {540, 205}}, 13.0},
        {{{492, 112}, {510, 122}, {522, 112}}, 8.0},
        {{{398, 118}, {412, 104}}, 6.0},
    };
    return g;
}

const std::vector<std::vector<P>>& fluesse() {
    static const std::vector<std::vector<P>> f = {
        // North: from the ridge to the north coast.
        {{442, 78}, {428, 66}, {430, 52}, {420, 40}, {418, 28}, {410, 14}},
        {{404, 70}, {410, 56}, {420, 40}},
        // East: from the snow down to the south-east coast.
        {{527, 96}, {522, 112}, {528, 126}, {536, 136}},
        {{536, 136}, {532, 150}, {528, 170}, {532, 190}, {526, 210}, {530, 228}, {527, 246}},
    };
    return f;
}

const std::vector<std::vector<P>>& strassen() {
    static const std::vector<std::vector<P>> s = {
        // Seewehr south to the junction, and on to Fotzingfors.
        {{149, 34}, {154, 50}, {163, 68}},
        {{163, 68}, {168, 86}, {172, 104}, {181, 123}},
        // From the junction east over the land strip through Breitburg, then along the coast
        // of the eastern land to Wolfsburg.
        {{163, 68}, {186, 72}, {210, 72}, {236, 66}, {256, 54}, {280, 50}, {304, 51}, {320, 50}},
        {{330, 53},
         {338, 60},
         {352, 72},
         {364, 90},
         {372, 112},
         {382, 132},
         {398, 144},
         {420, 150},
         {448, 154},
         {476, 155}},
        // Thomsdorf east to Fotzingfors.
        {{87, 136}, {98, 131}, {120, 131}, {146, 129}, {168, 127}, {182, 126}},
        // Fotzingfors south to Lügstein.
        {{186, 133}, {184, 152}, {178, 172}, {179, 190}, {175, 204}},
        // Fotzingfors east to the island's east coast, and from there south-west to Lügstein.
        {{193, 127}, {214, 129}, {238, 126}, {262, 128}},
        {{262, 128}, {252, 150}, {236, 172}, {214, 188}, {192, 196}, {178, 204}},
        // LaMiella south over the ridge to Melkerstiege, and on to Wolfsburg.
        {{454, 17}, {462, 30}, {474, 42}, {490, 56}, {506, 68}, {512, 76}},
        {{511, 80},
         {496, 81},
         {482, 82},
         {470, 86},
         {467, 102},
         {469, 124},
         {472, 142},
         {477, 152}},
        // Wolfsburg south-west to Freistatt.
        {{477, 160}, {468, 176}, {458, 196}, {448, 214}, {438, 235}},
    };
    return s;
}

P bezier(P a, P b, P c, double t) {
    double u = 1 - t;
    return {u * u * a.x + 2 * u * t * b.x + t * t * c.x,
            u * u * a.y + 2 * u * t * b.y + t * t * c.y};
}

std::vector<P> bogen(P a, P b, P c) {
    std::vector<P> v;
    for (int i = 0; i <= 24; ++i) v.push_back(bezier(a, b, c, i / 24.0));
    return v;
}

const std::vector<std::vector<P>>& seewege() {
    static const std::vector<std::vector<P>> s = {
        // From the coast near Seewehr east to Breitburg.
        [] {
            auto v = bogen({158, 16}, {240, 2}, {296, 34});
            v.push_back({319, 44});
            return v;
        }(),
        // Breitburg north-east to LaMiella.
        bogen({336, 38}, {376, 8}, {448, 4}),
        // Breitburg south to Kha'Sar.
        bogen({337, 66}, {368, 104}, {350, 150}),
        // Kha'Sar west to the end of the road on the western island's east coast.
        {{338, 150}, {300, 140}, {266, 128}},
        // Kha'Sar in a wide curve south-east to Freistatt.
        bogen({349, 154}, {358, 252}, {430, 244}),
    };
    return s;
}

// Where the names stand, one pixel wider all round: mountains and marsh keep clear of them.
std::vector<Rechteck> namensflaechen() {
    std::vector<Rechteck> r;
    for (const auto& s : staedte) {
        int b = karte::textbreite(s.name);
        r.push_back({s.tx - 2, s.ty - 1, s.tx + b + 3, s.ty + karte::glyphenhoehe});
    }
    return r;
}

bool ist_meer(const Feld<char>& land, int x, int y) {
    if (x < 0 || y < 0 || x >= breite || y >= hoehe) return false;
    return !land(x, y);
}

// Draws a line one pixel wide, moving the path a little off its course like a pen would.
template <typename F>
void zeichne_linie(const std::vector<P>& linie, double zittern, std::uint32_t saat, F setze) {
    std::vector<P> punkte;
    for (std::size_t i = 0; i + 1 < linie.size(); ++i) {
        P a = linie[i], b = linie[i + 1];
        double dx = b.x - a.x, dy = b.y - a.y;
        double l = std::sqrt(dx * dx + dy * dy);
        int n = std::max(1, static_cast<int>(l / 5.0));
        for (int k = 0; k < n; ++k) {
            double t = static_cast<double>(k) / n;
            P p{a.x + dx * t, a.y + dy * t};
            bool ende = (i == 0 && k == 0);
            if (!ende && l > 0) {
                double w = zittern * wertrauschen(p.x * 0.15, p.y * 0.15, saat);
                p.x += -dy / l * w;
                p.y += dx / l * w;
            }
            punkte.push_back(p);
        }
    }
    punkte.push_back(linie.back());
    int lx = 0, ly = 0;
    bool erster = true;
    for (std::size_t i = 0; i + 1 < punkte.size(); ++i) {
        int x0 = static_cast<int>(std::lround(punkte[i].x)),
            y0 = static_cast<int>(std::lround(punkte[i].y));
        int x1 = static_cast<int>(std::lround(punkte[i + 1].x)),
            y1 = static_cast<int>(std::lround(punkte[i + 1].y));
        int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            if (erster || x0 != lx || y0 != ly) setze(x0, y0);
            erster = false;
            lx = x0;
            ly = y0;
            if (x0 == x1 && y0 == y1) break;
            int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }
}

Bild zeichne_karte() {
    Bild bild;
    const auto namen = namensflaechen();

    // Land and sea. The city squares always stand on land.
    Feld<char> land(0);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) land(x, y) = landfeld({x + 0.5, y + 0.5}) > 0 ? 1 : 0;
    for (const auto& s : staedte)
        for (int y = s.y0 - 2; y <= s.y1 + 2; ++y)
            for (int x = s.x0 - 2; x <= s.x1 + 2; ++x)
                if (bild.innen(x, y)) land(x, y) = 1;

    // Distance of each land pixel to the nearest water, in steps.
    Feld<int> kuestenabstand(1 << 20);
    std::deque<std::pair<int, int>> offen;
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            if (!land(x, y)) {
                kuestenabstand(x, y) = 0;
                offen.emplace_back(x, y);
            }
    while (!offen.empty()) {
        auto [x, y] = offen.front();
        offen.pop_front();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int nx = x + dx, ny = y + dy;
                if (!bild.innen(nx, ny)) continue;
                if (kuestenabstand(nx, ny) > kuestenabstand(x, y) + 1) {
                    kuestenabstand(nx, ny) = kuestenabstand(x, y) + 1;
                    offen.emplace_back(nx, ny);
                }
            }
    }

    // Terrain fields.
    Feld<double> berg(-1e9);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            if (!land(x, y)) continue;
            P p{x + 0.5, y + 0.5};
            double m = -1e9;
            for (const auto& g : gebirge())
                m = std::max(m, g.halbbreite - abstand_linie(p, g.grat));
            if (m < -20) continue;
            m += 6.0 * fraktal(p.x, p.y, 9.0, 4, 31);
            for (const auto& r : namen)
                m -= 14.0 * std::max(0.0, 1.0 - abstand_rechteck(p, r) / 3.0);
            for (const auto& s : staedte)
                m -=
                    14.0 * std::max(0.0, 1.0 - abstand_rechteck(p, {s.x0, s.y0, s.x1, s.y1}) / 4.0);
            m = std::min(m, kuestenabstand(x, y) - 2.5);
            berg(x, y) = m;
        }

    // Height of the mountains for the relief shading: broad swell plus sharp ridged detail.
    Feld<double> hoehenfeld(0.0);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            if (berg(x, y) <= -4) continue;
            double grat = 1.0 - std::fabs(fraktal(x, y, 11.0, 3, 41));
            hoehenfeld(x, y) = std::min(berg(x, y), 8.0) * 0.35 + grat * grat * 6.0;
        }

    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            if (!land(x, y)) {
                bild.at(x, y) = ((x + y) & 1) ? cyan : blau;
                continue;
            }
            P p{x + 0.5, y + 0.5};
            double d = kuestenabstand(x, y);

            // Grass: light along the coasts, darker inland, with lighter meadows.
            double wiese = fraktal(p.x, p.y, 18.0, 4, 51);
            double dunkel = std::clamp((d - 2.0) / 6.0, 0.0, 1.0) *
                            std::clamp(1.05 - 0.9 * std::max(0.0, wiese), 0.0, 1.0);
            std::uint8_t farbe = dunkel > bayer(x, y) ? dunkelgruen : gruen;
            // Woods: dark green flecked with black.
            double wald = fraktal(p.x, p.y, 14.0, 4, 55);
            bool frei = true;
            for (const auto& r : namen)
                if (abstand_rechteck(p, r) < 2) frei = false;
            for (const auto& st : staedte)
                if (abstand_rechteck(p, {st.x0, st.y0, st.x1, st.y1}) < 4) frei = false;
            if (frei && d > 4 && wald > 0.3) {
                // Trees on a loose grid: a dark crown with a black shadow at its lower right
                // and a light speck at its upper left.
                farbe = dunkelgruen;
                int gx = (x + 1) / 3, gy = y / 3;
                int bx = gx * 3 - 1 + static_cast<int>(mische(gx, gy, 57) % 2);
                int by = gy * 3 + static_cast<int>(mische(gx, gy, 58) % 2);
                if (zufall01(gx, gy, 59) < 0.25 + (wald - 0.3) * 2.5) {
                    if (x == bx + 1 && y == by + 1)
                        farbe = schwarz;
                    else if (x == bx && y == by - 1)
                        farbe = gruen;
                }
            }

            // Desert in the south of the eastern land.
            double wueste = 1.0 -
                            std::sqrt(((p.x - 482) / 52.0) * ((p.x - 482) / 52.0) +
                                      ((p.y - 222) / 30.0) * ((p.y - 222) / 30.0)) +
                            0.35 * fraktal(p.x, p.y, 12.0, 4, 61);
            if (wueste > 0 && d > 1) {
                double s = std::clamp(wueste * 5.0, 0.0, 1.0);
                if (s > bayer(x, y)) {
                    farbe = gelb;
                    double duene =
                        std::sin((p.y + 4.0 * fraktal(p.x, p.y, 10.0, 2, 62)) * 0.9 + p.x * 0.25);
                    if (duene > 0.93 || zufall01(x, y, 63) < 0.05) farbe = oliv;
                }
            }

            // Marsh in the north-east of the western island.
            double sumpf = 1.0 -
                           std::sqrt(((p.x - 232) / 24.0) * ((p.x - 232) / 24.0) +
                                     ((p.y - 50) / 15.0) * ((p.y - 50) / 15.0)) +
                           0.4 * fraktal(p.x, p.y, 8.0, 3, 71);
            if (sumpf > 0 && d > 1) {
                int zeile = y / 3;
                int versatz = static_cast<int>(mische(zeile, 0, 72) % 5);
                if (y % 3 == 0 && (x + versatz) % 5 < 2 && zufall01(x / 5, zeile, 73) < 0.8)
                    farbe = blau;
                else if (y % 3 == 1 && (x + versatz) % 5 == 3 && zufall01(x / 5, zeile, 74) < 0.4)
                    farbe = dunkelblau;
            }

            // Mountains: brown relief, lit from the upper left, snow on the eastern peaks.
            double m = berg(x, y);
            if (m > 0 || (m > -1.5 && zufall01(x, y, 81) < 0.5)) {
                auto h = [&](int a, int b) {
                    a = std::clamp(a, 0, breite - 1);
                    b = std::clamp(b, 0, hoehe - 1);
                    return berg(a, b) > -4 ? hoehenfeld(a, b) : hoehenfeld(x, y);
                };
                double licht =
                    (h(x - 1, y - 1) - h(x + 1, y + 1)) * 0.9 + (h(x - 1, y) - h(x + 1, y)) * 0.3;
                double hell = std::clamp(0.5 + licht * 0.22, 0.0, 1.0);
                bool schnee = p.x > 498 && m > 2.0 &&
                              hoehenfeld(x, y) > 5.6 + 2.0 * fraktal(p.x, p.y, 8.0, 2, 82);
                double t = bayer(x, y);
                if (schnee) {
                    farbe = hell > 0.42 + 0.3 * t ? weiss : hellgrau;
                    if (hell < 0.18) farbe = grau;
                } else {
                    // Shades of brown from the shadow to the lit slope: dark red with black,
                    // dark red, dark red with olive (the middle brown), olive; yellow only on
                    // the brightest edges.
                    double stufe = 2.0 + (hell - 0.5) * 2.6;
                    int k = static_cast<int>(std::floor(stufe));
                    int i = std::clamp(k + (stufe - k > t ? 1 : 0), 0, 3);
                    if (hell > 0.93) i = 4;
                    bool gerade = ((x + y) & 1) == 0;
                    switch (i) {
                    case 0:
                        farbe = gerade ? schwarz : dunkelrot;
                        break;
                    case 1:
                        farbe = dunkelrot;
                        break;
                    case 2:
                        farbe = gerade ? dunkelrot : oliv;
                        break;
                    case 3:
                        farbe = oliv;
                        break;
                    default:
                        farbe = gerade ? oliv : gelb;
                        break;
                    }
                }
            }
            bild.at(x, y) = farbe;
        }

    // A dark line along every coast, drawn on the water side.
    Bild kopie = bild;
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            if (land(x, y)) continue;
            bool kueste = false;
            for (int k = 0; k < 4; ++k) {
                static constexpr int nx[] = {1, -1, 0, 0}, ny[] = {0, 0, 1, -1};
                int ax = x + nx[k], ay = y + ny[k];
                if (bild.innen(ax, ay) && land(ax, ay)) kueste = true;
            }
            if (kueste) kopie.at(x, y) = dunkelblau;
        }
    bild = kopie;

    // Rivers on land, roads over land and bridges, sea routes on open water.
    std::uint32_t saat = 90;
    for (const auto& f : fluesse())
        zeichne_linie(f, 1.6, saat++, [&](int x, int y) {
            if (bild.innen(x, y) && land(x, y)) bild.at(x, y) = blau;
        });
    for (const auto& s : strassen())
        zeichne_linie(s, 1.0, saat++, [&](int x, int y) { bild.setze(x, y, grau); });
    for (const auto& w : seewege())
        zeichne_linie(w, 1.2, saat++, [&](int x, int y) {
            if (ist_meer(land, x, y)) bild.at(x, y) = cyan;
        });

    // Cities: a black frame round a red square, the name in black italics beside it.
    for (const auto& s : staedte) {
        for (int y = s.y0 - 1; y <= s.y1 + 1; ++y)
            for (int x = s.x0 - 1; x <= s.x1 + 1; ++x) bild.setze(x, y, schwarz);
        for (int y = s.y0; y <= s.y1; ++y)
            for (int x = s.x0; x <= s.x1; ++x) bild.setze(x, y, rot);
        for (const auto& pt : karte::setze_text(s.name, s.tx, s.ty))
            bild.setze(pt.x, pt.y, schwarz);
    }
    return bild;
}

void schreibe16(std::vector<std::uint8_t>& v, std::uint32_t w) {
    v.push_back(static_cast<std::uint8_t>(w & 0xFF));
    v.push_back(static_cast<std::uint8_t>((w >> 8) & 0xFF));
}

void schreibe32(std::vector<std::uint8_t>& v, std::uint32_t w) {
    schreibe16(v, w & 0xFFFF);
    schreibe16(v, w >> 16);
}

// Windows bitmap, BITMAPINFOHEADER, 4 bits per pixel, bottom-up rows padded to 4 bytes.
std::vector<std::uint8_t> als_bmp(const Bild& bild) {
    constexpr std::uint32_t zeilenbytes = ((breite * 4 + 31) / 32) * 4;
    constexpr std::uint32_t bildbytes = zeilenbytes * hoehe;
    constexpr std::uint32_t versatz = 14 + 40 + 16 * 4;
    std::vector<std::uint8_t> v;
    v.push_back('B');
    v.push_back('M');
    schreibe32(v, versatz + bildbytes);
    schreibe32(v, 0);
    schreibe32(v, versatz);
    schreibe32(v, 40);
    schreibe32(v, breite);
    schreibe32(v, hoehe);
    schreibe16(v, 1);
    schreibe16(v, 4);
    schreibe32(v, 0); // BI_RGB
    schreibe32(v, bildbytes);
    schreibe32(v, 2835);
    schreibe32(v, 2835);
    schreibe32(v, 16);
    schreibe32(v, 16);
    for (const auto& f : palette) {
        v.push_back(f[2]);
        v.push_back(f[1]);
        v.push_back(f[0]);
        v.push_back(0);
    }
    for (int y = hoehe - 1; y >= 0; --y) {
        std::vector<std::uint8_t> zeile(zeilenbytes, 0);
        for (int x = 0; x < breite; ++x) {
            std::uint8_t f = bild.at(x, y) & 0x0F;
            zeile[x / 2] |= (x % 2 == 0) ? static_cast<std::uint8_t>(f << 4) : f;
        }
        v.insert(v.end(), zeile.begin(), zeile.end());
    }
    return v;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.bmp>\n", argv[0]);
        return 2;
    }
    const auto daten = als_bmp(zeichne_karte());
    std::ofstream aus(argv[1], std::ios::binary);
    aus.write(reinterpret_cast<const char*>(daten.data()),
              static_cast<std::streamsize>(daten.size()));
    aus.close();
    if (!aus) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
