// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/befehlstabelle.h"

#include "commands/regelwerk.h"
#include "game/sitze.h"
#include "resources/dialogvorlagen.h"

#include <array>

namespace sudko {

namespace {

using Handler = Ablauf (Regelwerk::*)();

// What the resources do not say: whether a command needs a game and who runs it.
struct Regel {
    Befehl befehl;
    bool brauchtSpiel;
    Ausfuehrung ausfuehrung;
    Handler handler;
    bool speichert;
};

constexpr auto R = Ausfuehrung::Regeln;
constexpr Regel regeln[] = {
    // The buttons are enabled only while a game exists.
    {Befehl::BrauereiBauen, true, R, &Regelwerk::bauenAblauf, false},
    {Befehl::BrauereiErweitern, true, R, &Regelwerk::erweiternAblauf, false},
    {Befehl::Lagerhaus, true, R, &Regelwerk::lagerhausAblauf, false},
    {Befehl::Geld, true, R, &Regelwerk::geldAblauf, false},
    {Befehl::Weiter, true, R, &Regelwerk::weiterAblauf, false},
    {Befehl::BierTransport, true, R, &Regelwerk::transportAblauf, false},
    {Befehl::SorteNeu, true, R, &Regelwerk::sorteAblauf, false},
    {Befehl::Preise, true, R, &Regelwerk::preiseAblauf, false},
    {Befehl::Neu, false, R, &Regelwerk::neuAblauf, false},
    {Befehl::Laden, false, R, &Regelwerk::ladenAblauf, false},
    // Grayed also once the first month has begun.
    {Befehl::Mitspieler, true, R, &Regelwerk::mitspielerAblauf, false},
    {Befehl::Speichern, true, R, &Regelwerk::speichernAblauf, true},
    {Befehl::SpeichernAls, true, R, &Regelwerk::speichernAlsAblauf, true},
    // Grayed also while there is nothing to take back or to give again.
    {Befehl::Rueckgaengig, true, R, &Regelwerk::rueckgaengigAblauf, false},
    {Befehl::Wiederholen, true, R, &Regelwerk::wiederholenAblauf, false},
    {Befehl::Ende, false, Ausfuehrung::Beenden, nullptr, false},
    // Always in the menu: without a game the command shows nothing.
    {Befehl::Statistik, false, R, &Regelwerk::statistikAblauf, false},
    {Befehl::HilfeInhalt, false, Ausfuehrung::Handbuch, nullptr, false},
    {Befehl::Info, false, R, &Regelwerk::infoAblauf, false},
    {Befehl::Verlauf, true, Ausfuehrung::Verlauf, nullptr, false},
    {Befehl::Monatsbericht, false, Ausfuehrung::Bericht, nullptr, false},
    {Befehl::Statuszeile, false, Ausfuehrung::Statuszeile, nullptr, false},
    {Befehl::Einfuehrung, false, Ausfuehrung::Einfuehrung, nullptr, false},
};

// The text after "&" up to the end of its first character.
std::string_view mnemonicIn(std::string_view text) {
    const auto und = text.find('&');
    if (und == std::string_view::npos || und + 1 >= text.size()) return {};
    std::size_t ende = und + 2;
    while (ende < text.size() && (static_cast<unsigned char>(text[ende]) & 0xC0) == 0x80) ++ende;
    return text.substr(und + 1, ende - und - 1);
}

Text textIn(Befehl b, bool& knopf) {
    for (const vorlagen::Befehlsknopf& k : vorlagen::befehlsknoepfe())
        if (k.id == nummer(b)) {
            knopf = true;
            return k.text;
        }
    for (const vorlagen::Menuepunkt& p : vorlagen::menue())
        if (p.id == nummer(b)) {
            knopf = false;
            return p.text;
        }
    knopf = false;
    return Text::Keiner;
}

std::array<Befehlseintrag, std::size(regeln)> tabelleBauen() {
    std::array<Befehlseintrag, std::size(regeln)> t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
        const Regel& r = regeln[i];
        bool knopf = false;
        const Text text = textIn(r.befehl, knopf);
        t[i] = {r.befehl, text, knopf, r.brauchtSpiel, r.ausfuehrung, r.handler, r.speichert};
    }
    return t;
}

} // namespace

std::span<const Befehlseintrag> befehlstabelle() {
    static const std::array<Befehlseintrag, std::size(regeln)> tabelle = tabelleBauen();
    return tabelle;
}

const Befehlseintrag* eintrag(Befehl b) {
    for (const Befehlseintrag& e : befehlstabelle())
        if (e.befehl == b) return &e;
    return nullptr;
}

std::string_view mnemonic(const Befehlseintrag& e) {
    return mnemonicIn(text(e.text));
}

std::optional<Befehl> befehlMitNummer(int id) {
    for (const Befehlseintrag& e : befehlstabelle())
        if (nummer(e.befehl) == id) return e.befehl;
    return std::nullopt;
}

} // namespace sudko

namespace sudko {

Ablauf Regelwerk::ablauf(Befehl b) {
    const Befehlseintrag* e = eintrag(b);
    if (!e || !e->handler || !verfuegbar(b)) return {};
    return (this->*(e->handler))();
}

bool Regelwerk::verfuegbar(Befehl b) const {
    // The server's records of a network game, which no front end offers.
    if (b == Befehl::Vertreten || b == Befehl::Zurueckgeben) return CmEnable() && st.sitzzahl > 0;
    return eintrag(b) && sperre(b) == Sperre::Keine;
}

Sperre Regelwerk::sperre(Befehl b) const {
    const Befehlseintrag* e = eintrag(b);
    if (e && e->brauchtSpiel && !CmEnable()) return Sperre::KeinSpiel;
    if (b == Befehl::Rueckgaengig && !kannRueckgaengig()) return Sperre::NichtsZurueck;
    if (b == Befehl::Wiederholen && !kannWiederholen()) return Sperre::NichtsWieder;
    if (b == Befehl::Mitspieler && !mitspielerMoeglich(st)) return Sperre::KeinMitspieler;
    return Sperre::Keine;
}

} // namespace sudko
