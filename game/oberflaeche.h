// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user-interface services: the only way the rules reach a screen. The desktop program,
// the headless runner and the tests each implement this interface.
#include "game/dateitypen.h"
#include "game/transfer.h"
#include "game/vorlage.h"

#include <string>
#include <string_view>
#include <vector>

namespace sudko {

// Message box styles as the rules name them.
constexpr int MB_WARNUNG = 0x30; // MB_OK | MB_ICONEXCLAMATION
constexpr int MB_INFO = 0x40;    // MB_OK | MB_ICONINFORMATION
constexpr int MB_FRAGE = 0x24;   // MB_YESNO | MB_ICONQUESTION
// The screen between two humans' turns at one screen, which hides the last one's figures:
// OK alone, with the information sign, modal to the whole program (MB_TASKMODAL).
constexpr int MB_WECHSEL = 0x2040;

// What a message box is for; each kind has its own icon and buttons.
enum class Meldungsart {
    Warnung, // OK, with the exclamation mark
    Info,    // OK, with the information sign
    Frage,   // Yes and No, with the question mark
    Wechsel, // whose turn it is now, between two humans' turns; OK
};

// The style the user-interface services take for a kind, and the kind of a style (any
// style not a question's or an information's is a warning).
constexpr int stilVon(Meldungsart art) {
    return art == Meldungsart::Frage     ? MB_FRAGE
           : art == Meldungsart::Info    ? MB_INFO
           : art == Meldungsart::Wechsel ? MB_WECHSEL
                                         : MB_WARNUNG;
}
constexpr Meldungsart artVon(int stil) {
    return stil == MB_FRAGE     ? Meldungsart::Frage
           : stil == MB_INFO    ? Meldungsart::Info
           : stil == MB_WECHSEL ? Meldungsart::Wechsel
                                : Meldungsart::Warnung;
}

// Buttons as the message boxes and dialogs report them.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Settings of the open and save file dialogs, shared by both; the file name is the one of
// the last confirmed dialog and is kept for the program's lifetime. The dialogs show no
// read-only check box.
struct FileDaten {
    std::vector<Dateityp> filter; // the types offered; the rules give theirs from the texts
    std::string initialDir;
    std::string defExt = "SKO";
    std::string dateiname;
};

class Oberflaeche {
public:
    virtual ~Oberflaeche() = default;

    // A message box with text, caption and style; returns IDOK, IDYES or IDNO.
    virtual int meldung(std::string_view text, std::string_view titel, int stil) = 0;
    // A modal dialog on template `vorlage` with its transfer record (null for the About box).
    // `titel` replaces the template's caption when it is not empty. Returns the id of the
    // button that closed it: IDOK copies the controls back into the record, IDCANCEL not.
    virtual int dialog(Vorlage vorlage, Transfersatz* satz, std::string_view titel) = 0;
    // The open and save file dialogs; true when the player confirmed, the chosen name is
    // then in daten.dateiname (with the default extension applied).
    virtual bool dateiOeffnen(FileDaten& daten) = 0;
    virtual bool dateiSpeichern(FileDaten& daten) = 0;
    // Enables or disables the eight command buttons, in the order of their slots.
    virtual void knoepfe(bool an) = 0;
    // Sets the title line of the main window.
    virtual void titel(std::string_view text) = 0;
};

// Answers everything at once and shows nothing: message boxes are confirmed (questions
// with No), dialogs and file dialogs are cancelled. For benchmarks and headless runs.
class StilleOberflaeche : public Oberflaeche {
public:
    int meldung(std::string_view, std::string_view, int stil) override {
        return stil == MB_FRAGE ? IDNO : IDOK;
    }
    int dialog(Vorlage, Transfersatz*, std::string_view) override { return IDCANCEL; }
    bool dateiOeffnen(FileDaten&) override { return false; }
    bool dateiSpeichern(FileDaten&) override { return false; }
    void knoepfe(bool) override {}
    void titel(std::string_view) override {}
};

} // namespace sudko
