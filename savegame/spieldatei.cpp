// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/spieldatei.h"

#include "game/ganzzahl.h"
#include "game/transfer.h"
#include "game/zahlen.h"
#include "savegame/format_konstanten.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace sudko {

namespace {

constexpr std::size_t NAME_ZEICHEN = 49;

void zeile(std::string& text, long wert) {
    ganzeZahlAnhaengen(text, wert);
    text += '\n';
}

// Six significant digits in the general format, as "%.6Lg" writes the widened float;
// to_chars with that precision gives the same text and is much quicker.
void zeile(std::string& text, float wert) {
    char puffer[64];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    char* ende =
        std::to_chars(puffer, puffer + sizeof puffer - 1, wert, std::chars_format::general, 6).ptr;
#else
    // A standard library without the floating-point to_chars (the WebAssembly one).
    char* ende = puffer + std::snprintf(puffer, sizeof puffer - 1, "%.6g", double(wert));
#endif
    *ende++ = '\n';
    text.append(puffer, static_cast<std::size_t>(ende - puffer));
}

bool istLeer(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

// Whitespace-separated words, as the reader extracts values.
class Woerter {
public:
    explicit Woerter(std::string_view text) : text_(text) {}
    bool naechstes(std::string_view& wort) {
        while (pos_ < text_.size() && istLeer(text_[pos_])) ++pos_;
        if (pos_ >= text_.size()) return false;
        const std::size_t anfang = pos_;
        while (pos_ < text_.size() && !istLeer(text_[pos_])) ++pos_;
        wort = text_.substr(anfang, pos_ - anfang);
        return true;
    }
    std::size_t pos() const { return pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// A whole word as a finite decimal real: sign, digits, point, exponent. No "inf", no "nan",
// no hexadecimal, none of which the writer produces.
bool reell(std::string_view wort, float& wert) {
    if (!wort.empty() && (wort.front() == '+' || wort.front() == '-')) {
        if (wort.size() < 2 || wort[1] == '+' || wort[1] == '-') return false;
    }
    for (char ch : wort)
        if (!((ch >= '0' && ch <= '9') || ch == '.' || ch == 'e' || ch == 'E' || ch == '+' ||
              ch == '-'))
            return false;
    std::string_view rest = wort;
    if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const auto [ende, fehler] =
        std::from_chars(rest.data(), rest.data() + rest.size(), wert, std::chars_format::general);
    return fehler == std::errc() && ende == rest.data() + rest.size() && std::isfinite(wert);
#else
    // The C library's conversion, which rounds as correctly; the word is whole only when it
    // reads to its end. It sets ERANGE also for a denormal result, which from_chars reads
    // as any other value: out of range are only the results that became infinite, or zero
    // from digits that are not.
    const std::string ziffern(rest);
    char* ende = nullptr;
    errno = 0;
    const float gelesen = std::strtof(ziffern.c_str(), &ende);
    if (ziffern.empty() || ende != ziffern.c_str() + ziffern.size() || !std::isfinite(gelesen) ||
        (errno == ERANGE && gelesen == 0))
        return false;
    wert = gelesen;
    return true;
#endif
}

class Leser {
public:
    explicit Leser(std::string_view text) : woerter_(text) {}
    bool i16(std::int16_t& z, long long min = std::numeric_limits<std::int16_t>::min(),
             long long max = std::numeric_limits<std::int16_t>::max()) {
        if (!naechstes()) return false;
        const auto w = ganzeZahl(wort_, min, max);
        if (!w) return false;
        z = static_cast<std::int16_t>(*w);
        return true;
    }
    bool i32(std::int32_t& z) {
        if (!naechstes()) return false;
        const auto w = ganzeZahl(wort_, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max());
        if (!w) return false;
        z = static_cast<std::int32_t>(*w);
        return true;
    }
    bool f32(float& z) { return naechstes() && reell(wort_, z); }
    bool wort(std::string& z) {
        if (!naechstes()) return false;
        z.assign(wort_);
        return true;
    }
    // Just after the last value read.
    std::size_t pos() const { return woerter_.pos(); }

private:
    bool naechstes() { return woerter_.naechstes(wort_); }
    Woerter woerter_;
    std::string_view wort_;
};

void utf8Anhaengen(std::string& text, char32_t z) {
    if (z < 0x80) {
        text += static_cast<char>(z);
    } else if (z < 0x800) {
        text += static_cast<char>(0xC0 | (z >> 6));
        text += static_cast<char>(0x80 | (z & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (z >> 12));
        text += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (z & 0x3F));
    }
}

bool gueltigesUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t n;
        char32_t z;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            n = 1;
            z = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            n = 2;
            z = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            n = 3;
            z = b & 0x07;
        } else {
            return false;
        }
        if (i + n >= text.size()) return false;
        for (std::size_t j = 1; j <= n; ++j) {
            const auto f = static_cast<unsigned char>(text[i + j]);
            if ((f & 0xC0) != 0x80) return false;
            z = (z << 6) | (f & 0x3F);
        }
        static constexpr char32_t kleinste[4] = {0, 0x80, 0x800, 0x10000};
        if (z < kleinste[n] || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

// Windows-1252 in the range 0x80..0x9F; the rest of the upper half is Latin-1.
constexpr char32_t cp1252[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

std::string umwandeln(std::string_view name, char von, char nach) {
    std::string kopie(schneideZeichen(name, NAME_ZEICHEN));
    for (std::size_t i = 1; i < kopie.size(); ++i)
        if (kopie[i] == von) kopie[i] = nach;
    return kopie;
}

} // namespace

std::string wandler1(std::string_view name) {
    return umwandeln(name, ' ', '~');
}
std::string wandler2(std::string_view name) {
    return umwandeln(name, '~', ' ');
}

std::string alsUtf8(std::string_view text) {
    if (gueltigesUtf8(text)) return std::string(text);
    std::string ergebnis;
    for (char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        utf8Anhaengen(ergebnis, b >= 0x80 && b < 0xA0 ? cp1252[b - 0x80] : char32_t{b});
    }
    return ergebnis;
}

std::string spielstandText(const Spielstand& st) {
    std::string text;
    text.reserve(24 * 1024);
    zeile(text, static_cast<long>(st.runde));
    zeile(text, static_cast<long>(st.SorteAngeboten));
    zeile(text, static_cast<long>(st.spieler));
    zeile(text, static_cast<long>(st.instadt));

    // The name is one word. Other whitespace is turned into "~" like a blank, and a name
    // that would leave no word at all is written as "~", so that no later value is read
    // one line early.
    std::string name = wandler1(st.name[st.spieler]);
    for (std::size_t i = 1; i < name.size(); ++i)
        if (istLeer(name[i])) name[i] = '~';
    std::size_t erstes = 0;
    while (erstes < name.size() && istLeer(name[erstes])) ++erstes;
    if (erstes == name.size()) name = "~";
    text += name;
    text += '\n';

    for (int k = 0; k < STAEDTE; ++k) zeile(text, static_cast<long>(liter(st.geld[st.spieler][k])));
    for (int k = 0; k < STAEDTE; ++k) {
        zeile(text, st.stqual[k]);
        zeile(text, static_cast<long>(st.bedarf[k]));
    }
    for (int c = 0; c < FIRMEN; ++c)
        for (int s = 0; s < SORTEN; ++s) {
            zeile(text, st.bierqual[c][s]);
            zeile(text, st.kostenf[c][s]);
        }
    for (int c = 0; c < FIRMEN; ++c)
        for (int k = 0; k < STAEDTE; ++k) {
            zeile(text, static_cast<long>(st.lagerhaus[c][k]));
            zeile(text, static_cast<long>(liter((st.geld[c][k] + datei::A) * datei::M)));
        }
    for (int c = 0; c < FIRMEN; ++c)
        for (int k = 0; k < STAEDTE; ++k)
            for (int s = 0; s < SORTEN; ++s) {
                zeile(text, static_cast<long>(st.kapazitaet[c][s][k]));
                zeile(text, st.preis[c][s][k]);
                zeile(text, static_cast<long>(st.angebot[c][s][k]));
                zeile(text, static_cast<long>(liter(st.prokost[c][s][k] * datei::D)));
                zeile(text, static_cast<long>(st.verkauf[c][s][k]));
                zeile(text, static_cast<long>(st.aktang[c][s][k]));
            }
    return text;
}

bool spielstandLesen(std::string_view text, Spielstand& neu) {
    std::size_t ende;
    return spielstandLesen(text, neu, ende);
}

bool spielstandLesen(std::string_view text, Spielstand& neu, std::size_t& ende) {
    Leser lies(text);
    if (!lies.i16(neu.runde) || !lies.i16(neu.SorteAngeboten) ||
        !lies.i16(neu.spieler, 0, FIRMEN - 1) || !lies.i16(neu.instadt, 0, STAEDTE - 1))
        return false;
    std::string name;
    if (!lies.wort(name)) return false;
    neu.name[neu.spieler] = wandler2(alsUtf8(name));
    for (int k = 0; k < STAEDTE; ++k) {
        std::int32_t verworfen;
        if (!lies.i32(verworfen)) return false;
    }
    for (int k = 0; k < STAEDTE; ++k)
        if (!lies.f32(neu.stqual[k]) || !lies.i32(neu.bedarf[k])) return false;
    for (int c = 0; c < FIRMEN; ++c)
        for (int s = 0; s < SORTEN; ++s)
            if (!lies.f32(neu.bierqual[c][s]) || !lies.f32(neu.kostenf[c][s])) return false;
    for (int c = 0; c < FIRMEN; ++c)
        for (int k = 0; k < STAEDTE; ++k) {
            std::int32_t geld;
            if (!lies.i16(neu.lagerhaus[c][k]) || !lies.i32(geld)) return false;
            neu.geld[c][k] = static_cast<Taler>(geld) / datei::M - datei::A;
        }
    for (int c = 0; c < FIRMEN; ++c)
        for (int k = 0; k < STAEDTE; ++k)
            for (int s = 0; s < SORTEN; ++s) {
                std::int32_t prokost;
                if (!lies.i32(neu.kapazitaet[c][s][k]) || !lies.f32(neu.preis[c][s][k]) ||
                    !lies.i32(neu.angebot[c][s][k]) || !lies.i32(prokost) ||
                    !lies.i32(neu.verkauf[c][s][k]) || !lies.i32(neu.aktang[c][s][k]))
                    return false;
                neu.prokost[c][s][k] = static_cast<Taler>(prokost) / datei::D;
            }
    ende = lies.pos();
    return true;
}

} // namespace sudko
