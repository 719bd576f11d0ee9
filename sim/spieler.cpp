// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/spieler.h"

#include "game/regeln.h"
#include "game/transfer.h"
#include "savegame/verlaufdatei.h"

namespace sudko::sim {

namespace {

// Plays one script line at a time against the rules. spiele picks the handler by keyword; most
// handlers pack the line's fields into callbacks and pass them to zug, which asks the rules what
// the command needs, lets the callbacks answer, applies the result and shows its messages. Clicks
// and a few commands go to the rules directly, with their answers stored in ui_ beforehand. A line
// that cannot be played throws Skriptfehler, lost output throws Ausgabefehler, and either leaves
// standing what the rules have already done.
std::int16_t koordinate(const Zeile& z, std::size_t i) {
    if (z.felder.size() <= i) throw Skriptfehler{"Koordinate fehlt"};
    const auto wert = ganzeZahl(z.felder[i], -32768, 32767);
    if (!wert) throw Skriptfehler{"keine Koordinate: " + z.felder[i]};
    return static_cast<std::int16_t>(*wert);
}

// Selects the entry whose text fits; a list without it cannot be answered.
template <class Passt> void waehle(ListenDaten& liste, Passt passt, const std::string& was) {
    // The first entry that fits wins, so a loose test such as the brand's first character depends
    // on the order of the list.
    for (std::size_t i = 0; i < liste.eintraege.size(); ++i)
        if (passt(liste.eintraege[i])) {
            liste.waehle(static_cast<int>(i));
            return;
        }
    throw Skriptfehler{"nicht in der Liste: " + was};
}

void waehleText(ListenDaten& liste, const std::string& text) {
    waehle(
        liste, [&](const std::string& e) { return e == text; }, text);
}

// Only a "-" standing alone cancels: in "-|500" it is looked up as a list entry like any other
// text.
bool nurAbbruch(const Zeile& z) {
    return z.felder.size() == 1 && z.felder[0] == "-";
}

} // namespace

void Skriptspieler::spiele(const Zeile& z) {
    // Must come before the handlers, which store this line's answers: file names the previous line
    // did not use up would otherwise answer this one.
    ui_.zuruecksetzen();
    const std::string& w = z.wort;
    if (w == "seed") {
        const auto n = z.felder.empty() ? std::nullopt : ganzeZahl(z.felder[0], 0, 4294967295LL);
        if (!n) throw Skriptfehler{"kein Startwert"};
        regeln_.generatorSaeen(static_cast<std::uint32_t>(*n));
    } else if (w == "neu") {
        neu(z);
    } else if (w == "mitspieler") {
        mitspieler(z);
    } else if (w == "klick") {
        // One after the other: as two arguments of one call their order would be the
        // compiler's, and with it which bad coordinate is named.
        const std::int16_t x = koordinate(z, 0);
        const std::int16_t y = koordinate(z, 1);
        regeln_.EvLButtonDown(x, y);
    } else if (w == "rklick") {
        rklick(z);
    } else if (w == "stadt") {
        const auto k = z.felder.empty() ? std::nullopt : ganzeZahl(z.felder[0], 0, 9);
        if (!k) throw Skriptfehler{"keine Stadt"};
        const Stadtgebiet g = stadtgebiet(static_cast<int>(*k));
        // A click on the middle of the city's area, so it takes the same way through the rules as
        // "klick": edges 100 and 140 give 120.
        regeln_.EvLButtonDown(static_cast<std::int16_t>((g.links + g.rechts) / 2),
                              static_cast<std::int16_t>((g.oben + g.unten) / 2));
    } else if (w == "bauen") {
        bauen(z);
    } else if (w == "erweitern") {
        erweitern(z);
    } else if (w == "lagerhaus") {
        frage(z, Befehl::Lagerhaus);
    } else if (w == "transport") {
        transport(z);
    } else if (w == "geld") {
        geld(z);
    } else if (w == "preise") {
        preise(z);
    } else if (w == "sorte") {
        frage(z, Befehl::SorteNeu);
    } else if (w == "rueckgaengig") {
        regeln_.ausfuehren(Befehl::Rueckgaengig);
    } else if (w == "wiederholen") {
        regeln_.ausfuehren(Befehl::Wiederholen);
    } else if (w == "weiter") {
        std::int64_t n = 1;
        if (!z.felder.empty()) {
            // Read with the full 64-bit range first, so that 2000000000 is reported as too many
            // rounds and not as something that is no number.
            const auto zahl = ganzeZahl(z.felder[0], 0, INT64_MAX);
            if (!zahl) throw Skriptfehler{"keine Anzahl: " + z.felder[0]};
            // A count that would run for days is a typing error, not a game.
            if (*zahl > RUNDEN_HOECHSTENS)
                throw Skriptfehler{"mehr als " + std::to_string(RUNDEN_HOECHSTENS) +
                                   " Runden: " + z.felder[0]};
            n = *zahl;
        }
        // The buttons are checked anew for each month: if they are locked on the way, the line
        // fails there and the months before it stay played. A count of 0 does nothing, not even
        // that check.
        for (std::int64_t i = 0; i < n; ++i) knopf(Befehl::Weiter);
    } else if (w == "statistik") {
        regeln_.ausfuehren(Befehl::Statistik);
    } else if (w == "speichern") {
        dateien(z, Befehl::Speichern);
    } else if (w == "speichernals") {
        dateien(z, Befehl::SpeichernAls);
    } else if (w == "laden") {
        dateien(z, Befehl::Laden);
    } else if (w == "verlauf") {
        for (std::size_t i = 0; i < regeln_.rundenverlauf().anzahl(); ++i)
            ui_.ausgeben("Verlauf: " + verlaufZeileText(regeln_.rundenverlauf(), i));
    } else if (w == "hilfe") {
        regeln_.ausfuehren(Befehl::Info);
    } else {
        throw Skriptfehler{"unbekannter Befehl: " + w};
    }
    // Commands that went to the rules directly have had no check of their output yet.
    ausgabePruefen();
}

// Carries one command from question to result. As long as the rules answer with nochmal, it asks
// again with the same callbacks and the city selected by then, so a callback with a memory, such
// as that of namensAntworten, moves on to its next answer. A refusal prints its text, if it has
// one, and is no script error.
void Skriptspieler::zug(Befehl b, Antworten antworten) {
    for (;;) {
        Zug zug{b, regeln_.stand().instadt, {}};
        Frage f = regeln_.frage(b, zug.stadt);
        if (const auto* nein = std::get_if<Ablehnung>(&f)) {
            if (!nein->text.empty()) ui_.meldung(nein->text, "", MB_WARNUNG);
            return;
        }
        // Every answer is taken from the line before anything of it is printed: a line that
        // cannot answer shows nothing of its question.
        if (auto* d = std::get_if<Dialogfrage>(&f)) {
            Transfersatz& satz = d->transfersatz();
            // Taken before the callback changes the record, so the line shows the fields as the
            // window opened and not as the player left them.
            std::string zeile = ui_.dialogZeile(d->vorlage, &satz, d->titel);
            const int knopf = antworten.dialog ? antworten.dialog(d->satz) : IDCANCEL;
            zug.antwort = antwortAus(knopf, satz);
            ui_.dialogGeschlossen(std::move(zeile), d->vorlage, knopf);
        } else if (const auto* j = std::get_if<JaNeinFrage>(&f)) {
            // Only the handlers that go through frage supply this callback; a yes/no question to
            // another command ends the script.
            if (!antworten.frage) throw Skriptfehler{"keine Antwort auf die Frage"};
            zug.antwort.knopf = antworten.frage();
            ui_.frage(j->text, j->titel, zug.antwort.knopf);
        } else if (auto* datei = std::get_if<Dateifrage>(&f)) {
            zug.antwort.knopf = ui_.dateiOeffnen(datei->daten) ? IDOK : IDCANCEL;
            if (zug.antwort.knopf == IDOK) zug.antwort.felder = {datei->daten.dateiname};
        }
        // Stops before anwenden, so that a command whose question could not be printed does not
        // change the game.
        ausgabePruefen();
        const Ergebnis e = regeln_.anwenden(zug);
        zeige(e);
        // Told only of a command the rules accepted and finished with, and only after its messages
        // were written, since zeige throws when the output is lost.
        if (!e.abgelehnt && !e.nochmal && genommen) genommen(zug);
        if (!e.nochmal) return;
    }
}

void Skriptspieler::zeige(const Ergebnis& e) {
    // The buttons are released and the title set before the messages, so a new game's first lines
    // stand in that order in the transcript.
    if (e.begonnen) {
        ui_.knoepfe(true);
        regeln_.titelSetzen();
    }
    for (const Nachricht& n : e.meldungen) ui_.meldung(n.text, n.titel, stilVon(n.art));
    if (e.titelNeu) regeln_.titelSetzen();
    ausgabePruefen();
}

// The user interface must not throw while the rules are calling it, so its note becomes an
// exception only here, after they have returned.
void Skriptspieler::ausgabePruefen() const {
    if (ui_.ausgabeFehlt()) throw Ausgabefehler{};
}

// For commands that need released buttons. They start out locked, so neu, mitspieler and dateien
// call zug without this check: a game could not be started or loaded otherwise.
void Skriptspieler::knopf(Befehl b, Antworten antworten) {
    if (!ui_.knoepfeAn()) throw Skriptfehler{"die Knöpfe sind gesperrt"};
    zug(b, std::move(antworten));
    // The month's report, when asked for, as one dialog line: its lines one after another.
    if (b == Befehl::Weiter && regeln_.monatsaufnahme().fertig) {
        const Monatsbericht bericht =
            monatsbericht(regeln_.monatsaufnahme(), regeln_.berichtsstand());
        std::string zeile = "Dialog Monatsbericht \"" + berichtTitel(bericht) + "\":";
        bool erste = true;
        for (const std::string& z : berichtZeilen(bericht, regeln_.berichtsstand())) {
            zeile += erste ? " " : " | ";
            erste = false;
            zeile += z;
        }
        ui_.ausgeben(zeile);
    }
}

namespace {

// One answer each time the name dialog opens, in turn; "-", or none left, cancels it, and
// "=" keeps the name the dialog shows.
Antworten namensAntworten(const Zeile& z) {
    // The callback owns a copy of the names and uses it up across the openings of one command.
    // "neu A|B" answers the first dialog with A, a second with B and cancels a third.
    std::deque<std::string> namen(z.felder.begin(), z.felder.end());
    // A line without names accepts the first dialog as shown; should it open again, it is
    // cancelled.
    if (namen.empty()) namen.push_back("=");
    Antworten a;
    a.dialog = [namen](Dialogsatz& satz) mutable {
        if (namen.empty()) return IDCANCEL;
        const std::string name = namen.front();
        namen.pop_front();
        if (name == "-") return IDCANCEL;
        if (name != "=") std::get<TDiaUeTraPu>(satz).neuname.setze(name);
        return IDOK;
    };
    return a;
}

} // namespace

void Skriptspieler::neu(const Zeile& z) {
    zug(Befehl::Neu, namensAntworten(z));
}

void Skriptspieler::mitspieler(const Zeile& z) {
    // Asked beforehand because zug would only print the refusal and let the script run on.
    if (!regeln_.verfuegbar(Befehl::Mitspieler))
        throw Skriptfehler{"Mitspieler nur in einem neuen Spiel vor seinem ersten Monat"};
    zug(Befehl::Mitspieler, namensAntworten(z));
}

void Skriptspieler::rklick(const Zeile& z) {
    // Two declarators in one declaration are evaluated left to right, so a bad x is named before a
    // bad y here too.
    const std::int16_t x = koordinate(z, 0), y = koordinate(z, 1);
    const std::string knopf = z.felder.size() > 2 ? z.felder[2] : "OK";
    // The sales figures are reached with IDOK, while the script's "OK" simply closes the window
    // and is therefore IDCANCEL. Any other name becomes KEIN_KNOPF, which is an error only if the
    // click opens the window.
    ui_.stadtfensterKnopf = knopf == "Verkaufszahlen" ? IDOK
                            : knopf == "OK"           ? IDCANCEL
                                                      : KEIN_KNOPF;
    regeln_.EvRButtonDown(x, y);
    // Like every answer, the button is looked at only when the window is shown.
    if (ui_.unbeantwortet()) throw Skriptfehler{"kein Knopf des Stadtfensters: " + knopf};
}

void Skriptspieler::bauen(const Zeile& z) {
    Antworten a;
    // The line may be held by reference because knopf runs the callback before this method
    // returns. Without a field the dialog is confirmed with the entry it has selected.
    a.dialog = [&z](Dialogsatz& satz) {
        if (z.felder.empty()) return IDOK;
        if (z.felder[0] == "-") return IDCANCEL;
        waehleText(std::get<TraBauPu>(satz).braunamen, z.felder[0]);
        return IDOK;
    };
    knopf(Befehl::BrauereiBauen, std::move(a));
}

void Skriptspieler::erweitern(const Zeile& z) {
    Antworten a;
    a.dialog = [&z](Dialogsatz& satz) {
        if (nurAbbruch(z)) return IDCANCEL;
        auto& r = std::get<TraErwPu>(satz);
        // An empty first field keeps the selected entry: "|500" fills in only text3.
        if (!z.felder.empty() && !z.felder[0].empty()) waehleText(r.braunamen, z.felder[0]);
        if (z.felder.size() > 1) r.text3.setze(z.felder[1]);
        return IDOK;
    };
    knopf(Befehl::BrauereiErweitern, std::move(a));
}

void Skriptspieler::transport(const Zeile& z) {
    Antworten a;
    a.dialog = [&z](Dialogsatz& satz) {
        if (nurAbbruch(z)) return IDCANCEL;
        auto& r = std::get<TraBierTraPu>(satz);
        const std::string marke = z.felder.size() > 0 ? z.felder[0] : "";
        const std::string stadt = z.felder.size() > 1 ? z.felder[1] : "";
        if (!marke.empty()) {
            // Brands are compared by their first character alone, so the script may give the full
            // name or just its beginning.
            const std::string erstes(schneideZeichen(marke, 1));
            waehle(
                r.braunamen, [&](const std::string& e) { return schneideZeichen(e, 1) == erstes; },
                marke);
        }
        if (!stadt.empty())
            waehle(
                r.stadtname, [&](const std::string& e) { return e.rfind(stadt + ",", 0) == 0; },
                stadt);
        if (z.felder.size() > 2) r.menge.setze(z.felder[2]);
        return IDOK;
    };
    knopf(Befehl::BierTransport, std::move(a));
}

void Skriptspieler::geld(const Zeile& z) {
    Antworten a;
    a.dialog = [&z](Dialogsatz& satz) {
        if (nurAbbruch(z)) return IDCANCEL;
        auto& r = std::get<TraGeldPu>(satz);
        // As in erweitern, an empty field leaves the list as it is, and a missing amount leaves
        // the dialog's own.
        if (!z.felder.empty() && !z.felder[0].empty()) waehleText(r.stadtname, z.felder[0]);
        if (z.felder.size() > 1) r.menge.setze(z.felder[1]);
        return IDOK;
    };
    knopf(Befehl::Geld, std::move(a));
}

void Skriptspieler::preise(const Zeile& z) {
    Antworten a;
    a.dialog = [&z](Dialogsatz& satz) {
        if (nurAbbruch(z)) return IDCANCEL;
        auto& r = std::get<PreisTraPu>(satz);
        Textfeld* felder[3] = {&r.text5, &r.text6, &r.text7};
        // Missing fields at the end keep the price shown, but an empty one between others is
        // written as empty text. Fields after the third are ignored.
        for (std::size_t i = 0; i < 3 && i < z.felder.size(); ++i) felder[i]->setze(z.felder[i]);
        return IDOK;
    };
    knopf(Befehl::Preise, std::move(a));
}

void Skriptspieler::frage(const Zeile& z, Befehl b) {
    Antworten a;
    // The answer is judged only when the question is really asked: if the rules refuse the command
    // first, a missing or misspelt one goes unnoticed.
    a.frage = [antwort = z.felder.empty() ? std::string() : z.felder[0]]() {
        if (antwort == "ja") return IDYES;
        if (antwort == "nein") return IDNO;
        throw Skriptfehler{"keine Antwort ja oder nein: " + antwort};
    };
    knopf(b, std::move(a));
}

void Skriptspieler::dateien(const Zeile& z, Befehl b) {
    if (!regeln_.verfuegbar(b)) throw Skriptfehler{"ohne Spiel nicht wählbar"};
    // Queued before the command runs, since the file dialogs open in the middle of it. An empty
    // field becomes "-" and cancels its dialog.
    for (const std::string& f : z.felder) ui_.dateiAntworten.push_back(f.empty() ? "-" : f);
    // Cleared first, so that an error found below belongs to this line and not to an earlier load.
    regeln_.lesefehlerVergessen();
    if (Regelwerk::alsZug(b))
        zug(b, {});
    else
        regeln_.ausfuehren(b);
    // Which value of a refused file failed, for the one who wrote the file.
    if (!regeln_.letzterLesefehler().empty())
        ui_.fehler(ui_.gewaehlt() + ": " + regeln_.letzterLesefehler());
}

} // namespace sudko::sim
