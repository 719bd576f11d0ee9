// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The committed map bitmap and icons: their formats, the city squares on the map, and that the
// generators still draw exactly the committed files.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Returns the whole file as bytes. A file that cannot be opened gives an empty vector instead of
// an error, so the tests check the size or empty() before they trust a comparison.
std::vector<std::uint8_t> lies(const fs::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// Low byte first, as BMP, ICO and the stored deflate blocks hold their numbers. at() throws when
// the index lies beyond the data, so a short file ends the test with an exception.
std::uint32_t le16(const std::vector<std::uint8_t>& d, std::size_t i) {
    return static_cast<std::uint32_t>(d.at(i) | (d.at(i + 1) << 8));
}
std::uint32_t le32(const std::vector<std::uint8_t>& d, std::size_t i) {
    return le16(d, i) | (le16(d, i + 2) << 16);
}
// High byte first, as PNG holds its numbers. The first byte is cast before the shift because a
// value from 128 up, shifted by 24, would not fit an int.
std::uint32_t be32(const std::vector<std::uint8_t>& d, std::size_t i) {
    return (static_cast<std::uint32_t>(d.at(i)) << 24) | (d.at(i + 1) << 16) | (d.at(i + 2) << 8) |
           d.at(i + 3);
}

// The standard 16-colour palette, red, green, blue.
constexpr std::array<std::array<int, 3>, 16> palette = {{{0, 0, 0},
                                                         {191, 0, 0},
                                                         {0, 191, 0},
                                                         {191, 191, 0},
                                                         {0, 0, 191},
                                                         {191, 0, 191},
                                                         {0, 191, 191},
                                                         {192, 192, 192},
                                                         {128, 128, 128},
                                                         {255, 0, 0},
                                                         {0, 255, 0},
                                                         {255, 255, 0},
                                                         {0, 0, 255},
                                                         {255, 0, 255},
                                                         {0, 255, 255},
                                                         {255, 255, 255}}};

// Indices into the palette above, which are also the pixel values in the files: 9 is {255, 0, 0}.
constexpr int rot = 9, schwarz = 0, blau = 12, cyan = 14, gelb = 11;

// A 4-bit bitmap as written for the map: bottom-up rows, left pixel in the high nibble.
class Karte : public ::testing::Test {
protected:
    // The file is read once for the suite, and the tests share the bytes without changing them.
    static void SetUpTestSuite() { daten_ = lies(SUDKO_KARTE_BMP); }

    // Colour index at x, y, with y counted from the top. A row has 550 / 2 = 275 bytes, padded to
    // 276, and the bottom row comes first. For (3, 0) with data at 118 that is 118 + 269 * 276 + 1
    // = 74363, low nibble. The caller keeps x below 550 and y below 270.
    static int pixel(int x, int y) {
        std::size_t zeile = le32(daten_, 10) + static_cast<std::size_t>(269 - y) * 276;
        std::uint8_t b = daten_.at(zeile + static_cast<std::size_t>(x) / 2);
        return x % 2 == 0 ? b >> 4 : b & 0x0F;
    }

    static inline std::vector<std::uint8_t> daten_;
};

// The two rectangles count their edges differently, and loops over them must follow that: x0 = 172
// to x1 = 178 is seven pixels wide, while links = 163 means that the area begins at 164.
struct Stadt {
    const char* name;
    int x0, x1, y0, y1;             // the red square, inclusive
    int links, rechts, oben, unten; // the click area, exclusive
};

const std::array<Stadt, 10> staedte = {{
    {"Lügstein", 172, 178, 205, 211, 163, 234, 197, 223},
    {"Thomsdorf", 81, 88, 137, 144, 69, 156, 127, 151},
    {"Fotzingfors", 182, 192, 122, 132, 174, 251, 99, 141},
    {"Seewehr", 145, 153, 25, 33, 132, 206, 21, 41},
    {"Breitburg", 320, 330, 45, 55, 313, 386, 30, 66},
    {"LaMiella", 450, 458, 7, 16, 438, 501, 0, 33},
    {"Freistatt", 431, 439, 236, 244, 425, 503, 215, 249},
    {"Wolfsburg", 477, 483, 153, 159, 468, 544, 149, 175},
    {"Melkerstiege", 512, 518, 77, 83, 470, 545, 73, 100},
    {"Kha'Sar", 338, 348, 144, 155, 309, 368, 136, 170},
}};

TEST_F(Karte, HeaderDescribesAn550By270UncompressedFourBitPicture) {
    // An ASSERT, because the checks below use unchecked indices: 14 bytes of file header, 40 of
    // info header and 64 of palette must be there.
    ASSERT_GE(daten_.size(), 118u);
    EXPECT_EQ(daten_[0], 'B');
    EXPECT_EQ(daten_[1], 'M');
    EXPECT_EQ(le32(daten_, 2), daten_.size());
    EXPECT_EQ(le32(daten_, 6), 0u);
    EXPECT_EQ(le32(daten_, 10), 14u + 40u + 64u);
    EXPECT_EQ(le32(daten_, 14), 40u); // BITMAPINFOHEADER
    EXPECT_EQ(static_cast<std::int32_t>(le32(daten_, 18)), 550);
    EXPECT_EQ(static_cast<std::int32_t>(le32(daten_, 22)), 270); // positive: bottom-up
    EXPECT_EQ(le16(daten_, 26), 1u);
    EXPECT_EQ(le16(daten_, 28), 4u);
    EXPECT_EQ(le32(daten_, 30), 0u); // BI_RGB
    EXPECT_EQ(le32(daten_, 34), 276u * 270u);
    // The number of colours used; 0 stands for the full 16 of a 4-bit picture, so both forms are
    // accepted.
    EXPECT_TRUE(le32(daten_, 46) == 16u || le32(daten_, 46) == 0u);
    EXPECT_EQ(daten_.size(), 118u + 276u * 270u);
}

TEST_F(Karte, PaletteHoldsTheSixteenColoursInOrder) {
    ASSERT_GE(daten_.size(), 118u);
    for (std::size_t i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        // The file stores blue, green, red and a zero byte, the table red, green, blue, hence the
        // offsets 2, 1, 0. The entries start at 54, after the two headers.
        EXPECT_EQ(daten_[54 + 4 * i + 2], palette[i][0]);
        EXPECT_EQ(daten_[54 + 4 * i + 1], palette[i][1]);
        EXPECT_EQ(daten_[54 + 4 * i + 0], palette[i][2]);
        EXPECT_EQ(daten_[54 + 4 * i + 3], 0);
    }
}

TEST_F(Karte, RowPaddingIsZero) {
    ASSERT_EQ(daten_.size(), 118u + 276u * 270u);
    // The 550 pixels fill bytes 0 to 274 of a row, so byte 275 is the only padding.
    for (std::size_t z = 0; z < 270; ++z) EXPECT_EQ(daten_[118 + z * 276 + 275], 0) << "row " << z;
}

TEST_F(Karte, EveryCityIsARedSquareAtItsBoundsAndNothingElseIsRed) {
    ASSERT_EQ(daten_.size(), 118u + 276u * 270u);
    // Marks the pixels that may be red, by row * 550 + x. The second pass over the whole map
    // counts red pixels without a mark.
    std::vector<bool> stadtpixel(550 * 270, false);
    for (const auto& s : staedte) {
        SCOPED_TRACE(s.name);
        // One pixel more on each side than the square: the ring must not be red, so a square drawn
        // too large fails as well as one too small.
        for (int y = s.y0 - 1; y <= s.y1 + 1; ++y)
            for (int x = s.x0 - 1; x <= s.x1 + 1; ++x) {
                bool innen = x >= s.x0 && x <= s.x1 && y >= s.y0 && y <= s.y1;
                if (innen) {
                    EXPECT_EQ(pixel(x, y), rot) << x << "," << y;
                    stadtpixel[static_cast<std::size_t>(y) * 550 + x] = true;
                } else {
                    EXPECT_NE(pixel(x, y), rot) << x << "," << y;
                }
            }
    }
    int fremd = 0;
    for (int y = 0; y < 270; ++y)
        for (int x = 0; x < 550; ++x)
            if (pixel(x, y) == rot && !stadtpixel[static_cast<std::size_t>(y) * 550 + x]) ++fremd;
    EXPECT_EQ(fremd, 0) << "red pixels outside the city squares";
}

TEST_F(Karte, EveryNameStandsInsideItsClickArea) {
    ASSERT_EQ(daten_.size(), 118u + 276u * 270u);
    // Black ink inside the click area, not counting the square and the frame round it; a short
    // name in the small font has well over 80 ink pixels.
    for (const auto& s : staedte) {
        SCOPED_TRACE(s.name);
        int tinte = 0;
        // The click area's edges do not belong to it, so the loops start one after links and oben
        // and stop before rechts and unten.
        for (int y = s.oben + 1; y < s.unten; ++y)
            for (int x = s.links + 1; x < s.rechts; ++x) {
                bool rahmen = x >= s.x0 - 1 && x <= s.x1 + 1 && y >= s.y0 - 1 && y <= s.y1 + 1;
                if (!rahmen && pixel(x, y) == schwarz) ++tinte;
            }
        EXPECT_GE(tinte, 80);
    }
}

TEST_F(Karte, OpenSeaIsABlueAndCyanCheckerboard) {
    ASSERT_EQ(daten_.size(), 118u + 276u * 270u);
    // the western corners, and open water between the islands
    for (auto [x0, y0] :
         {std::pair{0, 0}, std::pair{0, 262}, std::pair{290, 240}, std::pair{285, 160}}) {
        for (int y = y0; y < y0 + 8; ++y)
            for (int x = x0; x < x0 + 8; ++x) {
                // Two allowed colours and a different one to the right and below can only give a
                // checkerboard, whichever colour begins. Neighbours are compared inside the 8 by 8
                // patch only, since what lies beyond it need not be sea.
                int f = pixel(x, y);
                EXPECT_TRUE(f == blau || f == cyan) << x << "," << y;
                if (x + 1 < x0 + 8) {
                    EXPECT_NE(f, pixel(x + 1, y)) << x << "," << y;
                }
                if (y + 1 < y0 + 8) {
                    EXPECT_NE(f, pixel(x, y + 1)) << x << "," << y;
                }
            }
    }
}

// A fresh temporary folder, removed again at the end of the test.
class Ausgabe {
public:
    Ausgabe() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // mkdtemp makes a folder no other run on the machine has: an unseeded std::rand() gave
        // every run the same name, and two test runs at once wrote into each other's folder.
        std::string muster = (fs::temp_directory_path() /
                              ("sudko-ressourcen-" + std::string(info->name()) + "-XXXXXX"))
                                 .string();
        // mkdtemp writes the real name over the six X in place, so muster is the folder's path
        // only after this call.
        if (!::mkdtemp(muster.data())) throw std::runtime_error("mkdtemp: " + muster);
        pfad_ = muster;
    }
    ~Ausgabe() {
        // With an error code remove_all reports a failure there instead of throwing, which must
        // not happen in a destructor.
        std::error_code e;
        fs::remove_all(pfad_, e);
    }
    const fs::path& pfad() const { return pfad_; }

private:
    fs::path pfad_;
};

// Runs a generator with its target as the only argument and returns the status of std::system,
// which the tests expect to be 0. The quotes keep paths with spaces in one piece for the shell.
int starte(const std::string& programm, const fs::path& ziel) {
    std::string befehl = "\"" + programm + "\" \"" + ziel.string() + "\"";
    return std::system(befehl.c_str());
}

TEST(Generatoren, KartengeneratorDrawsTheCommittedMapByteForByte) {
    // Must live until the results are read, as its destructor deletes the folder.
    Ausgabe tmp;
    ASSERT_EQ(starte(SUDKO_KARTENGENERATOR, tmp.pfad() / "karte.bmp"), 0);
    auto neu = lies(tmp.pfad() / "karte.bmp");
    auto alt = lies(SUDKO_KARTE_BMP);
    // Two files that could not be read would both be empty and compare equal, so the committed one
    // must have content.
    ASSERT_FALSE(alt.empty());
    EXPECT_TRUE(neu == alt) << "resources/karte.bmp is stale: build the target ressourcen";
}

TEST(Generatoren, IcongeneratorDrawsTheCommittedIconsByteForByte) {
    Ausgabe tmp;
    // This generator gets a folder, not a file name, and has to lay out its files there as in the
    // resources, including the subfolder icons.
    ASSERT_EQ(starte(SUDKO_ICONGENERATOR, tmp.pfad()), 0);
    const fs::path res = SUDKO_RESSOURCEN;
    std::vector<fs::path> dateien = {"sudko.ico"};
    for (int n : {32, 48, 64, 128, 256})
        dateien.push_back(fs::path("icons") / ("sudko-" + std::to_string(n) + ".png"));
    for (const auto& d : dateien) {
        SCOPED_TRACE(d.string());
        auto alt = lies(res / d);
        ASSERT_FALSE(alt.empty());
        EXPECT_TRUE(lies(tmp.pfad() / d) == alt) << "stale: build the target ressourcen";
    }
}

TEST(Icon, IcoHoldsOne32By32SixteenColourPictureWithMask) {
    auto d = lies(fs::path(SUDKO_RESSOURCEN) / "sudko.ico");
    // Directory header 6, one entry 16, info header 40, palette 64, colour rows 32 * 16 = 512 and
    // mask rows 32 * 4 = 128, 766 bytes in all. The offsets below follow from it: palette at 62,
    // colours at 126, mask at 638.
    ASSERT_EQ(d.size(), 6u + 16u + 40u + 64u + 512u + 128u);
    EXPECT_EQ(le16(d, 0), 0u);
    EXPECT_EQ(le16(d, 2), 1u); // icon
    EXPECT_EQ(le16(d, 4), 1u);
    EXPECT_EQ(d[6], 32);
    EXPECT_EQ(d[7], 32);
    EXPECT_EQ(d[8], 16);
    EXPECT_EQ(le16(d, 12), 4u);
    // The picture's length without header and entry, 766 - 22 = 744; the next field says that it
    // starts at 22.
    EXPECT_EQ(le32(d, 14), d.size() - 22);
    EXPECT_EQ(le32(d, 18), 22u);
    EXPECT_EQ(le32(d, 22), 40u);
    EXPECT_EQ(static_cast<std::int32_t>(le32(d, 26)), 32);
    EXPECT_EQ(static_cast<std::int32_t>(le32(d, 30)), 64); // colour picture and mask
    EXPECT_EQ(le16(d, 36), 4u);
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(d[62 + 4 * i + 2], palette[i][0]);
        EXPECT_EQ(d[62 + 4 * i + 1], palette[i][1]);
        EXPECT_EQ(d[62 + 4 * i + 0], palette[i][2]);
    }
    // rows are bottom-up; y counts from the top here
    auto farbe = [&](int x, int y) {
        std::uint8_t b = d[126 + static_cast<std::size_t>(31 - y) * 16 + x / 2];
        return x % 2 == 0 ? b >> 4 : b & 0x0F;
    };
    // One bit per pixel with the leftmost in the highest bit; a set bit means transparent. (14,
    // 20) is in byte 638 + 11 * 4 + 1 = 683, bit 1.
    auto maske = [&](int x, int y) {
        std::uint8_t b = d[126 + 512 + static_cast<std::size_t>(31 - y) * 4 + x / 8];
        return (b >> (7 - x % 8)) & 1;
    };
    int durchsichtig = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (maske(x, y)) {
                ++durchsichtig;
                // Where the mask is set the colour is combined with the screen by XOR, so anything
                // but 0 would tint the background.
                EXPECT_EQ(farbe(x, y), 0) << "transparent pixels are black in the colour picture";
            }
    EXPECT_EQ(maske(0, 0), 1);
    EXPECT_EQ(maske(31, 31), 1);
    EXPECT_EQ(maske(14, 20), 0);
    EXPECT_EQ(farbe(14, 20), gelb) << "the beer";
    EXPECT_EQ(farbe(14, 8), 15) << "the head";
    // Wide bounds out of 1024 pixels: they catch a mask that is nearly empty or nearly full, not
    // small changes of the drawing.
    EXPECT_GT(durchsichtig, 200);
    EXPECT_LT(durchsichtig, 700);
}

// Bitwise CRC-32 of the PNG standard.
std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // 0u - (c & 1u) is all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is applied or left out without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// Inflates the deflate blocks of a zlib stream after its two header bytes, stored or with
// the fixed Huffman codes (what the icon generator writes); `p` ends after the last block.
bool entpacken(const std::vector<std::uint8_t>& z, std::vector<std::uint8_t>& roh, std::size_t& p) {
    // Position in bits from the start of z; 16 skips the two header bytes.
    std::size_t bit = 16;
    // Takes n bits, the lowest first. Beyond the end the bits count as 0 but the position still
    // moves on, so the size checks at the start of each block and each symbol end the loops on a
    // cut-off stream.
    auto lesen = [&](int n) {
        std::uint32_t w = 0;
        for (int i = 0; i < n; ++i, ++bit)
            if (bit / 8 < z.size())
                w |= static_cast<std::uint32_t>((z[bit / 8] >> (bit % 8)) & 1) << i;
        return w;
    };
    auto code = [&](int n) { // most significant bit first
        std::uint32_t w = 0;
        for (int i = 0; i < n; ++i) w = (w << 1) | lesen(1);
        return w;
    };
    // Smallest length for the symbols 257 to 285 and, below, smallest distance for the codes 0 to
    // 29; extra bits from the stream are added to them.
    static const int laenge[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const int abstand[] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                  33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                  1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    bool letzter = false;
    while (!letzter) {
        if (bit / 8 >= z.size()) return false;
        letzter = lesen(1);
        const std::uint32_t art = lesen(2);
        if (art == 0) {
            // A stored block starts at the next full byte: bit 19 moves to 24.
            bit = (bit + 7) / 8 * 8;
            std::size_t q = bit / 8;
            if (q + 4 > z.size()) return false;
            const std::uint32_t len = le16(z, q), nlen = le16(z, q + 2);
            // The length is followed by its complement, which guards against reading garbage as a
            // length; the bytes themselves must lie inside z too.
            if ((len ^ 0xFFFFu) != nlen || q + 4 + len > z.size()) return false;
            roh.insert(roh.end(), z.begin() + static_cast<std::ptrdiff_t>(q + 4),
                       z.begin() + static_cast<std::ptrdiff_t>(q + 4 + len));
            bit = (q + 4 + len) * 8;
            continue;
        }
        // Type 2, with its own code tables, and the invalid type 3 are refused.
        if (art != 1) return false;
        for (;;) {
            if (bit / 8 >= z.size()) return false;
            // The fixed literal/length code: 7, 8 or 9 bits.
            std::uint32_t s = code(7);
            // Seven bits up to 0x17 are the symbols 256 to 279. Any other value is the start of a
            // longer code and needs another bit.
            if (s <= 0x17)
                s += 256;
            else {
                s = (s << 1) | lesen(1);
                // Eight bits from 0x30 to 0xBF are the bytes 0 to 143, 0xC0 to 0xC7 the symbols
                // 280 to 287; the rest takes a ninth bit and gives 144 to 255. For "A" the seven
                // bits are 0x38, the eighth makes 0x71, and 0x71 - 0x30 = 65.
                if (s >= 0x30 && s <= 0xBF)
                    s -= 0x30;
                else if (s >= 0xC0 && s <= 0xC7)
                    s = s - 0xC0 + 280;
                else
                    s = ((s << 1) | lesen(1)) - 0x190 + 144;
            }
            if (s < 256) {
                roh.push_back(static_cast<std::uint8_t>(s));
                continue;
            }
            if (s == 256) break;
            const std::uint32_t li = s - 257;
            // Symbols 286 and 287 have a code but no length.
            if (li >= 29) return false;
            // From index 8 on, every four lengths share a number of extra bits; the last, 258, has
            // none. Symbol 266 is index 9: one extra bit, so 13 or 14.
            const int lbits = li < 8 || li == 28 ? 0 : static_cast<int>((li - 4) / 4);
            const std::size_t l = static_cast<std::size_t>(laenge[li]) + lesen(lbits);
            const std::uint32_t di = code(5);
            if (di >= 30) return false;
            // Here every two codes share it: code 6 has two extra bits and covers the distances 9
            // to 12.
            const int dbits = di < 4 ? 0 : static_cast<int>((di - 2) / 2);
            const std::size_t d = static_cast<std::size_t>(abstand[di]) + lesen(dbits);
            if (d > roh.size()) return false;
            // Copied byte by byte because the source may overlap what is being written: distance 1
            // and length 5 repeat the last byte five times. roh.size() grows with each step, so
            // the source moves along.
            for (std::size_t k = 0; k < l; ++k) roh.push_back(roh[roh.size() - d]);
        }
    }
    // The checksum starts at the next full byte. p is set only on success.
    p = (bit + 7) / 8;
    return true;
}

TEST(Icon, PngFilesAreValidDeflatedRgba) {
    for (int n : {32, 48, 64, 128, 256}) {
        SCOPED_TRACE(n);
        auto d =
            lies(fs::path(SUDKO_RESSOURCEN) / "icons" / ("sudko-" + std::to_string(n) + ".png"));
        ASSERT_GT(d.size(), 8u);
        const std::vector<std::uint8_t> signatur = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        ASSERT_TRUE(std::equal(signatur.begin(), signatur.end(), d.begin()));
        // The IEND chunk and its well-known CRC end the file.
        const std::vector<std::uint8_t> iend = {0,   0,   0,    0,    'I',  'E',
                                                'N', 'D', 0xAE, 0x42, 0x60, 0x82};
        ASSERT_TRUE(std::equal(iend.begin(), iend.end(), d.end() - 12));

        // One zlib stream may be spread over several IDAT chunks, so their data is joined before
        // unpacking.
        std::vector<std::uint8_t> zlib;
        std::size_t i = 8;
        std::vector<std::string> typen;
        // Each chunk has 12 bytes besides its data: length, type and CRC, four each. The length
        // counts the data alone.
        while (i + 12 <= d.size()) {
            std::uint32_t len = be32(d, i);
            ASSERT_LE(i + 12 + len, d.size());
            std::string typ(d.begin() + static_cast<std::ptrdiff_t>(i + 4),
                            d.begin() + static_cast<std::ptrdiff_t>(i + 8));
            typen.push_back(typ);
            // The CRC covers type and data but not the length field, hence the start at i + 4 and
            // len + 4 bytes.
            EXPECT_EQ(be32(d, i + 8 + len), crc32(d.data() + i + 4, len + 4)) << typ;
            if (typ == "IHDR") {
                ASSERT_EQ(len, 13u);
                EXPECT_EQ(be32(d, i + 8), static_cast<std::uint32_t>(n));
                EXPECT_EQ(be32(d, i + 12), static_cast<std::uint32_t>(n));
                EXPECT_EQ(d[i + 16], 8);
                EXPECT_EQ(d[i + 17], 6); // RGBA
            }
            if (typ == "IDAT")
                zlib.insert(zlib.end(), d.begin() + static_cast<std::ptrdiff_t>(i + 8),
                            d.begin() + static_cast<std::ptrdiff_t>(i + 8 + len));
            i += 12 + len;
        }
        // The chunks must fill the file exactly, with no bytes left over.
        EXPECT_EQ(i, d.size());
        ASSERT_FALSE(typen.empty());
        EXPECT_EQ(typen.front(), "IHDR");

        // zlib header, deflate blocks, Adler-32.
        ASSERT_GE(zlib.size(), 6u);
        // The two header bytes, read as one number, must be divisible by 31: 0x78 0x01 is 30721 =
        // 31 * 991. The low four bits of the first name the method, 8 for deflate.
        EXPECT_EQ((zlib[0] * 256 + zlib[1]) % 31, 0);
        EXPECT_EQ(zlib[0] & 0x0F, 8);
        std::vector<std::uint8_t> roh;
        std::size_t p = 0;
        ASSERT_TRUE(entpacken(zlib, roh, p));
        // Only the four checksum bytes may follow the last block.
        ASSERT_EQ(p + 4, zlib.size());
        std::uint32_t a = 1, b = 0;
        for (auto x : roh) {
            a = (a + x) % 65521;
            b = (b + a) % 65521;
        }
        EXPECT_EQ(be32(zlib, p), (b << 16) | a);

        // A filter byte and four bytes per pixel: 129 for n = 32.
        const std::size_t zeile = 1 + 4 * static_cast<std::size_t>(n);
        ASSERT_EQ(roh.size(), zeile * n);
        auto rgba = [&](int x, int y) {
            return &roh[static_cast<std::size_t>(y) * zeile + 1 + 4 * static_cast<std::size_t>(x)];
        };
        // Filter 0 means that the rows hold the plain values; with any other, rgba would point at
        // differences instead of colours.
        for (int y = 0; y < n; ++y)
            EXPECT_EQ(roh[static_cast<std::size_t>(y) * zeile], 0) << "filter";
        EXPECT_EQ(rgba(0, 0)[3], 0) << "transparent corner";
        EXPECT_EQ(rgba(n - 1, n - 1)[3], 0);
        // the beer in the middle of the glass and the white head above it
        const auto* bier = rgba(n * 14 / 32, n * 20 / 32);
        EXPECT_EQ(bier[0], 255);
        EXPECT_EQ(bier[1], 255);
        EXPECT_EQ(bier[2], 0);
        EXPECT_EQ(bier[3], 255);
        // The spots checked in the icon file, scaled to n: (14, 8) becomes (21, 12) for n = 48.
        const auto* schaum = rgba(n * 14 / 32, n * 8 / 32);
        EXPECT_EQ(schaum[0], 255);
        EXPECT_EQ(schaum[2], 255);
        // every opaque pixel has a palette colour
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const auto* q = rgba(x, y);
                if (q[3] == 0) continue;
                // Alpha is either 0 or 255, so edges are not smoothed; the colour of transparent
                // pixels is not checked.
                ASSERT_EQ(q[3], 255);
                bool bekannt = false;
                for (const auto& f : palette)
                    bekannt = bekannt || (q[0] == f[0] && q[1] == f[1] && q[2] == f[2]);
                ASSERT_TRUE(bekannt) << x << "," << y;
            }
    }
}

} // namespace
