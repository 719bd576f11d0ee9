// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player who answers every dialog and question at random, but only as a player at the
// desktop program could: list entries are chosen from the lists shown (or none), numbers
// and names are typed into the fields meant for typing, buttons are OK or cancel.
#include "game/oberflaeche.h"
#include "game/transfer.h"

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>

namespace sudko::soak {

class Zufallsspieler : public Oberflaeche {
public:
    explicit Zufallsspieler(std::uint32_t saat, std::string datei)
        : rng_(saat), datei_(std::move(datei)) {}

    // How often each dialog template was shown and each kind of message box.
    std::map<int, long> dialoge;
    std::map<int, long> meldungen;

    int meldung(std::string_view, std::string_view, int stil) override {
        ++meldungen[stil];
        if (stil != MB_FRAGE) return IDOK;
        return wuerfel(2) == 0 ? IDYES : IDNO;
    }

    int dialog(Vorlage vorlage, Transfersatz* satz, std::string_view) override {
        ++dialoge[nummer(vorlage)];
        // A tenth of all dialogs are cancelled, whatever they hold.
        if (wuerfel(10) == 0) return IDCANCEL;
        if (auto* r = dynamic_cast<TDiaUeTraPu*>(satz)) {
            r->neuname.setze(name());
        } else if (auto* r = dynamic_cast<TraBauPu*>(satz)) {
            waehle(r->braunamen);
        } else if (auto* r = dynamic_cast<TraErwPu*>(satz)) {
            waehle(r->braunamen);
            r->text3.setze(zahl());
        } else if (auto* r = dynamic_cast<TraBierTraPu*>(satz)) {
            waehle(r->braunamen);
            waehle(r->stadtname);
            r->menge.setze(zahl());
        } else if (auto* r = dynamic_cast<TraGeldPu*>(satz)) {
            waehle(r->stadtname);
            r->menge.setze(zahl());
        } else if (auto* r = dynamic_cast<PreisTraPu*>(satz)) {
            for (Textfeld* f : {&r->text5, &r->text6, &r->text7})
                if (wuerfel(3) != 0) f->setze(preis());
        }
        return IDOK;
    }

    // The file dialogs choose the soak's own file; a few are cancelled.
    bool dateiOeffnen(FileDaten& d) override { return datei(d); }
    bool dateiSpeichern(FileDaten& d) override { return datei(d); }
    void knoepfe(bool an) override { knoepfeAn = an; }
    void titel(std::string_view) override {}

    bool knoepfeAn = false;

    std::int32_t wuerfel(std::int32_t n) {
        return std::uniform_int_distribution<std::int32_t>(0, n - 1)(rng_);
    }

private:
    // Mostly one entry, sometimes none (a player may press OK without choosing).
    void waehle(ListenDaten& liste) {
        liste.auswahl.clear();
        if (liste.eintraege.empty() || wuerfel(8) == 0) return;
        liste.waehle(wuerfel(static_cast<std::int32_t>(liste.eintraege.size())));
    }

    // What a player types into a number field: mostly sensible amounts, also zero,
    // negatives, huge numbers, fractions, exponents, blanks and text that is no number.
    std::string zahl() {
        switch (wuerfel(13)) {
        case 0:
            return "";
        case 1:
            return "0";
        case 2:
            return "-" + std::to_string(wuerfel(100000));
        case 3:
            return "999999999";
        case 4:
            return "1e" + std::to_string(wuerfel(400));
        case 5:
            return std::to_string(wuerfel(1000)) + "." + std::to_string(wuerfel(100));
        case 6:
            return "abc";
        case 7:
            return " " + std::to_string(wuerfel(50)) + "x";
        case 8:
            return std::to_string(15000 + wuerfel(10000));
        default:
            return std::to_string(wuerfel(wuerfel(2) == 0 ? 100 : 20000));
        }
    }

    std::string preis() {
        switch (wuerfel(6)) {
        case 0:
            return "0";
        case 1:
            return "-1";
        case 2:
            return std::to_string(wuerfel(100));
        case 3:
            return "1e30";
        default:
            return std::to_string(wuerfel(5)) + "." + std::to_string(wuerfel(100));
        }
    }

    std::string name() {
        static constexpr std::array<const char*, 8> teile = {"Hans", " ", "Meier",     "Ö",
                                                             "ß",    "~", "Brauerei ", "x"};
        if (wuerfel(10) == 0) return "";
        std::string n;
        const int laenge = 1 + wuerfel(12);
        for (int i = 0; i < laenge; ++i) n += teile[static_cast<std::size_t>(wuerfel(8))];
        return n;
    }

    bool datei(FileDaten& d) {
        if (wuerfel(6) == 0) return false;
        d.dateiname = datei_;
        return true;
    }

    std::mt19937 rng_;
    std::string datei_;
};

} // namespace sudko::soak
