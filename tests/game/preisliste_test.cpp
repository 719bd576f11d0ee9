// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/preisliste.h"
#include "tests/gemeinsam/taler.h"

#include <gtest/gtest.h>

#include <limits>

namespace sudko {
namespace {

// The spreads of a new brand are float quotients of a draw; the extended quotient stored
// as a float is the same float for every draw, so the offer does not depend on which of
// the two a buyer would write.
TEST(Preisliste, StreuungenAlsFloatQuotientGleichDemErweiterten) {
    struct Fall {
        int zuege, teiler;
    };
    for (const Fall fall : {Fall{30, 100}, Fall{100, 1000}})
        for (int zug = 0; zug < fall.zuege; ++zug) {
            const float f = static_cast<float>(zug);
            EXPECT_EQ(f / fall.teiler, static_cast<float>(static_cast<Taler>(f) / fall.teiler))
                << zug << "/" << fall.teiler;
        }
}

// The buyer's check sees the price before anything else is drawn: a refusal uses up one
// draw, an offer three; the quality never falls below 0.5, and a wage factor of 0 gives
// the largest cost factor rather than infinity.
TEST(Preisliste, NeueSorteZiehtNurNachBestandenerPruefung) {
    struct Fall {
        float stqual;
        bool bezahlbar;
    };
    for (const Fall f : {Fall{1.0f, false}, Fall{1.0f, true}, Fall{0.1f, true}, Fall{0, true}}) {
        SCOPED_TRACE(f.stqual);
        Zufall zufall(77);
        Zufall vorher = zufall;
        Taler gesehen = -1;
        const auto angebot = sorteAnbieten(zufall, f.stqual, [&](Taler preis) {
            gesehen = preis;
            return f.bezahlbar;
        });
        const Taler aufschlag = 1000 * vorher.zieh(10);
        EXPECT_EQ(gesehen, aufschlag + static_cast<Taler>(f.stqual) * 10000 + 60000);
        if (!f.bezahlbar) {
            EXPECT_FALSE(angebot);
            EXPECT_EQ(zufall.zustand(), vorher.zustand());
            continue;
        }
        ASSERT_TRUE(angebot);
        EXPECT_EQ(angebot->preis, gesehen);
        vorher.rand();
        vorher.rand();
        EXPECT_EQ(zufall.zustand(), vorher.zustand());
        // Below a wage factor of 0.5 even the highest spread stays under the floor.
        if (f.stqual < 0.5f) {
            EXPECT_EQ(angebot->qual, 0.5f);
        } else {
            EXPECT_GT(angebot->qual, 0.5f);
        }
        if (f.stqual == 0) {
            EXPECT_EQ(angebot->kostenf, std::numeric_limits<float>::max());
        }
    }
}

// What arrives of a transfer is the 64-bit 0.95 widened, a different number from the
// extended one.
TEST(Preisliste, AnkunftIstDas64BitReell) {
    EXPECT_EQ(ANKUNFT, static_cast<Taler>(0.95));
    EXPECT_NE(ANKUNFT, 0.95_tl);
    EXPECT_LT(1000 * ANKUNFT, 950.0_tl);
}

} // namespace
} // namespace sudko
