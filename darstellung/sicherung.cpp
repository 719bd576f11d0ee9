// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/sicherung.h"

#include "resources/dialogvorlagen.h"

#include <utility>

namespace sudko::darstellung {

namespace {

// Ties menu ids to file commands and tracks whether the game in play differs from its last saved
// text. An id is resolved through its menu item's text, which this table pairs with a command;
// befehlsId walks the same way back. After a command, nachBefehl moves the saved text forward, and
// ungesichert compares the current game with it.
constexpr std::pair<Text, Dateibefehl> texte[] = {
    {Text::MenueNeu, Dateibefehl::Neu},
    {Text::MenueOeffnen, Dateibefehl::Oeffnen},
    {Text::MenueSpeichern, Dateibefehl::Speichern},
    {Text::MenueSpeichernAls, Dateibefehl::SpeichernAls},
    {Text::MenueEnde, Dateibefehl::Ende},
};

} // namespace

Dateibefehl dateibefehl(int id) {
    // Menu items may carry id 0 as well, so 0 is turned away before the search.
    if (id == 0) return Dateibefehl::Keiner;
    for (const vorlagen::Menuepunkt& p : vorlagen::menue())
        if (p.id == id)
            for (const auto& [t, d] : texte)
                if (p.text == t) return d;
    return Dateibefehl::Keiner;
}

int befehlsId(Dateibefehl d) {
    for (const auto& [t, b] : texte)
        if (b == d)
            for (const vorlagen::Menuepunkt& p : vorlagen::menue())
                if (p.text == t && p.id != 0) return p.id;
    return 0;
}

bool ersetztSpiel(int id) {
    const Dateibefehl d = dateibefehl(id);
    return d == Dateibefehl::Neu || d == Dateibefehl::Oeffnen || d == Dateibefehl::Ende;
}

int befehlsId(const Kuerzel& k) {
    for (const vorlagen::Menuepunkt& p : vorlagen::menue())
        if (p.text == k.punkt && p.id != 0) return p.id;
    return 0;
}

int kuerzelBefehl(std::string_view taste, bool strg, bool alt, bool umschalt) {
    // A key name such as "Enter" is longer than one character and gives 0.
    if (!strg || alt || taste.size() != 1) return 0;
    char c = taste[0];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // Shift must match exactly: with it Z finds the second Z entry, while S finds none and gives
    // 0.
    for (const Kuerzel& k : kuerzel)
        if (k.buchstabe == c && k.umschalt == umschalt) return befehlsId(k);
    return 0;
}

bool Sicherungsstand::beruehrt(int id) {
    const Dateibefehl d = dateibefehl(id);
    return d != Dateibefehl::Keiner && d != Dateibefehl::Ende;
}

void Sicherungsstand::nachBefehl(int id, std::string_view vorher, std::string_view nachher,
                                 std::optional<std::string_view> datei) {
    switch (dateibefehl(id)) {
    case Dateibefehl::Neu:
    case Dateibefehl::Oeffnen:
        // Unchanged text leaves gesichert_ as it was, so a cancelled Open does not pass pending
        // changes off as saved.
        if (nachher != vorher) gesichert_ = nachher;
        break;
    case Dateibefehl::Speichern:
    case Dateibefehl::SpeichernAls:
        if (datei && *datei == nachher) gesichert_ = nachher;
        break;
    case Dateibefehl::Keiner:
    case Dateibefehl::Ende:
        break;
    }
}

bool Sicherungsstand::ungesichert(std::string_view jetzt) const {
    // gesichert_ starts empty, so a game counts as unsaved until nachBefehl has stored a text.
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
    // Reached only by a value outside the three answers; the command then stays held back.
    return false;
}

} // namespace sudko::darstellung
