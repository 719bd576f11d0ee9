// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/vorlagen_json.h"

#include "commands/befehlstabelle.h"
#include "darstellung/bindung.h"
#include "darstellung/dialogtasten.h"
#include "darstellung/knopffolge.h"
#include "darstellung/meldungsknoepfe.h"
#include "darstellung/schriftwahl.h"
#include "darstellung/sicherung.h"
#include "darstellung/verlaufsbild.h"
#include "darstellung/vorlesen.h"
#include "game/regeln.h"
#include "game/welt.h"
#include "resources/beschriftung.h"
#include "resources/dialogvorlagen.h"

#include <cstdio>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace sudko::web {

namespace {

// Turns the program's resources and dialog contents into JSON by appending piece after piece to
// one string. ressourcenJson gathers what stays fixed while a language is in use: templates,
// commands, menu, map and chart. felderJson writes the current contents of one transfer record,
// and dateitypenJson the file types for a picker. Displayed texts pass through jsonText or
// jsonTextAn, which add quotes and escapes, whereas keys and the names from artName and
// ausfuehrungName go out raw and must need no escaping. The "felder" list of a template and the
// array from felderJson share one order, so a control and its content are matched by position.
const char* artName(vorlagen::Art a) {
    switch (a) {
    case vorlagen::Art::Knopf:
        return "knopf";
    case vorlagen::Art::StandardKnopf:
        return "standardknopf";
    case vorlagen::Art::Text:
        return "text";
    case vorlagen::Art::TextMitte:
        return "textmitte";
    case vorlagen::Art::Edit:
        return "edit";
    case vorlagen::Art::Liste:
        return "liste";
    }
    return "";
}

// The result is set between quotes without escaping, so a new name must be free of quotes and
// backslashes. The switch has no default, which lets a compiler warn about a missing enumerator; a
// value without a case ends as "".
const char* ausfuehrungName(Ausfuehrung a) {
    switch (a) {
    case Ausfuehrung::Regeln:
        return "regeln";
    case Ausfuehrung::Beenden:
        return "beenden";
    case Ausfuehrung::Handbuch:
        return "handbuch";
    case Ausfuehrung::Verlauf:
        return "verlauf";
    case Ausfuehrung::Bericht:
        return "bericht";
    case Ausfuehrung::Statuszeile:
        return "statuszeile";
    case Ausfuehrung::Einfuehrung:
        return "einfuehrung";
    }
    return "";
}

// Writes only the numbers and the commas between them, so {1, 2, 3} becomes 1,2,3 and an empty
// list adds nothing. The brackets are the caller's part.
void zahlen(std::string& aus, std::initializer_list<int> werte) {
    bool erste = true;
    for (int w : werte) {
        if (!erste) aus += ',';
        erste = false;
        aus += std::to_string(w);
    }
}

// A font family list as CSS names it: each family quoted, the generic one last and bare.
std::string cssFamilien(bool festeBreite) {
    std::string aus;
    // The last entry stays bare because CSS would take a quoted generic name for the name of a
    // real font. Two entries A and monospace give "A", monospace. The callers pass the result
    // through jsonText once more, which escapes these inner quotes for JSON.
    const auto namen = darstellung::familien(festeBreite);
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (i > 0) aus += ", ";
        aus += i + 1 < namen.size() ? jsonText(namen[i]) : std::string(namen[i]);
    }
    return aus;
}

// Appends one template as an object; the comma between two templates is the caller's. It carries
// the template's own font name and size next to the font dialogSchriftwahl chose for it, from
// which the pixel size and the CSS families come.
void vorlage(std::string& aus, const vorlagen::Dialogvorlage& v) {
    const darstellung::Schriftwahl wahl = darstellung::dialogSchriftwahl(v);
    aus += "{\"id\":" + std::to_string(v.id) + ",\"rechteck\":[";
    zahlen(aus, {v.x, v.y, v.cx, v.cy});
    aus += "],\"titel\":" + jsonText(text(v.titel)) + ",\"grad\":" + std::to_string(v.schriftGrad) +
           ",\"schrift\":" + jsonText(v.schrift) +
           ",\"schriftPixel\":" + std::to_string(wahl.pixel) +
           ",\"festeBreite\":" + (wahl.festeBreite ? "true" : "false") +
           ",\"familie\":" + jsonText(cssFamilien(wahl.festeBreite)) +
           ",\"fokus\":" + std::to_string(darstellung::anfangsfokus(v)) +
           ",\"systemModal\":" + (v.systemModal ? "true" : "false") + ",\"elemente\":[";
    bool erstes = true;
    int index = 0;
    // Each control must be written, in the order of v.elemente: "name" and "einheit" are positions
    // in this very array, so skipping or sorting controls here would make them point at the wrong
    // neighbours.
    for (const vorlagen::Steuerelement& e : v.elemente) {
        if (!erstes) aus += ',';
        erstes = false;
        // Which element names this one for a screen reader and which stands after it as its
        // unit, by index, -1 for none.
        const vorlagen::Beschriftung b = vorlagen::beschriftung(v, index++);
        aus += "{\"id\":" + std::to_string(e.id) + ",\"art\":\"" + artName(e.art) +
               "\",\"rechteck\":[";
        zahlen(aus, {e.x, e.y, e.cx, e.cy});
        aus += "],\"text\":" + jsonText(text(e.text)) + ",\"stil\":" + std::to_string(e.stil) +
               ",\"name\":" + std::to_string(b.name) + ",\"einheit\":" + std::to_string(b.einheit) +
               "}";
    }
    aus += "],\"felder\":[";
    erstes = true;
    // Position i in this list gives the control for object i of felderJson, which asks
    // feldSteuerelemente for the same ids. The two have to keep using the same source.
    for (int id : darstellung::feldSteuerelemente(v.id)) {
        if (!erstes) aus += ',';
        erstes = false;
        aus += std::to_string(id);
    }
    aus += "]}";
}

} // namespace

// `frei` marks the start of the run not yet copied. At a character that needs an escape the run
// before it is appended, then the escape, and `frei` moves behind it. For a"b that is a at index
// 1, then \", then b after the loop. `text` must not point into `aus`, since growing `aus` can
// move its memory.
void jsonTextAn(std::string& aus, std::string_view text) {
    aus += '"';
    // Runs of characters that need no escape are copied whole: a text can be thousands of
    // digits long.
    std::size_t frei = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of a UTF-8 sequence are 0x80 and above. Where char is signed they would be
        // negative, fall below 0x20 and be escaped one by one; as unsigned char they stay in the
        // run.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c != '"' && c != '\\' && c >= 0x20) continue;
        aus.append(text, frei, i - frei);
        frei = i + 1;
        if (c == '"' || c == '\\') {
            aus += '\\';
            aus += static_cast<char>(c);
        } else {
            char puffer[8];
            std::snprintf(puffer, sizeof puffer, "\\u%04x", c);
            aus += puffer;
        }
    }
    // Copies what follows the last escape, or the whole text if there was none. After an escape at
    // the very end `frei` equals the size, and the append adds nothing.
    aus.append(text, frei, text.size() - frei);
    aus += '"';
}

std::string jsonText(std::string_view text) {
    std::string aus;
    jsonTextAn(aus, text);
    return aus;
}

std::string jsonZahl(double wert) {
    // NaN is the one value unequal to itself. It has to go first, because both range tests below
    // are false for it and it would be printed as a word JSON does not know.
    if (wert != wert) return "0";
    // Infinities end at this bound, and so do finite values beyond it.
    const double grenze = 1e300;
    if (wert > grenze) wert = grenze;
    if (wert < -grenze) wert = -grenze;
    char puffer[40];
    // Seventeen significant digits are enough to read the same double back.
    std::snprintf(puffer, sizeof puffer, "%.17g", wert);
    return puffer;
}

// Most sections close the bracket the section before left open, as in the piece that ends
// "vorlagen" and begins "knoepfe". Moving or removing a section therefore means adjusting the
// closing brackets at both of its ends.
std::string ressourcenJson() {
    std::string aus = "{\"sprache\":" + jsonText(kuerzel(sprache()));
    // The page's own windows and files in the current language.
    aus += ",\"handbuch\":" + jsonText(handbuchDatei()) +
           ",\"ende\":" + jsonText(sprachinfo(sprache()).ende);
    // The save command, which the question before a game goes runs.
    aus += ",\"speichernId\":" +
           std::to_string(darstellung::befehlsId(darstellung::Dateibefehl::Speichern));
    // "Neues Spiel" of the summary at a game's end is the menu's "Neu".
    aus += ",\"neuId\":" + std::to_string(darstellung::befehlsId(darstellung::Dateibefehl::Neu));
    // The question before a game with changes goes: its box's style.
    aus += ",\"ungesichertStil\":" + std::to_string(darstellung::UNGESICHERT_STIL);
    // Pairs a key in the JSON with the text it stands for. The keys are written raw, the texts
    // looked up by text() and escaped.
    const std::pair<const char*, Text> seitentexte[] = {
        {"ja", Text::Ja},
        {"nein", Text::Nein},
        {"ok", Text::OK},
        {"speichernUnter", Text::SpeichernUnter},
        {"dateiname", Text::Dateiname},
        {"speichern", Text::MenueSpeichern},
        {"abbrechen", Text::Abbrechen},
        {"schliessen", Text::Schliessen},
        {"neuesSpiel", Text::AbschlussNeuesSpiel},
        {"verlauf", Text::Verlauf},
        {"geraetDrehen", Text::GeraetDrehen},
        {"nichtAufbewahrt", Text::NichtAufbewahrt},
        {"speicherGesperrt", Text::SpeicherGesperrt},
        {"stattdessenHeruntergeladen", Text::StattdessenHeruntergeladen},
        {"dateifehler", Text::Dateifehler},
        {"seiteFehlt", Text::SeiteFehlt},
        {"verlaufInZahlen", Text::VerlaufInZahlen},
        {"menueleiste", Text::Menueleiste},
        {"ungesichertFrage", Text::UngesichertFrage},
        {"knopfSpeichern", Text::KnopfSpeichern},
        {"nichtSpeichern", Text::NichtSpeichern},
    };
    aus += ",\"texte\":{";
    for (std::size_t i = 0; i < std::size(seitentexte); ++i)
        aus += std::string(i ? ",\"" : "\"") + seitentexte[i].first +
               "\":" + jsonText(text(seitentexte[i].second));
    aus += "},\"stile\":{";
    // The style bits go out by name, so that a reader can test the "stil" number of an element
    // with the same bits the program uses.
    aus += "\"gesperrt\":" + std::to_string(vorlagen::GESPERRT) +
           ",\"rahmen\":" + std::to_string(vorlagen::RAHMEN) +
           ",\"tabstop\":" + std::to_string(vorlagen::TABSTOP) +
           ",\"mehrzeilig\":" + std::to_string(vorlagen::MEHRZEILIG) +
           ",\"sortiert\":" + std::to_string(vorlagen::SORTIERT) +
           ",\"vscroll\":" + std::to_string(vorlagen::VSCROLL) +
           ",\"abbruch\":" + std::to_string(vorlagen::ABBRUCH) + "},\"vorlagen\":[";
    // Numbers without a template are passed over, so a place in the array is no template number;
    // each object carries its own "id".
    for (int id = 1; id <= 10; ++id) {
        const vorlagen::Dialogvorlage* v = vorlagen::dialogvorlage(id);
        if (!v) continue;
        if (id > 1) aus += ',';
        vorlage(aus, *v);
    }
    aus += "],\"knoepfe\":[";
    bool erstes = true;
    for (const vorlagen::Befehlsknopf& k : vorlagen::befehlsknoepfe()) {
        if (!erstes) aus += ',';
        erstes = false;
        aus += "{\"id\":" + std::to_string(k.id) + ",\"text\":" + jsonText(text(k.text)) +
               ",\"x\":" + std::to_string(k.x) + ",\"y\":" + std::to_string(k.y) + "}";
    }
    // The slots in the order Tab walks them.
    aus += "],\"knopfFolge\":[";
    erstes = true;
    for (std::size_t slot : darstellung::knopfFolge()) {
        if (!erstes) aus += ',';
        erstes = false;
        aus += std::to_string(slot);
    }
    aus += "],\"menue\":[";
    erstes = true;
    // The menu is written as a flat list, and only "ebene" tells the depth of an entry. The order
    // of the entries is thus part of the structure.
    for (const vorlagen::Menuepunkt& p : vorlagen::menue()) {
        if (!erstes) aus += ',';
        erstes = false;
        aus += "{\"id\":" + std::to_string(p.id) + ",\"text\":" + jsonText(text(p.text)) +
               ",\"ebene\":" + std::to_string(p.ebene) +
               ",\"anfangsGrau\":" + (p.anfangsGrau ? "true" : "false") + "}";
    }
    // Who carries out each command, and which ones write the file the page hands over.
    aus += "],\"befehle\":[";
    erstes = true;
    for (const Befehlseintrag& e : befehlstabelle()) {
        if (!erstes) aus += ',';
        erstes = false;
        aus += "{\"id\":" + std::to_string(nummer(e.befehl)) + ",\"ausfuehrung\":\"" +
               ausfuehrungName(e.ausfuehrung) +
               "\",\"speichert\":" + (e.speichert ? "true" : "false") + "}";
    }
    const darstellung::Schriftwahl programm = darstellung::programmSchriftwahl();
    aus += "],\"schrift\":{\"pixel\":" + std::to_string(programm.pixel) +
           ",\"familie\":" + jsonText(cssFamilien(programm.festeBreite)) + "}";
    // The cities as a screen reader meets them on the map: a list of their names with the
    // areas a click selects them in.
    Spielstand welt;
    Namen(welt);
    aus += ",\"karte\":{\"name\":" + jsonText(text(vorlagen::kartenName)) +
           ",\"beschreibung\":" + jsonText(text(vorlagen::kartenBeschreibung)) +
           ",\"waehlen\":" + jsonText(text(vorlagen::aktionWaehlen)) +
           ",\"stadtinfo\":" + jsonText(text(vorlagen::aktionStadtinfo)) + ",\"staedte\":[";
    for (int k = 0; k < STAEDTE; ++k) {
        const Stadtgebiet g = stadtgebiet(k);
        aus +=
            (k ? "," : "") + std::string("{\"name\":") + jsonText(welt.stadt[k]) + ",\"gebiet\":[";
        // The order here is left, right, top, bottom, unlike "rechteck" in the templates, which is
        // x, y, cx, cy. Edges 10 and 30 across, 5 and 9 down give [10,30,5,9].
        zahlen(aus, {g.links, g.rechts, g.oben, g.unten});
        aus += "]}";
    }
    aus += "]}";
    namespace bild = darstellung::verlaufsbild;
    aus += ",\"verlauf\":{\"farben\":[";
    for (std::size_t c = 0; c < std::size(bild::farben); ++c) {
        // Room for the hash, six hex digits and the closing zero, so a colour must fit in 24 bits.
        // The padding keeps leading zeros: 0xff becomes #0000ff.
        char farbe[8];
        std::snprintf(farbe, sizeof farbe, "#%06x", static_cast<unsigned>(bild::farben[c]));
        aus += (c ? "," : "") + jsonText(farbe);
    }
    // Each line's marker and whether it is dashed, so that the lines part without colour.
    static constexpr const char* markenNamen[] = {"kreis", "quadrat", "dreieck", "raute", "kreuz"};
    aus += "],\"marken\":[";
    for (std::size_t c = 0; c < std::size(bild::marken); ++c)
        aus += (c ? "," : "") + jsonText(markenNamen[static_cast<int>(bild::marken[c])]);
    aus += "],\"gestrichelt\":[";
    // The brackets around the choice of true or false are needed, as + binds tighter than ?: does.
    for (std::size_t c = 0; c < std::size(bild::gestrichelt); ++c)
        aus += std::string(c ? "," : "") + (bild::gestrichelt[c] ? "true" : "false");
    aus += "],\"strich\":" + jsonZahl(bild::strich) + ",\"luecke\":" + jsonZahl(bild::luecke) +
           ",\"siegStrich\":" + jsonZahl(bild::siegStrich) +
           ",\"siegLuecke\":" + jsonZahl(bild::siegLuecke) +
           ",\"markenGroesse\":" + jsonZahl(bild::markenGroesse);
    aus += ",\"wertTitel\":" + jsonText(text(bild::wertTitel)) +
           ",\"wertAchse\":" + jsonText(text(bild::wertAchse)) +
           ",\"anteilTitel\":" + jsonText(text(bild::anteilTitel)) +
           ",\"anteilAchse\":" + jsonText(text(bild::anteilAchse)) +
           ",\"rundenAchse\":" + jsonText(text(bild::rundenAchse)) +
           ",\"linie\":" + jsonZahl(bild::linie) +
           ",\"eigeneLinie\":" + jsonZahl(bild::eigeneLinie) + "}";
    return aus + "}";
}

// Field i of the record belongs to ids[i]. With an unknown template the fields are still written,
// but `hat` answers false throughout, so no line gets "vorgelesen" and each list keeps its own
// order.
std::string felderJson(int vorlageId, Transfersatz& satz) {
    const vorlagen::Dialogvorlage* v = vorlagen::dialogvorlage(vorlageId);
    const std::span<const int> ids = darstellung::feldSteuerelemente(vorlageId);
    // Whether the control of field i has style bit `stil`: a sorted list box, a read-only
    // line.
    const auto hat = [&](std::size_t i, unsigned stil) {
        // A true answer also promises that i is within `ids`, on which the access to ids[feld]
        // below relies.
        if (!v || i >= ids.size()) return false;
        for (const vorlagen::Steuerelement& e : v->elemente)
            if (e.id == ids[i]) return (e.stil & stil) != 0;
        return false;
    };
    std::string aus = "[";
    bool erstes = true;
    std::size_t i = 0;
    for (Feld f : satz.felder()) {
        // Counted up at once because the text branch leaves by `continue`. `feld` keeps the number
        // under a name the inner loops, with their own i, do not hide.
        const std::size_t feld = i++;
        if (!erstes) aus += ',';
        erstes = false;
        if (auto* t = std::get_if<Textfeld*>(&f)) {
            aus += "{\"text\":" + jsonText((*t)->text()) +
                   ",\"max\":" + std::to_string((*t)->maxZeichen());
            // A read-only line as a screen reader reads it, empty for one it leaves out.
            if (hat(feld, vorlagen::GESPERRT)) {
                const std::string& zeile = (*t)->text();
                // The key is missing for a field that can be edited, while a read-only line that
                // is not to be read out has it with an empty text.
                aus += ",\"vorgelesen\":" +
                       jsonText(darstellung::vorzulesen(zeile)
                                    ? darstellung::vorgelesen(vorlageId, ids[feld], zeile)
                                    : std::string());
            }
            aus += "}";
            continue;
        }
        // A field that is no text field must be a list; std::get throws for any other kind.
        const ListenDaten& l = *std::get<ListenDaten*>(f);
        aus += "{\"eintraege\":[";
        for (std::size_t i = 0; i < l.eintraege.size(); ++i) {
            if (i > 0) aus += ',';
            aus += jsonText(l.eintraege[i]);
        }
        aus += "],\"auswahl\":[";
        for (std::size_t i = 0; i < l.auswahl.size(); ++i) {
            if (i > 0) aus += ',';
            aus += std::to_string(l.auswahl[i]);
        }
        // The order the box shows the entries in.
        aus += "],\"folge\":[";
        // Starts as the order of the record, 0,1,2 for three entries, and is replaced only for a
        // sorted box. "eintraege" itself is never rearranged; "folge" refers to it by index.
        std::vector<int> folge(l.eintraege.size());
        for (std::size_t k = 0; k < folge.size(); ++k) folge[k] = static_cast<int>(k);
        if (hat(feld, vorlagen::SORTIERT)) folge = darstellung::sortierteReihenfolge(l.eintraege);
        for (std::size_t k = 0; k < folge.size(); ++k) {
            if (k > 0) aus += ',';
            aus += std::to_string(folge[k]);
        }
        aus += "]}";
    }
    return aus + "]";
}

// The comma depends on the length of the result: as long as it holds just the opening bracket, no
// type has been written. No types give [].
std::string dateitypenJson(const std::vector<Dateityp>& typen) {
    std::string aus = "[";
    for (const Dateityp& t : typen)
        aus += (aus.size() > 1 ? "," : "") + std::string("{\"beschreibung\":") +
               jsonText(t.beschreibung) + ",\"endung\":" + jsonText(endung(t)) + "}";
    return aus + "]";
}

} // namespace sudko::web
