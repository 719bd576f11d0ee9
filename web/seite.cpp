// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page's side of the user-interface seam: the rules run in WebAssembly and reach the
// page through these imports. Message boxes, dialogs and the file choice wait for the
// player: the page answers with a promise, and Asyncify suspends the rules until it is
// settled. Every menu item, button, click and key ends in the same Regelwerk operation
// the desktop program calls.
#include "commands/regelwerk.h"
#include "game/regeln.h"
#include "game/verlauf.h"
#include "web/vorlagen_json.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace {

using namespace sudko;

// The folder in the module's memory file system where chosen and saved files lie.
constexpr const char* ORDNER = "/spiele";

// clang-format off
EM_ASYNC_JS(int, js_meldung, (const char* text, const char* titel, int stil), {
    return await SudkoSeite.meldung(UTF8ToString(text), UTF8ToString(titel), stil);
});
EM_ASYNC_JS(int, js_dialog, (int vorlage, const char* felder, const char* titel), {
    return await SudkoSeite.dialog(vorlage, JSON.parse(UTF8ToString(felder)), UTF8ToString(titel));
});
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
// The file chosen to open is copied into the folder; the result is its path there, or "".
EM_ASYNC_JS(char*, js_dateiOeffnen, (const char* ordner), {
    return allocateUTF8(await SudkoSeite.dateiOeffnen(UTF8ToString(ordner)));
});
// The name to save under, without a folder, or "" when the player cancels.
EM_ASYNC_JS(char*, js_dateiSpeichern, (const char* vorschlag, const char* endung), {
    return allocateUTF8(await SudkoSeite.dateiSpeichern(UTF8ToString(vorschlag), UTF8ToString(endung)));
});
EM_JS(void, js_knoepfe, (int an), { SudkoSeite.knoepfe(!!an); });
EM_JS(void, js_titel, (const char* text), { SudkoSeite.titel(UTF8ToString(text)); });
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

class SeitenOberflaeche : public Oberflaeche {
public:
    int meldung(std::string_view text, std::string_view titel, int stil) override {
        return js_meldung(std::string(text).c_str(), std::string(titel).c_str(), stil);
    }

    int dialog(Vorlage vorlage, Transfersatz* satz, std::string_view titel) override {
        const std::string felder = satz ? web::felderJson(*satz) : "[]";
        const int knopf = js_dialog(nummer(vorlage), felder.c_str(), std::string(titel).c_str());
        if (knopf == IDOK && satz) zurueck(*satz);
        return knopf;
    }

    bool dateiOeffnen(FileDaten& daten) override {
        const std::string pfad = nimm(js_dateiOeffnen(ORDNER));
        if (pfad.empty()) return false;
        daten.dateiname = pfad;
        return true;
    }

    bool dateiSpeichern(FileDaten& daten) override {
        const std::string vorschlag = ohneOrdner(daten.dateiname);
        std::string name = nimm(js_dateiSpeichern(vorschlag.c_str(), daten.defExt.c_str()));
        if (name.empty()) return false;
        daten.dateiname = std::string(ORDNER) + "/" + name;
        return true;
    }

    void knoepfe(bool an) override { js_knoepfe(an); }
    void titel(std::string_view text) override { js_titel(std::string(text).c_str()); }

private:
    // The controls' contents go back into the record, as a dialog closed with OK does.
    static void zurueck(Transfersatz& satz) {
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
};

SeitenOberflaeche oberflaeche;
std::unique_ptr<Regelwerk> regeln;
std::string ressourcen;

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

EMSCRIPTEN_KEEPALIVE const char* sudko_ressourcen() {
    if (ressourcen.empty()) ressourcen = web::ressourcenJson();
    return ressourcen.c_str();
}

// A button's or a menu item's command by the id the resources give it; the page opens
// the windows of its own (the manual, the history, the end) without asking the rules.
EMSCRIPTEN_KEEPALIVE void sudko_befehl(int id) {
    if (const auto b = befehlMitNummer(id)) regeln->ausfuehren(*b);
}

// Whether the command of the id can be chosen now: 1 or 0.
EMSCRIPTEN_KEEPALIVE int sudko_verfuegbar(int id) {
    const auto b = befehlMitNummer(id);
    return b && regeln->verfuegbar(*b) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void sudko_klick(int x, int y, int rechts) {
    const auto px = static_cast<std::int16_t>(x);
    const auto py = static_cast<std::int16_t>(y);
    if (rechts)
        regeln->EvRButtonDown(px, py);
    else
        regeln->EvLButtonDown(px, py);
}

// The keyboard's way to the map: a click at the middle of city k's area; k = -1 stands
// for the selected city.
EMSCRIPTEN_KEEPALIVE void sudko_stadtklick(int k, int rechts) {
    if (k < 0) k = regeln->st.instadt;
    const Stadtgebiet g = stadtgebiet(k);
    sudko_klick((g.links + g.rechts) / 2, (g.oben + g.unten) / 2, rechts);
}

// F6 and Shift+F6: the next or previous city in the order of their numbers.
EMSCRIPTEN_KEEPALIVE void sudko_naechste_stadt(int schritt) {
    sudko_stadtklick(((regeln->st.instadt + schritt) % STAEDTE + STAEDTE) % STAEDTE, 0);
}

// The file last written by a save command, for the download, or "" when there is none;
// it is taken out of the memory file system so that the next save writes it anew.
EMSCRIPTEN_KEEPALIVE const char* sudko_gespeichert() {
    static std::string name;
    name = regeln->fileDaten.dateiname;
    struct stat s {};
    if (name.empty() || ::stat(name.c_str(), &s) != 0) name.clear();
    return name.c_str();
}

// Changes with every change of the history: the page redraws its charts when it differs.
EMSCRIPTEN_KEEPALIVE double sudko_verlauf_stand() {
    return static_cast<double>(regeln->verlauf.stand());
}

// The history for the charts: the owners, the human's company, the winning share and per
// row the round, each company's value (as a number and as the company values window
// prints it) and its market share in percent.
EMSCRIPTEN_KEEPALIVE const char* sudko_verlauf() {
    static std::string aus;
    const Verlauf& v = regeln->verlauf;
    const Spielstand& st = regeln->st;
    aus = "{\"spieler\":" + std::to_string(st.spieler) + ",\"sieg\":" + web::jsonZahl(SIEG_ANTEIL) +
          ",\"namen\":[";
    for (int c = 0; c < FIRMEN; ++c) aus += (c ? "," : "") + web::jsonText(st.name[c]);
    aus += "],\"zeilen\":[";
    for (std::size_t i = 0; i < v.anzahl(); ++i) {
        const VerlaufZeile& z = v.zeile(i);
        std::string wert, text, anteil;
        for (int c = 0; c < FIRMEN; ++c) {
            const char* trenner = c ? "," : "";
            wert += trenner + web::jsonZahl(wertZahl(z.wert[c]));
            text += trenner + web::jsonText(wertText(z.wert[c]));
            anteil += trenner + web::jsonZahl(anteilProzent(z.absatz[c]));
        }
        aus += (i ? ",{" : "{");
        aus += "\"runde\":" + std::to_string(z.runde) + ",\"wert\":[" + wert + "],\"wertText\":[" +
               text + "],\"anteil\":[" + anteil + "]}";
    }
    aus += "]}";
    return aus.c_str();
}

} // extern "C"
