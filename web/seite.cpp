// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page's side of the user-interface seam: the rules run in WebAssembly. A command, a
// click or a key starts the rules' flow of it (commands/ablauf.h); the page gets its steps
// one by one as JSON, shows each (a message box, a dialog, a file choice) and hands the
// answer back, until the flow has ended. Nothing in the module waits for the player. Every
// menu item, button, click and key ends in the same Regelwerk flow the desktop program
// drives.
#include "commands/regelwerk.h"
#include "darstellung/dialogeinheiten.h"
#include "darstellung/dialogpassung.h"
#include "darstellung/dialogtasten.h"
#include "darstellung/fensterplatz.h"
#include "darstellung/fenstertasten.h"
#include "darstellung/fingeransicht.h"
#include "darstellung/fuehrung.h"
#include "darstellung/kartenmarken.h"
#include "darstellung/kartenpixel.h"
#include "darstellung/meldungsknoepfe.h"
#include "darstellung/menueleiste.h"
#include "darstellung/preisvorschau.h"
#include "darstellung/sicherung.h"
#include "darstellung/statuszeile.h"
#include "darstellung/verlaufsbild.h"
#include "game/regeln.h"
#include "game/verlauf.h"
#include "resources/texte.h"
#include "savegame/dateien.h"
#include "savegame/spieldatei.h"
#include "web/vorlagen_json.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace sudko;

// The folder in the module's memory file system where chosen and saved files lie.
constexpr const char* ORDNER = "/spiele";

// clang-format off
// The answers of the dialog closed last, read one by one once it has closed.
EM_JS(char*, js_feldText, (int i), {
    return allocateUTF8(SudkoSeite.ergebnis[i].text || "");
});
EM_JS(int, js_auswahlZahl, (int i), {
    return (SudkoSeite.ergebnis[i].auswahl || []).length;
});
EM_JS(int, js_auswahl, (int i, int j), {
    return SudkoSeite.ergebnis[i].auswahl[j];
});
EM_JS(void, js_knoepfe, (int an), { SudkoSeite.knoepfe(!!an); });
EM_JS(void, js_titel, (const char* text), { SudkoSeite.titel(UTF8ToString(text)); });
// The width in pixels of a text in the font the page measures in now.
EM_JS(double, js_textBreite, (const char* text), {
    return SudkoSeite.textBreite(UTF8ToString(text));
});
// clang-format on

std::string nimm(char* text) {
    std::string s = text ? text : "";
    std::free(text);
    return s;
}

std::string ohneOrdner(const std::string& name) {
    const auto schnitt = name.rfind('/');
    return schnitt == std::string::npos ? name : name.substr(schnitt + 1);
}

// The buttons and the title line follow at once. The page drives every flow itself, so the
// services that wait for the player are never asked; they answer as the silent seam does.
class SeitenOberflaeche : public StilleOberflaeche {
public:
    void knoepfe(bool an) override { js_knoepfe(an); }
    void titel(std::string_view text) override { js_titel(std::string(text).c_str()); }
};

// The controls' contents go back into the record, as a dialog closed with OK does.
void zurueck(Transfersatz& satz) {
    int i = 0;
    for (Feld f : satz.felder()) {
        if (auto* t = std::get_if<Textfeld*>(&f)) {
            (*t)->setze(nimm(js_feldText(i)));
        } else {
            ListenDaten& l = *std::get<ListenDaten*>(f);
            l.auswahl.clear();
            const int n = js_auswahlZahl(i);
            for (int j = 0; j < n; ++j) {
                const int index = js_auswahl(i, j);
                if (index >= 0 && index < static_cast<int>(l.eintraege.size()))
                    l.auswahl.push_back(index);
            }
        }
        ++i;
    }
}

// A step as the page shows it: {"art": "meldung", "text", "titel", "stil"}, the screen
// between two humans' turns {"art": "wechsel", "text", "titel", "knopf"}, {"art":
// "dialog", "vorlage", "felder", "titel"}, {"art": "oeffnen", "ordner"} or {"art":
// "speichern", "vorschlag", "endung", "typen", "typText"}, `typen` the types offered as
// web::dateitypenJson gives them.
std::string schrittJson(const Schritt& s) {
    const auto* m = std::get_if<Meldungsschritt>(&s);
    if (m && m->art == Meldungsart::Wechsel)
        return "{\"art\":\"wechsel\",\"text\":" + web::jsonText(m->text) +
               ",\"titel\":" + web::jsonText(m->titel) +
               ",\"knopf\":" + web::jsonText(text(Text::OK)) + "}";
    if (m)
        return "{\"art\":\"meldung\",\"text\":" + web::jsonText(m->text) +
               ",\"titel\":" + web::jsonText(m->titel) +
               ",\"stil\":" + std::to_string(stilVon(m->art)) + "}";
    if (const auto* d = std::get_if<Dialogschritt>(&s))
        return "{\"art\":\"dialog\",\"vorlage\":" + std::to_string(nummer(d->vorlage)) +
               ",\"felder\":" + (d->satz ? web::felderJson(nummer(d->vorlage), *d->satz) : "[]") +
               ",\"titel\":" + web::jsonText(d->titel) + "}";
    if (std::holds_alternative<Oeffnenschritt>(s))
        return std::string("{\"art\":\"oeffnen\",\"ordner\":") + web::jsonText(ORDNER) + "}";
    const FileDaten& daten = *std::get<Speichernschritt>(s).daten;
    return "{\"art\":\"speichern\",\"vorschlag\":" + web::jsonText(ohneOrdner(daten.dateiname)) +
           ",\"endung\":" + web::jsonText(daten.defExt) +
           ",\"typen\":" + web::jsonText(web::dateitypenJson(daten.filter)) +
           ",\"typText\":" + web::jsonText(text(Text::Dateityp)) + "}";
}

// An axis of the charts: {"von", "bis", "marken": [[value, text], ...]}.
std::string achseJson(const darstellung::verlaufsbild::Achse& a) {
    std::string aus =
        "{\"von\":" + web::jsonZahl(a.von) + ",\"bis\":" + web::jsonZahl(a.bis) + ",\"marken\":[";
    for (std::size_t i = 0; i < a.marken.size(); ++i)
        aus += (i ? ",[" : "[") + web::jsonZahl(a.marken[i].wert) + "," +
               web::jsonText(a.marken[i].text) + "]";
    return aus + "]}";
}

SeitenOberflaeche oberflaeche;
std::size_t spieltextLaenge = 0;
std::unique_ptr<Regelwerk> regeln;
// What the game was when last saved, loaded or begun. A game brought back from the
// browser's storage counts as not saved: whether it was is not known.
darstellung::Sicherungsstand sicherung;

// The game as "Speichern" writes it, "" without one.
std::string spielText() {
    return regeln->CmEnable() ? regeln->dateiText() : std::string();
}
std::string ressourcen;

// The flow running now, and what follows its end. Every command and click starts one, one
// at a time, as on the desktop: while a flow runs, no other one starts.
struct Seitenlauf {
    Ablauf ablauf;
    std::function<void()> danach;
};
std::optional<Seitenlauf> laufend;

// The running flow's next step, or at its end {"art": "fertig", "spiel"}, `spiel` 1 while a
// game exists; {"art": "besetzt"} for a flow refused since another one runs.
const char* naechsterSchritt() {
    static std::string aus;
    if (laufend && !laufend->ablauf.fertig()) {
        aus = schrittJson(laufend->ablauf.schritt());
        return aus.c_str();
    }
    if (laufend) {
        const std::function<void()> danach = std::move(laufend->danach);
        laufend.reset();
        if (danach) danach();
    }
    aus = std::string("{\"art\":\"fertig\",\"spiel\":") + (regeln->CmEnable() ? "1" : "0") + "}";
    return aus.c_str();
}

const char* beginnen(Ablauf ablauf, std::function<void()> danach = {}) {
    if (laufend) return "{\"art\":\"besetzt\"}";
    laufend.emplace(Seitenlauf{std::move(ablauf), std::move(danach)});
    return naechsterSchritt();
}

} // namespace

extern "C" {

// Creates the game with the seed given, or with the clock's when `mitSaat` is 0, as the
// desktop program seeds it; the window is then drawn once, which disables the buttons.
EMSCRIPTEN_KEEPALIVE void sudko_start(int mitSaat, unsigned saat) {
    if (!mitSaat) saat = static_cast<std::uint32_t>(std::time(nullptr));
    ::mkdir(ORDNER, 0777);
    regeln = std::make_unique<Regelwerk>(oberflaeche, saat);
    regeln->Paint();
}

// The language, chosen before anything is drawn: `gewuenscht` from the address, `liste` the
// browser's languages separated by commas. Returns the language's code, "de" for German.
EMSCRIPTEN_KEEPALIVE const char* sudko_sprache(const char* gewuenscht, const char* liste) {
    spracheSetzen(spracheDerSeite(gewuenscht ? gewuenscht : "", liste ? liste : ""));
    ressourcen.clear();
    return kuerzel(sprache()).data();
}

EMSCRIPTEN_KEEPALIVE const char* sudko_ordner() {
    return ORDNER;
}

EMSCRIPTEN_KEEPALIVE const char* sudko_ressourcen() {
    if (ressourcen.empty()) ressourcen = web::ressourcenJson();
    return ressourcen.c_str();
}

// A button's or a menu item's command by the id the resources give it; the page opens
// the windows of its own (the manual, the history, the end) without asking the rules.
// The largest file the rules read: the page refuses a larger one by its size, unread.
EMSCRIPTEN_KEEPALIVE double sudko_lesegrenze() {
    return static_cast<double>(LESEGRENZE);
}

// The types the rules' file dialogs offer, as web::dateitypenJson gives them.
EMSCRIPTEN_KEEPALIVE const char* sudko_dateitypen() {
    static std::string aus;
    aus = web::dateitypenJson(regeln->angeboteneDateitypen());
    return aus.c_str();
}

// A name the player typed for a save, with the default ending `endung` where it has none.
EMSCRIPTEN_KEEPALIVE const char* sudko_mit_endung(const char* name, const char* endung) {
    static std::string aus;
    aus = mitEndung(name, endung);
    return aus.c_str();
}

// The flow's first step, as sudko_antwort gives the next.
EMSCRIPTEN_KEEPALIVE const char* sudko_befehl(int id) {
    const auto b = befehlMitNummer(id);
    if (!b || laufend) return beginnen({});
    if (!darstellung::Sicherungsstand::beruehrt(id)) return beginnen(regeln->ablauf(*b));
    // What counts as saved follows the game: the file a save wrote is still in the folder.
    return beginnen(regeln->ablauf(*b), [b = *b, id, vorher = spielText()] {
        std::optional<std::string> datei;
        const std::string& name = regeln->dateiname();
        if ((b == Befehl::Speichern || b == Befehl::SpeichernAls) && !name.empty())
            datei = dateiLesen(name, LESEGRENZE);
        sicherung.nachBefehl(id, vorher, spielText(), datei);
    });
}

// The month's report after every "Nächste Runde" (1) or not (0), as the page keeps the
// player's choice; it counts from the next month on.
EMSCRIPTEN_KEEPALIVE void sudko_bericht_an(int an) {
    regeln->monatsberichtAufnehmen(an != 0);
}

// The report of the month the last command played to its end, once: {"titel", "zeilen"},
// or null when there is none to show.
EMSCRIPTEN_KEEPALIVE const char* sudko_bericht() {
    static std::string aus;
    const auto b = regeln->berichtLesen();
    if (!b) return "null";
    aus = "{\"titel\":" + web::jsonText(b->titel) + ",\"zeilen\":[";
    for (std::size_t i = 0; i < b->zeilen.size(); ++i)
        aus += (i ? "," : "") + web::jsonText(b->zeilen[i]);
    aus += "]}";
    return aus.c_str();
}

// The summary of the game the last command ended (a victory, the player's bankruptcy),
// once: {"titel", "zeilen"}, or null when there is none to show.
EMSCRIPTEN_KEEPALIVE const char* sudko_spielende() {
    static std::string aus;
    const auto e = regeln->spielendeLesen();
    if (!e) return "null";
    aus = "{\"titel\":" + web::jsonText(e->titel) + ",\"zeilen\":[";
    for (std::size_t i = 0; i < e->zeilen.size(); ++i)
        aus += (i ? "," : "") + web::jsonText(e->zeilen[i]);
    aus += "]}";
    return aus.c_str();
}

// The answer to the step the running flow waits at: the button, and for a file choice the
// chosen path (to open) or name (to save under) in `text`, "" when the player cancelled.
// A dialog's controls are read from the page when it was closed with OK. Gives the next
// step, as sudko_befehl does.
EMSCRIPTEN_KEEPALIVE const char* sudko_antwort(int knopf, const char* text) {
    if (!laufend || laufend->ablauf.fertig()) return naechsterSchritt();
    const std::string gewaehlt = text ? text : "";
    const Schritt& s = laufend->ablauf.schritt();
    if (const auto* d = std::get_if<Dialogschritt>(&s)) {
        if (knopf == IDOK && d->satz) zurueck(*d->satz);
    } else if (const auto* o = std::get_if<Oeffnenschritt>(&s)) {
        knopf = gewaehlt.empty() ? IDCANCEL : IDOK;
        if (knopf == IDOK) o->daten->dateiname = gewaehlt;
    } else if (const auto* w = std::get_if<Speichernschritt>(&s)) {
        knopf = gewaehlt.empty() ? IDCANCEL : IDOK;
        if (knopf == IDOK) w->daten->dateiname = std::string(ORDNER) + "/" + gewaehlt;
    }
    laufend->ablauf.antworte(knopf);
    return naechsterSchritt();
}

// Drops the running flow where it waits, when the page could not show its step.
EMSCRIPTEN_KEEPALIVE void sudko_abbrechen() {
    laufend.reset();
}

// 1 when command `id` would replace or close a game with changes since its last save, so
// that the page asks first.
EMSCRIPTEN_KEEPALIVE int sudko_ungesichert(int id) {
    return darstellung::ersetztSpiel(id) && sicherung.ungesichert(spielText()) ? 1 : 0;
}

// The button the player answered the question before a game goes with: whether the game is
// to be saved first (1), and, asked again after that save, whether the command goes on.
EMSCRIPTEN_KEEPALIVE int sudko_vorher_speichern(int knopf) {
    return darstellung::ungesichertAntwort(knopf) == darstellung::Antwort::Speichern ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int sudko_weiter_nach(int knopf) {
    return darstellung::weiterNach(darstellung::ungesichertAntwort(knopf),
                                   !sicherung.ungesichert(spielText()))
               ? 1
               : 0;
}

// The command id of a key with Ctrl (Ctrl+N, Ctrl+O, Ctrl+S), 0 for any other.
EMSCRIPTEN_KEEPALIVE int sudko_kuerzel(const char* taste, int strg, int alt, int umschalt) {
    return darstellung::kuerzelBefehl(taste ? taste : "", strg, alt, umschalt);
}

namespace {

// What a key does in the window: {"art": "" | "menue" | "stadt", "kopf", "stadt", "rechts",
// "zurKarte"}.
const char* tatJson(const darstellung::Fenstertat& t) {
    static std::string aus;
    using Art = darstellung::Fenstertat::Art;
    const char* art = t.art == Art::Menue ? "menue" : t.art == Art::Stadt ? "stadt" : "";
    aus = std::string("{\"art\":\"") + art + "\",\"kopf\":" + std::to_string(t.kopf) +
          ",\"stadt\":" + std::to_string(t.stadt) + ",\"rechts\":" + (t.rechts ? "1" : "0") +
          ",\"zurKarte\":" + (t.zurKarte ? "true" : "false") + "}";
    return aus.c_str();
}

} // namespace

// What a key (KeyboardEvent.key with its modifiers) does in the window outside the menu bar
// and the dialogs, wherever the focus is.
EMSCRIPTEN_KEEPALIVE const char* sudko_fenster_taste(const char* taste, int umschalt, int strg,
                                                     int alt) {
    return tatJson(darstellung::fensterTaste(darstellung::tasteAusName(taste), umschalt, strg, alt,
                                             regeln->stand().instadt));
}

// What a key without modifiers does on the map's list of cities.
EMSCRIPTEN_KEEPALIVE const char* sudko_karten_taste(const char* taste) {
    return tatJson(
        darstellung::kartenTaste(darstellung::tasteAusName(taste), regeln->stand().instadt));
}

// The buttons of a message box of style `stil`: {"knoepfe": [{"text", "antwort", "name"},
// ...], "abbruch"}, the first with the focus, "abbruch" what Escape answers.
EMSCRIPTEN_KEEPALIVE const char* sudko_meldungsknoepfe(int stil) {
    static std::string aus;
    const darstellung::Meldungsknoepfe k = darstellung::meldungsknoepfe(stil);
    aus = "{\"knoepfe\":[";
    for (std::size_t i = 0; i < k.knoepfe.size(); ++i)
        aus += (i ? ",{\"text\":" : "{\"text\":") + web::jsonText(text(k.knoepfe[i].text)) +
               ",\"antwort\":" + std::to_string(k.knoepfe[i].antwort) +
               ",\"name\":" + web::jsonText(k.knoepfe[i].name) + "}";
    aus += "],\"abbruch\":" + std::to_string(k.abbruch) + "}";
    return aus.c_str();
}

// A label's text split at its mnemonic: {"vor", "zeichen", "nach", "taste"}, the marked
// letter as written and as a key gives it.
EMSCRIPTEN_KEEPALIVE const char* sudko_mnemonic(const char* text) {
    static std::string aus;
    const darstellung::Mnemonicteile t = darstellung::mnemonicTeile(text);
    aus = "{\"vor\":" + web::jsonText(t.vor) + ",\"zeichen\":" + web::jsonText(t.zeichen) +
          ",\"nach\":" + web::jsonText(t.nach) + ",\"taste\":" + web::jsonText(t.taste) + "}";
    return aus.c_str();
}

// Whether the command of the id can be chosen now: 1 or 0.
EMSCRIPTEN_KEEPALIVE int sudko_verfuegbar(int id) {
    const auto b = befehlMitNummer(id);
    return b && regeln->verfuegbar(*b) ? 1 : 0;
}

// A click at a position in the client window's logical pixels, fractional where a device
// pixel lies between two of them.
// The flow's first step, as for a command.
EMSCRIPTEN_KEEPALIVE const char* sudko_klick(double x, double y, int rechts) {
    const auto px = static_cast<std::int16_t>(darstellung::kartenpixel(x));
    const auto py = static_cast<std::int16_t>(darstellung::kartenpixel(y));
    if (laufend) return beginnen({});
    return beginnen(rechts ? regeln->rechtsklickAblauf(px, py) : regeln->linksklickAblauf(px, py));
}

// The keyboard's way to the map: a click at the middle of city k's area; k = -1 stands
// for the selected city.
EMSCRIPTEN_KEEPALIVE const char* sudko_stadtklick(int k, int rechts) {
    if (k < 0) k = regeln->stand().instadt;
    const darstellung::Kartenpunkt p = darstellung::stadtMitte(k);
    return sudko_klick(p.x, p.y, rechts);
}

// The selected city, or -1 while no game exists: the map's list shows it as its selection.
EMSCRIPTEN_KEEPALIVE int sudko_gewaehlte_stadt() {
    return regeln->stand().Spiel ? regeln->stand().instadt : -1;
}

// The file last written by a save command, for the download, or "" when there is none;
// it is taken out of the memory file system so that the next save writes it anew.
EMSCRIPTEN_KEEPALIVE const char* sudko_gespeichert() {
    static std::string name;
    name = regeln->dateiname();
    struct stat s {};
    if (name.empty() || ::stat(name.c_str(), &s) != 0) name.clear();
    return name.c_str();
}

// ---- The front-end core's decisions, asked for by the page's script --------------------

// The window's scale for room `verhaeltnis` times its size on a screen of `geraet` device
// pixels per logical pixel.
EMSCRIPTEN_KEEPALIVE double sudko_massstab(double verhaeltnis, double geraet) {
    return darstellung::fensterMassstab(verhaeltnis, geraet);
}

// The map's marks on a canvas of `verhaeltnis` device pixels per map pixel, and the cities'
// names with them for a screen reader: {"teile": [[x, y, w, h, "#rrggbb"], ...], "namen":
// [...]}, the rectangles in device pixels in the order they are drawn.
EMSCRIPTEN_KEEPALIVE const char* sudko_kartenmarken(double verhaeltnis) {
    static std::string aus;
    std::string teile, namen;
    for (int k = 0; k < STAEDTE; ++k) {
        const Stadtgebiet g = stadtgebiet(k);
        const darstellung::Stadtmarken m = darstellung::stadtmarken(regeln->stand(), k);
        for (const darstellung::Markenteil& t :
             darstellung::kartenmarken(m, g.links, g.oben, g.rechts, g.unten)) {
            const darstellung::Geraeterechteck d = darstellung::inGeraetepixeln(t, verhaeltnis);
            char farbe[8];
            std::snprintf(farbe, sizeof farbe, "#%06x", static_cast<unsigned>(t.farbe));
            teile += (teile.empty() ? "[" : ",[") + std::to_string(d.x) + "," +
                     std::to_string(d.y) + "," + std::to_string(d.breite) + "," +
                     std::to_string(d.hoehe) + ",\"" + farbe + "\"]";
        }
        const std::string& name = regeln->stand().stadt[k];
        // Before a game has named the cities, "": the page keeps the names it has.
        namen += (k ? "," : "") +
                 web::jsonText(name.empty() ? std::string() : darstellung::stadtText(name, m));
    }
    aus = "{\"teile\":[" + teile + "],\"namen\":[" + namen + "]}";
    return aus.c_str();
}

// The button a key presses in dialog `vorlage` with the focus on control `fokus`, 0 when
// the key is the control's.
EMSCRIPTEN_KEEPALIVE int sudko_dialog_taste(int vorlage, const char* taste, int fokus) {
    const vorlagen::Dialogvorlage* v = vorlagen::dialogvorlage(vorlage);
    return v ? darstellung::dialogTaste(*v, darstellung::tasteAusName(taste), fokus) : 0;
}

// The entry a key selects in a list box, or -1.
EMSCRIPTEN_KEEPALIVE int sudko_liste_taste(const char* taste, int aktuell, int anzahl,
                                           int sichtbar) {
    return darstellung::listenZiel(darstellung::tasteAusName(taste), aktuell, anzahl, sichtbar);
}

// Dialog `vorlage` in pixels for a font whose alphabet is `alphabetBreite` wide and whose
// lines are `hoehe` high: {"rechteck": [x, y, w, h], "elemente": [[x, y, w, h], ...]}, the
// controls in template order, list boxes with a frame of `listenRand` pixels. `texte` holds
// what each control shows, separated by U+001F ("" where a control shows nothing), `raender`
// each control's frame (both edges, comma-separated): a text without room in its control
// widens it, measured in the font the page measures in now. With `mitVorschau` (a dialog of
// the rules' record) "vorschau" lists the preview lines beside fields ([{"id", "rechteck"}],
// darstellung/preisvorschau.h), and the dialog is widened for them.
EMSCRIPTEN_KEEPALIVE const char* sudko_dialoglayout(int vorlage, int alphabetBreite, int hoehe,
                                                    int listenRand, const char* texte,
                                                    const char* raender, int mitVorschau) {
    static std::string aus;
    const vorlagen::Dialogvorlage* v = vorlagen::dialogvorlage(vorlage);
    if (!v) return "null";
    const darstellung::Dialogeinheiten du(alphabetBreite, hoehe);
    const auto teile = [](std::string_view t, char trenner) {
        std::vector<std::string> stuecke;
        for (;;) {
            const std::size_t ende = t.find(trenner);
            stuecke.emplace_back(t.substr(0, ende));
            if (ende == std::string_view::npos) break;
            t.remove_prefix(ende + 1);
        }
        return stuecke;
    };
    const std::vector<std::string> text = teile(texte ? texte : "", '\x1f');
    std::vector<int> rand;
    for (const std::string& r : teile(raender ? raender : "", ','))
        rand.push_back(std::atoi(r.c_str()));
    const std::vector<int> listenRaender(v->elemente.size(), listenRand);
    darstellung::Dialoglayout l = darstellung::dialoglayout(
        du, *v, du.basisY(), listenRaender, text, [&rand](std::size_t i, std::string_view z) {
            return js_textBreite(std::string(z).c_str()) + (i < rand.size() ? rand[i] : 0);
        });
    const std::vector<darstellung::Pixelrechteck> vorschau =
        mitVorschau
            ? darstellung::vorschauPlatz(
                  du, *v, l,
                  darstellung::vorschauBedarf(
                      regeln->preisvorschauMuster(),
                      [](std::string_view z) { return js_textBreite(std::string(z).c_str()); }))
            : std::vector<darstellung::Pixelrechteck>{};
    const auto rechteck = [](const darstellung::Pixelrechteck& r) {
        return "[" + std::to_string(r.x) + "," + std::to_string(r.y) + "," +
               std::to_string(r.breite) + "," + std::to_string(r.hoehe) + "]";
    };
    aus = "{\"rechteck\":" + rechteck(l.rechteck) + ",\"elemente\":[";
    for (std::size_t i = 0; i < l.elemente.size(); ++i)
        aus += (i ? "," : "") + rechteck(l.elemente[i]);
    aus += "],\"vorschau\":[";
    const std::span<const int> felder = darstellung::vorschauFelder(vorlage);
    for (std::size_t i = 0; i < vorschau.size() && i < felder.size(); ++i)
        aus += (i ? "," : "") + std::string("{\"id\":") + std::to_string(felder[i]) +
               ",\"rechteck\":" + rechteck(vorschau[i]) + "}";
    aus += "]}";
    return aus.c_str();
}

// The lines beside the prices of "Preise ändern" for the texts of the three price fields
// (separated by the unit separator), in the selected city: a JSON list of three texts.
EMSCRIPTEN_KEEPALIVE const char* sudko_preisvorschau(const char* felder) {
    static std::string aus;
    std::array<std::string, SORTEN> preise;
    std::string_view t = felder ? felder : "";
    for (std::size_t s = 0; s < preise.size(); ++s) {
        const std::size_t ende = t.find('\x1f');
        preise[s] = std::string(t.substr(0, ende));
        if (ende == std::string_view::npos) break;
        t.remove_prefix(ende + 1);
    }
    const auto zeilen = regeln->preisvorschau(preise);
    aus = "[";
    for (std::size_t s = 0; s < zeilen.size(); ++s)
        aus += (s ? "," : "") + web::jsonText(zeilen[s]);
    aus += "]";
    return aus.c_str();
}

// The command buttons for labels that need `bedarf` pixels each (by slot, comma-separated,
// borders included): {"breite": the client area's width, "knoepfe": [[x, y, w, h], ...]}.
EMSCRIPTEN_KEEPALIVE const char* sudko_knopfanordnung(const char* bedarf) {
    static std::string aus;
    std::array<int, 8> b{};
    std::string_view rest = bedarf ? bedarf : "";
    for (int& wert : b) {
        wert = std::atoi(std::string(rest.substr(0, rest.find(','))).c_str());
        rest.remove_prefix(std::min(rest.size(), rest.find(',') + 1));
    }
    const darstellung::Knopfanordnung a =
        darstellung::befehlsknopfAnordnung(b, darstellung::CLIENT_BREITE);
    aus = "{\"breite\":" + std::to_string(a.breite) + ",\"knoepfe\":[";
    for (std::size_t i = 0; i < a.knoepfe.size(); ++i) {
        const darstellung::Pixelrechteck& r = a.knoepfe[i];
        aus += (i ? ",[" : "[") + std::to_string(r.x) + "," + std::to_string(r.y) + "," +
               std::to_string(r.breite) + "," + std::to_string(r.hoehe) + "]";
    }
    aus += "]}";
    return aus.c_str();
}

// Which map pixels the device pixels of a row (or column) of `bildpixel` map pixels cover
// at ratio `verhaeltnis`: {"erster": [...], "anteil": [...]}.
EMSCRIPTEN_KEEPALIVE const char* sudko_abdeckung(int bildpixel, double verhaeltnis) {
    static std::string aus;
    const darstellung::Abdeckung a = darstellung::abdeckung(bildpixel, verhaeltnis);
    aus = "{\"erster\":[";
    for (std::size_t i = 0; i < a.erster.size(); ++i)
        aus += (i ? "," : "") + std::to_string(a.erster[i]);
    aus += "],\"anteil\":[";
    for (std::size_t i = 0; i < a.anteil.size(); ++i)
        aus += (i ? "," : "") + web::jsonZahl(a.anteil[i]);
    aus += "]}";
    return aus.c_str();
}

// The lines of a text in a multi-line field `breite` pixels wide, measured in the font the
// page measures in now: a JSON array of texts.
EMSCRIPTEN_KEEPALIVE const char* sudko_umbrechen(const char* text, int breite) {
    static std::string aus;
    const std::vector<std::string> zeilen = darstellung::umbrechen(
        text, breite, [](std::string_view z) { return js_textBreite(std::string(z).c_str()); });
    aus = "[";
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        aus += (i ? "," : "") + web::jsonText(zeilen[i]);
    aus += "]";
    return aus.c_str();
}

// Where a window of its own goes beside the main window (x, y, width, height in the page's
// pixels) on a page `breite` wide and `hoehe` high: {"x", "y", "breite", "hoehe"}.
EMSCRIPTEN_KEEPALIVE const char* sudko_fensterplatz(int x, int y, int b, int h, int breite,
                                                    int hoehe, int fensterBreite,
                                                    int fensterHoehe) {
    static std::string aus;
    const darstellung::Pixelrechteck r =
        darstellung::fensterPlatz({x, y, b, h}, {0, 0, breite, hoehe}, fensterBreite, fensterHoehe,
                                  fensterBreite, fensterHoehe, 12);
    aus = "{\"x\":" + std::to_string(r.x) + ",\"y\":" + std::to_string(r.y) +
          ",\"breite\":" + std::to_string(r.breite) + ",\"hoehe\":" + std::to_string(r.hoehe) + "}";
    return aus.c_str();
}

// Whether a viewport `breite` x `hoehe` shows the layout for fingers: 1 or 0. The window with
// its margin is `fensterBreite` x `fensterHoehe` at its own size; `finger` is 1 where a finger
// is the screen's pointer.
EMSCRIPTEN_KEEPALIVE int sudko_fingeransicht(double breite, double hoehe, double fensterBreite,
                                             double fensterHoehe, int finger) {
    return darstellung::fingerAnsicht(breite, hoehe, fensterBreite, fensterHoehe, finger != 0) ? 1
                                                                                               : 0;
}

namespace {

bool verfuegbar(int befehl) {
    return sudko_verfuegbar(befehl) != 0;
}

const char* menueJson(const darstellung::Menueantwort& a) {
    static std::string aus;
    aus = "{\"kopf\":" + std::to_string(a.stand.kopf) +
          ",\"markiert\":" + std::to_string(a.stand.markiert) +
          ",\"befehl\":" + std::to_string(a.befehl) +
          ",\"verbraucht\":" + (a.verbraucht ? "true" : "false") + "}";
    return aus.c_str();
}

} // namespace

// The menu bar opened at entry `kopf` from the keyboard; `buchstabe` instead names the entry
// by its mnemonic when `kopf` is -1 (Alt and a letter). The answer as for a key.
EMSCRIPTEN_KEEPALIVE const char* sudko_menue_oeffnen(int kopf, const char* buchstabe) {
    if (kopf < 0) kopf = darstellung::kopfMitMnemonic(darstellung::kleinBuchstabe(buchstabe));
    const darstellung::Menuestand s = darstellung::menueOeffnen(kopf, verfuegbar);
    return menueJson({s, 0, s.kopf >= 0});
}

// A key (KeyboardEvent.key) while the menu bar is active at entry `kopf` with item
// `markiert` marked: {"kopf", "markiert", "befehl", "verbraucht"}.
EMSCRIPTEN_KEEPALIVE const char* sudko_menue_taste(int kopf, int markiert, const char* taste) {
    const std::string_view name = taste;
    // A key that is one character long is a letter, perhaps a mnemonic.
    const bool zeichen =
        !name.empty() && name != " " && darstellung::kleinBuchstabe(name).size() == name.size();
    return menueJson(darstellung::menueTaste(
        {kopf, markiert}, darstellung::tasteAusName(name),
        zeichen ? darstellung::kleinBuchstabe(name) : std::string(), verfuegbar));
}

// What a point of company c's line in row `zeile` shows under the pointer: round, then name
// and number as the game prints them.
EMSCRIPTEN_KEEPALIVE const char* sudko_verlauf_hinweis(int wert, int c, int zeile) {
    static std::string aus;
    aus = zeile < 0 ? std::string()
                    : darstellung::verlaufsbild::punktHinweis(regeln->rundenverlauf(),
                                                              regeln->stand().name, wert != 0, c,
                                                              static_cast<std::size_t>(zeile));
    return aus.c_str();
}

namespace {

// The charts' rows, kept between rounds, and each chart's picture of its lines.
darstellung::verlaufsbild::Reihen verlaufReihen;
darstellung::verlaufsbild::Diagrammbild verlaufBilder[2];
int verlaufBildAntwort[5];
// The rows each company's line went through in each chart's last picture, their count first.
std::vector<int> verlaufZeilen[2][FIRMEN];

} // namespace

// The picture of the company lines and markers of the chart of values (`wert`) or shares,
// for its plot area at (links, oben), breite x hoehe device pixels, at `skala` device pixels
// per pixel: lines reduced to the picture's pixel columns, markers where they do not
// overlap, as the desktop draws them; only the companies of the bits of `sichtbar` (company c
// bit c). Returns where its pixels lie (red, green, blue, alpha,
// not premultiplied, row by row), then the device pixel of its top left corner, its width
// and its height.
EMSCRIPTEN_KEEPALIVE const int* sudko_verlauf_bild(int wert, double links, double oben,
                                                   double breite, double hoehe, double skala,
                                                   int sichtbar) {
    namespace bild = darstellung::verlaufsbild;
    bild::Reihen& r = verlaufReihen;
    r.nachziehen(regeln->rundenverlauf());
    bild::Diagrammbild& b = verlaufBilder[wert ? 0 : 1];
    b.beginnen(links, oben, breite, hoehe, skala, r.rundenAchse(),
               wert ? r.wertAchse() : r.anteilAchse(SIEG_ANTEIL),
               darstellung::Linienraster::Folge::Rgba, bild::Markenart::Seite);
    // The page's first company lies over the others.
    for (int c = FIRMEN - 1; c >= 0; --c) {
        std::vector<int>& zeilen = verlaufZeilen[wert ? 0 : 1][c];
        zeilen.assign(1, 0);
        if (sichtbar & (1 << c)) {
            b.linie(c, r.runden, wert ? r.werte[c] : r.anteile[c],
                    bild::linienbreite(regeln->stand(), c));
            for (std::size_t i : b.punkte()) zeilen.push_back(static_cast<int>(i));
        } else {
            // A hidden line keeps every row for when it is shown again.
            for (std::size_t i = 0; i < r.runden.size(); ++i) zeilen.push_back(static_cast<int>(i));
        }
        zeilen[0] = static_cast<int>(zeilen.size() - 1);
    }
    b.raster().entmultiplizieren();
    verlaufBildAntwort[0] =
        static_cast<int>(reinterpret_cast<std::uintptr_t>(b.raster().pixel().data()));
    verlaufBildAntwort[1] = b.x();
    verlaufBildAntwort[2] = b.y();
    verlaufBildAntwort[3] = b.raster().breite();
    verlaufBildAntwort[4] = b.raster().hoehe();
    return verlaufBildAntwort;
}

// The rows company c's line went through in the last picture of the chart of values (`wert`)
// or shares: their count, then the rows.
EMSCRIPTEN_KEEPALIVE const int* sudko_verlauf_zeilen(int wert, int c) {
    static const int keine = 0;
    if (c < 0 || c >= FIRMEN) return &keine;
    const std::vector<int>& z = verlaufZeilen[wert ? 0 : 1][c];
    return z.empty() ? &keine : z.data();
}

// The game in play as the bytes "Speichern" would write, for the browser's own storage;
// empty without a game. The length is that of the text returned last.
EMSCRIPTEN_KEEPALIVE const char* sudko_spieltext() {
    static std::string text;
    text = regeln->CmEnable() ? regeln->dateiText() : std::string();
    spieltextLaenge = text.size();
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE double sudko_spieltext_laenge() {
    return static_cast<double>(spieltextLaenge);
}

// What the file holds less exactly than the game in play (money beyond the file's range
// among it), kept beside the file's bytes so that the game comes back to the bit; empty
// without a game.
EMSCRIPTEN_KEEPALIVE const char* sudko_spielgenau() {
    static std::string text;
    text = regeln->CmEnable() ? genaueWerte(regeln->stand()) : std::string();
    return text.c_str();
}

// The name the game in play saves under, "" when "Speichern" would ask for one.
EMSCRIPTEN_KEEPALIVE const char* sudko_dateiname() {
    return regeln->dateiname().c_str();
}

// Brings back a kept game, at the start before any game exists, from the file `pfad` as
// "Öffnen" loads a chosen file: a file the rules refuse gets the usual message and no game
// is made. The game then saves under `dateiname` as before, or asks for a name when that
// is empty. `genau` holds what the file held less exactly, as sudko_spielgenau gave it; lines
// that are no exact form of the file's values are passed over, all of them, and the game
// stays as the file gives it. A flow, as for a command; at its end `spiel` is 1 when the
// game is back.
EMSCRIPTEN_KEEPALIVE const char* sudko_wiederherstellen(const char* pfad, const char* dateiname,
                                                        const char* genau) {
    if (laufend) return beginnen({});
    return beginnen(regeln->ladenDateiAblauf(pfad),
                    [name = std::string(dateiname ? dateiname : ""), mitGenau = genau != nullptr,
                     genau = std::string(genau ? genau : "")] {
                        const bool geladen = regeln->CmEnable();
                        if (geladen && mitGenau) regeln->genauSetzen(genau);
                        regeln->wiederhergestelltUnter(geladen ? name : "");
                    });
}

// Changes with every change of the history: the page redraws its charts when it differs.
EMSCRIPTEN_KEEPALIVE double sudko_verlauf_stand() {
    return static_cast<double>(regeln->rundenverlauf().stand());
}

// The history for the charts: the owners, the table's heads, the human's company, the winning
// share, the three axes with their marks and the victory line's legend; the history's
// beginning and the number of its oldest row; and per row the round, each company's value and its
// market share in percent, and both as the table prints them. A page that has drawn the rows of
// beginning `beginn` up to number `ab` gets only the rows from `ab` on; any other beginning gets
// all.
EMSCRIPTEN_KEEPALIVE const char* sudko_verlauf(double beginn, double ab) {
    static std::string aus;
    const Verlauf& v = regeln->rundenverlauf();
    const Spielstand& st = regeln->stand();
    namespace bild = darstellung::verlaufsbild;
    const bool weiter = beginn == static_cast<double>(v.beginn());
    // The rows first, written straight into the answer: their texts can be tens of
    // megabytes. The axes, which span every row, follow them.
    aus = "{\"zeilen\":[";
    bool erste = true;
    double wertMin = 0, wertMax = 0, anteilMax = 0;
    std::string werte, anteile;
    for (std::size_t i = 0; i < v.anzahl(); ++i) {
        const VerlaufZeile& z = v.zeile(i);
        // Only the rows the page lacks are described.
        const bool neu = !weiter || static_cast<double>(v.nummer(i)) >= ab;
        if (neu) {
            aus += erste ? "{" : ",{";
            erste = false;
            aus += "\"runde\":" + std::to_string(z.runde) + ",\"texte\":[";
        }
        werte.clear();
        anteile.clear();
        for (int c = 0; c < FIRMEN; ++c) {
            const double w = std::clamp(wertZahl(z.wert[c]), -1e300, 1e300);
            const double a = anteilProzent(z.absatz[c]);
            wertMin = std::min(wertMin, w);
            wertMax = std::max(wertMax, w);
            anteilMax = std::max(anteilMax, a);
            if (!neu) continue;
            // The table beside the charts prints each value and share as the hints do.
            if (c) aus += ',';
            web::jsonTextAn(aus, bild::wertText(v.wertText(i, c)));
            aus += ',';
            web::jsonTextAn(aus, bild::anteilText(a));
            const char* trenner = c ? "," : "";
            werte += trenner + web::jsonZahl(w);
            anteile += trenner + web::jsonZahl(a);
        }
        if (neu) aus += "],\"wert\":[" + werte + "],\"anteil\":[" + anteile + "]}";
    }
    const bild::Achse runden = v.leer() ? bild::rundenAchsen(0, 1)
                                        : bild::rundenAchsen(v.zeile(0).runde, v.letzte().runde);
    const bild::Achse anteil = bild::anteilAchsen(anteilMax, SIEG_ANTEIL);
    const bild::Sieglinie sieg = bild::sieglinie(anteil, SIEG_ANTEIL);
    aus += "],\"breiten\":[";
    for (int c = 0; c < FIRMEN; ++c)
        aus += (c ? "," : "") + web::jsonZahl(bild::linienbreite(st, c));
    aus += "],\"spieler\":" + std::to_string(st.spieler) +
           ",\"sieg\":" + web::jsonZahl(SIEG_ANTEIL) +
           ",\"siegSichtbar\":" + (sieg.sichtbar ? "true" : "false") +
           ",\"siegText\":" + web::jsonText(sieg.text) + ",\"runden\":" + achseJson(runden) +
           ",\"wertAchse\":" + achseJson(bild::wertAchsen(wertMin, wertMax)) +
           ",\"anteilAchse\":" + achseJson(anteil) + ",\"beginn\":" + std::to_string(v.beginn()) +
           ",\"erste\":" + std::to_string(v.nummer(0)) + ",\"namen\":[";
    for (int c = 0; c < FIRMEN; ++c) aus += (c ? "," : "") + web::jsonText(st.name[c]);
    aus += "],\"kopf\":[";
    const std::vector<std::string> koepfe = bild::tabellenKoepfe(st.name);
    for (std::size_t i = 0; i < koepfe.size(); ++i)
        aus += (i ? "," : "") + web::jsonText(koepfe[i]);
    aus += "]}";
    return aus.c_str();
}

// What the command of the id does, and why it is grayed now: the tooltip and the accessible
// description of its button or menu item.
EMSCRIPTEN_KEEPALIVE const char* sudko_beschreibung(int id) {
    static std::string aus;
    const auto b = befehlMitNummer(id);
    aus = b ? befehlsbeschreibung(*b, regeln->sperre(*b)) : std::string();
    return aus.c_str();
}

// The status line under the buttons, for the game as it stands.
EMSCRIPTEN_KEEPALIVE const char* sudko_statuszeile() {
    static std::string aus;
    aus = darstellung::statuszeile(regeln->stand());
    return aus.c_str();
}

// Whether the key (KeyboardEvent.key with its modifiers) has the status line read aloud.
EMSCRIPTEN_KEEPALIVE int sudko_statuszeile_taste(const char* taste, int umschalt, int strg,
                                                 int alt) {
    return darstellung::statuszeileVorlesen(darstellung::tasteAusName(taste ? taste : ""), umschalt,
                                            strg, alt);
}

namespace {

darstellung::Fuehrung fuehrung;

// {"stand", "text", "titel", "weiter", "aus", "tasten"}: the guide's state for the browser's
// storage, and the hint due now ("text", null for none) with the words of its window.
const char* fuehrungJson(std::optional<Text> hinweis) {
    static std::string aus;
    aus = "{\"stand\":" + web::jsonText(fuehrung.alsText()) +
          ",\"text\":" + (hinweis ? web::jsonText(text(*hinweis)) : std::string("null")) +
          ",\"titel\":" + web::jsonText(text(Text::Einfuehrung)) +
          ",\"weiter\":" + web::jsonText(text(Text::EinfuehrungWeiter)) +
          ",\"aus\":" + web::jsonText(text(Text::EinfuehrungAus)) +
          ",\"tasten\":" + web::jsonText(text(Text::EinfuehrungTasten)) + "}";
    return aus.c_str();
}

} // namespace

// The first-game guide as the browser kept it ("" when it kept none).
EMSCRIPTEN_KEEPALIVE void sudko_einfuehrung_setzen(const char* gemerkt) {
    fuehrung = darstellung::Fuehrung::ausText(gemerkt ? gemerkt : "");
}

// The hint due now, marked as shown, as fuehrungJson gives it.
EMSCRIPTEN_KEEPALIVE const char* sudko_einfuehrung() {
    return fuehrungJson(fuehrung.naechster(regeln->stand(), regeln->rundenverlauf()));
}

// No more hints; the guide's state as fuehrungJson gives it.
EMSCRIPTEN_KEEPALIVE const char* sudko_einfuehrung_aus() {
    fuehrung.beenden();
    return fuehrungJson(std::nullopt);
}

// The guide from the start, for the game in play, and its first hint.
EMSCRIPTEN_KEEPALIVE const char* sudko_einfuehrung_vonvorn() {
    fuehrung.vonVorn(regeln->stand(), regeln->rundenverlauf());
    return sudko_einfuehrung();
}

// What a key does in the guide's window: "weiter", "aus" or "".
EMSCRIPTEN_KEEPALIVE const char* sudko_einfuehrung_taste(const char* taste) {
    switch (darstellung::fuehrungTaste(darstellung::tasteAusName(taste ? taste : ""))) {
    case darstellung::Fuehrungstat::Weiter:
        return "weiter";
    case darstellung::Fuehrungstat::Aus:
        return "aus";
    case darstellung::Fuehrungstat::Keine:
        break;
    }
    return "";
}

} // extern "C"
