// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/computer.h"

#include "game/geschaefte.h"
#include "game/preisliste.h"
#include "game/regeln.h"

#include <cmath>

namespace sudko {

namespace {

// A computer company budgets 95 % of all its city accounts, and reckons what to send to an
// overdrawn city with the same share: both the extended 0.95_tl, not the 64-bit real that
// the transfer pays out (ANKUNFT), which differs in the last bits.
constexpr Taler BUDGETANTEIL = 0.95_tl;
// A computer company's price steps and the margin it keeps above the cost: 64-bit reals
// widened to money, not extended constants.
const Taler PREISSCHRITT = static_cast<Taler>(0.05);
const Taler PREISSPANNE = static_cast<Taler>(0.15);

// One computer company's turn. Every payment lowers both the city account and the budget
// estimate; the city's own balance is never tested.
class Zug {
public:
    Zug(Spielstand& st, Zufall& zufall, std::int16_t c) : st_(st), zufall_(zufall), c_(c) {}

    void spielen() {
        budget();
        lagerhaeuser();
        if (ckapa_ > 5000 && st_.bierqual[c_][1] == 0) neueSorte(1);
        if (ckapa_ > 10000 && st_.bierqual[c_][2] == 0) neueSorte(2);
        if (cgeld_ > 0) {
            heimatBrauerei();
            ausverkaufteBrauereien();
            neueBrauereien();
        }
        for (int k = 0; k < STAEDTE; ++k)
            for (int s = 0; s < SORTEN; ++s) {
                transporte(s, k);
                preisSenken(s, k);
                preisErhoehen(s, k);
            }
        geldAusgleich();
    }

private:
    void zahlt(Taler betrag, int k) {
        st_.geld[c_][k] -= betrag;
        cgeld_ -= betrag;
    }

    void budget() {
        cgeld_ = 0;
        for (int k = 0; k < STAEDTE; ++k) cgeld_ += st_.geld[c_][k];
        cgeld_ = cgeld_ * BUDGETANTEIL;
        ckapa_ = summe32(gesamtKapazitaet(st_, c_));
        wert_ = 0;
    }

    // A warehouse wherever the company offered beer last month and has none yet.
    void lagerhaeuser() {
        for (int k = 0; k < STAEDTE; ++k) {
            const bool angeboten =
                st_.angebot[c_][0][k] > 0 || st_.angebot[c_][1][k] > 0 || st_.angebot[c_][2][k] > 0;
            if (!angeboten || st_.lagerhaus[c_][k] != 0) continue;
            const Taler kosten = lagerhausPreis(st_.stqual[k]);
            if (cgeld_ >= kosten) {
                st_.lagerhaus[c_][k] = 1;
                zahlt(kosten, k);
            }
        }
    }

    // A second or third brand, drawn from the city with the highest wage factor. The scan
    // of the third brand goes on from the best value of the second, so both pick one city.
    void neueSorte(int slot) {
        for (int k = 0; k < STAEDTE; ++k)
            if (st_.stqual[k] > wert_) {
                wert_ = st_.stqual[k];
                max_ = static_cast<std::int16_t>(k);
            }
        // Without a city above wage factor 0 there is nothing to take a price from.
        if (max_ >= STAEDTE) return;
        const int m = max_;
        const auto angebot = sorteAnbieten(zufall_, st_.stqual[m], [this](Taler preis) {
            if (!(preis >= cgeld_)) return true;
            cgeld_ = 0;
            return false;
        });
        if (!angebot) return;
        const float qual = angebot->qual;

        if (qual == st_.bierqual[c_][0]) return;
        if (slot == 2 && qual == st_.bierqual[c_][1]) return;
        zahlt(angebot->preis, m);
        sorteEinfuehren(st_, c_, slot, *angebot);
    }

    void ausbauen(int s, int k, float einheiten) {
        if (einheiten == 0) return; // nothing bought changes nothing
        brauereiAusbauen(st_, c_, s, k, 100 * static_cast<Taler>(einheiten));
    }

    // Buys units of 100 litres at `kosten` in city k while the budget stays above
    // `grenze`, and returns the count as the rules count it, in a 32-bit real (which stops
    // growing at 2^24). Unit by unit for the first GENAU units, exactly as the rules pay.
    // A budget beyond that (an edited file, or a unit cost near 0 after a wage factor's
    // very long walk toward -10) would take up to 10^12 passes, or never end where a unit
    // costs less than the budget's rounding step. There the rest is bought at once: as many
    // units as bring the budget to `grenze` or below, paid in one sum. The units are those
    // of the loop (to within one where the loop's roundings add up to a unit), and the
    // money differs from the loop's only in the rounding of the single payments; a loop that
    // would never end ends with the budget spent down to `grenze`.
    float einheitenKaufen(Taler kosten, int k, Taler grenze) {
        constexpr std::int32_t GENAU = 1 << 16;
        constexpr std::int32_t ZAEHLER_VOLL = 1 << 24; // 2^24 + 1 is no 32-bit real
        float einheiten = 0;
        for (std::int32_t n = 0; n < GENAU; ++n) {
            if (!(cgeld_ > grenze)) return einheiten;
            zahlt(kosten, k);
            einheiten = einheiten + 1;
        }
        if (!(cgeld_ > grenze)) return einheiten;
        const Taler ueber = cgeld_ - grenze;
        const Taler quotient = ueber / kosten;
        if (quotient < static_cast<Taler>(ZAEHLER_VOLL)) {
            Taler anzahl = abgerundet(quotient);
            if (anzahl * kosten < ueber) anzahl = anzahl + 1;
            zahlt(anzahl * kosten, k);
            const std::int64_t alle = GENAU + static_cast<std::int64_t>(anzahl);
            einheiten = static_cast<float>(alle < ZAEHLER_VOLL ? alle : ZAEHLER_VOLL);
        } else {
            // So many units that one of them is lost in the rounding of the budget anyway.
            zahlt(ueber, k);
            einheiten = static_cast<float>(ZAEHLER_VOLL);
        }
        if (cgeld_ > grenze) cgeld_ = grenze;
        return einheiten;
    }

    // The home brewery takes the whole budget above 1500 while it is below the home city's
    // demand and sold close to its capacity. The loop ends when a unit cannot be paid.
    void heimatBrauerei() {
        const int k = c_;
        const std::int32_t kap = st_.kapazitaet[c_][0][k];
        // The capacity changes only after the loop, so its tests hold or fail throughout.
        if (kap >= st_.bedarf[k] || st_.verkauf[c_][0][k] < static_cast<std::int64_t>(kap) - 1500)
            return;
        // A unit that cost nothing or less would never use up the budget.
        const Taler kosten = ausbauPreis(st_.stqual[k]);
        if (!(kosten > 0)) return;
        const Taler grenze = kosten > 1500 ? kosten : static_cast<Taler>(1500);
        ausbauen(0, k, einheitenKaufen(kosten, k, grenze));
    }

    // A brewery that sold out takes the budget above 1500, up to half the city's demand.
    void ausverkaufteBrauereien() {
        for (int k = 0; k < STAEDTE; ++k)
            for (int s = 0; s < SORTEN; ++s) {
                const std::int32_t kap = st_.kapazitaet[c_][s][k];
                if (kap <= 0 || st_.bierqual[c_][s] == 0 || st_.verkauf[c_][s][k] < kap ||
                    !(st_.bedarf[k] / 2.0 > kap))
                    continue;
                const Taler kosten = ausbauPreis(st_.stqual[k]);
                if (kosten > 0)
                    ausbauen(s, k, einheitenKaufen(kosten, k, static_cast<Taler>(1500)));
            }
    }

    // A new brewery wherever a brand suits the city's taste and none brews there yet.
    void neueBrauereien() {
        for (int k = 0; k < STAEDTE; ++k)
            for (int s = 0; s < SORTEN; ++s) {
                if (st_.kapazitaet[c_][s][k] != 0 || st_.bierqual[c_][s] == 0 || !(cgeld_ > 19000))
                    continue;
                // static_cast<float>(absolut(static_cast<Taler>(stqual) - bierqual)): the
                // float of the extended difference, whose rounding keeps the sign out.
                const float abstand = std::fabs(reellDifferenz(st_.stqual[k], st_.bierqual[c_][s]));
                if (abstand < 0.15) {
                    zahlt(brauereiPreis(st_.stqual[k]), k);
                    brauereiEinrichten(st_, c_, s, k);
                }
            }
    }

    // Stock above the city's demand goes to the cheapest suitable city below its demand.
    [[gnu::always_inline]] void transporte(int s, int k) {
        if (st_.aktang[c_][s][k] > st_.bedarf[k]) ueberschussVerteilen(s, k);
    }
    void ueberschussVerteilen(int s, int k) {
        std::int32_t* lager = st_.aktang[c_][s];
        // Whether city j suits the brand's taste; wage factors and qualities stay as they are
        // while stock moves, so each city is tested once.
        enum Geschmack : std::int8_t { OFFEN, PASST, PASST_NICHT };
        Geschmack geschmack[STAEDTE] = {};
        bool voll = false;
        while (lager[k] > st_.bedarf[k] && !voll) {
            wert_ = 100.0;
            max_ = STAEDTE;
            for (int j = 0; j < STAEDTE; ++j) {
                if (!(lager[j] < st_.bedarf[j])) continue;
                const std::int16_t fracht =
                    transkosten(static_cast<std::int16_t>(k), static_cast<std::int16_t>(j));
                if (!(fracht < wert_)) continue;
                if (geschmack[j] == OFFEN)
                    geschmack[j] = reellNaeherAls(st_.stqual[j], st_.bierqual[c_][s], 0.35)
                                       ? PASST
                                       : PASST_NICHT;
                if (geschmack[j] == PASST) {
                    max_ = static_cast<std::int16_t>(j);
                    wert_ = fracht;
                }
            }
            if (max_ >= STAEDTE) {
                voll = true;
                continue;
            }
            const int j = max_;
            float menge = static_cast<float>(static_cast<std::int64_t>(lager[k]) - st_.bedarf[k]);
            const std::int64_t fehlt = static_cast<std::int64_t>(st_.bedarf[j]) - lager[j];
            if (static_cast<Taler>(fehlt) < menge) menge = static_cast<float>(fehlt);
            bierVerschicken(st_, c_, s, k, j, menge);
        }
    }

    [[gnu::always_inline]] void preisSenken(int s, int k) {
        float& preis = st_.preis[c_][s][k];
        if (static_cast<std::int64_t>(st_.verkauf[c_][s][k]) + 2500 < st_.angebot[c_][s][k] &&
            st_.verkauf[c_][s][k] < st_.bedarf[k] &&
            static_cast<Taler>(st_.kostenf[c_][s]) * st_.stqual[k] < preis - PREISSPANNE)
            preis = static_cast<float>(preis - PREISSCHRITT);
    }

    [[gnu::always_inline]] void preisErhoehen(int s, int k) {
        float& preis = st_.preis[c_][s][k];
        if (st_.verkauf[c_][s][k] == static_cast<std::int64_t>(st_.angebot[c_][s][k]) - 100 &&
            static_cast<Taler>(st_.bierqual[c_][s]) * 3 > preis)
            preis = static_cast<float>(preis + PREISSCHRITT);
    }

    // Overdrawn cities are covered from the positive ones in index order; 95 % arrives.
    void geldAusgleich() {
        Taler* geld = st_.geld[c_];
        for (int k = 0; k < STAEDTE; ++k) {
            if (!(geld[k] < 0)) continue;
            for (int j = 0; j < STAEDTE; ++j) {
                if (!(geld[j] > 0 && geld[k] < 0)) continue;
                const Taler bedarf = -geld[k] / BUDGETANTEIL;
                // An account beyond the float limit sends the largest float, not infinity.
                const float betrag = reell32(bedarf < geld[j] ? bedarf : geld[j]);
                geldSenden(st_, c_, j, k, static_cast<Taler>(betrag));
            }
        }
    }

    Spielstand& st_;
    Zufall& zufall_;
    const std::int16_t c_;
    Taler cgeld_ = 0;
    std::int32_t ckapa_ = 0;
    float wert_ = 0;
    std::int16_t max_ = STAEDTE;
};

} // namespace

void computer(Spielstand& st, Zufall& zufall, std::int16_t c) {
    Zug(st, zufall, c).spielen();
}

} // namespace sudko
