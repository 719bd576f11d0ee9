// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/zuegedatei.h"

#include "game/transfer.h"
#include "savegame/sitzdatei.h"
#include "savegame/verlaufdatei.h"
#include "zahlen/ganzzahl.h"

#include <algorithm>
#include <limits>

namespace sudko {

namespace {

// Turns a game's log into text and reads that text back. Writing goes through
// zuegeAnfangAnhaengen, which puts down the starting game and the entry count, and then
// zugzeileAnhaengen once for each counted entry. Reading starts with zuegeAnfang, which finds the
// section, and goes on with zuegeLesen, which takes the parts in the order they were written and
// stops at the first flaw with its line. The history's rows link both directions: those the file's
// own history still holds are stored as a count, so the reader needs that history read before.
constexpr std::string_view KOPF = "Zuege";

// A line feed is not among these, since lines are already cut at it. A carriage return is, so
// lines ending in CR LF split into the same words.
bool blank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f';
}

// The line's words, split at blanks.
void woerter(std::string_view zeile, std::vector<std::string_view>& aus) {
    // The vector is reused from line to line, so each call replaces the words before. They are
    // views into the line's text and hold only as long as that text does.
    aus.clear();
    std::size_t i = 0;
    for (;;) {
        while (i < zeile.size() && blank(zeile[i])) ++i;
        if (i == zeile.size()) return;
        const std::size_t anfang = i;
        while (i < zeile.size() && !blank(zeile[i])) ++i;
        aus.push_back(zeile.substr(anfang, i - anfang));
    }
}

// Blanks around the word are cut off first, so " Zuege\r" counts as the section's line while
// "Zuege 3" does not.
bool nurKopf(std::string_view zeile) {
    std::size_t a = 0, e = zeile.size();
    while (a < e && blank(zeile[a])) ++a;
    while (e > a && blank(zeile[e - 1])) --e;
    return zeile.substr(a, e - a) == KOPF;
}

// The section's lines one by one, with their numbers in the file.
class Zeilen {
public:
    // The number starts one below the first line's, because naechste counts up as it hands a line
    // out: after the first call nummer() is `erste`.
    Zeilen(std::string_view text, long erste) : rest_(text), nummer_(erste - 1) {}
    bool naechste(std::string_view& zeile) {
        if (rest_.empty()) return false;
        // Without a line feed the rest is the last line and is taken whole. A text that ends in a
        // line feed gives no extra empty line after it.
        const std::size_t ende = rest_.find('\n');
        zeile = rest_.substr(0, ende);
        rest_.remove_prefix(ende == std::string_view::npos ? rest_.size() : ende + 1);
        ++nummer_;
        return true;
    }
    long nummer() const { return nummer_; }
    std::string_view rest() const { return rest_; }
    // Skips `n` bytes of the rest, which hold `zeilen` line ends.
    void ueberspringe(std::size_t n, long zeilen) {
        // The caller has to keep bytes and line count in step. With n = 0 only the number moves,
        // which zuegeLesen uses to name a line it has already looked at.
        rest_.remove_prefix(n);
        nummer_ += zeilen;
    }

private:
    std::string_view rest_;
    long nummer_;
};

constexpr char HEX[] = "0123456789ABCDEF";

// Covers every byte that blank() splits at and the line feed, so a written field stays one word on
// one line. "%" is in it because it begins an escape.
bool escaped(unsigned char b) {
    return b <= 0x20 || b == 0x7F || b == '%';
}

// Gives -1 for anything but a hexadecimal digit. Small letters are read too, though the writer
// uses capitals.
int hexWert(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return -1;
}

// Whether rows ab.. of `a` are the first `n` rows of `b`, with their kept texts.
bool gleicheZeilen(const Verlauf& a, std::size_t ab, const Verlauf& b, std::size_t n) {
    // The rows must exist in both histories: ab + n at most a's count, n at most b's. The kept
    // texts are compared besides the rows because values too long to convert all count as the
    // largest amount, so two rows can be equal as numbers and still differ in their digits.
    for (std::size_t i = 0; i < n; ++i) {
        if (!(a.zeile(ab + i) == b.zeile(i))) return false;
        for (int c = 0; c < FIRMEN; ++c)
            if (a.gespeicherterText(ab + i, c) != b.gespeicherterText(i, c)) return false;
    }
    return true;
}

} // namespace

std::size_t zuegeAnfang(std::string_view text, std::size_t ab) {
    // The section's line is the first line of its own that holds "Zuege": the rows of the
    // history before it hold numbers only.
    std::size_t pos = std::min(ab, text.size());
    while (pos < text.size()) {
        const std::size_t ende = std::min(text.find('\n', pos), text.size());
        // `ab` may lie in the middle of a line, just after the last value. What follows it there
        // is no line of its own, hence the look at the byte before; later rounds of the loop begin
        // behind a line feed anyway.
        if (nurKopf(text.substr(pos, ende - pos)) && (pos == 0 || text[pos - 1] == '\n'))
            return pos;
        pos = ende + 1;
    }
    return std::string_view::npos;
}

void textfeldAnhaengen(std::string& text, std::string_view feld) {
    // An empty field needs a mark, as an empty word would vanish when the line is split and shift
    // the words after it.
    if (feld.empty()) {
        text += '%';
        return;
    }
    for (char ch : feld) {
        // Unsigned, because char may be signed: a UTF-8 byte from 0x80 up would otherwise be
        // negative, pass as a control byte and index HEX out of range.
        const auto b = static_cast<unsigned char>(ch);
        if (escaped(b)) {
            text += '%';
            text += HEX[b >> 4];
            text += HEX[b & 0xF];
        } else {
            text += ch;
        }
    }
}

std::optional<std::string> textfeldLesen(std::string_view wort) {
    // Must come before the loop, which would take a lone "%" for an escape that breaks off.
    if (wort == "%") return std::string();
    if (wort.empty()) return std::nullopt;
    std::string feld;
    feld.reserve(wort.size());
    for (std::size_t i = 0; i < wort.size(); ++i) {
        const auto b = static_cast<unsigned char>(wort[i]);
        if (b == '%') {
            // Both digits must lie inside the word: in "a%2" the "%" is at i = 1, and 1 + 2
            // reaches the size 3, so the word is refused. The markers "%%" and "%#4" fail here or
            // at the digits, so they cannot pass for plain fields.
            if (i + 2 >= wort.size()) return std::nullopt;
            const int hoch = hexWert(wort[i + 1]), tief = hexWert(wort[i + 2]);
            if (hoch < 0 || tief < 0) return std::nullopt;
            feld += static_cast<char>(hoch * 16 + tief);
            i += 2;
        } else if (escaped(b)) {
            return std::nullopt;
        } else {
            feld += wort[i];
        }
    }
    return feld;
}

void zuegeAnfangAnhaengen(std::string& text, const Spielstand& anfang, std::uint32_t zufall,
                          const Verlauf& verlauf, const Verlauf& oben, std::size_t eintraege) {
    text += KOPF;
    text += "\nanfang ";
    ganzeZahlAnhaengen(text, zufall);
    text += '\n';
    text += spielstandText(anfang);
    // genaueWerte gives one line for each value, so its line feeds are the count the reader needs.
    // A game the file holds exactly gives "genau 0" and no lines.
    const std::string genau = genaueWerte(anfang);
    text += "genau ";
    ganzeZahlAnhaengen(text,
                       static_cast<std::int64_t>(std::count(genau.begin(), genau.end(), '\n')));
    text += '\n';
    text += genau;
    text += "name ";
    // Written again apart from the 2095 values, where the name stands as wandler1 converts it:
    // blanks changed and at most 49 characters.
    textfeldAnhaengen(text, anfang.name[anfang.spieler]);
    text += '\n';
    sitzeAnhaengen(text, anfang);
    // The start's rows that the history above still holds are its first ones: they are not
    // written twice (a history of huge values is tens of megabytes).
    const std::size_t n = verlauf.anzahl();
    // Looks for the longest run of rows that ends `verlauf` and begins `oben`, from the largest
    // possible length down. With start rows A B C and B C D above, length 3 fails and length 2
    // fits: "verlauf 3 2" is written, then row A alone. If nothing fits, all rows are written.
    std::size_t geteilt = std::min(n, oben.anzahl());
    while (geteilt > 0 && !gleicheZeilen(verlauf, n - geteilt, oben, geteilt)) --geteilt;
    text += "verlauf ";
    ganzeZahlAnhaengen(text, static_cast<std::int64_t>(n));
    text += ' ';
    ganzeZahlAnhaengen(text, static_cast<std::int64_t>(geteilt));
    text += '\n';
    for (std::size_t i = 0; i < n - geteilt; ++i) {
        text += verlaufZeileText(verlauf, i);
        text += '\n';
    }
    text += "zuege ";
    ganzeZahlAnhaengen(text, static_cast<std::int64_t>(eintraege));
    text += '\n';
}

void zugzeileAnhaengen(std::string& text, std::uint32_t mal, int befehl, int stadt, int knopf,
                       std::span<const std::string> felder, std::uint32_t gezeigt,
                       std::span<const std::string> gewaehlt, std::uint32_t nummern) {
    // The order of the words is the one zuegeLesen takes them in. Each list has its length before
    // it, since nothing else marks where the fields end and the chosen entries begin.
    ganzeZahlAnhaengen(text, mal);
    text += ' ';
    ganzeZahlAnhaengen(text, befehl);
    text += ' ';
    ganzeZahlAnhaengen(text, stadt);
    text += ' ';
    ganzeZahlAnhaengen(text, knopf);
    text += ' ';
    ganzeZahlAnhaengen(text, static_cast<std::int64_t>(felder.size()));
    for (std::size_t i = 0; i < felder.size(); ++i) {
        text += ' ';
        // The masks have 32 bits, and shifting by 32 or more is undefined, so the index is tested
        // first. A field's own "%" is written as "%25", so no text can be mistaken for "%%" or
        // "%#".
        if (i < 32 && (gezeigt >> i & 1u))
            text += "%%";
        else
            textfeldAnhaengen(text, felder[i]);
    }
    text += ' ';
    ganzeZahlAnhaengen(text, static_cast<std::int64_t>(gewaehlt.size()));
    for (std::size_t i = 0; i < gewaehlt.size(); ++i) {
        text += ' ';
        if (i < 32 && (nummern >> i & 1u)) text += "%#";
        textfeldAnhaengen(text, gewaehlt[i]);
    }
    text += '\n';
}

bool zuegeLesen(std::string_view abschnitt, long ersteZeile, const Verlauf& oben,
                Zuegeabschnitt& aus, Lesefehler& fehler) {
    Zeilen zeilen(abschnitt, ersteZeile);
    std::string_view zeile;
    std::vector<std::string_view> wort;
    const auto falsch = [&](std::string feld, std::string_view wert, std::string grund) {
        // Names the line last taken from `zeilen`, so it must be called before the next one is
        // fetched. It returns false so that a caller can return its result directly.
        fehler.zeile = zeilen.nummer();
        fehler.feld = std::move(feld);
        fehler.wert = std::string(schneideZeichen(wert, 40));
        fehler.grund = std::move(grund);
        return false;
    };
    const auto zeileFehlt = [&](const std::string& feld) {
        // The missing line would be the one after the last line read.
        fehler.zeile = zeilen.nummer() + 1;
        fehler.feld = feld;
        fehler.wert.clear();
        fehler.grund = "fehlt, die Datei endet vorher";
        return false;
    };
    // A line "wort N" with N in [min, max].
    const auto zahlZeile = [&](std::string_view name, std::int64_t min,
                               std::int64_t max) -> std::optional<std::int64_t> {
        // On each failure `fehler` is filled in before nothing is returned, so callers just return
        // false.
        if (!zeilen.naechste(zeile)) {
            zeileFehlt(std::string(name));
            return std::nullopt;
        }
        woerter(zeile, wort);
        if (wort.size() != 2 || wort[0] != name) {
            falsch(std::string(name), zeile,
                   "erwartet: \"" + std::string(name) + "\" und eine Zahl");
            return std::nullopt;
        }
        const auto n = ganzeZahl(wort[1], min, max);
        if (!n)
            falsch(std::string(name), wort[1],
                   "keine ganze Zahl von " + std::to_string(min) + " bis " + std::to_string(max));
        return n;
    };
    constexpr std::int64_t U32 = std::numeric_limits<std::uint32_t>::max();
    constexpr std::int64_t GROSS = std::numeric_limits<std::int32_t>::max();

    if (!zeilen.naechste(zeile) || !nurKopf(zeile)) return falsch("Zuege", zeile, "kein Abschnitt");
    const auto zufall = zahlZeile("anfang", 0, U32);
    if (!zufall) return false;
    aus.zufall = static_cast<std::uint32_t>(*zufall);

    // The start game, as the file's first section: its lines are counted as they are read.
    std::size_t ende = 0;
    Lesefehler standFehler;
    const std::string_view rest = zeilen.rest();
    if (!spielstandLesen(rest, aus.anfang, ende, &standFehler)) {
        fehler = standFehler;
        fehler.zeile += zeilen.nummer();
        fehler.feld = "anfang." + fehler.feld;
        return false;
    }
    // The last value's line ends with it.
    const std::size_t zeilenende = std::min(rest.find('\n', ende), rest.size());
    // Line feeds before `ende` are the lines finished before the last value's own. That one is
    // still open, hence the + 1 wherever the count is used.
    const long gezaehlt = static_cast<long>(std::count(rest.begin(), rest.begin() + ende, '\n'));
    for (std::size_t i = ende; i < zeilenende; ++i)
        if (!blank(rest[i])) {
            // Moves the number to the last value's line for the message. The bytes stay, since
            // reading ends here.
            zeilen.ueberspringe(0, gezaehlt + 1);
            return falsch("anfang", rest.substr(i, zeilenende - i), "mehr als ein Wert");
        }
    // The minimum matters when the text ends without a line feed: zeilenende is then the size, and
    // one more would reach beyond the rest.
    zeilen.ueberspringe(std::min(zeilenende + 1, rest.size()), gezaehlt + 1);
    aus.anfang.Spiel = 1;

    const auto genau = zahlZeile("genau", 0, DATEI_WERTE);
    if (!genau) return false;
    // Each line on its own, so that a flaw is named by its line.
    for (std::int64_t i = 0; i < *genau; ++i) {
        if (!zeilen.naechste(zeile)) return zeileFehlt("genau");
        if (!genaueWerteSetzen(zeile, aus.anfang))
            return falsch("genau", zeile,
                          "kein genauerer Wert einer Zeile davor (Nummer und Bits)");
    }

    if (!zeilen.naechste(zeile)) return zeileFehlt("name");
    woerter(zeile, wort);
    if (wort.size() != 2 || wort[0] != "name")
        return falsch("name", zeile, "erwartet: \"name\" und ein Wort");
    auto name = textfeldLesen(wort[1]);
    if (!name) return falsch("name", wort[1], "kein Textfeld");
    // The index comes from the game just read, so the name can be set only after the 2095 values.
    aus.anfang.name[aus.anfang.spieler] = std::move(*name);
    // The seats of a game at one screen, when it began with more than one human.
    if (zeilen.rest().substr(0, 6) == "sitze ") {
        // sitzeLesen fills `fehler` itself and reports the bytes and lines it used, by which
        // `zeilen` then catches up.
        std::size_t laenge = 0;
        long gelesen = 0;
        if (!sitzeLesen(zeilen.rest(), zeilen.nummer() + 1, aus.anfang, fehler, laenge, gelesen))
            return false;
        zeilen.ueberspringe(laenge, gelesen);
    }

    if (!zeilen.naechste(zeile)) return zeileFehlt("verlauf");
    woerter(zeile, wort);
    const auto zeilenAnzahl =
        wort.size() == 3 && wort[0] == "verlauf"
            ? ganzeZahl(wort[1], 0, static_cast<std::int64_t>(Verlauf::KAPAZITAET))
            : std::nullopt;
    // Bounded by the row count, so the number of rows written here, the difference, cannot be
    // negative.
    const auto geteilt = zeilenAnzahl ? ganzeZahl(wort[2], 0, *zeilenAnzahl) : std::nullopt;
    if (!geteilt)
        return falsch("verlauf", zeile,
                      "erwartet: \"verlauf\", die Zeilen (bis 1200) und die von oben");
    // Makes sure that the copying below stays within the rows of `oben`.
    if (static_cast<std::size_t>(*geteilt) > oben.anzahl())
        return falsch("verlauf", wort[2], "mehr Zeilen, als der Verlauf oben hat");
    aus.verlauf.leeren();
    VerlaufZeile z;
    Verlauf::Texte texte;
    for (std::int64_t i = 0; i < *zeilenAnzahl - *geteilt; ++i) {
        const std::string feld = "verlauf[" + std::to_string(i) + "]";
        if (!zeilen.naechste(zeile)) return zeileFehlt(feld);
        if (!verlaufZeileLesen(zeile, z, texte))
            return falsch(feld, zeile, "keine Zeile aus Runde und 30 Werten");
        aus.verlauf.hinzu(z, texte);
    }
    // The shared rows come last, as they are the newest of the start's history. For "verlauf 3 2"
    // one row is read from the section, then rows 0 and 1 of `oben` follow, with their kept texts
    // so that long values stay digit for digit.
    for (std::size_t i = 0; i < static_cast<std::size_t>(*geteilt); ++i) {
        for (int c = 0; c < FIRMEN; ++c)
            texte[static_cast<std::size_t>(c)] = oben.gespeicherterText(i, c);
        aus.verlauf.hinzu(oben.zeile(i), texte);
    }

    const auto eintraege = zahlZeile("zuege", 0, GROSS);
    if (!eintraege) return false;
    aus.zuege.clear();
    // The count is the file's word: room is taken as the lines come, not on its say.
    for (std::int64_t i = 0; i < *eintraege; ++i) {
        const std::string feld = "zuege[" + std::to_string(i) + "]";
        if (!zeilen.naechste(zeile)) return zeileFehlt(feld);
        woerter(zeile, wort);
        Zugzeile zz;
        zz.zeile = zeilen.nummer();
        std::size_t w = 0;
        const auto zahl = [&](std::int64_t min, std::int64_t max) -> std::optional<std::int64_t> {
            // Each call uses up one word, so the calls must stand in the order of the line. A line
            // that is too short gives nothing here instead of reading past its words.
            if (w >= wort.size()) return std::nullopt;
            return ganzeZahl(wort[w++], min, max);
        };
        const auto mal = zahl(1, U32);
        const auto befehl = zahl(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        const auto stadt = zahl(std::numeric_limits<std::int16_t>::min(),
                                std::numeric_limits<std::int16_t>::max());
        const auto knopf = zahl(std::numeric_limits<std::int32_t>::min(), GROSS);
        if (!mal || !befehl || !stadt || !knopf)
            return falsch(feld, zeile,
                          "erwartet: Anzahl (ab 1), Befehl, Stadt und Knopf als ganze Zahlen");
        zz.mal = static_cast<std::uint32_t>(*mal);
        zz.befehl = *befehl;
        zz.stadt = static_cast<std::int16_t>(*stadt);
        zz.knopf = static_cast<std::int32_t>(*knopf);
        // In "1 6 0 1 2 %% 500 2 %#0 %#4" w is 5 after the first count. The fields become "" and
        // "500" with gezeigt = 1, the second count leaves w at 8, and the chosen entries become
        // "0" and "4" with nummern = 3; w ends at 10, the number of words.
        for (std::vector<std::string>* liste : {&zz.felder, &zz.gewaehlt}) {
            const auto n = zahl(0, static_cast<std::int64_t>(wort.size()));
            // w is at most the number of words, so the subtraction cannot wrap. The check keeps
            // every wort[w] below in range and the reserve no larger than the line's own words.
            if (!n || static_cast<std::size_t>(*n) > wort.size() - w)
                return falsch(feld, zeile, "die Anzahl der Textfelder stimmt nicht");
            liste->reserve(static_cast<std::size_t>(*n));
            for (std::int64_t j = 0; j < *n; ++j) {
                if (liste == &zz.felder && j < 32 && wort[w] == "%%") {
                    zz.gezeigt |= 1u << j;
                    // The empty string holds the field's place, so that bit j and field j stay
                    // together.
                    liste->emplace_back();
                    ++w;
                    continue;
                }
                if (liste == &zz.gewaehlt && j < 32 && wort[w].starts_with("%#")) {
                    const auto nr = ganzeZahl(wort[w].substr(2), 0, GROSS);
                    if (!nr) return falsch(feld, wort[w], "keine Nummer eines Eintrags");
                    zz.nummern |= 1u << j;
                    liste->push_back(std::to_string(*nr));
                    ++w;
                    continue;
                }
                auto text = textfeldLesen(wort[w]);
                if (!text) return falsch(feld, wort[w], "kein Textfeld");
                liste->push_back(std::move(*text));
                ++w;
            }
        }
        // Words left over mean that the counts do not describe the line, so it is refused rather
        // than cut short.
        if (w != wort.size()) return falsch(feld, wort[w], "mehr Wörter als Felder");
        aus.zuege.push_back(std::move(zz));
    }

    // Empty lines and lines of blanks may end the file; any word there is refused.
    while (zeilen.naechste(zeile)) {
        woerter(zeile, wort);
        if (!wort.empty()) return falsch("zuege", zeile, "nach dem letzten Eintrag");
    }
    return true;
}

} // namespace sudko
