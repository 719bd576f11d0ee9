// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/verlauf.h"

#include "game/regeln.h"

namespace sudko {

namespace {
#if defined(__SIZEOF_INT128__)
using Glied = std::uint64_t;
using Doppel = unsigned __int128;
constexpr std::size_t BLOCK_ZIFFERN = 19;
#else
using Glied = std::uint32_t;
using Doppel = std::uint64_t;
constexpr std::size_t BLOCK_ZIFFERN = 9;
#endif
constexpr std::size_t GLIED_BITS = sizeof(Glied) * 8;
} // namespace

void Verlauf::leeren() {
    anfang_ = 0;
    anzahl_ = 0;
    ++stand_;
}

void Verlauf::hinzu(const VerlaufZeile& z) {
    if (anzahl_ < KAPAZITAET) {
        zeilen_[(anfang_ + anzahl_) % KAPAZITAET] = z;
        ++anzahl_;
    } else {
        zeilen_[anfang_] = z;
        anfang_ = (anfang_ + 1) % KAPAZITAET;
    }
    ++stand_;
}

void Verlauf::ersetzen(Verlauf&& anderer) {
    zeilen_.swap(anderer.zeilen_);
    anfang_ = anderer.anfang_;
    anzahl_ = anderer.anzahl_;
    ++stand_;
}

void Verlauf::aufnehmen(const Spielstand& st) {
    hinzu(standZeile(st));
}

VerlaufZeile standZeile(const Spielstand& st) {
    VerlaufZeile z;
    z.runde = st.runde;
    for (std::int16_t c = 0; c < FIRMEN; ++c) {
        z.absatz[c] = absatz(st, c);
        z.kapazitaet[c] = summe32(gesamtKapazitaet(st, c));
        z.wert[c] = ganzeTaler(wertung(st, c));
    }
    return z;
}

Taler ganzeTaler(Taler wert) {
    // From 2^63 on every money value is whole. Below, adding 2^63 leaves no bits for a
    // fraction, so the sum is rounded to a whole number, to nearest and ties to even, and
    // subtracting 2^63 again is exact. Only the operators are used, so that this holds for
    // any type with the extended format's rounding.
    const Taler grenze = static_cast<Taler>(9223372036854775808.0);
    if (wert == 0 || !(wert < grenze) || !(wert > -grenze)) return wert;
    if (wert > 0) return (wert + grenze) - grenze;
    const Taler ganz = (wert - grenze) + grenze;
    return ganz == 0 ? -ganz : ganz;
}

std::string wertText(Taler wert) {
    return talerText(wert).c_str();
}

std::optional<Taler> wertLesen(std::string_view text) {
    bool negativ = false;
    if (!text.empty() && text.front() == '-') {
        negativ = true;
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (char ch : text)
        if (ch < '0' || ch > '9') return std::nullopt;
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    // Up to 18 digits the number is a 64-bit integer, and every one of those is a money
    // value.
    if (text.size() <= 18) {
        std::int64_t ganz = 0;
        for (char ch : text) ganz = ganz * 10 + (ch - '0');
        const Taler wert = static_cast<Taler>(ganz);
        return negativ ? -wert : wert;
    }
    // The largest money value has 4933 digits.
    if (text.size() > 4935) return std::nullopt;

    // The number in limbs, least significant first, built from blocks of decimal digits
    // (a block times its power of ten fits a limb): a number of thousands of digits takes
    // a few ten thousand steps.
    std::vector<Glied> glieder;
    glieder.reserve(text.size() / BLOCK_ZIFFERN + 1);
    std::size_t laenge = text.size() % BLOCK_ZIFFERN;
    if (laenge == 0) laenge = BLOCK_ZIFFERN;
    for (std::size_t pos = 0; pos < text.size(); pos += laenge, laenge = BLOCK_ZIFFERN) {
        Glied block = 0, faktor = 1;
        for (std::size_t i = pos; i < pos + laenge; ++i) {
            block = block * 10 + static_cast<Glied>(text[i] - '0');
            faktor *= 10;
        }
        Glied uebertrag = block;
        for (Glied& g : glieder) {
            const Doppel t = static_cast<Doppel>(g) * faktor + uebertrag;
            g = static_cast<Glied>(t);
            uebertrag = static_cast<Glied>(t >> GLIED_BITS);
        }
        if (uebertrag != 0) glieder.push_back(uebertrag);
    }
    while (!glieder.empty() && glieder.back() == 0) glieder.pop_back();
    const auto bit = [&](std::size_t i) {
        return static_cast<std::uint64_t>((glieder[i / GLIED_BITS] >> (i % GLIED_BITS)) & 1u);
    };

    Taler wert = 0;
    if (!glieder.empty()) {
        std::size_t hoechstes = glieder.size() * GLIED_BITS - 1;
        while (bit(hoechstes) == 0) --hoechstes;
        std::size_t niedrigstes = 0;
        while (bit(niedrigstes) == 0) ++niedrigstes;
        // A money value has 64 significant bits and its largest exponent is 16383.
        if (hoechstes - niedrigstes >= 64 || hoechstes > 16383) return std::nullopt;
        std::uint64_t mantisse = 0;
        for (std::size_t i = hoechstes + 1; i-- > niedrigstes;) mantisse = (mantisse << 1) | bit(i);
        const Taler zwei32 = static_cast<Taler>(std::int64_t{1} << 32);
        wert = static_cast<Taler>(static_cast<std::int64_t>(mantisse >> 32)) * zwei32 +
               static_cast<Taler>(static_cast<std::int64_t>(mantisse & 0xFFFFFFFFu));
        std::size_t schieben = niedrigstes;
        for (; schieben >= 32; schieben -= 32) wert = wert * zwei32;
        wert = wert * static_cast<Taler>(std::int64_t{1} << schieben);
    }
    return negativ ? -wert : wert;
}

float anteilProzent(std::int32_t absatz) {
    return marktanteil(absatz);
}

} // namespace sudko
