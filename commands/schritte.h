// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two steps of each player command, for the dispatch in zug.cpp. A step is given the
// game and the city the command is given in; the ask step changes nothing (it draws from a
// copy of the generator where it must preview an offer), the apply step asks again first,
// so that a check the answers have outdated refuses the record with its own message.
#include "commands/ablauf.h"
#include "commands/zug.h"
#include "game/oberflaeche.h"
#include "game/spielstand.h"
#include "game/zufall.h"
#include "resources/texte.h"

namespace sudko::schritte {

// The messages of a month, kept for its flow to show them once the month has run. A month
// has a message for each bankruptcy and one for a victory, so its messages are kept in
// place and a month allocates nothing; a text too long for its place, and any message
// beyond them, is kept on the heap.
class Monatsmeldungen final : public Meldungsziel {
public:
    void melde(std::string_view text, std::string_view titel, Meldungsart art) override;
    std::size_t zahl() const { return zahl_ + weitere_.size(); }
    Meldungsschritt operator[](std::size_t i) const;

private:
    struct Platz {
        char puffer[512];
        std::size_t textLaenge, titelLaenge;
        std::string lang; // text and caption when they do not fit
        Meldungsart art;
    };
    static constexpr std::size_t PLAETZE = FIRMEN + 1;
    Platz plaetze_[PLAETZE];
    std::size_t zahl_ = 0;
    std::vector<Nachricht> weitere_;
};

// Collects the messages for the result of a record.
class Sammlung final : public Meldungsziel {
public:
    explicit Sammlung(std::vector<Nachricht>& meldungen) : meldungen_(meldungen) {}
    void melde(std::string_view text, std::string_view titel, Meldungsart art) override {
        meldungen_.push_back({std::string(text), std::string(titel), art});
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
