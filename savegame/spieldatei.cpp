// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/spieldatei.h"

#include "game/transfer.h"
#include "game/zahlen.h"
#include "savegame/format_konstanten.h"
#include "zahlen/ganzzahl.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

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

// Whitespace-separated words, as the reader extracts values, with the line each begins on.
class Woerter {
public:
    explicit Woerter(std::string_view text) : text_(text) {}
    bool naechstes(std::string_view& wort) {
        while (pos_ < text_.size() && istLeer(text_[pos_])) {
            if (text_[pos_] == '\n') ++zeile_;
            ++pos_;
        }
        if (pos_ >= text_.size()) return false;
        const std::size_t anfang = pos_;
        while (pos_ < text_.size() && !istLeer(text_[pos_])) ++pos_;
        wort = text_.substr(anfang, pos_ - anfang);
        return true;
    }
    std::size_t pos() const { return pos_; }
    // The line of the last word read, or the line the text ends on.
    long zeile() const { return zeile_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    long zeile_ = 1;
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

namespace {

// The save file's fields, in file order: the one table that the writer and the reader walk.

// What a field holds, and so how it is written and read.
enum class Art : std::uint8_t {
    Ganz16,    // a 16-bit integer, within the field's bounds
    Ganz32,    // a 32-bit integer
    Reell,     // a 32-bit real, in six significant digits
    Name,      // the human's owner name, one word
    Verworfen, // the human's money in a city, truncated; read and discarded
    Geld,      // money, transformed: (geld + A) * M, truncated
    Prokost,   // production costs, scaled: prokost * D, truncated
};

// The loops around a block of fields, outermost first; the slot loop is innermost.
enum class Schleife : std::uint8_t { Keine, K, CS, CK, CKS };

using Ort = void* (*)(Spielstand&, int c, int s, int k);

struct Dateifeld {
    const char* name;
    Art art;
    Ort ort;
    std::int16_t min = std::numeric_limits<std::int16_t>::min();
    std::int16_t max = std::numeric_limits<std::int16_t>::max();
};

struct Block {
    Schleife schleife;
    std::span<const Dateifeld> felder;
};

constexpr Dateifeld KOPF[] = {
    {"runde", Art::Ganz16, [](Spielstand& st, int, int, int) -> void* { return &st.runde; }},
    {"SorteAngeboten", Art::Ganz16,
     [](Spielstand& st, int, int, int) -> void* { return &st.SorteAngeboten; }},
    {"spieler", Art::Ganz16, [](Spielstand& st, int, int, int) -> void* { return &st.spieler; }, 0,
     FIRMEN - 1},
    {"instadt", Art::Ganz16, [](Spielstand& st, int, int, int) -> void* { return &st.instadt; }, 0,
     STAEDTE - 1},
    {"name[spieler]", Art::Name,
     [](Spielstand& st, int, int, int) -> void* { return &st.name[st.spieler]; }},
};
constexpr Dateifeld MENSCHENGELD[] = {
    {"geld[spieler]", Art::Verworfen,
     [](Spielstand& st, int, int, int k) -> void* { return &st.geld[st.spieler][k]; }},
};
constexpr Dateifeld STAEDTE_FELDER[] = {
    {"stqual", Art::Reell, [](Spielstand& st, int, int, int k) -> void* { return &st.stqual[k]; }},
    {"bedarf", Art::Ganz32, [](Spielstand& st, int, int, int k) -> void* { return &st.bedarf[k]; }},
};
constexpr Dateifeld SORTEN_FELDER[] = {
    {"bierqual", Art::Reell,
     [](Spielstand& st, int c, int s, int) -> void* { return &st.bierqual[c][s]; }},
    {"kostenf", Art::Reell,
     [](Spielstand& st, int c, int s, int) -> void* { return &st.kostenf[c][s]; }},
};
constexpr Dateifeld FIRMENSTAEDTE[] = {
    {"lagerhaus", Art::Ganz16,
     [](Spielstand& st, int c, int, int k) -> void* { return &st.lagerhaus[c][k]; }},
    {"geld", Art::Geld, [](Spielstand& st, int c, int, int k) -> void* { return &st.geld[c][k]; }},
};
constexpr Dateifeld BRAUEREIEN[] = {
    {"kapazitaet", Art::Ganz32,
     [](Spielstand& st, int c, int s, int k) -> void* { return &st.kapazitaet[c][s][k]; }},
    {"preis", Art::Reell,
     [](Spielstand& st, int c, int s, int k) -> void* { return &st.preis[c][s][k]; }},
    {"angebot", Art::Ganz32,
     [](Spielstand& st, int c, int s, int k) -> void* { return &st.angebot[c][s][k]; }},
    {"prokost", Art::Prokost,
     [](Spielstand& st, int c, int s, int k) -> void* { return &st.prokost[c][s][k]; }},
    {"verkauf", Art::Ganz32,
     [](Spielstand& st, int c, int s, int k) -> void* { return &st.verkauf[c][s][k]; }},
    {"aktang", Art::Ganz32,
     [](Spielstand& st, int c, int s, int k) -> void* { return &st.aktang[c][s][k]; }},
};

constexpr Block BLOECKE[] = {
    {Schleife::Keine, KOPF},       {Schleife::K, MENSCHENGELD},   {Schleife::K, STAEDTE_FELDER},
    {Schleife::CS, SORTEN_FELDER}, {Schleife::CK, FIRMENSTAEDTE}, {Schleife::CKS, BRAUEREIEN},
};

constexpr int werteIn(const Block& b) {
    const int n = static_cast<int>(b.felder.size());
    switch (b.schleife) {
    case Schleife::Keine:
        return n;
    case Schleife::K:
        return n * STAEDTE;
    case Schleife::CS:
        return n * FIRMEN * SORTEN;
    case Schleife::CK:
        return n * FIRMEN * STAEDTE;
    case Schleife::CKS:
        return n * FIRMEN * STAEDTE * SORTEN;
    }
    return 0;
}
constexpr int werteInTabelle() {
    int n = 0;
    for (const Block& b : BLOECKE) n += werteIn(b);
    return n;
}
static_assert(werteInTabelle() == DATEI_WERTE);

// Calls tun(feld, c, s, k) for every value of the file in its order; stops at the first
// false.
template <class Tun> bool durchlaufen(Tun&& tun) {
    for (const Block& b : BLOECKE) {
        const auto felder = [&](int c, int s, int k) {
            for (const Dateifeld& f : b.felder)
                if (!tun(f, c, s, k)) return false;
            return true;
        };
        switch (b.schleife) {
        case Schleife::Keine:
            if (!felder(0, 0, 0)) return false;
            break;
        case Schleife::K:
            for (int k = 0; k < STAEDTE; ++k)
                if (!felder(0, 0, k)) return false;
            break;
        case Schleife::CS:
            for (int c = 0; c < FIRMEN; ++c)
                for (int s = 0; s < SORTEN; ++s)
                    if (!felder(c, s, 0)) return false;
            break;
        case Schleife::CK:
            for (int c = 0; c < FIRMEN; ++c)
                for (int k = 0; k < STAEDTE; ++k)
                    if (!felder(c, 0, k)) return false;
            break;
        case Schleife::CKS:
            for (int c = 0; c < FIRMEN; ++c)
                for (int k = 0; k < STAEDTE; ++k)
                    for (int s = 0; s < SORTEN; ++s)
                        if (!felder(c, s, k)) return false;
            break;
        }
    }
    return true;
}

// The field's name with the indices of its loop, as the tables are indexed: "geld[3][4]".
std::string feldName(const Dateifeld& f, int c, int s, int k) {
    std::string name = f.name;
    const auto index = [&name](int i) { name += "[" + std::to_string(i) + "]"; };
    switch (std::find_if(std::begin(BLOECKE), std::end(BLOECKE), [&](const Block& b) {
                return &f >= b.felder.data() && &f < b.felder.data() + b.felder.size();
            })->schleife) {
    case Schleife::Keine:
        break;
    case Schleife::K:
        index(k);
        break;
    case Schleife::CS:
        index(c);
        index(s);
        break;
    case Schleife::CK:
        index(c);
        index(k);
        break;
    case Schleife::CKS:
        index(c);
        index(s);
        index(k);
        break;
    }
    return name;
}

template <class T> T& an(const Dateifeld& f, Spielstand& st, int c, int s, int k) {
    return *static_cast<T*>(f.ort(st, c, s, k));
}

// A money value as the file holds it; `gekuerzt` when it lies beyond the 32-bit range and
// is written as its largest or smallest value (or NaN, as 0).
long gespeichert(Taler wert, bool& gekuerzt) {
    if (!(wert < static_cast<Taler>(2147483648.0) && wert > static_cast<Taler>(-2147483649.0)))
        gekuerzt = true;
    return static_cast<long>(liter(wert));
}

// The name as one word: other whitespace is turned into "~" like a blank, and a name that
// would leave no word at all is written as "~", so that no later value is read one line
// early.
std::string nameAlsWort(const std::string& name) {
    std::string wort = wandler1(name);
    for (std::size_t i = 1; i < wort.size(); ++i)
        if (istLeer(wort[i])) wort[i] = '~';
    std::size_t erstes = 0;
    while (erstes < wort.size() && istLeer(wort[erstes])) ++erstes;
    if (erstes == wort.size()) wort = "~";
    return wort;
}

// The reason a word is no value of its field, or "" when it is one (and then stored).
std::string lesen(const Dateifeld& f, std::string_view wort, Spielstand& neu, int c, int s, int k) {
    const auto ganz = [&](long long min, long long max) { return ganzeZahl(wort, min, max); };
    const long long i32min = std::numeric_limits<std::int32_t>::min();
    const long long i32max = std::numeric_limits<std::int32_t>::max();
    switch (f.art) {
    case Art::Ganz16: {
        const auto w = ganz(f.min, f.max);
        if (!w)
            return "keine ganze Zahl von " + std::to_string(f.min) + " bis " +
                   std::to_string(f.max);
        an<std::int16_t>(f, neu, c, s, k) = static_cast<std::int16_t>(*w);
        return "";
    }
    case Art::Ganz32:
    case Art::Verworfen:
    case Art::Geld:
    case Art::Prokost: {
        const auto w = ganz(i32min, i32max);
        if (!w) return "keine ganze 32-Bit-Zahl";
        const auto z = static_cast<std::int32_t>(*w);
        if (f.art == Art::Ganz32) an<std::int32_t>(f, neu, c, s, k) = z;
        if (f.art == Art::Geld)
            an<Taler>(f, neu, c, s, k) = static_cast<Taler>(z) / datei::M - datei::A;
        if (f.art == Art::Prokost) an<Taler>(f, neu, c, s, k) = static_cast<Taler>(z) / datei::D;
        return "";
    }
    case Art::Reell:
        return reell(wort, an<float>(f, neu, c, s, k)) ? "" : "keine endliche reelle Zahl";
    case Art::Name:
        an<std::string>(f, neu, c, s, k) = wandler2(alsUtf8(wort));
        return "";
    }
    return "";
}

} // namespace

std::string spielstandText(const Spielstand& st, bool* gekuerzt) {
    std::string text;
    text.reserve(24 * 1024);
    bool zuGross = false;
    // The walk only reads through the places it is given.
    Spielstand& stand = const_cast<Spielstand&>(st);
    durchlaufen([&](const Dateifeld& f, int c, int s, int k) {
        switch (f.art) {
        case Art::Ganz16:
            zeile(text, static_cast<long>(an<std::int16_t>(f, stand, c, s, k)));
            break;
        case Art::Ganz32:
            zeile(text, static_cast<long>(an<std::int32_t>(f, stand, c, s, k)));
            break;
        case Art::Reell:
            zeile(text, an<float>(f, stand, c, s, k));
            break;
        case Art::Name:
            text += nameAlsWort(an<std::string>(f, stand, c, s, k));
            text += '\n';
            break;
        case Art::Verworfen:
            zeile(text, static_cast<long>(liter(an<Taler>(f, stand, c, s, k))));
            break;
        case Art::Geld:
            zeile(text, gespeichert((an<Taler>(f, stand, c, s, k) + datei::A) * datei::M, zuGross));
            break;
        case Art::Prokost:
            zeile(text, gespeichert(an<Taler>(f, stand, c, s, k) * datei::D, zuGross));
            break;
        }
        return true;
    });
    if (gekuerzt) *gekuerzt = zuGross;
    return text;
}

bool spielstandLesen(std::string_view text, Spielstand& neu) {
    std::size_t ende;
    return spielstandLesen(text, neu, ende);
}

bool spielstandLesen(std::string_view text, Spielstand& neu, std::size_t& ende,
                     Lesefehler* fehler) {
    Woerter woerter(text);
    const bool gelesen = durchlaufen([&](const Dateifeld& f, int c, int s, int k) {
        std::string_view wort;
        std::string grund;
        if (!woerter.naechstes(wort)) {
            grund = "fehlt, die Datei endet vorher";
        } else {
            grund = lesen(f, wort, neu, c, s, k);
        }
        if (grund.empty()) return true;
        if (fehler) {
            fehler->zeile = woerter.zeile();
            fehler->feld = feldName(f, c, s, k);
            fehler->wert = std::string(schneideZeichen(wort, 40));
            fehler->grund = grund;
        }
        return false;
    });
    if (!gelesen) return false;
    ende = woerter.pos();
    return true;
}

namespace {

// The file's number for an amount of money or production costs, and the amount read back.
long dateiZahl(Art art, Taler wert, bool& gekuerzt) {
    return art == Art::Geld ? gespeichert((wert + datei::A) * datei::M, gekuerzt)
                            : gespeichert(wert * datei::D, gekuerzt);
}
Taler ausDateiZahl(Art art, long zahl) {
    return art == Art::Geld ? static_cast<Taler>(zahl) / datei::M - datei::A
                            : static_cast<Taler>(zahl) / datei::D;
}
// The file's word for a real, and the real read back from it.
std::string dateiWort(float wert) {
    std::string text;
    zeile(text, wert);
    text.pop_back();
    return text;
}

bool gleicheBits(Taler a, Taler b) {
    return vorzeichenExponent(a) == vorzeichenExponent(b) && mantisse(a) == mantisse(b);
}

void hexAnhaengen(std::string& text, std::uint64_t wert, int ziffern) {
    for (int i = ziffern - 1; i >= 0; --i) text += "0123456789abcdef"[(wert >> (4 * i)) & 0xF];
}

// `ziffern` hexadecimal digits, exactly.
std::optional<std::uint64_t> hexLesen(std::string_view wort, std::size_t ziffern) {
    if (wort.size() != ziffern) return std::nullopt;
    std::uint64_t wert = 0;
    for (char ch : wort) {
        int d;
        if (ch >= '0' && ch <= '9')
            d = ch - '0';
        else if (ch >= 'a' && ch <= 'f')
            d = ch - 'a' + 10;
        else
            return std::nullopt;
        wert = (wert << 4) | static_cast<std::uint64_t>(d);
    }
    return wert;
}

struct Stelle {
    const Dateifeld* feld;
    int c, s, k;
};

} // namespace

std::string genaueWerte(const Spielstand& st) {
    std::string text;
    Spielstand& stand = const_cast<Spielstand&>(st);
    int nummer = 0;
    durchlaufen([&](const Dateifeld& f, int c, int s, int k) {
        const int n = nummer++;
        if (f.art == Art::Reell) {
            const float wert = an<float>(f, stand, c, s, k);
            float zurueck = 0;
            if (reell(dateiWort(wert), zurueck) &&
                bitsAls<std::uint32_t>(zurueck) == bitsAls<std::uint32_t>(wert))
                return true;
            ganzeZahlAnhaengen(text, n);
            text += ' ';
            hexAnhaengen(text, bitsAls<std::uint32_t>(wert), 8);
            text += '\n';
        } else if (f.art == Art::Geld || f.art == Art::Prokost) {
            const Taler wert = an<Taler>(f, stand, c, s, k);
            bool gekuerzt = false;
            if (gleicheBits(ausDateiZahl(f.art, dateiZahl(f.art, wert, gekuerzt)), wert))
                return true;
            ganzeZahlAnhaengen(text, n);
            text += ' ';
            hexAnhaengen(text, vorzeichenExponent(wert), 4);
            hexAnhaengen(text, mantisse(wert), 16);
            text += '\n';
        }
        return true;
    });
    return text;
}

bool genaueWerteSetzen(std::string_view text, Spielstand& st) {
    std::vector<Stelle> stellen;
    stellen.reserve(DATEI_WERTE);
    durchlaufen([&](const Dateifeld& f, int c, int s, int k) {
        stellen.push_back({&f, c, s, k});
        return true;
    });
    Spielstand neu = st;
    Woerter woerter(text);
    std::string_view nummerWort, bitsWort;
    while (woerter.naechstes(nummerWort)) {
        const auto n = ganzeZahl(nummerWort, 0, DATEI_WERTE - 1);
        if (!n || !woerter.naechstes(bitsWort)) return false;
        const Stelle& o = stellen[static_cast<std::size_t>(*n)];
        const Dateifeld& f = *o.feld;
        if (f.art == Art::Reell) {
            const auto bits = hexLesen(bitsWort, 8);
            if (!bits) return false;
            const float wert = bitsAls<float>(static_cast<std::uint32_t>(*bits));
            float& ziel = an<float>(f, neu, o.c, o.s, o.k);
            // A finite real that the file writes as it wrote the one it replaces.
            if (!std::isfinite(wert) || dateiWort(wert) != dateiWort(ziel)) return false;
            ziel = wert;
        } else if (f.art == Art::Geld || f.art == Art::Prokost) {
            const auto oben = hexLesen(bitsWort.substr(0, 4), 4);
            const auto unten =
                hexLesen(bitsWort.substr(std::min<std::size_t>(4, bitsWort.size())), 16);
            if (!oben || !unten) return false;
            const Taler wert = talerAusBits(static_cast<std::uint16_t>(*oben), *unten);
            Taler& ziel = an<Taler>(f, neu, o.c, o.s, o.k);
            // No encoding the arithmetic refuses, and an amount the file writes as the one it
            // replaces.
            bool gekuerzt = false;
            if (((vorzeichenExponent(wert) & Erweitert::EXP_MAX) != 0 &&
                 !(mantisse(wert) & Erweitert::J)) ||
                dateiZahl(f.art, wert, gekuerzt) != dateiZahl(f.art, ziel, gekuerzt))
                return false;
            ziel = wert;
        } else {
            return false;
        }
    }
    st = std::move(neu);
    return true;
}

std::string dateiFeld(int nummer) {
    std::string name;
    int n = 0;
    durchlaufen([&](const Dateifeld& f, int c, int s, int k) {
        if (n++ != nummer) return true;
        name = feldName(f, c, s, k);
        return false;
    });
    return name;
}

std::string lesefehlerText(const Lesefehler& f) {
    std::string text = "Zeile " + std::to_string(f.zeile) + ": " + f.feld;
    if (!f.wert.empty()) text += " \"" + f.wert + "\"";
    return text + ": " + f.grund;
}

} // namespace sudko
