// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/nachspielen.h"

#include "commands/regelwerk.h"
#include "game/welt.h"
#include "savegame/abweichung.h"
#include "savegame/dateien.h"
#include "savegame/sitzdatei.h"
#include "savegame/spieldatei.h"
#include "savegame/verlaufdatei.h"
#include "savegame/zuegedatei.h"

#include <algorithm>

namespace sudko::sim {

int nachspielen(const std::string& pfad, std::FILE* fehler) {
    const auto melde = [&](int code, const std::string& text) {
        std::fprintf(fehler, "sudko-sim: %s\n", text.c_str());
        return code;
    };
    const auto text = dateiLesen(pfad, LESEGRENZE);
    if (!text) return melde(2, pfad + " kann nicht gelesen werden");
    Spielstand datei;
    Namen(datei);
    std::size_t ende = 0;
    Lesefehler f;
    if (!spielstandLesen(*text, datei, ende, &f)) return melde(2, pfad + ": " + lesefehlerText(f));
    const std::size_t zuege = zuegeAnfang(*text, ende);
    if (zuege == std::string::npos)
        return melde(2, pfad + " hält kein Logbuch (keinen Abschnitt Zuege)");
    const long zeile =
        1 + static_cast<long>(std::count(text->begin(),
                                         text->begin() + static_cast<std::ptrdiff_t>(zuege), '\n'));
    Logbuch log;
    // The start's history may name rows of the file's history above the log.
    Verlauf oben;
    const std::size_t sitze = sitzeAnfang(*text, ende, zuege);
    verlaufLesen(
        std::string_view(*text).substr(ende, (sitze == std::string::npos ? zuege : sitze) - ende),
        oben, datei.runde);
    if (!logbuchLesen(std::string_view(*text).substr(zuege), zeile, oben, log, f))
        return melde(2, pfad + ": " + lesefehlerText(f));

    StilleOberflaeche ui;
    Regelwerk regeln(ui, 0);
    // A record refused on the way stops the replay: the game it reached is compared all the
    // same, so that the first value it lacks is named too.
    const bool ganz = regeln.nachspielen(log);
    if (!ganz) {
        // The entry refused follows those the replay logged, or is the month whose entry it
        // logged fewer times.
        const auto& e = log.eintraege();
        std::size_t nr = regeln.logbuch().anzahl();
        if (nr > 0 && regeln.logbuch().eintraege().back().mal < e[nr - 1].mal) --nr;
        nr = std::min(nr, e.size() - 1);
        melde(1, "zuege[" + std::to_string(nr) + "] (Befehl " +
                     std::to_string(nummer(e[nr].zug.befehl)) + ") wird abgelehnt");
    }
    // Selecting a city is no record: the file's selection is the game's.
    regeln.ausgewaehlteStadtSetzen(datei.instadt);
    if (const auto a = ersteAbweichung(regeln.dateiText(), *text))
        return melde(1, abweichungText(*a));
    return 0;
}

} // namespace sudko::sim
