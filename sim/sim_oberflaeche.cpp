// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/sim_oberflaeche.h"

#include "resources/dialogvorlagen.h"
#include "sim/skript.h"

namespace sudko::sim {

int SimOberflaeche::meldung(std::string_view text, std::string_view titel, int stil) {
    std::string zeile;
    if (stil == MB_FRAGE) {
        if (!frageAntwort) throw Skriptfehler{"keine Antwort auf die Frage"};
        const int antwort = frageAntwort();
        zeile = "Frage[";
        zeile.append(titel).append("]: ").append(text);
        zeile += antwort == IDYES ? " -> Ja\n" : " -> Nein\n";
        schreibe(zeile);
        return antwort;
    }
    zeile = stil == MB_INFO ? "Info[" : "Warnung[";
    zeile.append(titel).append("]: ").append(text).append("\n");
    schreibe(zeile);
    return IDOK;
}

int SimOberflaeche::dialog(Vorlage vorlage, Transfersatz* satz, std::string_view titel) {
    const vorlagen::Dialogvorlage* v = vorlagen::dialogvorlage(nummer(vorlage));
    std::string zeile = "Dialog " + std::to_string(nummer(vorlage)) + " \"";
    zeile.append(!titel.empty() || v == nullptr ? titel : text(v->titel)).append("\":");
    if (satz) {
        bool erstes = true;
        for (Feld f : satz->felder()) {
            zeile += erstes ? " " : " | ";
            erstes = false;
            if (auto* t = std::get_if<Textfeld*>(&f)) {
                zeile += (*t)->text();
                continue;
            }
            const ListenDaten& liste = *std::get<ListenDaten*>(f);
            zeile += '[';
            for (std::size_t i = 0; i < liste.eintraege.size(); ++i) {
                if (i > 0) zeile += "; ";
                for (int a : liste.auswahl)
                    if (a == static_cast<int>(i)) {
                        zeile += '*';
                        break;
                    }
                zeile += liste.eintraege[i];
            }
            zeile += ']';
        }
    }
    const int knopf = dialogAntwort ? dialogAntwort(vorlage, satz) : IDCANCEL;
    zeile.append(" -> ").append(vorlagen::knopfText(nummer(vorlage), knopf)).append("\n");
    schreibe(zeile);
    return knopf;
}

bool SimOberflaeche::datei(std::string_view art, FileDaten& daten) {
    std::string zeile = "Dateidialog ";
    zeile.append(art).append(" -> ");
    if (dateiAntworten.empty() || dateiAntworten.front() == "-") {
        if (!dateiAntworten.empty()) dateiAntworten.pop_front();
        schreibe(zeile + "Abbruch\n");
        return false;
    }
    daten.dateiname = mitEndung(dateiAntworten.front(), daten.defExt);
    gewaehlt_ = daten.dateiname;
    dateiAntworten.pop_front();
    schreibe(zeile + daten.dateiname + "\n");
    return true;
}

void SimOberflaeche::knoepfe(bool an) {
    knoepfeAn_ = an;
    if (an) schreibe("Knöpfe: an\n");
}

void SimOberflaeche::titel(std::string_view text) {
    std::string zeile = "Titel: ";
    zeile.append(text).append("\n");
    schreibe(zeile);
}

} // namespace sudko::sim
