// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user interface of the headless runner: every message box, dialog, file dialog, title
// and button change becomes one output line; the player's answers come from the script line
// that is being played.
#include "game/oberflaeche.h"

#include <cstdio>
#include <deque>
#include <functional>
#include <string>

namespace sudko::sim {

// The output could not be written (its reader is gone, the disk is full): the run ends
// there, since nobody learns what the rest of the script would show.
struct Ausgabefehler {};

class SimOberflaeche : public Oberflaeche {
public:
    // Output lines go to `aus`, the runner's own complaints to `fehler`.
    explicit SimOberflaeche(std::FILE* aus, std::FILE* fehler = stderr)
        : aus_(aus), fehler_(fehler) {}

    // Answers for the line being played. A dialog answer may change the record and returns
    // the closing button; a question answer returns IDYES or IDNO. Unset answers cancel
    // dialogs; a question without an answer is a script error.
    std::function<int(Vorlage vorlage, Transfersatz* satz)> dialogAntwort;
    std::function<int()> frageAntwort;
    std::deque<std::string> dateiAntworten;

    void zuruecksetzen() {
        dialogAntwort = nullptr;
        frageAntwort = nullptr;
        dateiAntworten.clear();
    }

    int meldung(std::string_view text, std::string_view titel, int stil) override;
    int dialog(Vorlage vorlage, Transfersatz* satz, std::string_view titel) override;
    bool dateiOeffnen(FileDaten& daten) override { return datei("Öffnen", daten); }
    bool dateiSpeichern(FileDaten& daten) override { return datei("Speichern", daten); }
    void knoepfe(bool an) override;
    void titel(std::string_view text) override;

    bool knoepfeAn() const { return knoepfeAn_; }
    // The name the file dialog gave last: a refused file keeps the game's own name.
    const std::string& gewaehlt() const { return gewaehlt_; }
    // A line of the runner's own, not of the rules' user interface.
    void ausgeben(std::string_view zeile) {
        schreibe(zeile);
        schreibe("\n");
    }

    // A line for standard error, "sudko-sim: " in front; the output before it is flushed.
    void fehler(std::string_view zeile) {
        std::fflush(aus_);
        std::fprintf(fehler_, "sudko-sim: %.*s\n", static_cast<int>(zeile.size()), zeile.data());
    }

private:
    bool datei(std::string_view art, FileDaten& daten);
    void schreibe(std::string_view text) {
        if (std::fwrite(text.data(), 1, text.size(), aus_) != text.size()) throw Ausgabefehler{};
    }

    std::FILE* aus_;
    std::FILE* fehler_;
    bool knoepfeAn_ = false;
    std::string gewaehlt_;
};

} // namespace sudko::sim
