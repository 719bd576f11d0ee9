// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/meldungsknoepfe.h"

#include "game/oberflaeche.h"

namespace sudko::darstellung {

namespace {

// Maps a box style to its row of buttons with the answer Escape gives, and maps the answer of the
// save question back to a decision.
constexpr int MB_TYPMASKE = 0x0f;
constexpr int MB_YESNO = 0x04;

} // namespace

Meldungsknoepfe meldungsknoepfe(int stil) {
    // Bits above the low four play no part: UNGESICHERT_STIL, 0x23, masks to 0x03 and gets three
    // buttons.
    switch (stil & MB_TYPMASKE) {
    case MB_YESNO:
        return {{{Text::Ja, IDYES, "ja"}, {Text::Nein, IDNO, "nein"}}, IDNO};
    case MB_SPEICHERN:
        return {{{Text::KnopfSpeichern, IDYES, "speichern"},
                 {Text::NichtSpeichern, IDNO, "nichtSpeichern"},
                 {Text::Abbrechen, IDCANCEL, "abbrechen"}},
                IDCANCEL};
    default:
        return {{{Text::OK, IDOK, "ok"}}, IDOK};
    }
}

Antwort ungesichertAntwort(int knopf) {
    switch (knopf) {
    case IDYES:
        return Antwort::Speichern;
    case IDNO:
        return Antwort::NichtSpeichern;
    // Anything but yes or no, IDCANCEL included, cancels, so weiterNach holds the command back.
    default:
        return Antwort::Abbrechen;
    }
}

} // namespace sudko::darstellung
