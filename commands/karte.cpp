// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The map's clicks: selecting a city, and its information and sales figures.
#include "commands/regelwerk.h"
#include "game/format.h"
#include "game/regeln.h"

namespace sudko {

// A click beside every city keeps the earlier selection, since stadtBei then gives a negative
// number, but the title is set again either way. Without a game nothing changes.
Ablauf Regelwerk::linksklickAblauf(std::int16_t x, std::int16_t y) {
    if (st.Spiel == 0) co_return;
    const int k = stadtBei(x, y);
    if (k >= 0) st.instadt = static_cast<std::int16_t>(k);
    titelSetzen();
}

// Fills the city dialog from the player's own company, then, when that is confirmed, lists the
// sales of all companies there. InfoText is emptied first because the lines below are set only
// under conditions and would otherwise keep the last city's text.
Ablauf Regelwerk::rechtsklickAblauf(std::int16_t x, std::int16_t y) {
    InfoText.leeren();
    if (st.Spiel == 0) co_return;
    const int treffer = stadtBei(x, y);
    if (treffer >= 0) st.instadt = static_cast<std::int16_t>(treffer);
    // Read after the selection, so a click that hits no city reports on the one already selected.
    const int k = st.instadt;
    const int c = st.spieler;

    InfoText.text1.setze(formatiere(text(Text::StadtZeile).data(), static_cast<long>(st.bedarf[k]),
                                    static_cast<double>(st.stqual[k]),
                                    talerText(st.geld[c][k]).c_str()));
    // Each brand slot has its fixed line: capacity in slot 1 alone fills text3 and leaves text2
    // and text4 empty.
    Textfeld* brauereien[SORTEN] = {&InfoText.text2, &InfoText.text3, &InfoText.text4};
    for (int s = 0; s < SORTEN; ++s)
        if (st.kapazitaet[c][s][k] > 0) {
            brauereien[s]->setze(formatiere(
                "%s (%1.2f, %1.2f, %ld l, %7s)", st.brauerei[c][s].c_str(),
                static_cast<double>(st.bierqual[c][s]), static_cast<double>(st.kostenf[c][s]),
                static_cast<long>(st.kapazitaet[c][s][k]), talerText(st.prokost[c][s][k]).c_str()));
        }
    InfoText.text5.setze(st.lagerhaus[c][k] == 0 ? text(Text::LagerhausNicht)
                                                 : text(Text::LagerhausDa));
    Textfeld* angebote[SORTEN] = {&InfoText.text6, &InfoText.text7, &InfoText.text8};
    for (int s = 0; s < SORTEN; ++s)
        if (st.aktang[c][s][k] > 0)
            angebote[s]->setze(
                formatiere(text(Text::AngebotZeile).data(), static_cast<long>(st.aktang[c][s][k]),
                           st.brauerei[c][s].c_str(), static_cast<double>(st.preis[c][s][k])));
    titelSetzen();

    const int knopf = co_await Dialogschritt{Vorlage::Stadtinfo, &InfoText, st.stadt[k]};
    if (knopf != IDOK) co_return;
    // The list lives in the coroutine's frame, so the pointer to it stays valid while the dialog
    // below is open.
    ListenSatz VerInfo;
    for (int f = 0; f < FIRMEN; ++f)
        for (int s = 0; s < SORTEN; ++s)
            if (st.angebot[f][s][k] > 0) {
                const std::string hilftext = formatiere(
                    text(Text::VerkaufZeile).data(), st.name[f].c_str(), st.brauerei[f][s].c_str(),
                    static_cast<double>(st.bierqual[f][s]), static_cast<double>(st.preis[f][s][k]),
                    static_cast<long>(st.angebot[f][s][k]), static_cast<long>(st.verkauf[f][s][k]));
                VerInfo.zeilen.hinzu(schneideZeichen(hilftext, 99));
            }
    co_await Dialogschritt{Vorlage::Verkaufszahlen, &VerInfo, ""};
}

// Acts only while no game runs; with one, the buttons stay as they are.
void Regelwerk::Paint() {
    if (st.Spiel == 0) ui_.knoepfe(false);
}

} // namespace sudko
