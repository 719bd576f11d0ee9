// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/sicherung.h"

namespace sudko::darstellung {

bool ersetztSpiel(Befehl b) {
    return b == Befehl::Neu || b == Befehl::Laden || b == Befehl::Ende;
}

bool beruehrtSicherung(Befehl b) {
    return b == Befehl::Neu || b == Befehl::Laden || b == Befehl::Speichern ||
           b == Befehl::SpeichernAls;
}

std::optional<Befehl> kuerzelBefehl(std::string_view taste, bool strg, bool alt, bool umschalt) {
    if (!strg || alt || umschalt || taste.size() != 1) return std::nullopt;
    char c = taste[0];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const Kuerzel& k : kuerzel)
        if (k.buchstabe == c) return k.befehl;
    return std::nullopt;
}

void Sicherungsstand::nachBefehl(Befehl b, std::string_view vorher, std::string_view nachher,
                                 std::optional<std::string_view> datei) {
    switch (b) {
    case Befehl::Neu:
    case Befehl::Laden:
        if (nachher != vorher) gesichert_ = nachher;
        break;
    case Befehl::Speichern:
    case Befehl::SpeichernAls:
        if (datei && *datei == nachher) gesichert_ = nachher;
        break;
    default:
        break;
    }
}

bool Sicherungsstand::ungesichert(std::string_view jetzt) const {
    return !jetzt.empty() && jetzt != gesichert_;
}

bool weiterNach(Antwort a, bool gesichert) {
    switch (a) {
    case Antwort::Speichern:
        return gesichert;
    case Antwort::NichtSpeichern:
        return true;
    case Antwort::Abbrechen:
        return false;
    }
    return false;
}

} // namespace sudko::darstellung
