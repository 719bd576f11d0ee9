// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Bankruptcy and victory, with their messages.
#include "commands/regelwerk.h"
#include "commands/schritte.h"
#include "game/regeln.h"
#include "game/sitze.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace sudko {

namespace {

// A message with an owner name, formatted on the stack as the title is, since a round shows
// it and a round allocates nothing. The name goes in whole, however long the player made
// it: a name too long for the buffer takes the way through the heap instead.
void namensMeldung(Meldungsziel& ziel, std::string_view vor, const std::string& name,
                   std::string_view nach, std::string_view titel) {
    char puffer[512];
    if (vor.size() + name.size() + nach.size() <= sizeof puffer) {
        char* p = std::copy(vor.begin(), vor.end(), puffer);
        p = std::copy(name.begin(), name.end(), p);
        p = std::copy(nach.begin(), nach.end(), p);
        ziel.melde(std::string_view(puffer, static_cast<std::size_t>(p - puffer)), titel,
                   Meldungsart::Warnung);
    } else {
        ziel.melde(std::string(vor) + name + std::string(nach), titel, Meldungsart::Warnung);
    }
}

} // namespace

void Regelwerk::pleite(std::int16_t nr) {
    Ergebnis e;
    schritte::Sammlung ziel(e.meldungen);
    pleite(nr, ziel);
    durchlaufen(zeige(std::move(e)), ui_);
}

void Regelwerk::gewinn(std::int16_t nr) {
    Ergebnis e;
    schritte::Sammlung ziel(e.meldungen);
    gewinn(nr, ziel);
    durchlaufen(zeige(std::move(e)), ui_);
}

void Regelwerk::pleite(std::int16_t nr, Meldungsziel& ziel) {
    // In single play the player's bankruptcy ends the game; at one screen the others play on.
    if (nr == st.spieler && st.sitzzahl == 0)
        ende_ = spielende(Spielende::Art::Pleite, -1, st, verlauf);
    namensMeldung(ziel, text(Text::PleiteVor), st.name[nr], text(Text::PleiteNach), "");
    firmaLoeschen(st, nr);
}

void Regelwerk::gewinn(std::int16_t nr, Meldungsziel& ziel) {
    // The summary names the player's own victory only in single play, as the message does.
    ende_ = spielende(nr == st.spieler && st.sitzzahl == 0 ? Spielende::Art::Gewonnen
                                                           : Spielende::Art::Verloren,
                      nr, st, verlauf);
    // At one screen a human's victory is every human's news: it names the winner.
    if (nr == st.spieler && st.sitzzahl == 0)
        ziel.melde(text(Text::Gewonnen), text(Text::Sieg), Meldungsart::Warnung);
    else
        namensMeldung(ziel, text(Text::GewinnerVor), st.name[nr], text(Text::GewinnerNach),
                      istMensch(st, nr) ? text(Text::Sieg) : text(Text::Verloren));
    loeschen();
}

std::optional<Berichtstext> Regelwerk::spielendeLesen() {
    if (!ende_) return std::nullopt;
    Berichtstext t = spielendeText(*ende_, st, verlauf);
    ende_.reset();
    return t;
}

void Regelwerk::loeschen() {
    for (std::int16_t c = 0; c < FIRMEN; ++c) firmaLoeschen(st, c);
}

} // namespace sudko
