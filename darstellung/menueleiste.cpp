// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/menueleiste.h"

#include "resources/dialogvorlagen.h"
#include "resources/texte.h"

namespace sudko::darstellung {

// The reference stays good across calls, but a call after a language change rebuilds the list, so
// references to single entries or items must not be kept over one.
const std::vector<Menuekopf>& menueleiste() {
    // Made again when the language has changed: the mnemonics are the language's.
    static std::vector<Menuekopf> leiste;
    static Sprache fuer = Sprache::Deutsch;
    if (leiste.empty() || fuer != sprache()) {
        leiste.clear();
        fuer = sprache();
        for (const vorlagen::Menuepunkt& p : vorlagen::menue()) {
            const std::string_view t = text(p.text);
            // An item belongs to the last level-0 entry before it, so the resource's order
            // matters; one ahead of the first entry is dropped.
            if (p.ebene == 0) {
                leiste.push_back({std::string(t), mnemonic(t), p.id, {}});
            } else if (!leiste.empty()) {
                leiste.back().punkte.push_back({p.id, std::string(t), mnemonic(t)});
            }
        }
    }
    return leiste;
}

namespace {

int anzahl() {
    return static_cast<int>(menueleiste().size());
}

// The available items of entry `kopf`, in their order.
std::vector<int> nutzbar(int kopf, const Verfuegbar& verfuegbar) {
    // Holds commands, not positions; separators are left out before `verfuegbar` is asked.
    std::vector<int> r;
    for (const Menuepunkt& p : menueleiste()[static_cast<std::size_t>(kopf)].punkte)
        if (p.befehl != 0 && verfuegbar(p.befehl)) r.push_back(p.befehl);
    return r;
}

} // namespace

// An index outside the bar gives the inactive state; an entry without available items opens with
// nothing marked.
Menuestand menueOeffnen(int kopf, const Verfuegbar& verfuegbar) {
    if (kopf < 0 || kopf >= anzahl()) return {};
    const std::vector<int> n = nutzbar(kopf, verfuegbar);
    return {kopf, n.empty() ? 0 : n.front()};
}

int kopfMitMnemonic(std::string_view buchstabe) {
    // An empty letter would otherwise match an entry that has no mnemonic.
    if (buchstabe.empty()) return -1;
    for (int k = 0; k < anzahl(); ++k)
        if (menueleiste()[static_cast<std::size_t>(k)].mnemonic == buchstabe) return k;
    return -1;
}

Menueantwort menueTaste(const Menuestand& stand, Taste t, std::string_view buchstabe,
                        const Verfuegbar& verfuegbar) {
    if (stand.kopf < 0 || stand.kopf >= anzahl()) return {{}, 0, false};
    const Menuekopf& kopf = menueleiste()[static_cast<std::size_t>(stand.kopf)];
    const std::vector<int> n = nutzbar(stand.kopf, verfuegbar);
    // Choosing also resets the state to -1, so the bar is left along with the command.
    const auto gewaehlt = [](int befehl) { return Menueantwort{{}, befehl, true}; };
    switch (t) {
    case Taste::Escape:
    case Taste::F10:
    case Taste::Alt:
        return {};
    case Taste::Links:
    case Taste::Rechts: {
        const int schritt = t == Taste::Rechts ? 1 : -1;
        // Adding the count keeps the remainder from going negative: with 5 entries, left from 0
        // gives (0 - 1 + 5) % 5 = 4.
        return {menueOeffnen((stand.kopf + schritt + anzahl()) % anzahl(), verfuegbar), 0, true};
    }
    case Taste::Hoch:
    case Taste::Runter: {
        if (n.empty()) return {stand, 0, true};
        // Stays -1 when nothing is marked or the marked command is no longer available; Down then
        // takes the first item and Up the last.
        int i = -1;
        for (std::size_t j = 0; j < n.size(); ++j)
            if (n[j] == stand.markiert) i = static_cast<int>(j);
        const int m = static_cast<int>(n.size());
        const int neu = t == Taste::Runter ? (i + 1) % m : (i <= 0 ? m - 1 : i - 1);
        return {{stand.kopf, n[static_cast<std::size_t>(neu)]}, 0, true};
    }
    case Taste::Enter:
    case Taste::Leer:
        // A bar command that is not available now closes the bar without choosing anything.
        if (kopf.befehl != 0)
            return verfuegbar(kopf.befehl) ? gewaehlt(kopf.befehl) : Menueantwort{};
        // Searching the available items again keeps a mark that has since become unavailable from
        // being chosen; the bar then stays open.
        for (int b : n)
            if (b == stand.markiert) return gewaehlt(b);
        return {stand, 0, true};
    default:
        break;
    }
    if (buchstabe.empty()) return {stand, 0, false};
    // The open pop-up goes before the bar, so a letter used in both chooses the item.
    for (const Menuepunkt& p : kopf.punkte)
        if (p.befehl != 0 && p.mnemonic == buchstabe && verfuegbar(p.befehl))
            return gewaehlt(p.befehl);
    const int k = kopfMitMnemonic(buchstabe);
    if (k >= 0) return {menueOeffnen(k, verfuegbar), 0, true};
    // A letter that matches nothing is still used up, so it does not reach the window behind the
    // active bar.
    return {stand, 0, true};
}

} // namespace sudko::darstellung
