// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/logbuch.h"

#include "commands/regelwerk.h"
#include "game/welt.h"
#include "savegame/zuegedatei.h"
#include "zahlen/ganzzahl.h"

#include <limits>
#include <span>

namespace sudko {

// The generator's state travels as decimal text in the only field, with IDOK and no chosen
// entries. logbuchLesen insists on this form, and Regelwerk::wiederLaden turns the field back into
// the seed.
Zug ladenZug(std::int16_t stadt, std::uint32_t zufall) {
    return Zug{Befehl::Laden, stadt, Antwort{IDOK, {std::to_string(zufall)}, {}}};
}

// The start is held as copies, so later moves in the running game do not reach it. The old entries
// go, since they belong to another start.
void Logbuch::beginnen(const Spielstand& st, std::uint32_t zufall, const Verlauf& verlauf) {
    begonnen_ = true;
    anfang_ = st;
    zufall_ = zufall;
    verlauf_ = verlauf;
    eintraege_.clear();
}

void Logbuch::uebernehmen(const Spielstand& st, std::uint32_t zufall, Verlauf&& verlauf,
                          std::vector<Logeintrag>&& eintraege) {
    begonnen_ = true;
    anfang_ = st;
    zufall_ = zufall;
    verlauf_.ersetzen(std::move(verlauf));
    eintraege_ = std::move(eintraege);
}

// Before beginnen or uebernehmen there is no start to replay from, so the record is dropped.
void Logbuch::aufnehmen(const Logeintrag& eintrag) {
    if (!begonnen_) return;
    if (eintrag.zug.befehl == Befehl::Weiter && !eintraege_.empty()) {
        Logeintrag& letzter = eintraege_.back();
        // The whole record must match, city included: three months in city 4 make one entry with
        // mal 3, and a month in city 5 opens another. A full counter also opens a new entry
        // instead of wrapping to 0.
        if (letzter.zug == eintrag.zug && letzter.mal < std::numeric_limits<std::uint32_t>::max()) {
            ++letzter.mal;
            return;
        }
    }
    eintraege_.push_back(eintrag);
    eintraege_.back().mal = 1;
}

// Takes back one call of aufnehmen: mal 3 becomes 2, and an entry with mal 1 disappears. An empty
// log stays empty.
void Logbuch::letztenEntfernen() {
    if (eintraege_.empty()) return;
    if (eintraege_.back().mal > 1)
        --eintraege_.back().mal;
    else
        eintraege_.pop_back();
}

void Logbuch::genauNachLaden(std::string genau) {
    if (eintraege_.empty() || eintraege_.back().zug.befehl != Befehl::Laden) return;
    auto& felder = eintraege_.back().zug.antwort.felder;
    // Only the generator's state is kept, so a second call replaces the earlier values instead of
    // adding a third field, which logbuchLesen would refuse. An empty text leaves the load with
    // one field.
    felder.resize(1);
    if (!genau.empty()) felder.push_back(std::move(genau));
}

void logbuchAnhaengen(std::string& text, const Logbuch& log, const Verlauf& oben) {
    if (!log.begonnen()) return;
    const auto& eintraege = log.eintraege();
    // A load that nothing followed changed nothing that the file holds: its values are the
    // same either way, and the generator is no part of them. It is left out, so that a game
    // saved, loaded and saved again writes the same file.
    std::size_t n = eintraege.size();
    while (n > 0 && eintraege[n - 1].zug.befehl == Befehl::Laden) --n;
    // Some 20 bytes a month's entry, some 40 a dialog's.
    text.reserve(text.size() + 8192 + n * 32);
    // The section's start gets the shortened n, the same number of entries the loop below writes.
    // With a month and two loads after it n is 1; a load followed by a month stays in.
    zuegeAnfangAnhaengen(text, log.anfang(), log.zufall(), log.verlauf(), oben, n);
    for (const Logeintrag& e : std::span(eintraege).first(n))
        zugzeileAnhaengen(text, e.mal, nummer(e.zug.befehl), e.zug.stadt, e.zug.antwort.knopf,
                          e.zug.antwort.felder, e.gezeigt, e.zug.antwort.gewaehlt, e.nummern);
}

// Entries are checked one by one into local storage and handed over only at the end, which is how
// a refusal halfway leaves the log untouched.
bool logbuchLesen(std::string_view abschnitt, long ersteZeile, const Verlauf& oben, Logbuch& log,
                  Lesefehler& fehler) {
    Zuegeabschnitt a;
    Namen(a.anfang);
    if (!zuegeLesen(abschnitt, ersteZeile, oben, a, fehler)) return false;
    std::vector<Logeintrag> eintraege;
    eintraege.reserve(a.zuege.size());
    for (std::size_t i = 0; i < a.zuege.size(); ++i) {
        Zugzeile& z = a.zuege[i];
        // Gives false itself, so each check can fill in the reason and leave in one statement. The
        // index in the field name counts entries from 0, while zeile is the line in the file.
        const auto falsch = [&](std::string grund) {
            fehler.zeile = z.zeile;
            fehler.feld = "zuege[" + std::to_string(i) + "]";
            fehler.wert = std::to_string(z.befehl);
            fehler.grund = std::move(grund);
            return false;
        };
        // Tested before the cast, as a number outside int could otherwise be narrowed into a valid
        // command.
        if (z.befehl < std::numeric_limits<int>::min() ||
            z.befehl > std::numeric_limits<int>::max())
            return falsch("kein Befehl, der als Zug geht");
        const auto befehl = static_cast<Befehl>(z.befehl);
        if (!Regelwerk::alsZug(befehl)) return falsch("kein Befehl, der als Zug geht");
        if (befehl == Befehl::Neu) return falsch("ein neues Spiel beginnt ein eigenes Logbuch");
        // Only a month runs several times in a row.
        if (z.mal != 1 && befehl != Befehl::Weiter)
            return falsch("nur \"Nächste Runde\" kommt mehrmals hintereinander");
        // The order matters: felder[0] is read only once the list is known not to be empty. The
        // number must fit 32 bits because the generator is seeded with it.
        if (befehl == Befehl::Laden &&
            (z.knopf != IDOK || z.felder.empty() || z.felder.size() > 2 || !z.gewaehlt.empty() ||
             z.gezeigt != 0 || z.nummern != 0 ||
             !ganzeZahl(z.felder[0], 0, std::numeric_limits<std::uint32_t>::max())))
            return falsch("Laden hält den Zustand des Zufallsgenerators und genauere Werte");
        // The texts are moved out of the line read, so z must not be used for them afterwards.
        eintraege.push_back(
            {Zug{befehl, z.stadt, Antwort{z.knopf, std::move(z.felder), std::move(z.gewaehlt)}},
             z.mal, z.gezeigt, z.nummern});
    }
    log.uebernehmen(a.anfang, a.zufall, std::move(a.verlauf), std::move(eintraege));
    return true;
}

} // namespace sudko
