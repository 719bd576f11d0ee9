// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/verlauf.h"

#include "game/regeln.h"
#include "zahlen/grosszahl.h"

namespace sudko {

void Verlauf::leeren() {
    anfang_ = 0;
    anzahl_ = 0;
    folge_ = 0;
    beginn_ = ++stand_;
}

std::size_t Verlauf::platzFuerNeue() {
    std::size_t platz;
    if (anzahl_ < KAPAZITAET) {
        platz = (anfang_ + anzahl_) % KAPAZITAET;
        ++anzahl_;
    } else {
        platz = anfang_;
        anfang_ = (anfang_ + 1) % KAPAZITAET;
    }
    ++folge_;
    ++stand_;
    return platz;
}

void Verlauf::hinzu(const VerlaufZeile& z) {
    const std::size_t platz = platzFuerNeue();
    zeilen_[platz] = z;
    for (int c = 0; c < FIRMEN; ++c) {
        std::string& text = texte_[platz][static_cast<std::size_t>(c)];
        if (wertTextBehalten(z.wert[c])) {
            text = sudko::wertText(z.wert[c]);
        } else {
            text.clear();
        }
    }
}

void Verlauf::hinzu(const VerlaufZeile& z, Texte& texte) {
    const std::size_t platz = platzFuerNeue();
    zeilen_[platz] = z;
    for (std::size_t c = 0; c < FIRMEN; ++c) texte_[platz][c].swap(texte[c]);
}

std::string Verlauf::wertText(std::size_t i, int c) const {
    const std::string& text = gespeicherterText(i, c);
    return text.empty() ? sudko::wertText(zeile(i).wert[c]) : text;
}

void Verlauf::ersetzen(Verlauf&& anderer) {
    zeilen_.swap(anderer.zeilen_);
    texte_.swap(anderer.texte_);
    anfang_ = anderer.anfang_;
    anzahl_ = anderer.anzahl_;
    folge_ = anzahl_;
    beginn_ = ++stand_;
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

bool wertTextBehalten(Taler wert) {
    const Taler grenze = static_cast<Taler>(9223372036854775808.0);
    if (!(wert < grenze && wert > -grenze)) return true;
    return static_cast<Taler>(static_cast<std::int64_t>(wert)) != wert;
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

    // The number built from blocks of nine decimal digits, the first block the shorter one.
    GrossZahl zahl;
    std::size_t laenge = text.size() % 9;
    if (laenge == 0) laenge = 9;
    for (std::size_t pos = 0; pos < text.size(); pos += laenge, laenge = 9) {
        std::uint32_t block = 0, faktor = 1;
        for (std::size_t i = pos; i < pos + laenge; ++i) {
            block = block * 10 + static_cast<std::uint32_t>(text[i] - '0');
            faktor *= 10;
        }
        zahl.malPlus(faktor, block);
    }

    Taler wert = 0;
    if (!zahl.null()) {
        const int hoechstes = zahl.bits() - 1;
        int niedrigstes = 0;
        while (!zahl.bit(niedrigstes)) ++niedrigstes;
        // A money value has 64 significant bits and its largest exponent is 16383.
        if (hoechstes - niedrigstes >= 64 || hoechstes > 16383) return std::nullopt;
        std::uint64_t mantisse = 0;
        for (int i = hoechstes; i >= niedrigstes; --i)
            mantisse = (mantisse << 1) | static_cast<std::uint64_t>(zahl.bit(i));
        const Taler zwei32 = static_cast<Taler>(std::int64_t{1} << 32);
        wert = static_cast<Taler>(static_cast<std::int64_t>(mantisse >> 32)) * zwei32 +
               static_cast<Taler>(static_cast<std::int64_t>(mantisse & 0xFFFFFFFFu));
        int schieben = niedrigstes;
        for (; schieben >= 32; schieben -= 32) wert = wert * zwei32;
        wert = wert * static_cast<Taler>(std::int64_t{1} << schieben);
    }
    return negativ ? -wert : wert;
}

float anteilProzent(std::int32_t absatz) {
    return marktanteil(absatz);
}

} // namespace sudko
