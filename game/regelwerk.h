// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game: its state, its random generator and every command and engine operation that
// needs the user-interface services. The desktop program's client window and the headless
// runner forward their menu items, buttons and mouse clicks to these operations.
#include "game/oberflaeche.h"
#include "game/spielstand.h"
#include "game/transfer.h"
#include "game/verlauf.h"
#include "game/zufall.h"

#include <cstdint>
#include <string>

namespace sudko {

class Regelwerk {
public:
    Regelwerk(Oberflaeche& ui, std::uint32_t saat) : zufall(saat), ui_(ui) {}

    Spielstand st;
    Zufall zufall;
    FileDaten fileDaten;
    TDiaUeTraPu uebertragung; // keeps the name confirmed last
    TInfoFen InfoText;
    // The standings after every round of the game in progress, for the charts.
    Verlauf verlauf;

    // Menu "Spiel".
    void CmNeu();                                   // 101
    void CmLaden();                                 // 102
    void CmSpeichern();                             // 103
    void CmSpeichernals();                          // 104
    bool CmEnable() const { return st.Spiel != 0; } // enabling of 103 and 104
    void CmStat();                                  // 106
    void CmHelpAbout();                             // 108

    // Loads the named file exactly as "Öffnen" does once the file is chosen: the program's
    // file argument.
    void CmLadenDatei(const std::string& name);

    // The eight command buttons.
    void CmBrBauen();     // 1
    void CmBrErweitern(); // 2
    void CmLagerhaus();   // 3
    void CmGeld();        // 4
    void CmWeiter();      // 5
    void CmBierTrans();   // 6
    void CmSorteNeu();    // 7
    void CmPreise();      // 8
    // Runs the command of a button id 1..8; other ids do nothing.
    void befehl(int id);

    // The map: a left click selects a city, a right click also opens its information.
    void EvLButtonDown(std::int16_t x, std::int16_t y);
    void EvRButtonDown(std::int16_t x, std::int16_t y);
    // Drawing the window keeps the buttons disabled while no game exists.
    void Paint();

    // Company value, bankruptcy, victory.
    void pleite(std::int16_t nr);
    void gewinn(std::int16_t nr);
    void loeschen();

    // "SUDKO! - <name> in <city>, <round>.Runde"
    void titelSetzen();

    Oberflaeche& ui() { return ui_; }

private:
    void ladeGewaehlteDatei();

    Oberflaeche& ui_;
};

} // namespace sudko
