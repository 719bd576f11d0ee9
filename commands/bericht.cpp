// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/bericht.h"

#include "game/format.h"
#include "game/regeln.h"
#include "game/verlauf.h"
#include "resources/texte.h"

#include <algorithm>

namespace sudko {

namespace {

// Turns two states of the game, one from the start of the month and one from its end, into a
// Monatsbericht and then into lines of text. monatsbericht calls four readers, each filling fields
// of its own, so none depends on another having run. The report holds numbers and indices, not
// names: berichtZeilen looks the names up in the state it is given, which must therefore be the
// one the report was made from. Both steps take the company in `st.spieler` as the reader of the
// report.
void verkaufLesen(Monatsbericht& b, const Spielstand& st) {
    const int c = st.spieler;
    for (int k = 0; k < STAEDTE; ++k) {
        BerichtStadt stadt{k, {}};
        for (int s = 0; s < SORTEN; ++s) {
            if (st.angebot[c][s][k] <= 0) continue;
            BerichtSorte sorte;
            sorte.sorte = s;
            sorte.angebot = st.angebot[c][s][k];
            sorte.verkauf = st.verkauf[c][s][k];
            // Without demand the division has no meaning, and the share stays 0. With 300 litres
            // sold and a demand of 1200 it becomes 25.
            if (st.bedarf[k] > 0)
                sorte.anteil = static_cast<float>(static_cast<Taler>(sorte.verkauf) /
                                                  static_cast<Taler>(st.bedarf[k]) * 100);
            sorte.preis = st.preis[c][s][k];
            for (int f = 0; f < FIRMEN; ++f)
                for (int t = 0; t < SORTEN; ++t) {
                    if (f == c || st.angebot[f][t][k] <= 0) continue;
                    const float p = st.preis[f][t][k];
                    // The first rival offer sets both bounds. Starting from the default 0 would
                    // leave `billigster` at 0 whatever the rivals charge. Prices of 4, 3 and 5
                    // give 4/4, then 3/4, then 3/5.
                    if (!sorte.konkurrenz) {
                        sorte.billigster = sorte.teuerster = p;
                        sorte.konkurrenz = true;
                    }
                    sorte.billigster = std::min(sorte.billigster, p);
                    sorte.teuerster = std::max(sorte.teuerster, p);
                }
            stadt.sorten.push_back(sorte);
        }
        if (!stadt.sorten.empty()) b.staedte.push_back(std::move(stadt));
    }
}

// The balances come straight from the two states and are not worked out from takings and costs, so
// nothing here makes the four figures add up.
void geldLesen(Monatsbericht& b, const Monatsaufnahme& a, const Spielstand& st) {
    const int c = st.spieler;
    for (int k = 0; k < STAEDTE; ++k) {
        BerichtKonto konto;
        konto.stadt = k;
        bool taetig = false;
        for (int s = 0; s < SORTEN; ++s) {
            // The booking's takings as it adds them to the account; the production cost is
            // what the booking keeps in prokost.
            if (st.verkauf[c][s][k] != 0)
                konto.einnahmen += erloes(st.verkauf[c][s][k], st.preis[c][s][k]);
            if (st.kapazitaet[c][s][k] != 0) konto.produktion += st.prokost[c][s][k];
            taetig = taetig || st.verkauf[c][s][k] != 0 || st.kapazitaet[c][s][k] != 0;
        }
        konto.vorher = a.anfang.geld[c][k];
        konto.nachher = st.geld[c][k];
        // A city without sales or capacity still gets its line if money lies there or did at the
        // start. Skipping before the sums loses nothing, since an idle city has neither takings
        // nor costs.
        if (!taetig && konto.vorher == Taler() && konto.nachher == Taler()) continue;
        b.einnahmen += konto.einnahmen;
        b.produktion += konto.produktion;
        b.konten.push_back(konto);
    }
    b.wert = wertung(st, st.spieler);
}

void standLesen(Monatsbericht& b, const Monatsaufnahme& a, const Spielstand& st) {
    std::int32_t meiste = 0;
    for (int c = 0; c < FIRMEN; ++c) {
        const std::int32_t vorher = absatz(a.anfang, static_cast<std::int16_t>(c));
        const std::int32_t nachher = absatz(st, static_cast<std::int16_t>(c));
        if (c == st.spieler) b.anteilSpieler = marktanteil(nachher);
        // Only a larger figure replaces the leader, so of equal companies the one with the lower
        // number stays: sales of 500, 800 and 800 make company 1 the leader. If nobody sold
        // anything, `fuehrer` keeps its -1.
        if (nachher > meiste) {
            meiste = nachher;
            b.fuehrer = c;
        }
        // A company that sold before but not now is kept, so that its fall to 0 can be shown.
        if (vorher != 0 || nachher != 0)
            b.stand.push_back({c, marktanteil(vorher), marktanteil(nachher)});
    }
}

void nachrichtenLesen(Monatsbericht& b, const Monatsaufnahme& a, const Spielstand& st) {
    using Art = BerichtNachricht::Art;
    for (int c = 0; c < FIRMEN; ++c) {
        // A bankrupt company gets this one message; its brands and breweries are not compared.
        if (std::find(a.pleiten.begin(), a.pleiten.end(), c) != a.pleiten.end()) {
            b.nachrichten.push_back({Art::Pleite, c, 0, 0, 0});
            continue;
        }
        for (int s = 0; s < SORTEN; ++s)
            if (a.anfang.bierqual[c][s] == 0 && st.bierqual[c][s] != 0)
                b.nachrichten.push_back({Art::Sorte, c, s, 0, 0});
        for (int s = 0; s < SORTEN; ++s)
            for (int k = 0; k < STAEDTE; ++k) {
                // From 0 to 400 litres is reported as Gebaut with 400, from 400 to 700 as
                // Erweitert with the added 300. An unchanged or smaller capacity gives no message.
                const std::int32_t vorher = a.anfang.kapazitaet[c][s][k];
                const std::int32_t nachher = st.kapazitaet[c][s][k];
                if (vorher <= 0 && nachher > 0)
                    b.nachrichten.push_back({Art::Gebaut, c, s, k, nachher});
                else if (nachher > vorher && vorher > 0)
                    b.nachrichten.push_back({Art::Erweitert, c, s, k,
                                             summe32(static_cast<std::int64_t>(nachher) - vorher)});
            }
    }
}

// formatiere takes the format as a C string, so the text must end in a null character, which a
// string_view alone does not promise.
const char* format(Text t) {
    return text(t).data();
}

} // namespace

Monatsbericht monatsbericht(const Monatsaufnahme& a, const Spielstand& st) {
    Monatsbericht b;
    // Taken from the state at the start, since the report names the round that was played.
    b.runde = a.anfang.runde;
    verkaufLesen(b, st);
    geldLesen(b, a, st);
    standLesen(b, a, st);
    nachrichtenLesen(b, a, st);
    return b;
}

std::string berichtTitel(const Monatsbericht& b) {
    return formatiere(format(Text::BerichtTitel), static_cast<int>(b.runde));
}

std::vector<std::string> berichtZeilen(const Monatsbericht& b, const Spielstand& st) {
    const int sp = st.spieler;
    std::vector<std::string> z;
    z.emplace_back(text(Text::BerichtVerkauf));
    if (b.staedte.empty()) z.emplace_back(text(Text::BerichtNirgends));
    for (const BerichtStadt& stadt : b.staedte) {
        z.push_back(formatiere(format(Text::BerichtStadt), st.stadt[stadt.stadt].c_str(),
                               static_cast<long>(st.bedarf[stadt.stadt])));
        for (const BerichtSorte& s : stadt.sorten) {
            const char* marke = st.brauerei[sp][s.sorte].c_str();
            if (s.konkurrenz)
                z.push_back(formatiere(format(Text::BerichtSorte), marke,
                                       static_cast<long>(s.verkauf), static_cast<long>(s.angebot),
                                       static_cast<double>(s.anteil), static_cast<double>(s.preis),
                                       static_cast<double>(s.billigster),
                                       static_cast<double>(s.teuerster)));
            else
                z.push_back(formatiere(format(Text::BerichtSorteAllein), marke,
                                       static_cast<long>(s.verkauf), static_cast<long>(s.angebot),
                                       static_cast<double>(s.anteil),
                                       static_cast<double>(s.preis)));
        }
    }

    z.emplace_back(text(Text::BerichtGeld));
    // The strings talerText returns live until the whole statement ends, so their pointers hold
    // during the call. The new balance is passed before the old one.
    for (const BerichtKonto& k : b.konten)
        z.push_back(formatiere(format(Text::BerichtKonto), st.stadt[k.stadt].c_str(),
                               talerText(k.einnahmen).c_str(), talerText(k.produktion).c_str(),
                               talerText(k.nachher).c_str(), talerText(k.vorher).c_str()));
    z.push_back(formatiere(format(Text::BerichtSumme), talerText(b.einnahmen).c_str(),
                           talerText(b.produktion).c_str(), talerText(b.wert).c_str()));

    z.emplace_back(text(Text::BerichtMarkt));
    // The player's share always, the others' where the rounded figure moved.
    for (const BerichtStand& s : b.stand) {
        // Compares the printed figures, not the floats: 12.2 and 12.4 both read "12" and the line
        // is dropped, while 12.4 and 12.6 read "12" and "13" and it stays.
        if (s.firma != sp && formatiere("%.0f", static_cast<double>(s.nachher)) ==
                                 formatiere("%.0f", static_cast<double>(s.vorher)))
            continue;
        z.push_back(formatiere(format(Text::BerichtAnteil), st.name[s.firma].c_str(),
                               static_cast<double>(s.nachher), static_cast<double>(s.vorher)));
    }
    if (b.fuehrer >= 0) {
        float anteil = 0;
        // Always finds the leader, because standLesen gives every company with sales at the end of
        // the month an entry in `stand`.
        for (const BerichtStand& s : b.stand)
            if (s.firma == b.fuehrer) anteil = s.nachher;
        z.push_back(formatiere(format(Text::BerichtFuehrer), st.name[b.fuehrer].c_str(),
                               static_cast<double>(anteil)));
    }
    if (b.anteilSpieler < SIEG_ANTEIL)
        z.push_back(
            formatiere(format(Text::BerichtSiegAbstand), static_cast<double>(SIEG_ANTEIL),
                       static_cast<double>(SIEG_ANTEIL) - static_cast<double>(b.anteilSpieler)));

    if (!b.nachrichten.empty()) z.emplace_back(text(Text::BerichtNachrichten));
    for (const BerichtNachricht& n : b.nachrichten) {
        const char* firma = st.name[n.firma].c_str();
        // Looked up for every kind of message, even where the text does not use it. Messages
        // without a brand or city carry index 0, which keeps these accesses in range.
        const char* marke = st.brauerei[n.firma][n.sorte].c_str();
        const char* stadt = st.stadt[n.stadt].c_str();
        switch (n.art) {
        case BerichtNachricht::Art::Gebaut:
            z.push_back(formatiere(format(Text::BerichtGebaut), firma, stadt, marke,
                                   static_cast<long>(n.liter)));
            break;
        case BerichtNachricht::Art::Erweitert:
            // Brand before city here, but city before brand for Gebaut. Both are plain character
            // pointers, so the compiler would not notice a swap.
            z.push_back(formatiere(format(Text::BerichtErweitert), firma, marke, stadt,
                                   static_cast<long>(n.liter)));
            break;
        case BerichtNachricht::Art::Sorte:
            z.push_back(formatiere(format(Text::BerichtNeueSorte), firma, marke));
            break;
        case BerichtNachricht::Art::Pleite:
            z.push_back(formatiere(format(Text::BerichtPleite), firma));
            break;
        }
    }
    return z;
}

} // namespace sudko
