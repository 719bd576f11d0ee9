// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user interface of the headless runner: every message box, dialog, file dialog, title
// and button change becomes one output line; the player's answers come from the script line
// that is being played.
//
// The rules call these services from inside a command, so none of them throws: a line the
// runner cannot answer, or output that cannot be written, is noted here and reported by the
// runner once the rules have returned.
#include "game/oberflaeche.h"

#include <cstdio>
#include <deque>
#include <string>

namespace sudko::sim {

// The output could not be written (its reader is gone, the disk is full): the run ends
// there, since nobody learns what the rest of the script would show.
struct Ausgabefehler {};

// A button that no window has: the city window is closed by none the script may name.
constexpr int KEIN_KNOPF = 0;

class SimOberflaeche : public Oberflaeche {
public:
    // Output lines go to `aus`, the runner's own complaints to `fehler`.
    explicit SimOberflaeche(std::FILE* aus, std::FILE* fehler = stderr)
        : aus_(aus), fehler_(fehler) {}

    // Answers for the line being played, to the windows the rules open themselves: the city
    // window closes with `stadtfensterKnopf` (IDOK shows the sales figures; KEIN_KNOPF
    // closes it unseen, and the window counts as unanswered), every other window with OK.
    // The file dialogs take the names of `dateiAntworten` in turn; "-", or none left,
    // cancels. A question is answered No.
    int stadtfensterKnopf = IDCANCEL;
    std::deque<std::string> dateiAntworten;

    void zuruecksetzen() {
        stadtfensterKnopf = IDCANCEL;
        dateiAntworten.clear();
        unbeantwortet_ = false;
    }
    // Whether a window was opened since the last reset that the line had no answer for.
    bool unbeantwortet() const { return unbeantwortet_; }

    int meldung(std::string_view text, std::string_view titel, int stil) override;
    int dialog(Vorlage vorlage, Transfersatz* satz, std::string_view titel) override;
    bool dateiOeffnen(FileDaten& daten) override { return datei("Öffnen", daten); }
    bool dateiSpeichern(FileDaten& daten) override { return datei("Speichern", daten); }
    void knoepfe(bool an) override;
    void titel(std::string_view text) override;

    // The line of a dialog as it opens, its record's fields as they stand then; its button
    // follows with dialogGeschlossen.
    std::string dialogZeile(Vorlage vorlage, Transfersatz* satz, std::string_view titel) const;
    void dialogGeschlossen(std::string zeile, Vorlage vorlage, int knopf);
    // The line of a question with its answer, IDYES or IDNO.
    void frage(std::string_view text, std::string_view titel, int antwort);

    bool knoepfeAn() const { return knoepfeAn_; }
    // The name the file dialog gave last: a refused file keeps the game's own name.
    const std::string& gewaehlt() const { return gewaehlt_; }
    // A line of the runner's own, not of the rules' user interface.
    void ausgeben(std::string_view zeile) {
        schreibe(zeile);
        schreibe("\n");
    }
    // Whether a line could not be written; every line after it is dropped.
    bool ausgabeFehlt() const { return ausgabeFehlt_; }

    // A line for standard error, "sudko-sim: " in front; the output before it is flushed.
    void fehler(std::string_view zeile) {
        std::fflush(aus_);
        std::fprintf(fehler_, "sudko-sim: %.*s\n", static_cast<int>(zeile.size()), zeile.data());
    }

private:
    bool datei(std::string_view art, FileDaten& daten);
    void schreibe(std::string_view text) {
        if (ausgabeFehlt_) return;
        if (std::fwrite(text.data(), 1, text.size(), aus_) != text.size()) ausgabeFehlt_ = true;
    }

    std::FILE* aus_;
    std::FILE* fehler_;
    bool knoepfeAn_ = false;
    bool unbeantwortet_ = false;
    bool ausgabeFehlt_ = false;
    std::string gewaehlt_;
};

} // namespace sudko::sim
