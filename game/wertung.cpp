// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/regelwerk.h"
#include "game/regeln.h"
#include "game/welt.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace sudko {

Taler wertung(const Spielstand& st, std::int16_t i) {
    Taler wert = 0;
    for (int k = 0; k < STAEDTE; ++k) {
        if (st.lagerhaus[i][k] != 0) wert += 5000;
        wert += st.geld[i][k];
        for (int s = 0; s < SORTEN; ++s) {
            const std::int32_t kap = st.kapazitaet[i][s][k];
            if (kap > 0) {
                wert += 15000;
                if (kap > 1000) wert += static_cast<Taler>(kap - 1000) * 11;
            }
        }
    }
    return wert;
}

void firmaLoeschen(Spielstand& st, std::int16_t c) {
    for (int k = 0; k < STAEDTE; ++k) {
        st.lagerhaus[c][k] = 0;
        st.geld[c][k] = 0;
        for (int s = 0; s < SORTEN; ++s) {
            st.kapazitaet[c][s][k] = 0;
            st.preis[c][s][k] = 0;
            st.angebot[c][s][k] = 0;
            st.prokost[c][s][k] = 0;
            st.verkauf[c][s][k] = 0;
            st.aktang[c][s][k] = 0;
            st.bierqual[c][s] = 0;
            st.kostenf[c][s] = 0;
        }
    }
}

std::int32_t absatz(const Spielstand& st, std::int16_t c) {
    std::int64_t summe = 0;
    for (int k = 0; k < STAEDTE; ++k)
        for (int s = 0; s < SORTEN; ++s) summe += st.verkauf[c][s][k];
    return summe32(summe);
}

std::int64_t gesamtKapazitaet(const Spielstand& st, std::int16_t c) {
    std::int64_t summe = 0;
    for (int k = 0; k < STAEDTE; ++k)
        for (int s = 0; s < SORTEN; ++s) summe += st.kapazitaet[c][s][k];
    return summe;
}

float marktanteil(std::int32_t absatz) {
    return static_cast<float>(static_cast<Taler>(absatz) / GESAMTBEDARF * 100);
}

namespace {

// A message with an owner name, formatted on the stack as the title is, since a round shows
// it and a round allocates nothing. The name goes in whole, however long the player made
// it: a name too long for the buffer takes the way through the heap instead.
void namensMeldung(Oberflaeche& ui, std::string_view vor, const std::string& name,
                   std::string_view nach, std::string_view titel) {
    char puffer[512];
    if (vor.size() + name.size() + nach.size() <= sizeof puffer) {
        char* p = std::copy(vor.begin(), vor.end(), puffer);
        p = std::copy(name.begin(), name.end(), p);
        p = std::copy(nach.begin(), nach.end(), p);
        ui.meldung(std::string_view(puffer, static_cast<std::size_t>(p - puffer)), titel,
                   MB_WARNUNG);
    } else {
        ui.meldung(std::string(vor) + name + std::string(nach), titel, MB_WARNUNG);
    }
}

} // namespace

void Regelwerk::pleite(std::int16_t nr) {
    namensMeldung(ui_, "Die Firma von ", st.name[nr], " ist Pleite und wurde aufgelöst", "");
    firmaLoeschen(st, nr);
}

void Regelwerk::gewinn(std::int16_t nr) {
    if (nr == st.spieler)
        ui_.meldung("Gratulation, Sie haben das Spiel gewonnen!", "SIEG", MB_WARNUNG);
    else
        namensMeldung(ui_, "Der Spieler ", st.name[nr], " hat das Spiel gewonnen!",
                      "Leider verloren...");
    loeschen();
}

void Regelwerk::loeschen() {
    for (std::int16_t c = 0; c < FIRMEN; ++c) firmaLoeschen(st, c);
}

} // namespace sudko
