// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/netzstand.h"

#include "game/sitze.h"
#include "game/welt.h"
#include "savegame/abweichung.h"
#include "savegame/spieldatei.h"
#include "savegame/verlaufdatei.h"
#include "savegame/zuegedatei.h"

#include <algorithm>

namespace sudko::netz {

// The player's own selection is remembered, replaced by city 0 while the text is written, and put
// back. The game is changed for that moment, which is why the reference is not const.
std::string netzText(Regelwerk& regeln) {
    const std::int16_t auswahl = regeln.stand().instadt;
    regeln.ausgewaehlteStadtSetzen(0);
    std::string text = regeln.dateiText();
    regeln.ausgewaehlteStadtSetzen(auswahl);
    return text;
}

// Works from front to back: the save part ends at `ende`, the log begins at `zuege`, and the
// history lies between them. The log is then played and the resulting game written out again for
// comparison with the text.
bool ausText(Regelwerk& regeln, std::string_view text, std::string& fehler) {
    Spielstand datei;
    Namen(datei);
    std::size_t ende = 0;
    Lesefehler f;
    if (!spielstandLesen(text, datei, ende, &f)) {
        fehler = lesefehlerText(f);
        return false;
    }
    const std::size_t zuege = zuegeAnfang(text, ende);
    if (zuege == std::string_view::npos) {
        fehler = "kein Logbuch";
        return false;
    }
    const long zeile = 1 + static_cast<long>(std::count(text.begin(), text.begin() + zuege, '\n'));
    Verlauf oben;
    verlaufLesen(text.substr(ende, zuege - ende), oben, datei.runde);
    Logbuch log;
    if (!logbuchLesen(text.substr(zuege), zeile, oben, log, f)) {
        fehler = lesefehlerText(f);
        return false;
    }
    if (!regeln.nachspielen(log)) {
        fehler = "das Logbuch wird abgelehnt";
        return false;
    }
    // The text is compared as netzText writes it, with the first city selected, so a text saved
    // with another selection does not pass for the same game.
    const std::string wieder = netzText(regeln);
    if (wieder == text) return true;
    const auto a = ersteAbweichung(wieder, text);
    fehler = a ? abweichungText(*a) : "das Logbuch gibt einen anderen Text";
    return false;
}

int sitzzahl(const Spielstand& st) {
    return st.sitzzahl == 0 ? 1 : st.sitzzahl;
}

// The seat is not checked against the range here; zumSitz does that before it asks.
bool ausgeschieden(const Spielstand& st, int sitz) {
    return st.sitzzahl > 0 && st.draussen[sitz];
}

int sitzAmZug(const Spielstand& st) {
    return st.sitzzahl == 0 ? 0 : sitzVon(st, st.spieler);
}

Zug uebergabe() {
    return Zug{Befehl::Weiter, 0, {}};
}

bool vertretenerSitz(const Spielstand& st, int sitz) {
    return st.sitzzahl > 0 && sitz >= 0 && sitz < st.sitzzahl && st.vertreten[sitz];
}

// The seat travels as text in the answer's first field: seat 2 becomes {"2"}.
Zug vertretung(int sitz, bool an) {
    return Zug{an ? Befehl::Vertreten : Befehl::Zurueckgeben, 0,
               Antwort{IDOK, {std::to_string(sitz)}, {}}};
}

bool zumSitz(Regelwerk& regeln, int sitz) {
    const Spielstand& st = regeln.stand();
    if (sitz < 0 || sitz >= sitzzahl(st) || ausgeschieden(st, sitz)) return false;
    if (vertretenerSitz(st, sitz) && regeln.anwenden(vertretung(sitz, false)).abgelehnt)
        return false;
    // Each hand-over goes to a later seat: after as many as there are seats it is reached.
    for (int i = 0; i <= FIRMEN && st.Spiel != 0; ++i) {
        if (sitzAmZug(st) == sitz) return true;
        // The turn is already past the seat, and handing on would only lead towards the next
        // month. With the turn at seat 0 and seat 2 wanted, at most two hand-overs are needed;
        // with the turn at 2 and seat 1 wanted, it ends here.
        if (sitzAmZug(st) > sitz) return false;
        if (regeln.anwenden(uebergabe()).abgelehnt) return false;
    }
    return false;
}

} // namespace sudko::netz
