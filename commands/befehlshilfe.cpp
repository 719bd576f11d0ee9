// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What each command does, in one line, and why it is grayed: the texts of the buttons' and
// the menu items' tooltips.
#include "commands/befehlstabelle.h"

#include <string>

namespace sudko {

namespace {

// Pairs a command with the text that describes it and, while the command is blocked, adds the
// reason after a space. befehlsbeschreibung searches the pairs in hilfen for the command, then
// asks grund which text belongs to the given Sperre. Both work with text ids, and the strings are
// looked up at each call, so nothing here keeps a string from one call to the next.
struct Hilfe {
    Befehl befehl;
    Text text;
};

constexpr Hilfe hilfen[] = {
    {Befehl::BrauereiBauen, Text::TippBauen},
    {Befehl::BrauereiErweitern, Text::TippErweitern},
    {Befehl::Lagerhaus, Text::TippLagerhaus},
    {Befehl::Geld, Text::TippGeld},
    {Befehl::Weiter, Text::TippWeiter},
    {Befehl::BierTransport, Text::TippTransport},
    {Befehl::SorteNeu, Text::TippSorte},
    {Befehl::Preise, Text::TippPreise},
    {Befehl::Neu, Text::TippNeu},
    {Befehl::Laden, Text::TippOeffnen},
    {Befehl::Speichern, Text::TippSpeichern},
    {Befehl::SpeichernAls, Text::TippSpeichernAls},
    {Befehl::Ende, Text::TippEnde},
    {Befehl::Statistik, Text::TippFirmenwerte},
    {Befehl::HilfeInhalt, Text::TippInhalt},
    {Befehl::Info, Text::TippInfo},
    {Befehl::Verlauf, Text::TippVerlauf},
    {Befehl::Rueckgaengig, Text::TippRueckgaengig},
    {Befehl::Wiederholen, Text::TippWiederholen},
    {Befehl::Monatsbericht, Text::TippMonatsbericht},
    {Befehl::Statuszeile, Text::TippStatuszeile},
    {Befehl::Einfuehrung, Text::TippEinfuehrung},
    {Befehl::Mitspieler, Text::TippMitspieler},
};

// Text::Keiner means there is no reason to add; Sperre::Keine leaves the switch and ends there. As
// there is no default branch, a compiler that checks enumerations can report a new Sperre value
// without a case.
Text grund(Sperre s) {
    switch (s) {
    case Sperre::Keine:
        break;
    case Sperre::KeinSpiel:
        return Text::GrauKeinSpiel;
    case Sperre::NichtsZurueck:
        return Text::GrauNichtsZurueck;
    case Sperre::NichtsWieder:
        return Text::GrauNichtsWieder;
    case Sperre::KeinMitspieler:
        return Text::GrauKeinMitspieler;
    }
    return Text::Keiner;
}

} // namespace

std::string befehlsbeschreibung(Befehl b, Sperre sperre) {
    for (const Hilfe& h : hilfen)
        if (h.befehl == b) {
            std::string aus(text(h.text));
            if (const Text g = grund(sperre); g != Text::Keiner) aus.append(" ").append(text(g));
            return aus;
        }
    // Vertreten and Zurueckgeben have no pair in hilfen and end here, whatever `sperre` says.
    return {};
}

} // namespace sudko
