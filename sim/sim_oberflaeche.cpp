// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/sim_oberflaeche.h"

#include "resources/dialogvorlagen.h"

namespace sudko::sim {

// Turns what the rules ask of their user interface into lines of text and answers at once, so that
// a command runs to its end without waiting. The answers are fixed or come from stadtfensterKnopf
// and dateiAntworten, which hold for one script line. All output passes through schreibe, which
// only notes a failed write; the caller has to ask ausgabeFehlt afterwards. A dialog's line is
// made in two halves, dialogZeile and dialogGeschlossen: dialog joins them directly, while the
// script player fills in its answer between them.
int SimOberflaeche::meldung(std::string_view text, std::string_view titel, int stil) {
    if (stil == MB_FRAGE) {
        frage(text, titel, IDNO);
        return IDNO;
    }
    // The screen between two humans' turns, as a window with its one button.
    if (stil == MB_WECHSEL) {
        std::string zeile = "Dialog Spielerwechsel \"";
        zeile.append(titel).append("\": ").append(text).append(" -> ");
        zeile.append(sudko::text(Text::OK)).append("\n");
        schreibe(zeile);
        return IDOK;
    }
    std::string zeile = stil == MB_INFO ? "Info[" : "Warnung[";
    zeile.append(titel).append("]: ").append(text).append("\n");
    schreibe(zeile);
    return IDOK;
}

void SimOberflaeche::frage(std::string_view text, std::string_view titel, int antwort) {
    std::string zeile = "Frage[";
    zeile.append(titel).append("]: ").append(text);
    zeile += antwort == IDYES ? " -> Ja\n" : " -> Nein\n";
    schreibe(zeile);
}

int SimOberflaeche::dialog(Vorlage vorlage, Transfersatz* satz, std::string_view titel) {
    const int knopf = vorlage == Vorlage::Stadtinfo ? stadtfensterKnopf : IDOK;
    // Nothing is printed here, and IDCANCEL only lets the rules run on; Skriptspieler::rklick
    // finds the mark after they have returned and throws.
    if (knopf == KEIN_KNOPF) {
        unbeantwortet_ = true;
        return IDCANCEL;
    }
    dialogGeschlossen(dialogZeile(vorlage, satz, titel), vorlage, knopf);
    return knopf;
}

std::string SimOberflaeche::dialogZeile(Vorlage vorlage, Transfersatz* satz,
                                        std::string_view titel) const {
    const vorlagen::Dialogvorlage* v = vorlagen::dialogvorlage(nummer(vorlage));
    std::string zeile = "Dialog " + std::to_string(nummer(vorlage)) + " \"";
    // A title passed in wins over the template's own; a number without a template prints whatever
    // was passed, even an empty title.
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
                // A selected entry gets one star even if its index is listed twice. A text field
                // "5" and a list of A and B with B selected give ` 5 | [A; *B]`.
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
    return zeile;
}

void SimOberflaeche::dialogGeschlossen(std::string zeile, Vorlage vorlage, int knopf) {
    zeile.append(" -> ").append(vorlagen::knopfText(nummer(vorlage), knopf)).append("\n");
    schreibe(zeile);
}

bool SimOberflaeche::datei(std::string_view art, FileDaten& daten) {
    std::string zeile = "Dateidialog ";
    zeile.append(art).append(" -> ");
    // Only a "-" is taken from the queue; an empty queue cancels too, but has nothing to pop.
    if (dateiAntworten.empty() || dateiAntworten.front() == "-") {
        if (!dateiAntworten.empty()) dateiAntworten.pop_front();
        schreibe(zeile + "Abbruch\n");
        return false;
    }
    daten.dateiname = mitEndung(dateiAntworten.front(), daten.defExt);
    // Kept before the rules open the file, so that an error message can still name a file they
    // refuse.
    gewaehlt_ = daten.dateiname;
    dateiAntworten.pop_front();
    schreibe(zeile + daten.dateiname + "\n");
    // Nothing is written or replaced for a run whose output is lost: the dialog counts as
    // cancelled.
    return !ausgabeFehlt_;
}

void SimOberflaeche::knoepfe(bool an) {
    // Skriptspieler::knopf reads this state before each button command; locking the buttons
    // changes it without printing a line.
    knoepfeAn_ = an;
    if (an) schreibe("Knöpfe: an\n");
}

void SimOberflaeche::titel(std::string_view text) {
    std::string zeile = "Titel: ";
    zeile.append(text).append("\n");
    schreibe(zeile);
}

} // namespace sudko::sim
