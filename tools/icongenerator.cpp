// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program icon, a beer mug, and writes it as a 16-colour Windows icon (32 x 32) and
// as PNG files for desktops that want larger pictures.
//
//   icongenerator <resources folder>
//
// writes <folder>/sudko.ico and <folder>/icons/sudko-<size>.png for the sizes 32, 48, 64,
// 128 and 256, and for the browser page's manifest <folder>/icons/seite/sudko-<size>.png for
// 192 and 512 (with a palette of the colours used, four bits a pixel, so that the page stays
// small). The PNG files are deflated (deflate.cpp). The mug is described by simple shapes on a
// 32-unit grid and drawn at every size from that description, with the sixteen colours of the
// standard palette only.
#include "deflate.h"
#include "palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int durchsichtig = -1;
constexpr int schwarz = 0, oliv = 3, hellgrau = 7, grau = 8, gelb = 11, weiss = 15;

double laenge(double x, double y) {
    return std::sqrt(x * x + y * y);
}

// Signed distance to a rectangle with rounded corners (negative inside).
double eckig(double x, double y, double x0, double y0, double x1, double y1, double r) {
    double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    double hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
    double qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    return laenge(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
}

double kreis(double x, double y, double cx, double cy, double r) {
    return laenge(x - cx, y - cy) - r;
}

// The parts of the mug, each as a signed distance in grid units.
double schaum(double x, double y) {
    double d = eckig(x, y, 5.0, 9.0, 23.0, 13.0, 1.0);
    d = std::min(d, kreis(x, y, 8.5, 9.5, 3.6));
    d = std::min(d, kreis(x, y, 13.0, 7.4, 4.2));
    d = std::min(d, kreis(x, y, 18.4, 8.0, 3.9));
    d = std::min(d, kreis(x, y, 21.4, 10.4, 2.8));
    // a drop running down the front
    d = std::min(d, eckig(x, y, 7.0, 11.0, 10.0, 17.0, 1.5));
    return d;
}

double koerper(double x, double y) {
    return eckig(x, y, 6.0, 11.0, 22.0, 29.5, 2.0);
}

double henkel(double x, double y) {
    double ring = std::fabs(kreis(x, y, 22.0, 19.5, 5.2)) - 1.9;
    return std::max(ring, 21.0 - x);
}

// Palette index of one point of the picture, in grid units.
int farbe_bei(double x, double y) {
    double ds = schaum(x, y), dk = koerper(x, y), dh = henkel(x, y);
    if (ds < 0) {
        // shade the lower right of the head
        bool schatten = y > 11.0 && x > 11.5 && ds > -1.3;
        return schatten ? hellgrau : weiss;
    }
    if (dk < 0) {
        if (y > 27.5) return oliv;                                    // the foot of the glass
        if (x > 18.5) return oliv;                                    // shadow side
        if (x > 8.2 && x < 9.8 && y > 16.5 && y < 27.0) return weiss; // highlight
        // a few rising bubbles
        if (kreis(x, y, 13.5, 22.5, 0.75) < 0 || kreis(x, y, 15.8, 18.5, 0.6) < 0 ||
            kreis(x, y, 12.2, 16.8, 0.55) < 0)
            return weiss;
        return gelb;
    }
    if (dh < 0) {
        bool licht = y < 17.5 && x < 27.0 && dh < -0.2 && laenge(x - 22.0, y - 19.5) < 5.6;
        return licht ? hellgrau : grau;
    }
    double d = std::min({ds, dk, dh});
    if (d < 1.05) return schwarz; // outline, one grid unit wide
    return durchsichtig;
}

// The mug at size n x n: palette indices, -1 for transparent.
std::vector<int> zeichne(int n) {
    std::vector<int> bild(static_cast<std::size_t>(n) * n);
    double px = 32.0 / n;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            double x = (i + 0.5) * px, y = (j + 0.5) * px;
            bild[static_cast<std::size_t>(j) * n + i] = farbe_bei(x, y);
        }
    return bild;
}

void le16(std::vector<std::uint8_t>& v, std::uint32_t w) {
    v.push_back(static_cast<std::uint8_t>(w & 0xFF));
    v.push_back(static_cast<std::uint8_t>((w >> 8) & 0xFF));
}

void le32(std::vector<std::uint8_t>& v, std::uint32_t w) {
    le16(v, w & 0xFFFF);
    le16(v, w >> 16);
}

void be32(std::vector<std::uint8_t>& v, std::uint32_t w) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<std::uint8_t>((w >> s) & 0xFF));
}

// Icon file with one 32 x 32 picture: 4 bits per pixel and the AND mask for transparency.
std::vector<std::uint8_t> als_ico(const std::vector<int>& bild) {
    constexpr int n = 32;
    constexpr std::uint32_t xor_zeile = n / 2;               // 16 bytes, already a multiple of 4
    constexpr std::uint32_t and_zeile = ((n + 31) / 32) * 4; // 4 bytes
    constexpr std::uint32_t bildgroesse = 40 + 16 * 4 + xor_zeile * n + and_zeile * n;
    std::vector<std::uint8_t> v;
    le16(v, 0); // reserved
    le16(v, 1); // icon
    le16(v, 1); // one picture
    v.push_back(n);
    v.push_back(n);
    v.push_back(16); // colours
    v.push_back(0);
    le16(v, 1); // planes
    le16(v, 4); // bits per pixel
    le32(v, bildgroesse);
    le32(v, 6 + 16);
    // BITMAPINFOHEADER: the height counts the colour picture and the mask
    le32(v, 40);
    le32(v, n);
    le32(v, 2 * n);
    le16(v, 1);
    le16(v, 4);
    le32(v, 0);
    le32(v, xor_zeile * n + and_zeile * n);
    le32(v, 0);
    le32(v, 0);
    le32(v, 16);
    le32(v, 0);
    for (const auto& f : palette) {
        v.push_back(f[2]);
        v.push_back(f[1]);
        v.push_back(f[0]);
        v.push_back(0);
    }
    for (int y = n - 1; y >= 0; --y)
        for (int x = 0; x < n; x += 2) {
            auto idx = [&](int xx) {
                int f = bild[static_cast<std::size_t>(y) * n + xx];
                return static_cast<std::uint8_t>(f < 0 ? 0 : f);
            };
            v.push_back(static_cast<std::uint8_t>((idx(x) << 4) | idx(x + 1)));
        }
    for (int y = n - 1; y >= 0; --y)
        for (std::uint32_t b = 0; b < and_zeile; ++b) {
            std::uint8_t maske = 0;
            for (int k = 0; k < 8; ++k) {
                int x = static_cast<int>(b) * 8 + k;
                if (x < n && bild[static_cast<std::size_t>(y) * n + x] < 0)
                    maske |= static_cast<std::uint8_t>(0x80 >> k);
            }
            v.push_back(maske);
        }
    return v;
}

std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
    static const auto tabelle = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) c = tabelle[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void chunk(std::vector<std::uint8_t>& png, const char* typ,
           const std::vector<std::uint8_t>& daten) {
    be32(png, static_cast<std::uint32_t>(daten.size()));
    std::size_t start = png.size();
    png.insert(png.end(), typ, typ + 4);
    png.insert(png.end(), daten.begin(), daten.end());
    be32(png, crc32(png.data() + start, png.size() - start));
}

// The signature and the header of a square n x n picture: bits per sample and colour type.
std::vector<std::uint8_t> png_kopf(int n, std::uint8_t bits, std::uint8_t farbtyp) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    be32(ihdr, static_cast<std::uint32_t>(n));
    be32(ihdr, static_cast<std::uint32_t>(n));
    ihdr.insert(ihdr.end(), {bits, farbtyp, 0, 0, 0}); // deflate, no filter, no interlace
    chunk(png, "IHDR", ihdr);
    return png;
}

// PNG, 8-bit RGBA.
std::vector<std::uint8_t> als_png(const std::vector<int>& bild, int n) {
    std::vector<std::uint8_t> roh;
    for (int y = 0; y < n; ++y) {
        roh.push_back(0); // filter: none
        for (int x = 0; x < n; ++x) {
            int f = bild[static_cast<std::size_t>(y) * n + x];
            if (f < 0) {
                roh.insert(roh.end(), {0, 0, 0, 0});
            } else {
                const auto& c = palette[static_cast<std::size_t>(f)];
                roh.insert(roh.end(), {c[0], c[1], c[2], 255});
            }
        }
    }
    const std::vector<std::uint8_t> z = zlib_gepackt(roh);
    std::vector<std::uint8_t> png = png_kopf(n, 8, 6); // RGBA;
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    return png;
}

// PNG, 4-bit palette: transparency first, then the colours the picture uses, at most 15.
std::vector<std::uint8_t> als_png_palette(const std::vector<int>& bild, int n) {
    std::vector<int> farben; // palette index in the picture -> entry 1..
    std::array<int, 16> eintrag{};
    for (int f : bild)
        if (f >= 0 && eintrag[static_cast<std::size_t>(f)] == 0) {
            farben.push_back(f);
            eintrag[static_cast<std::size_t>(f)] = static_cast<int>(farben.size());
        }
    std::vector<std::uint8_t> roh;
    for (int y = 0; y < n; ++y) {
        roh.push_back(0); // filter: none
        for (int x = 0; x < n; x += 2) {
            auto wert = [&](int xx) {
                if (xx >= n) return 0;
                const int f = bild[static_cast<std::size_t>(y) * n + xx];
                return f < 0 ? 0 : eintrag[static_cast<std::size_t>(f)];
            };
            roh.push_back(static_cast<std::uint8_t>((wert(x) << 4) | wert(x + 1)));
        }
    }
    const std::vector<std::uint8_t> z = zlib_gepackt(roh);
    std::vector<std::uint8_t> png = png_kopf(n, 4, 3); // palette;
    std::vector<std::uint8_t> plte = {0, 0, 0};
    for (int f : farben) {
        const auto& c = palette[static_cast<std::size_t>(f)];
        plte.insert(plte.end(), {c[0], c[1], c[2]});
    }
    chunk(png, "PLTE", plte);
    chunk(png, "tRNS", {0}); // entry 0 transparent, the others opaque
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    return png;
}

bool schreibe(const std::filesystem::path& pfad, const std::vector<std::uint8_t>& daten) {
    std::ofstream aus(pfad, std::ios::binary);
    aus.write(reinterpret_cast<const char*>(daten.data()),
              static_cast<std::streamsize>(daten.size()));
    aus.close();
    if (!aus) std::fprintf(stderr, "icongenerator: cannot write %s\n", pfad.string().c_str());
    return static_cast<bool>(aus);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path ordner = argv[1];
    std::error_code fehler;
    std::filesystem::create_directories(ordner / "icons" / "seite", fehler);
    bool gut = schreibe(ordner / "sudko.ico", als_ico(zeichne(32)));
    for (int n : {32, 48, 64, 128, 256})
        gut = schreibe(ordner / "icons" / ("sudko-" + std::to_string(n) + ".png"),
                       als_png(zeichne(n), n)) &&
              gut;
    for (int n : {192, 512})
        gut = schreibe(ordner / "icons" / "seite" / ("sudko-" + std::to_string(n) + ".png"),
                       als_png_palette(zeichne(n), n)) &&
              gut;
    return gut ? 0 : 1;
}
