// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/dialogvorlagen.h"

#include <array>

namespace sudko::vorlagen {

namespace {

// Holds the dialogs, the menu and the command buttons as constant tables and hands out read-only
// views of them. Each dialog's controls form an array of their own, and one table of templates
// ties these arrays to a position, title and font. A lookup by id leads to the template, and the
// button text lookup builds on it, resolving the text key only at the end. Nothing here changes at
// run time except the language that text() consults, so the accessors can be called in any order
// and their views of the tables stay valid for the whole run.
constexpr unsigned LISTE_SORTIERT = SORTIERT | MELDET | VSCROLL | RAHMEN;
// An Edit with this style lacks GESPERRT, and that absence is what makes beschriftung() treat it
// as a field the player fills in; an Edit with GESPERRT counts as text that can name a neighbour.
// Names are found from the coordinates, so moving a control can rename a field: in dialog 5, field
// 104 at x 84 takes its name from the text at x 8 and its unit from the text at x 144.
constexpr unsigned EINGABE = RAHMEN | TABSTOP;

// Dialog 1: the player's name for a new game.
constexpr Steuerelement neuesSpiel[] = {
    {1, Art::Knopf, 10, 60, 50, 14, Text::OK, KEIN},
    {-1, Art::Text, 9, 7, 116, 9, Text::NameEingeben, KEIN},
    {101, Art::Edit, 9, 23, 110, 12, Text::Keiner, EINGABE},
    {2, Art::Knopf, 70, 60, 50, 14, Text::Abbruch, ABBRUCH},
};

// Dialog 2: the city information; "Verkaufszahlen" carries the OK id, "OK" the Cancel id.
constexpr Steuerelement stadtinfo[] = {
    {1, Art::StandardKnopf, 145, 116, 61, 14, Text::Verkaufszahlen, KEIN},
    {2, Art::Knopf, 34, 116, 61, 14, Text::OK, ABBRUCH},
    {109, Art::Edit, 5, 2, 234, 10, Text::Keiner, GESPERRT},
    {-1, Art::Text, 5, 14, 230, 8, Text::EigeneBrauereien, KEIN},
    {102, Art::Edit, 15, 26, 220, 10, Text::Keiner, GESPERRT},
    {103, Art::Edit, 15, 35, 215, 10, Text::Keiner, GESPERRT},
    {104, Art::Edit, 15, 44, 224, 10, Text::Keiner, GESPERRT},
    {105, Art::Edit, 5, 57, 197, 10, Text::Keiner, GESPERRT},
    {106, Art::Edit, 20, 80, 197, 10, Text::Keiner, GESPERRT},
    {107, Art::Edit, 20, 90, 197, 10, Text::Keiner, GESPERRT},
    {-1, Art::Text, 5, 68, 208, 10, Text::AngebotMonat, KEIN},
    {108, Art::Edit, 20, 100, 213, 10, Text::Keiner, GESPERRT},
};

// Dialog 3: the sales figures of a city's last market, in the order the lines were added.
constexpr Steuerelement verkaufszahlen[] = {
    {1, Art::StandardKnopf, 98, 105, 50, 14, Text::OK, KEIN},
    {-1, Art::Text, 5, 5, 214, 12, Text::VerkaufszahlenSpalten, KEIN},
    {101, Art::Liste, 6, 22, 235, 75, Text::Keiner, MELDET | VSCROLL | RAHMEN},
};

// Dialog 4: building a brewery.
constexpr Steuerelement brauereiBauen[] = {
    {1, Art::Knopf, 34, 80, 50, 14, Text::OK, KEIN},
    {2, Art::Knopf, 117, 81, 50, 14, Text::NichtBauen, ABBRUCH},
    {101, Art::Edit, 6, 3, 182, 14, Text::Keiner, GESPERRT},
    {103, Art::Edit, 7, 59, 180, 15, Text::Keiner, GESPERRT},
    {102, Art::Liste, 7, 24, 179, 29, Text::Keiner, LISTE_SORTIERT},
};

// Dialog 5: beer transport.
constexpr Steuerelement bierTransport[] = {
    {1, Art::StandardKnopf, 26, 118, 50, 14, Text::OK, KEIN},
    {2, Art::Knopf, 119, 119, 50, 14, Text::Abbruch, ABBRUCH},
    {-1, Art::TextMitte, 8, 4, 177, 11, Text::BierDerMarke, KEIN},
    {101, Art::Liste, 8, 18, 178, 31, Text::Keiner, LISTE_SORTIERT},
    {102, Art::Edit, 8, 46, 180, 13, Text::Keiner, GESPERRT},
    {103, Art::Liste, 8, 64, 180, 28, Text::Keiner, LISTE_SORTIERT},
    {-1, Art::Text, 8, 94, 88, 13, Text::TransportMenge, KEIN},
    {104, Art::Edit, 84, 93, 58, 12, Text::Keiner, EINGABE},
    {-1, Art::Text, 144, 94, 23, 13, Text::Liter, KEIN},
};

// Dialog 6: money transfer.
constexpr Steuerelement geldUeberweisen[] = {
    {1, Art::StandardKnopf, 33, 96, 50, 14, Text::OK, KEIN},
    {2, Art::Knopf, 115, 97, 50, 14, Text::Abbruch, ABBRUCH},
    {101, Art::Liste, 5, 39, 184, 36, Text::Keiner, LISTE_SORTIERT},
    {102, Art::Edit, 5, 11, 66, 15, Text::Keiner, EINGABE},
    {-1, Art::Text, 79, 14, 93, 16, Text::TalerNach, KEIN},
    {103, Art::Edit, 6, 80, 183, 12, Text::Keiner, GESPERRT},
};

// Dialog 7: prices.
constexpr Steuerelement preiseAendern[] = {
    {1, Art::StandardKnopf, 32, 96, 50, 14, Text::OK, KEIN},
    {2, Art::Knopf, 116, 96, 50, 14, Text::Abbruch, ABBRUCH},
    {101, Art::Edit, 5, 4, 184, 17, Text::Keiner, GESPERRT},
    {102, Art::Edit, 6, 28, 94, 15, Text::Keiner, GESPERRT},
    {103, Art::Edit, 6, 48, 94, 15, Text::Keiner, GESPERRT},
    {104, Art::Edit, 6, 68, 94, 15, Text::Keiner, GESPERRT},
    {105, Art::Edit, 107, 30, 39, 12, Text::Keiner, EINGABE},
    {106, Art::Edit, 107, 50, 39, 12, Text::Keiner, EINGABE},
    {107, Art::Edit, 107, 70, 39, 12, Text::Keiner, EINGABE},
    {-1, Art::Text, 151, 30, 38, 13, Text::Taler, KEIN},
    {-1, Art::Text, 150, 49, 38, 13, Text::Taler, KEIN},
    {-1, Art::Text, 150, 69, 38, 13, Text::Taler, KEIN},
};

// Dialog 8: the company values, in a fixed-pitch font so that the columns line up.
constexpr Steuerelement firmenwerte[] = {
    {1, Art::StandardKnopf, 85, 99, 50, 14, Text::OK, KEIN},
    {101, Art::Liste, 6, 15, 210, 86, Text::Keiner, LISTE_SORTIERT},
    {-1, Art::Text, 7, 3, 205, 11, Text::FirmenwerteSpalten, KEIN},
};

// Dialog 9: the About box. Its content is three centred lines above the OK button.
constexpr Steuerelement info[] = {
    {1, Art::StandardKnopf, 50, 65, 50, 14, Text::OK, KEIN},
    {-1, Art::TextMitte, 4, 8, 140, 10, Text::Spielname, KEIN},
    {-1, Art::TextMitte, 4, 24, 140, 20, Text::Untertitel, KEIN},
    {-1, Art::TextMitte, 4, 48, 140, 10, Text::Version, KEIN},
};

// Dialog 10: expanding a brewery; the entry field 102 stands left of the text 103.
constexpr Steuerelement brauereiErweitern[] = {
    {1, Art::Knopf, 34, 90, 50, 14, Text::OK, KEIN},
    {2, Art::Knopf, 115, 90, 50, 14, Text::NichtErweitern, ABBRUCH},
    {101, Art::Edit, 10, 3, 182, 14, Text::Keiner, GESPERRT},
    {103, Art::Edit, 35, 59, 152, 25, Text::Keiner, GESPERRT | MEHRZEILIG},
    {104, Art::Liste, 10, 24, 179, 29, Text::Keiner, LISTE_SORTIERT},
    {102, Art::Edit, 10, 59, 20, 15, Text::Keiner, EINGABE},
};

constexpr std::string_view SANS = "MS Sans Serif";
constexpr std::string_view MONO = "Courier New";

// Each row ends in a span that refers to one of the arrays above without copying it, which works
// because those arrays live as long as the program. The ids match the values of the enum Vorlage.
// The size is fixed at ten: a row too many does not compile, but a row too few would leave an
// empty template with id 0 at the end.
const std::array<Dialogvorlage, 10> vorlagenTabelle{{
    {1, 97, 55, 127, 82, Text::NeuesSpiel, 8, SANS, true, neuesSpiel},
    {2, 22, 21, 241, 138, Text::Stadtinfo, 4, SANS, true, stadtinfo},
    {3, 18, 23, 247, 125, Text::Verkaufszahlen, 8, SANS, false, verkaufszahlen},
    {4, 34, 26, 194, 103, Text::BrauereiBauen, 8, SANS, false, brauereiBauen},
    {5, 37, 36, 194, 138, Text::BierTransportieren, 8, SANS, true, bierTransport},
    {6, 17, 32, 194, 119, Text::GeldUeberweisen, 8, SANS, true, geldUeberweisen},
    {7, 42, 29, 194, 119, Text::PreiseAendern, 8, SANS, true, preiseAendern},
    {8, 50, 30, 221, 115, Text::Firmenwerte, 8, MONO, false, firmenwerte},
    {9, 74, 58, 148, 89, Text::InfoUeber, 8, SANS, false, info},
    {10, 56, 27, 194, 112, Text::BrauereiErweitern, 8, SANS, false, brauereiErweitern},
}};

// Slot order is the order of creation; the ids are not the slot numbers.
constexpr std::array<Befehlsknopf, 8> knopfTabelle{{
    {1, Text::BrauereiBauen, 3, 275},
    {2, Text::BrauereiErweitern, 3, 300},
    {3, Text::LagerhausBauen, 136, 275},
    {6, Text::BierTransportieren, 136, 300},
    {4, Text::Geldtransfer, 269, 275},
    {8, Text::PreiseAendern, 269, 300},
    {7, Text::NeueBiersorte, 403, 275},
    {5, Text::NaechsteRunde, 403, 300},
}};

// The tree is stored flat, so the order of the rows carries meaning: a row of level 1 belongs to
// the nearest level 0 row before it, and moving it can put it into another pop-up. With id 0, a
// row that has a text is a pop-up and one with Text::Keiner a separator. The row with id 109 is a
// command on the bar itself, as the next row is again of level 0.
constexpr std::array<Menuepunkt, 21> menueTabelle{{
    {0, Text::MenueSpiel, 0, false},
    {101, Text::MenueNeu, 1, false},
    {102, Text::MenueOeffnen, 1, false},
    {113, Text::MenueMitspieler, 1, true},
    {103, Text::MenueSpeichern, 1, true},
    {104, Text::MenueSpeichernAls, 1, true},
    {0, Text::Keiner, 1, false},
    {110, Text::MenueRueckgaengig, 1, true},
    {111, Text::MenueWiederholen, 1, true},
    {0, Text::Keiner, 1, false},
    {105, Text::MenueEnde, 1, false},
    {0, Text::Statistik, 0, false},
    {106, Text::MenueFirmenwerte, 1, false},
    {112, Text::MenueMonatsbericht, 1, false},
    {114, Text::MenueStatuszeile, 1, false},
    {109, Text::Verlauf, 0, true},
    {0, Text::MenueHilfe, 0, false},
    {107, Text::MenueInhalt, 1, false},
    {115, Text::MenueEinfuehrung, 1, false},
    {0, Text::Keiner, 1, false},
    {108, Text::MenueInfo, 1, false},
}};

} // namespace

// The result points into the static table, so the caller neither frees it nor needs to copy it,
// but must test it for nullptr.
const Dialogvorlage* dialogvorlage(int id) {
    // The loop variable has to be a reference: its address is returned, and that of a copy would
    // dangle. Ids are compared instead of used as an index, which would be off by one, since id 1
    // sits at index 0.
    for (const Dialogvorlage& v : vorlagenTabelle)
        if (v.id == id) return &v;
    return nullptr;
}

// Goes by the id a button carries, not by its role: in template 2, button 1 gives the text of
// Verkaufszahlen and button 2 that of OK. The language is the one set at the time of the call, so
// a text kept by the caller does not follow a later change.
std::string_view knopfText(int vorlage, int knopf) {
    const Dialogvorlage* v = dialogvorlage(vorlage);
    if (!v) return {};
    // The test of the kind keeps other controls out, such as the list with id 101 or the static
    // texts that share the id -1.
    for (const Steuerelement& e : v->elemente)
        if (e.id == knopf && (e.art == Art::Knopf || e.art == Art::StandardKnopf))
            return text(e.text);
    // Reached for button 2 of templates 3, 8 and 9, which have a single button. An unknown
    // template gives the same empty result, so a caller cannot tell the two cases apart.
    return {};
}

// The length is part of the type, so a table with another number of buttons would not compile
// here. The index is the slot and has to be kept apart from the id: slot 3 holds the button with
// id 6.
std::span<const Befehlsknopf, 8> befehlsknoepfe() {
    return knopfTabelle;
}

// Here the length travels with the span, so rows can be added without changing this signature. A
// reader has to walk them from front to back to know which pop-up is open.
std::span<const Menuepunkt> menue() {
    return menueTabelle;
}

} // namespace sudko::vorlagen
