// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/fuehrung.h"

#include <charconv>

namespace sudko::darstellung {

namespace {

// Decides which hint of the guide comes next and carries the guide's state to and from text.
// naechster walks the table in order and returns the first row that is due and not yet shown. A
// row's index is its bit in gezeigt_, which alsText writes and ausText reads back, so moving rows
// changes the meaning of texts already kept. Once the phase is Fertig, naechster gives nothing
// more until vonVorn starts over.
bool bierImAngebot(const Spielstand& st, int k) {
    for (int s = 0; s < SORTEN; ++s)
        if (st.aktang[st.spieler][s][k] > 0) return true;
    return false;
}

bool brauereiIn(const Spielstand& st, int k) {
    for (int s = 0; s < SORTEN; ++s)
        if (st.kapazitaet[st.spieler][s][k] > 0) return true;
    return false;
}

constexpr Hinweis tabelle[] = {
    {Text::HinweisKarte, [](const Spielstand&, const Verlauf&) { return true; }},
    {Text::HinweisPreis,
     [](const Spielstand& st, const Verlauf&) { return bierImAngebot(st, st.instadt); }},
    {Text::HinweisRunde, [](const Spielstand&, const Verlauf&) { return true; }},
    // A city without a brewery of the player's, while the player brews in one city only.
    {Text::HinweisBrauerei,
     [](const Spielstand& st, const Verlauf&) {
         // Each city with a brewery adds 1. A count of 0 passes too, so the hint can come before
         // the first brewery.
         int staedte = 0;
         for (int k = 0; k < STAEDTE; ++k) staedte += brauereiIn(st, k);
         return staedte <= 1 && !brauereiIn(st, st.instadt);
     }},
    // A month has been played.
    {Text::HinweisBericht, [](const Spielstand& st, const Verlauf&) { return st.runde > 1; }},
    // The last market sold all the player offered of a brand in a city.
    {Text::HinweisMangel,
     [](const Spielstand& st, const Verlauf&) {
         for (int s = 0; s < SORTEN; ++s)
             for (int k = 0; k < STAEDTE; ++k) {
                 // Without the test for an offer above 0, a brand that was not offered at all (0
                 // sold of 0) would count as sold out.
                 const std::int32_t angebot = st.angebot[st.spieler][s][k];
                 if (angebot > 0 && st.verkauf[st.spieler][s][k] >= angebot) return true;
             }
         return false;
     }},
    // The company value fell from one round to the next.
    {Text::HinweisVerlust,
     [](const Spielstand& st, const Verlauf& v) {
         // A fall needs two rows to compare; with fewer, anzahl() - 2 would name no row.
         if (v.anzahl() < 2) return false;
         const VerlaufZeile& jetzt = v.letzte();
         const VerlaufZeile& vorher = v.zeile(v.anzahl() - 2);
         return wertZahl(jetzt.wert[st.spieler]) < wertZahl(vorher.wert[st.spieler]);
     }},
};

// One bit for each row: seven rows give 127.
constexpr std::uint32_t ALLE = (1u << std::size(tabelle)) - 1;

} // namespace

std::span<const Hinweis> hinweise() {
    return tabelle;
}

Fuehrung Fuehrung::ausText(std::string_view gemerkt) {
    // "wartet", "fertig" or "laeuft <bits of the hints shown>".
    Fuehrung f;
    if (gemerkt == "fertig") {
        f.phase_ = Phase::Fertig;
    } else if (gemerkt.starts_with("laeuft ")) {
        const std::string_view zahl = gemerkt.substr(7);
        std::uint32_t bits = 0;
        const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), bits);
        // The number has to fill the rest of the text and hold no bit without a row: "laeuft 5"
        // restores hints 0 and 2 as shown, while "laeuft 5x" and "laeuft 128" leave a guide that
        // waits.
        if (fehler == std::errc() && ende == zahl.data() + zahl.size() && bits <= ALLE) {
            f.phase_ = Phase::Laeuft;
            f.gezeigt_ = bits;
        }
    }
    return f;
}

std::string Fuehrung::alsText() const {
    switch (phase_) {
    case Phase::Wartet:
        return "wartet";
    case Phase::Laeuft:
        return "laeuft " + std::to_string(gezeigt_);
    case Phase::Fertig:
        break;
    }
    return "fertig";
}

std::optional<Text> Fuehrung::naechster(const Spielstand& st, const Verlauf& verlauf) {
    if (phase_ == Phase::Fertig || st.Spiel == 0) return std::nullopt;
    phase_ = Phase::Laeuft;
    // The kept text does not name the game, so after ausText the first game met here becomes the
    // guide's.
    if (!spiel_) spiel_ = verlauf.beginn();
    if (*spiel_ != verlauf.beginn()) {
        // Another game than the guide's first.
        phase_ = Phase::Fertig;
        return std::nullopt;
    }
    for (std::size_t i = 0; i < std::size(tabelle); ++i) {
        const std::uint32_t bit = 1u << i;
        // The bit is set as the text is handed out, so each call gives one hint at most. The last
        // one ends the guide in the same call that returns it.
        if ((gezeigt_ & bit) || !tabelle[i].faellig(st, verlauf)) continue;
        gezeigt_ |= bit;
        if (gezeigt_ == ALLE) phase_ = Phase::Fertig;
        return tabelle[i].text;
    }
    return std::nullopt;
}

void Fuehrung::vonVorn(const Spielstand& st, const Verlauf& verlauf) {
    gezeigt_ = 0;
    phase_ = st.Spiel ? Phase::Laeuft : Phase::Wartet;
    // Without a game spiel_ stays empty, and naechster takes the next game it meets.
    spiel_.reset();
    if (st.Spiel) spiel_ = verlauf.beginn();
}

Fuehrungstat fuehrungTaste(Taste t) {
    switch (t) {
    case Taste::Enter:
    case Taste::Leer:
        return Fuehrungstat::Weiter;
    case Taste::Escape:
        return Fuehrungstat::Aus;
    default:
        return Fuehrungstat::Keine;
    }
}

} // namespace sudko::darstellung
