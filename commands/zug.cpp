// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The player commands as records: the dispatch of their two steps, the answers a dialog
// gives, and the driver that takes a command through the user interface.
#include "commands/zug.h"

#include "commands/regelwerk.h"
#include "commands/schritte.h"
#include "game/oberflaeche.h"
#include "savegame/spieldatei.h"
#include "zahlen/ganzzahl.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace sudko {

namespace schritte {

Ablehnung ablehnung(Text t) {
    return Ablehnung{std::string(text(t))};
}

Ergebnis abgelehnt(const Ablehnung& a) {
    return Ergebnis{true, {Nachricht{a.text, "", Meldungsart::Warnung}}};
}

Nachricht warnung(Text t) {
    return Nachricht{std::string(text(t)), "", Meldungsart::Warnung};
}

} // namespace schritte

namespace {

struct Schritte {
    Befehl befehl;
    Frage (*frage)(const Spielstand&, const Zufall&, int);
    Ergebnis (*anwenden)(Spielstand&, Zufall&, int, const Antwort&);
};

constexpr Schritte zuege[] = {
    {Befehl::BrauereiBauen, schritte::bauenFrage, schritte::bauenAnwenden},
    {Befehl::BrauereiErweitern, schritte::erweiternFrage, schritte::erweiternAnwenden},
    {Befehl::Lagerhaus, schritte::lagerhausFrage, schritte::lagerhausAnwenden},
    {Befehl::Geld, schritte::geldFrage, schritte::geldAnwenden},
    {Befehl::BierTransport, schritte::transportFrage, schritte::transportAnwenden},
    {Befehl::SorteNeu, schritte::sorteFrage, schritte::sorteAnwenden},
    {Befehl::Preise, schritte::preiseFrage, schritte::preiseAnwenden},
};

const Schritte* schritteVon(Befehl b) {
    for (const Schritte& s : zuege)
        if (s.befehl == b) return &s;
    return nullptr;
}

// What a command's dialog shows as it opens: its text fields, and the entries of each list.
struct Gezeigt {
    std::vector<std::string> felder;
    std::vector<std::vector<std::string>> listen;
};

Gezeigt gezeigt(Frage f) {
    Gezeigt g;
    auto* d = std::get_if<Dialogfrage>(&f);
    if (!d) return g;
    for (Feld feld : d->transfersatz().felder()) {
        if (auto* t = std::get_if<Textfeld*>(&feld))
            g.felder.push_back((*t)->text());
        else
            g.listen.push_back(std::get<ListenDaten*>(feld)->eintraege);
    }
    return g;
}

constexpr std::size_t MASKE = 32;

// The record as the log keeps it: a field the player left as the dialog showed it, and a list
// entry chosen by its place in the list, so that the log reads the same in every language.
Logeintrag alsEintrag(const Zug& zug, const Gezeigt& g) {
    Logeintrag e{zug, 1};
    Antwort& a = e.zug.antwort;
    for (std::size_t i = 0; i < std::min({g.felder.size(), a.felder.size(), MASKE}); ++i)
        if (a.felder[i] == g.felder[i]) {
            e.gezeigt |= 1u << i;
            a.felder[i].clear();
        }
    for (std::size_t i = 0; i < std::min({g.listen.size(), a.gewaehlt.size(), MASKE}); ++i) {
        const auto& l = g.listen[i];
        const auto it = std::find(l.begin(), l.end(), a.gewaehlt[i]);
        if (a.gewaehlt[i].empty() || it == l.end()) continue;
        e.nummern |= 1u << i;
        a.gewaehlt[i] = std::to_string(it - l.begin());
    }
    return e;
}

// The record again from its entry, with what the dialog shows now; false when the dialog has
// no such field or entry.
bool ausEintrag(const Logeintrag& e, const Gezeigt& g, Zug& zug) {
    zug = e.zug;
    Antwort& a = zug.antwort;
    for (std::size_t i = 0; i < std::min(a.felder.size(), MASKE); ++i)
        if (e.gezeigt >> i & 1u) {
            if (i >= g.felder.size()) return false;
            a.felder[i] = g.felder[i];
        }
    for (std::size_t i = 0; i < std::min(a.gewaehlt.size(), MASKE); ++i)
        if (e.nummern >> i & 1u) {
            if (i >= g.listen.size()) return false;
            const auto nr =
                ganzeZahl(a.gewaehlt[i], 0, static_cast<std::int64_t>(g.listen[i].size()) - 1);
            if (!nr) return false;
            a.gewaehlt[i] = g.listen[i][static_cast<std::size_t>(*nr)];
        }
    return true;
}

} // namespace

Transfersatz& Dialogfrage::transfersatz() {
    return std::visit([](auto& s) -> Transfersatz& { return s; }, satz);
}

Antwort antwortAus(int knopf, Transfersatz& satz) {
    Antwort a;
    a.knopf = knopf;
    if (knopf != IDOK) return a;
    for (Feld f : satz.felder()) {
        if (auto* t = std::get_if<Textfeld*>(&f)) {
            a.felder.push_back((*t)->text());
        } else {
            const ListenDaten& l = *std::get<ListenDaten*>(f);
            const bool gueltig = !l.auswahl.empty() && l.auswahl.front() >= 0 &&
                                 static_cast<std::size_t>(l.auswahl.front()) < l.eintraege.size();
            a.gewaehlt.push_back(gueltig ? l.eintraege[l.auswahl.front()] : std::string());
        }
    }
    return a;
}

bool uebernimm(const Antwort& antwort, Transfersatz& satz) {
    if (antwort.knopf != IDOK) return false;
    std::size_t textNr = 0, listeNr = 0;
    for (Feld f : satz.felder()) {
        if (auto* t = std::get_if<Textfeld*>(&f)) {
            if (textNr < antwort.felder.size()) (*t)->setze(antwort.felder[textNr]);
            ++textNr;
        } else {
            ListenDaten& l = *std::get<ListenDaten*>(f);
            if (listeNr < antwort.gewaehlt.size()) {
                const std::string& eintrag = antwort.gewaehlt[listeNr];
                const auto it = std::find(l.eintraege.begin(), l.eintraege.end(), eintrag);
                if (eintrag.empty() || it == l.eintraege.end())
                    l.auswahl.clear();
                else
                    l.waehle(static_cast<int>(it - l.eintraege.begin()));
            }
            ++listeNr;
        }
    }
    return true;
}

bool Regelwerk::alsZug(Befehl b) {
    return b == Befehl::Weiter || b == Befehl::Neu || b == Befehl::Laden ||
           b == Befehl::Mitspieler || b == Befehl::Vertreten || b == Befehl::Zurueckgeben ||
           schritteVon(b) != nullptr;
}

namespace {
// Only the player commands act in a city; the month, a new game and loading are the same
// in any.
bool stadtFehlt(Befehl b, std::int16_t stadt) {
    return schritteVon(b) && (stadt < 0 || stadt >= STAEDTE);
}
} // namespace

Frage Regelwerk::frage(Befehl b, std::int16_t stadt) const {
    if (!alsZug(b) || !verfuegbar(b) || stadtFehlt(b, stadt)) return Ablehnung{};
    if (b == Befehl::Neu) return neuFrage();
    if (b == Befehl::Laden) return Dateifrage{fileDaten};
    if (b == Befehl::Mitspieler) return mitspielerFrage();
    // "Nächste Runde" asks nothing, nor do the server's records.
    if (b == Befehl::Weiter || b == Befehl::Vertreten || b == Befehl::Zurueckgeben)
        return OhneFrage{};
    return schritteVon(b)->frage(st, zufall, stadt);
}

Ergebnis Regelwerk::anwenden(const Zug& zug) {
    const std::size_t vorher = logbuch_.eintraege().size();
    Ergebnis e = zugAnwenden(zug);
    // A command given anew: what was taken back cannot be given again after it. (A month, a
    // new game and a loaded one forget it as their month begins.)
    if (logbuch_.eintraege().size() != vorher) wiederholbar_.clear();
    return e;
}

Ergebnis Regelwerk::zugAnwenden(const Zug& zug) {
    Ergebnis e;
    if (!alsZug(zug.befehl) || !verfuegbar(zug.befehl) || stadtFehlt(zug.befehl, zug.stadt)) {
        e.abgelehnt = true;
        return e;
    }
    if (zug.befehl == Befehl::Neu || zug.befehl == Befehl::Laden) {
        // A game begun or loaded has no month before it to report at one screen.
        monat.endeDa = false;
        if (zug.befehl == Befehl::Laden) {
            e = ladenAnwenden(zug.antwort);
            if (e.begonnen) monatBeginnen();
            return e;
        }
        e = neuAnwenden(zug.antwort);
        // A game begun is where its log starts, and its first month.
        if (e.begonnen) {
            logbuch_.beginnen(st, zufall.zustand(), verlauf);
            monatBeginnen();
        }
        return e;
    }
    if (zug.befehl == Befehl::Weiter) {
        schritte::Sammlung ziel(e.meldungen);
        e.titelNeu = weiterSpielen(ziel);
        logbuch_.anhaengen(zug);
        monatBeginnen();
        return e;
    }
    monatsanfangNehmen();
    if (zug.befehl == Befehl::Vertreten || zug.befehl == Befehl::Zurueckgeben) {
        e = vertretungAnwenden(zug);
        if (!e.abgelehnt) {
            logbuch_.anhaengen(zug);
            if (monatsanfang_.da) monatsanfang_.zuege.push_back(zug);
        }
        return e;
    }
    if (zug.befehl == Befehl::Mitspieler) {
        const std::int16_t vorher = st.sitzzahl;
        e = mitspielerAnwenden(zug.antwort);
        if (st.sitzzahl != vorher) {
            logbuch_.anhaengen(zug);
            if (monatsanfang_.da) monatsanfang_.zuege.push_back(zug);
        }
        return e;
    }
    const Spielstand vorher = st;
    const std::uint32_t zufallVorher = zufall.zustand();
    const Schritte& schritte = *schritteVon(zug.befehl);
    const Gezeigt g = gezeigt(schritte.frage(st, zufall, zug.stadt));
    e = schritte.anwenden(st, zufall, zug.stadt, zug.antwort);
    if (e.abgelehnt) return e;
    // A command that changed nothing (a dialog cancelled, a warning instead of a purchase)
    // leaves no record: the game and its file are as they were, and there is nothing to
    // take back.
    if (st == vorher && zufall.zustand() == zufallVorher && gleicheDatei(vorher)) return e;
    const std::size_t eintraege = logbuch_.eintraege().size();
    logbuch_.aufnehmen(alsEintrag(zug, g));
    if (monatsanfang_.da && logbuch_.eintraege().size() != eintraege)
        monatsanfang_.zuege.push_back(zug);
    return e;
}

bool Regelwerk::gleicheDatei(const Spielstand& anderer) const {
    // A record changes neither the history nor, beyond its own entry, the log.
    return spielstandText(st) == spielstandText(anderer);
}

bool Regelwerk::nachspielen(const Logbuch& log) {
    if (!log.begonnen()) return false;
    st = log.anfang();
    zufall.saat(log.zufall());
    verlauf = log.verlauf();
    logbuch_.beginnen(st, zufall.zustand(), verlauf);
    monatBeginnen();
    for (const Logeintrag& eintrag : log.eintraege())
        for (std::uint32_t i = 0; i < eintrag.mal; ++i) {
            st.instadt = eintrag.zug.stadt;
            if (eintrag.zug.befehl == Befehl::Laden) {
                // A load of the game's own file: no file is read.
                if (eintrag.zug.antwort.felder.empty()) return false;
                wiederLaden(eintrag.zug);
                logbuch_.anhaengen(eintrag.zug);
            } else if (!eintrag.gezeigt && !eintrag.nummern) {
                if (anwenden(eintrag.zug).abgelehnt) return false;
            } else {
                const Schritte* schritte = schritteVon(eintrag.zug.befehl);
                if (!schritte || stadtFehlt(eintrag.zug.befehl, eintrag.zug.stadt)) return false;
                Zug zug;
                if (!ausEintrag(eintrag, gezeigt(schritte->frage(st, zufall, eintrag.zug.stadt)),
                                zug))
                    return false;
                if (anwenden(zug).abgelehnt) return false;
            }
        }
    return true;
}

Ablauf Regelwerk::zugAblauf(Befehl b) {
    for (;;) {
        Zug zug{b, st.instadt, {}};
        Frage f = frage(b, zug.stadt);
        if (const auto* nein = std::get_if<Ablehnung>(&f)) {
            if (!nein->text.empty()) co_await Meldungsschritt{nein->text, "", Meldungsart::Warnung};
            co_return;
        }
        if (auto* d = std::get_if<Dialogfrage>(&f)) {
            Transfersatz& satz = d->transfersatz();
            const int knopf = co_await Dialogschritt{d->vorlage, &satz, d->titel};
            zug.antwort = antwortAus(knopf, satz);
        } else if (const auto* j = std::get_if<JaNeinFrage>(&f)) {
            zug.antwort.knopf = co_await Meldungsschritt{j->text, j->titel, Meldungsart::Frage};
        } else if (auto* datei = std::get_if<Dateifrage>(&f)) {
            zug.antwort.knopf = co_await Oeffnenschritt{&datei->daten};
            if (zug.antwort.knopf == IDOK) zug.antwort.felder = {datei->daten.dateiname};
        }
        Ergebnis e = anwenden(zug);
        const bool nochmal = e.nochmal;
        co_await zeige(std::move(e));
        if (!nochmal) co_return;
    }
}

Ablauf Regelwerk::zeige(Ergebnis e) {
    if (e.begonnen) {
        ui().knoepfe(true);
        titelSetzen();
    }
    for (const Nachricht& n : e.meldungen) co_await Meldungsschritt{n.text, n.titel, n.art};
    if (e.titelNeu) titelSetzen();
}

namespace schritte {

void Monatsmeldungen::melde(std::string_view text, std::string_view titel, Meldungsart art) {
    if (zahl_ == PLAETZE || !weitere_.empty()) {
        weitere_.push_back({std::string(text), std::string(titel), art});
        return;
    }
    Platz& p = plaetze_[zahl_++];
    p.art = art;
    p.textLaenge = text.size();
    p.titelLaenge = titel.size();
    if (text.size() + titel.size() <= sizeof p.puffer) {
        std::copy(titel.begin(), titel.end(), std::copy(text.begin(), text.end(), p.puffer));
        p.lang.clear();
    } else {
        p.lang = std::string(text) + std::string(titel);
    }
}

Meldungsschritt Monatsmeldungen::operator[](std::size_t i) const {
    if (i >= zahl_) {
        const Nachricht& n = weitere_[i - zahl_];
        return {n.text, n.titel, n.art};
    }
    const Platz& p = plaetze_[i];
    const std::string_view alles =
        p.lang.empty() ? std::string_view(p.puffer, p.textLaenge + p.titelLaenge) : p.lang;
    return {alles.substr(0, p.textLaenge), alles.substr(p.textLaenge), p.art};
}

} // namespace schritte

} // namespace sudko
