// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/dialogvorlagen.h"

#include <array>

namespace sudko::vorlagen {

namespace {

constexpr unsigned LISTE_SORTIERT = SORTIERT | MELDET | VSCROLL | RAHMEN;
constexpr unsigned EINGABE = RAHMEN | TABSTOP;

// Dialog 1: the player's name for a new game.
constexpr Steuerelement neuesSpiel[] = {
    {1, Art::Knopf, 10, 60, 50, 14, "OK", KEIN},
    {-1, Art::Text, 9, 7, 116, 9, "Bitte geben Sie ihren Namen ein:", KEIN},
    {101, Art::Edit, 9, 23, 110, 12, "", EINGABE},
    {2, Art::Knopf, 70, 60, 50, 14, "Abbruch", ABBRUCH},
};

// Dialog 2: the city information; "Verkaufszahlen" carries the OK id, "OK" the Cancel id.
constexpr Steuerelement stadtinfo[] = {
    {1, Art::StandardKnopf, 145, 116, 61, 14, "Verkaufszahlen", KEIN},
    {2, Art::Knopf, 34, 116, 61, 14, "OK", ABBRUCH},
    {109, Art::Edit, 5, 2, 234, 10, "", GESPERRT},
    {-1, Art::Text, 5, 14, 230, 8,
     "Eigene Brauereien (Qualität, Kostenfaktor, Produktion, Kosten):", KEIN},
    {102, Art::Edit, 15, 26, 220, 10, "", GESPERRT},
    {103, Art::Edit, 15, 35, 215, 10, "", GESPERRT},
    {104, Art::Edit, 15, 44, 224, 10, "", GESPERRT},
    {105, Art::Edit, 5, 57, 197, 10, "", GESPERRT},
    {106, Art::Edit, 20, 80, 197, 10, "", GESPERRT},
    {107, Art::Edit, 20, 90, 197, 10, "", GESPERRT},
    {-1, Art::Text, 5, 68, 208, 10, "Angebot in diesem Monat:", KEIN},
    {108, Art::Edit, 20, 100, 213, 10, "", GESPERRT},
};

// Dialog 3: the sales figures of a city's last market, in the order the lines were added.
constexpr Steuerelement verkaufszahlen[] = {
    {1, Art::StandardKnopf, 98, 105, 50, 14, "OK", KEIN},
    {-1, Art::Text, 5, 5, 214, 12, "Verkaufszahlen (Qualität, Preis,Angebot, Verkauf):", KEIN},
    {101, Art::Liste, 6, 22, 235, 75, "", MELDET | VSCROLL | RAHMEN},
};

// Dialog 4: building a brewery.
constexpr Steuerelement brauereiBauen[] = {
    {1, Art::Knopf, 34, 80, 50, 14, "OK", KEIN},
    {2, Art::Knopf, 117, 81, 50, 14, "nicht bauen", ABBRUCH},
    {101, Art::Edit, 6, 3, 182, 14, "", GESPERRT},
    {103, Art::Edit, 7, 59, 180, 15, "", GESPERRT},
    {102, Art::Liste, 7, 24, 179, 29, "", LISTE_SORTIERT},
};

// Dialog 5: beer transport.
constexpr Steuerelement bierTransport[] = {
    {1, Art::StandardKnopf, 26, 118, 50, 14, "OK", KEIN},
    {2, Art::Knopf, 119, 119, 50, 14, "Abbruch", ABBRUCH},
    {-1, Art::TextMitte, 8, 4, 177, 11, "Bier der Marke", KEIN},
    {101, Art::Liste, 8, 18, 178, 31, "", LISTE_SORTIERT},
    {102, Art::Edit, 8, 46, 180, 13, "", GESPERRT},
    {103, Art::Liste, 8, 64, 180, 28, "", LISTE_SORTIERT},
    {-1, Art::Text, 8, 94, 88, 13, "transportieren. Menge:", KEIN},
    {104, Art::Edit, 84, 93, 58, 12, "", EINGABE},
    {-1, Art::Text, 144, 94, 23, 13, "Liter", KEIN},
};

// Dialog 6: money transfer.
constexpr Steuerelement geldUeberweisen[] = {
    {1, Art::StandardKnopf, 33, 96, 50, 14, "OK", KEIN},
    {2, Art::Knopf, 115, 97, 50, 14, "Abbruch", ABBRUCH},
    {101, Art::Liste, 5, 39, 184, 36, "", LISTE_SORTIERT},
    {102, Art::Edit, 5, 11, 66, 15, "", EINGABE},
    {-1, Art::Text, 79, 14, 93, 16, "Taler nach", KEIN},
    {103, Art::Edit, 6, 80, 183, 12, "", GESPERRT},
};

// Dialog 7: prices.
constexpr Steuerelement preiseAendern[] = {
    {1, Art::StandardKnopf, 32, 96, 50, 14, "OK", KEIN},
    {2, Art::Knopf, 116, 96, 50, 14, "Abbruch", ABBRUCH},
    {101, Art::Edit, 5, 4, 184, 17, "", GESPERRT},
    {102, Art::Edit, 6, 28, 94, 15, "", GESPERRT},
    {103, Art::Edit, 6, 48, 94, 15, "", GESPERRT},
    {104, Art::Edit, 6, 68, 94, 15, "", GESPERRT},
    {105, Art::Edit, 107, 30, 39, 12, "", EINGABE},
    {106, Art::Edit, 107, 50, 39, 12, "", EINGABE},
    {107, Art::Edit, 107, 70, 39, 12, "", EINGABE},
    {-1, Art::Text, 151, 30, 38, 13, "Taler", KEIN},
    {-1, Art::Text, 150, 49, 38, 13, "Taler", KEIN},
    {-1, Art::Text, 150, 69, 38, 13, "Taler", KEIN},
};

// Dialog 8: the company values, in a fixed-pitch font so that the columns line up.
constexpr Steuerelement firmenwerte[] = {
    {1, Art::StandardKnopf, 85, 99, 50, 14, "OK", KEIN},
    {101, Art::Liste, 6, 15, 210, 86, "", LISTE_SORTIERT},
    {-1, Art::Text, 7, 3, 205, 11, " Firma            Absatz/Angebot Anteil  Firmenwert", KEIN},
};

// Dialog 9: the About box. Its content is three centred lines above the OK button.
constexpr Steuerelement info[] = {
    {1, Art::StandardKnopf, 50, 65, 50, 14, "OK", KEIN},
    {-1, Art::TextMitte, 4, 8, 140, 10, "SUDKO!", KEIN},
    {-1, Art::TextMitte, 4, 24, 140, 20, "Das Spiel um Bier, Brauereien und Märkte", KEIN},
    {-1, Art::TextMitte, 4, 48, 140, 10, "Version 1.0", KEIN},
};

// Dialog 10: expanding a brewery; the entry field 102 stands left of the text 103.
constexpr Steuerelement brauereiErweitern[] = {
    {1, Art::Knopf, 34, 90, 50, 14, "OK", KEIN},
    {2, Art::Knopf, 115, 90, 50, 14, "nicht bauen", ABBRUCH},
    {101, Art::Edit, 10, 3, 182, 14, "", GESPERRT},
    {103, Art::Edit, 35, 59, 152, 25, "", GESPERRT | MEHRZEILIG},
    {104, Art::Liste, 10, 24, 179, 29, "", LISTE_SORTIERT},
    {102, Art::Edit, 10, 59, 20, 15, "", EINGABE},
};

constexpr std::string_view SANS = "MS Sans Serif";
constexpr std::string_view MONO = "Courier New";

const std::array<Dialogvorlage, 10> vorlagenTabelle{{
    {1, 97, 55, 127, 82, "Neues Spiel", 8, SANS, true, neuesSpiel},
    {2, 22, 21, 241, 138, "Stadtinfo", 4, SANS, true, stadtinfo},
    {3, 18, 23, 247, 125, "Verkaufszahlen", 8, SANS, false, verkaufszahlen},
    {4, 34, 26, 194, 103, "Brauerei bauen", 8, SANS, false, brauereiBauen},
    {5, 37, 36, 194, 138, "Bier transportieren", 8, SANS, true, bierTransport},
    {6, 17, 32, 194, 119, "Geld überweisen", 8, SANS, true, geldUeberweisen},
    {7, 42, 29, 194, 119, "Preise ändern", 8, SANS, true, preiseAendern},
    {8, 50, 30, 221, 115, "Firmenwerte", 8, MONO, false, firmenwerte},
    {9, 74, 58, 148, 89, "Info über SUDKO!", 8, SANS, false, info},
    {10, 56, 27, 194, 112, "Brauerei erweitern", 8, SANS, false, brauereiErweitern},
}};

// Slot order is the order of creation; the ids are not the slot numbers.
constexpr std::array<Befehlsknopf, 8> knopfTabelle{{
    {1, "Brauerei bauen", 3, 275},
    {2, "Brauerei erweitern", 3, 300},
    {3, "Lagerhaus bauen", 136, 275},
    {6, "Bier transportieren", 136, 300},
    {4, "Geldtransfer", 269, 275},
    {8, "Preise ändern", 269, 300},
    {7, "Neue Biersorte", 403, 275},
    {5, "Nächste Runde", 403, 300},
}};

constexpr std::array<Menuepunkt, 12> menueTabelle{{
    {0, "&Spiel", 0, false},
    {101, "&Neu", 1, false},
    {102, "Ö&ffnen", 1, false},
    {103, "&Speichern", 1, true},
    {104, "Speichern &als...", 1, true},
    {105, "&Ende", 1, false},
    {106, "Statistik", 0, false},
    {109, "Verlauf", 0, true},
    {0, "&Hilfe", 0, false},
    {107, "&Inhalt", 1, false},
    {0, "", 1, false},
    {108, "Inf&o", 1, false},
}};

} // namespace

const Dialogvorlage* dialogvorlage(int id) {
    for (const Dialogvorlage& v : vorlagenTabelle)
        if (v.id == id) return &v;
    return nullptr;
}

std::string_view knopfText(int vorlage, int knopf) {
    const Dialogvorlage* v = dialogvorlage(vorlage);
    if (!v) return {};
    for (const Steuerelement& e : v->elemente)
        if (e.id == knopf && (e.art == Art::Knopf || e.art == Art::StandardKnopf)) return e.text;
    return {};
}

std::span<const Befehlsknopf, 8> befehlsknoepfe() {
    return knopfTabelle;
}

std::span<const Menuepunkt> menue() {
    return menueTabelle;
}

} // namespace sudko::vorlagen
