// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Busy rounds for the benchmarks: games on many seeds in which the player, too, builds,
// expands, ships, moves money and sets prices, as a script drawn from the seed would make
// them do, while the computer companies play their own turns. Only rounds before a victory
// are kept: a victory clears every company, and the rounds after it loop over empty tables.
// Compiled with either money type (bench/x87); both draw the same games, since the rules
// give the same bits.
#include "commands/regelwerk.h"
#include "game/transfer.h"
#include "tests/gemeinsam/namens_oberflaeche.h"
#include "tests/gemeinsam/pruefzugang.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sudko::bench {

// A player who answers every dialog with a choice a player would make: one of the entries
// listed, an amount within reason, prices around the start price. The choices come from a
// small generator of its own, so the games are the same on every system.
class Betriebsspieler : public test::NamensOberflaeche {
public:
    explicit Betriebsspieler(std::uint32_t saat) : zustand_(saat * 2654435761u + 1) {}

    int meldung(std::string_view, std::string_view, int stil) override {
        // Questions (the warehouse, a new brand) are answered yes.
        return stil == MB_FRAGE ? IDYES : IDOK;
    }

    int dialog(Vorlage vorlage, Transfersatz* satz, std::string_view t) override {
        if (vorlage == Vorlage::NeuesSpiel)
            return test::NamensOberflaeche::dialog(vorlage, satz, t);
        if (auto* r = dynamic_cast<TraBauPu*>(satz)) {
            waehle(r->braunamen);
        } else if (auto* r = dynamic_cast<TraErwPu*>(satz)) {
            waehle(r->braunamen);
            r->text3.setze(std::to_string(100 * (1 + wuerfel(20))));
        } else if (auto* r = dynamic_cast<TraBierTraPu*>(satz)) {
            waehle(r->braunamen);
            waehle(r->stadtname);
            r->menge.setze(std::to_string(100 * (1 + wuerfel(30))));
        } else if (auto* r = dynamic_cast<TraGeldPu*>(satz)) {
            waehle(r->stadtname);
            r->menge.setze(std::to_string(1000 * (1 + wuerfel(20))));
        } else if (auto* r = dynamic_cast<PreisTraPu*>(satz)) {
            for (Textfeld* f : {&r->text5, &r->text6, &r->text7})
                f->setze(std::to_string(1 + wuerfel(4)) + "." + std::to_string(wuerfel(10)));
        } else {
            return IDCANCEL;
        }
        return IDOK;
    }

    // The player's month: one to three commands in cities drawn at random.
    void zug(Regelwerk& regeln) {
        const int zahl = 1 + wuerfel(3);
        for (int i = 0; i < zahl; ++i) {
            Pruefzugang::st(regeln).instadt = static_cast<std::int16_t>(wuerfel(STAEDTE));
            switch (wuerfel(8)) {
            case 0:
                regeln.CmBrBauen();
                break;
            case 1:
                regeln.CmBrErweitern();
                break;
            case 2:
            case 3:
                regeln.CmBierTrans();
                break;
            case 4:
                regeln.CmGeld();
                break;
            case 5:
                regeln.CmPreise();
                break;
            case 6:
                regeln.CmLagerhaus();
                break;
            default:
                regeln.CmSorteNeu();
                break;
            }
        }
    }

    std::int32_t wuerfel(std::int32_t n) {
        zustand_ ^= zustand_ << 13;
        zustand_ ^= zustand_ >> 17;
        zustand_ ^= zustand_ << 5;
        return static_cast<std::int32_t>(zustand_ % static_cast<std::uint32_t>(n));
    }

private:
    void waehle(ListenDaten& liste) {
        liste.auswahl.clear();
        if (!liste.eintraege.empty())
            liste.waehle(wuerfel(static_cast<std::int32_t>(liste.eintraege.size())));
    }

    std::uint32_t zustand_;
};

// The state just before a round: the player has made their moves, "Nächste Runde" follows.
struct Vorrunde {
    Spielstand st;
    Zufall zufall;
};

// One game of the corpus: its seed, the states before the sampled rounds, and the round of
// its victory (the first round that did not advance), or 0 if none came before `bis`.
struct Partie {
    std::uint32_t saat = 0;
    std::vector<Vorrunde> runden;
    int siegRunde = 0;
};

// Plays seeds 1 to `saaten` up to round `bis` or the round before a victory, and keeps the
// state before every `schritt`-th round from round `ab` on. The player acts every round.
inline std::vector<Partie> korpus(int saaten = 16, int ab = 10, int schritt = 5, int bis = 400) {
    std::vector<Partie> partien;
    for (int s = 1; s <= saaten; ++s) {
        Partie p;
        p.saat = static_cast<std::uint32_t>(s);
        Betriebsspieler ui(p.saat);
        Regelwerk regeln(ui, p.saat);
        regeln.CmNeu();
        std::vector<Vorrunde> kandidaten;
        while (regeln.stand().runde < bis) {
            ui.zug(regeln);
            const int runde = regeln.stand().runde;
            const bool behalten = runde >= ab && (runde - ab) % schritt == 0;
            if (behalten) kandidaten.push_back({regeln.stand(), regeln.generator()});
            regeln.CmWeiter();
            if (regeln.stand().runde == runde) {
                // A victory: that round is no busy round, nor anything after it.
                if (behalten) kandidaten.pop_back();
                p.siegRunde = runde;
                break;
            }
        }
        p.runden = std::move(kandidaten);
        partien.push_back(std::move(p));
    }
    return partien;
}

} // namespace sudko::bench
