// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/sitzdatei.h"

#include "savegame/zuegedatei.h"
#include "zahlen/ganzzahl.h"

#include <vector>

namespace sudko {

namespace {

// Writes a game's seats as text lines and reads them back, refusing malformed lines with their
// number, field, value and reason. Both directions have two layers: the bare seat lines, and the
// section that puts its heading in front of them. The reader of the bare lines reports how much
// text it took, and the section's reader uses that to find anything left over. The company at the
// screen must be set in the game before reading, because the seats are checked against it.
constexpr std::string_view KOPF = "Sitze";
// After the name of a seat the computer plays while its human is away.
constexpr std::string_view VERTRETEN = "vertreten";

std::string_view ohneRaender(std::string_view zeile) {
    const auto blank = [](char ch) {
        return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f';
    };
    while (!zeile.empty() && blank(zeile.front())) zeile.remove_prefix(1);
    while (!zeile.empty() && blank(zeile.back())) zeile.remove_suffix(1);
    return zeile;
}

// Splits at blanks only; a tab inside a word stays part of it. The words are views into the
// caller's line.
std::vector<std::string_view> woerter(std::string_view zeile) {
    std::vector<std::string_view> aus;
    zeile = ohneRaender(zeile);
    while (!zeile.empty()) {
        const std::size_t ende = std::min(zeile.find(' '), zeile.size());
        aus.push_back(zeile.substr(0, ende));
        zeile = ohneRaender(zeile.substr(ende));
    }
    return aus;
}

} // namespace

void sitzeAnhaengen(std::string& text, const Spielstand& st) {
    if (st.sitzzahl == 0) return;
    text += "sitze ";
    ganzeZahlAnhaengen(text, st.sitzzahl);
    text += '\n';
    for (int i = 0; i < st.sitzzahl; ++i) {
        ganzeZahlAnhaengen(text, st.sitz[i]);
        text += st.draussen[i] ? " 1 " : " 0 ";
        // Names are stored by company, not by seat, hence the double index.
        textfeldAnhaengen(text, st.name[st.sitz[i]]);
        if (st.vertreten[i]) {
            text += ' ';
            text += VERTRETEN;
        }
        text += '\n';
    }
}

void sitzabschnittAnhaengen(std::string& text, const Spielstand& st) {
    if (st.sitzzahl == 0) return;
    text += KOPF;
    text += '\n';
    sitzeAnhaengen(text, st);
}

std::size_t sitzeAnfang(std::string_view text, std::size_t ab, std::size_t bis) {
    std::size_t pos = std::min(ab, text.size());
    bis = std::min(bis, text.size());
    while (pos < bis) {
        const std::size_t ende = std::min(text.find('\n', pos), bis);
        // The second test matters when the search starts in mid-line: the rest of a line that
        // happens to read like the heading is not taken for one.
        if (ohneRaender(text.substr(pos, ende - pos)) == KOPF &&
            (pos == 0 || text[pos - 1] == '\n'))
            return pos;
        pos = ende + 1;
    }
    return std::string_view::npos;
}

bool sitzeLesen(std::string_view text, long ersteZeile, Spielstand& st, Lesefehler& fehler,
                std::size_t& laenge, long& zeilen) {
    std::size_t pos = 0;
    long nummer = ersteZeile - 1;
    std::string_view zeile;
    const auto naechste = [&] {
        // A final line break opens no further line, and at the end the number stays that of the
        // last line read.
        if (pos >= text.size()) return false;
        const std::size_t ende = std::min(text.find('\n', pos), text.size());
        zeile = text.substr(pos, ende - pos);
        pos = std::min(ende + 1, text.size());
        ++nummer;
        return true;
    };
    const auto falsch = [&](std::string feld, std::string_view wert, std::string grund) {
        fehler.zeile = nummer;
        fehler.feld = std::move(feld);
        fehler.wert = std::string(wert.substr(0, 40));
        fehler.grund = std::move(grund);
        return false;
    };
    if (!naechste()) return falsch("sitze", "", "Zeile fehlt");
    auto w = woerter(zeile);
    const auto zahl = w.size() == 2 && w[0] == "sitze" ? ganzeZahl(w[1], 2, FIRMEN) : std::nullopt;
    if (!zahl) return falsch("sitze", zeile, "erwartet: \"sitze\" und 2 bis 10 Plätze");

    // All changes go into a copy, so a refusal at a later seat leaves the caller's game untouched.
    Spielstand neu = st;
    bool besetzt[FIRMEN] = {};
    bool amZug = false;
    neu.sitzzahl = static_cast<std::int16_t>(*zahl);
    // Clears every place, not just the seats in use, so none beyond the new count keeps an old
    // value.
    for (int i = 0; i < FIRMEN; ++i) {
        neu.sitz[i] = 0;
        neu.draussen[i] = false;
        neu.vertreten[i] = false;
    }
    for (int i = 0; i < neu.sitzzahl; ++i) {
        const std::string feld = "sitz[" + std::to_string(i) + "]";
        if (!naechste()) return falsch(feld, "", "Zeile fehlt");
        w = woerter(zeile);
        const bool vertreten = w.size() == 4 && w[3] == VERTRETEN;
        // A wrong word count or a different fourth word leaves all three values empty, so the one
        // check below refuses them together.
        const bool passt = w.size() == 3 || vertreten;
        const auto firma = passt ? ganzeZahl(w[0], 0, FIRMEN - 1) : std::nullopt;
        const auto raus = passt ? ganzeZahl(w[1], 0, 1) : std::nullopt;
        auto name = passt ? textfeldLesen(w[2]) : std::nullopt;
        if (!firma || !raus || !name)
            return falsch(feld, zeile,
                          "erwartet: Firma, 0 oder 1, ein Name und vielleicht \"vertreten\"");
        if (vertreten && *raus != 0)
            return falsch(feld, zeile, "wer ausgeschieden ist, wird nicht vertreten");
        if (besetzt[*firma]) return falsch(feld, zeile, "die Firma hat schon einen Platz");
        besetzt[*firma] = true;
        neu.sitz[i] = static_cast<std::int16_t>(*firma);
        neu.draussen[i] = *raus != 0;
        neu.vertreten[i] = vertreten;
        if (*firma == st.spieler && vertreten)
            return falsch(feld, zeile, "die Firma am Zug wird nicht vertreten");
        // The name on this company's line must be readable but is then dropped.
        if (*firma == st.spieler)
            amZug = true;
        else
            neu.name[*firma] = std::move(*name);
    }
    if (!amZug) return falsch("sitze", "", "die Firma am Zug hat keinen Platz");
    st = std::move(neu);
    laenge = pos;
    zeilen = nummer - ersteZeile + 1;
    return true;
}

bool sitzabschnittLesen(std::string_view abschnitt, long ersteZeile, Spielstand& st,
                        Lesefehler& fehler) {
    const std::size_t kopf = std::min(abschnitt.find('\n'), abschnitt.size());
    std::size_t laenge = 0;
    long zeilen = 0;
    // Without a line break the heading ends at the text's size; the limit keeps substr from
    // throwing and passes on an empty text.
    if (!sitzeLesen(abschnitt.substr(std::min(kopf + 1, abschnitt.size())), ersteZeile + 1, st,
                    fehler, laenge, zeilen))
        return false;
    if (kopf + 1 + laenge < abschnitt.size()) {
        fehler.zeile = ersteZeile + 1 + zeilen;
        fehler.feld = "Sitze";
        fehler.wert = std::string(abschnitt.substr(kopf + 1 + laenge, 40));
        fehler.grund = "nach den Plätzen folgt nichts mehr";
        fehler.wert = fehler.wert.substr(0, fehler.wert.find('\n'));
        return false;
    }
    return true;
}

} // namespace sudko
