// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/fingeransicht.h"
#include "darstellung/kartenpixel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sudko::darstellung;

TEST(Kartenpixel, GanzesVerhaeltnisWiederholtJedesPixel) {
    const Abdeckung a = abdeckung(550, 2);
    ASSERT_EQ(a.erster.size(), 1100u);
    for (int i = 0; i < 1100; ++i) {
        EXPECT_EQ(a.erster[std::size_t(i)], i / 2);
        EXPECT_EQ(a.anteil[std::size_t(i)], 1.0);
    }
}

TEST(Kartenpixel, GebrochenesVerhaeltnisMischtHoechstensZwei) {
    for (double r : {1.25, 1.5, 1.75}) {
        const Abdeckung a = abdeckung(270, r);
        ASSERT_EQ(a.erster.size(), std::size_t(geraetepixel(270, r))) << r;
        double flaeche[270] = {};
        for (std::size_t i = 0; i < a.erster.size(); ++i) {
            const int k = a.erster[i];
            ASSERT_GE(a.anteil[i], 0.0);
            ASSERT_LE(a.anteil[i], 1.0);
            flaeche[k] += a.anteil[i] / r;
            if (k + 1 < 270) flaeche[k + 1] += (1 - a.anteil[i]) / r;
            // Each device pixel starts on the map pixel its left edge lies on.
            EXPECT_EQ(k, int(std::floor(double(i) / r))) << r << " " << i;
        }
        // Every map pixel is covered by exactly its width in logical pixels (the last one
        // takes what is left of the rounded size).
        for (int k = 0; k < 269; ++k) EXPECT_NEAR(flaeche[k], 1.0, 1e-9) << r << " " << k;
    }
    // At 1.5 device pixel 1 (logical 0.67 to 1.33) lies half on map pixel 0, half on 1, and
    // device pixel 2 wholly on 1.
    const Abdeckung a = abdeckung(10, 1.5);
    EXPECT_EQ(a.erster[1], 0);
    EXPECT_NEAR(a.anteil[1], 0.5, 1e-12);
    EXPECT_EQ(a.erster[2], 1);
    EXPECT_NEAR(a.anteil[2], 1.0, 1e-12);
}

TEST(Kartenpixel, UnterEinsDeckenGeraetepixelMehrAlsEinKartenpixel) {
    // The window shown at nine tenths of its size: 550 map pixels on 495 device pixels.
    const Abdeckung a = abdeckung(550, 0.9);
    ASSERT_EQ(a.erster.size(), std::size_t(495));
    for (std::size_t i = 0; i < a.erster.size(); ++i) {
        EXPECT_EQ(a.erster[i], int(std::floor(double(i) / 0.9))) << i;
        EXPECT_GE(a.anteil[i], 0.0) << i;
        EXPECT_LE(a.anteil[i], 1.0) << i;
    }
    // Device pixel 0 (map 0 to 1.11) lies nine tenths on map pixel 0; device pixel 8 (8.89
    // to 10) a tenth on 8 and the rest on 9.
    EXPECT_NEAR(a.anteil[0], 0.9, 1e-9);
    EXPECT_EQ(a.erster[8], 8);
    EXPECT_NEAR(a.anteil[8], 0.1, 1e-9);
    EXPECT_EQ(abdeckung(550, 0.2).erster.size(), std::size_t(275)) << "at most two to one";
}

TEST(Kartenpixel, ZeigerpositionFaelltInsPixelDarunter) {
    struct Fall {
        double logisch;
        int pixel;
    };
    // Device pixel 139 at ratio 2 is logical 69.5; at 1.25 device pixel 87 is 69.6.
    for (const Fall& f : {Fall{69.5, 69}, Fall{69.6, 69}, Fall{69.0, 69}, Fall{69.99, 69},
                          Fall{0.4, 0}, Fall{-0.5, -1}})
        EXPECT_EQ(kartenpixel(f.logisch), f.pixel) << f.logisch;
}

// Whole tenths of a device pixel per map pixel, the largest that fits, whatever the screen's
// ratio; never below one tenth.
TEST(Kartenpixel, FensterMassstab) {
    struct Fall {
        double verhaeltnis, geraet, massstab;
    };
    for (const Fall& f : {Fall{1, 1, 1}, Fall{2, 1, 2}, Fall{1.99, 1, 1.9}, Fall{1.26, 2, 1.25},
                          Fall{1.3, 1.25, 1.28}, Fall{0.05, 1, 0.1}, Fall{3.0000001, 1, 3}}) {
        const double s = fensterMassstab(f.verhaeltnis, f.geraet);
        EXPECT_NEAR(s, f.massstab, 1e-12) << f.verhaeltnis << " " << f.geraet;
        // The map covers whole device pixels.
        const double breite = 550 * s * f.geraet;
        EXPECT_NEAR(breite, std::round(breite), 1e-9);
        EXPECT_LE(s, std::max(f.verhaeltnis, 0.1 / f.geraet) + 1e-12);
    }
}

TEST(Fingeransicht, KleineBeruehrungsschirmeBekommenSieGrosseBehaltenDasFenster) {
    struct Fall {
        const char* name;
        double breite, hoehe;
        bool finger, erwartet;
    };
    // The window with its margin is 558 x 370 at its own size.
    for (const Fall& f : {
             Fall{"phone held across", 740, 360, true, true},
             Fall{"phone held upright", 360, 740, true, true},
             Fall{"large phone held across", 915, 412, true, true},
             Fall{"tablet held across", 1024, 768, true, false},
             Fall{"tablet held upright", 768, 1024, true, true},
             Fall{"just below one and a half", 836, 554, true, true},
             Fall{"exactly one and a half", 837, 555, true, false},
             Fall{"small browser window with a mouse", 740, 360, false, false},
             Fall{"4K screen with a mouse", 3840, 2160, false, false},
         })
        EXPECT_EQ(fingerAnsicht(f.breite, f.hoehe, 558, 370, f.finger), f.erwartet) << f.name;
    EXPECT_FALSE(fingerAnsicht(740, 360, 0, 0, true)) << "a window not measured yet";
}
