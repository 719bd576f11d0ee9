// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two steps of each player command, for the dispatch in zug.cpp. A step is given the
// game and the city the command is given in; the ask step changes nothing (it draws from a
// copy of the generator where it must preview an offer), the apply step asks again first,
// so that a check the answers have outdated refuses the record with its own message.
#include "commands/zug.h"
#include "game/oberflaeche.h"
#include "game/spielstand.h"
#include "game/zufall.h"
#include "resources/texte.h"

namespace sudko::schritte {

// Shows every message at once.
class Anzeige final : public Meldungsziel {
public:
    explicit Anzeige(Oberflaeche& ui) : ui_(ui) {}
    void melde(std::string_view text, std::string_view titel, int stil) override {
        ui_.meldung(text, titel, stil);
    }

private:
    Oberflaeche& ui_;
};

// Collects the messages for the result of a record.
class Sammlung final : public Meldungsziel {
public:
    explicit Sammlung(std::vector<Nachricht>& meldungen) : meldungen_(meldungen) {}
    void melde(std::string_view text, std::string_view titel, int stil) override {
        meldungen_.push_back({std::string(text), std::string(titel), stil});
    }

private:
    std::vector<Nachricht>& meldungen_;
};

// A refusal with the warning `t`, and the same refusal as the result of applying.
Ablehnung ablehnung(Text t);
Ergebnis abgelehnt(const Ablehnung& a);
// A warning that follows the answers.
Nachricht warnung(Text t);

Frage bauenFrage(const Spielstand& st, const Zufall& zufall, int k0);
Ergebnis bauenAnwenden(Spielstand& st, Zufall& zufall, int k0, const Antwort& a);
Frage erweiternFrage(const Spielstand& st, const Zufall& zufall, int k0);
Ergebnis erweiternAnwenden(Spielstand& st, Zufall& zufall, int k0, const Antwort& a);
Frage lagerhausFrage(const Spielstand& st, const Zufall& zufall, int k0);
Ergebnis lagerhausAnwenden(Spielstand& st, Zufall& zufall, int k0, const Antwort& a);
Frage geldFrage(const Spielstand& st, const Zufall& zufall, int k0);
Ergebnis geldAnwenden(Spielstand& st, Zufall& zufall, int k0, const Antwort& a);
Frage transportFrage(const Spielstand& st, const Zufall& zufall, int k0);
Ergebnis transportAnwenden(Spielstand& st, Zufall& zufall, int k0, const Antwort& a);
Frage sorteFrage(const Spielstand& st, const Zufall& zufall, int k0);
Ergebnis sorteAnwenden(Spielstand& st, Zufall& zufall, int k0, const Antwort& a);
Frage preiseFrage(const Spielstand& st, const Zufall& zufall, int k0);
Ergebnis preiseAnwenden(Spielstand& st, Zufall& zufall, int k0, const Antwort& a);

} // namespace sudko::schritte
