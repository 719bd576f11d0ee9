// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The player commands as records: the dispatch of their two steps, the answers a dialog
// gives, and the driver that takes a command through the user interface.
#include "commands/zug.h"

#include "commands/regelwerk.h"
#include "commands/schritte.h"
#include "game/oberflaeche.h"

#include <algorithm>

namespace sudko {

namespace schritte {

Ablehnung ablehnung(Text t) {
    return Ablehnung{std::string(text(t))};
}

Ergebnis abgelehnt(const Ablehnung& a) {
    return Ergebnis{true, {Nachricht{a.text, "", MB_WARNUNG}}};
}

Nachricht warnung(Text t) {
    return Nachricht{std::string(text(t)), "", MB_WARNUNG};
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
    // "Nächste Runde" asks nothing.
    if (b == Befehl::Weiter) return OhneFrage{};
    return schritteVon(b)->frage(st, zufall, stadt);
}

Ergebnis Regelwerk::anwenden(const Zug& zug) {
    Ergebnis e;
    if (!alsZug(zug.befehl) || !verfuegbar(zug.befehl) || stadtFehlt(zug.befehl, zug.stadt)) {
        e.abgelehnt = true;
        return e;
    }
    if (zug.befehl == Befehl::Neu || zug.befehl == Befehl::Laden) {
        e = zug.befehl == Befehl::Neu ? neuAnwenden(zug.antwort) : ladenAnwenden(zug.antwort);
        // A game begun or loaded is where its log starts.
        if (e.begonnen) logbuch_.beginnen(st, zufall.zustand(), verlauf);
        return e;
    }
    if (zug.befehl == Befehl::Weiter) {
        schritte::Sammlung ziel(e.meldungen);
        e.titelNeu = monatSpielen(ziel);
    } else {
        e = schritteVon(zug.befehl)->anwenden(st, zufall, zug.stadt, zug.antwort);
    }
    if (!e.abgelehnt) logbuch_.anhaengen(zug);
    return e;
}

bool Regelwerk::nachspielen(const Logbuch& log) {
    if (!log.begonnen()) return false;
    st = log.anfang();
    zufall.saat(log.zufall());
    verlauf = log.verlauf();
    logbuch_.beginnen(st, zufall.zustand(), verlauf);
    for (const Logeintrag& eintrag : log.eintraege())
        for (std::uint32_t i = 0; i < eintrag.mal; ++i) {
            st.instadt = eintrag.zug.stadt;
            if (anwenden(eintrag.zug).abgelehnt) return false;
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
            const int knopf = co_await Dialogschritt{d->vorlage, &satz, ""};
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
    for (const Nachricht& n : e.meldungen)
        co_await Meldungsschritt{n.text, n.titel, artVon(n.stil)};
    if (e.titelNeu) titelSetzen();
}

namespace schritte {

void Monatsmeldungen::melde(std::string_view text, std::string_view titel, int stil) {
    if (zahl_ == PLAETZE || !weitere_.empty()) {
        weitere_.push_back({std::string(text), std::string(titel), stil});
        return;
    }
    Platz& p = plaetze_[zahl_++];
    p.art = artVon(stil);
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
        return {n.text, n.titel, artVon(n.stil)};
    }
    const Platz& p = plaetze_[i];
    const std::string_view alles =
        p.lang.empty() ? std::string_view(p.puffer, p.textLaenge + p.titelLaenge) : p.lang;
    return {alles.substr(0, p.textLaenge), alles.substr(p.textLaenge), p.art};
}

} // namespace schritte

} // namespace sudko
