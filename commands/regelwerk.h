// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game: its state, its random generator and every command and engine operation. What
// a command shows goes as a flow (commands/ablauf.h) that a front end drives; the desktop
// program and the headless runner drive it at once through their user-interface services
// (ausfuehren and the map's clicks), the page step by step.
#include "commands/ablauf.h"
#include "commands/befehlstabelle.h"
#include "commands/bericht.h"
#include "commands/logbuch.h"
#include "commands/spielende.h"
#include "commands/zug.h"
#include "game/oberflaeche.h"
#include "game/spielstand.h"
#include "game/transfer.h"
#include "game/verlauf.h"
#include "game/zufall.h"
#include "resources/texte.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sudko {

// The door of the tests and benchmarks that set up a position directly: defined in
// tests/gemeinsam/pruefzugang.h, and nowhere in a program.
struct Pruefzugang;

class Regelwerk {
public:
    Regelwerk(Oberflaeche& ui, std::uint32_t saat) : zufall(saat), ui_(ui) {
        fileDaten.filter = dateitypen(text(Text::DateiFilter));
    }

    // What the front ends read. The game changes only by the commands, the records and the
    // few operations named below.
    const Spielstand& stand() const { return st; }
    const Zufall& generator() const { return zufall; }
    // The standings after every round of the game in progress, for the charts.
    const Verlauf& rundenverlauf() const { return verlauf; }
    // The name the game in play saves under; empty when "Speichern" asks for one.
    const std::string& dateiname() const { return fileDaten.dateiname; }
    // The file types the rules' file dialogs offer.
    const std::vector<Dateityp>& angeboteneDateitypen() const { return fileDaten.filter; }
    // What the month kept for its report; nothing unless monatsberichtAufnehmen turned it on.
    const Monatsaufnahme& monatsaufnahme() const { return monat; }
    // Beside each price of "Preise ändern": what the prices typed into its three fields
    // would sell in the selected city at today's offers, one line a field ("" for a slot
    // without a brand). The market runs on a copy; nothing changes, no number is drawn.
    std::array<std::string, SORTEN>
    preisvorschau(const std::array<std::string, SORTEN>& felder) const;
    // The longest lines the preview may show in the selected city, for a front end to make
    // room for them: first its line of points and litres with the largest numbers it can hold
    // there, then its notes.
    std::vector<std::string> preisvorschauMuster() const;
    // The state the month's report is read from: as the month ended, for the company at the
    // screen.
    const Spielstand& berichtsstand() const { return monat.endeDa ? monat.ende : st; }
    // The report of the month the last "Nächste Runde" played to its end, once: a front end
    // asks after every command and shows what it gets. Nothing unless the report was turned
    // on (monatsberichtAufnehmen) when the month began, nothing after a victory, and nothing
    // a second time.
    std::optional<Berichtstext> berichtLesen();
    // The summary of the game that ended with the last command (a victory, the player's
    // bankruptcy), once: a front end asks after every command and shows what it gets beside
    // the message of the end.
    std::optional<Berichtstext> spielendeLesen();
    // Why the file the last load refused could not be read ("Zeile 97: geld[0][0] ...": the
    // value, its line and the reason), for the runner's standard error and the tests; empty
    // when it loaded or could not be opened at all. The player sees the usual message.
    const std::string& letzterLesefehler() const { return lesefehler; }

    // A kept game brought back: it saves under `name` from now on, as before it was kept, or
    // asks for a name when `name` is empty.
    void wiederhergestelltUnter(const std::string& name) { fileDaten.dateiname = name; }
    // Whether each month keeps what its report needs (the runner's report).
    void monatsberichtAufnehmen(bool an) { monat.an = an; }
    // The generator starts anew from `saat`, as the runner's `saat` line asks.
    void generatorSaeen(std::uint32_t saat) { zufall.saat(saat); }
    // Forgets the last read error, so that the next command's own shows.
    void lesefehlerVergessen() { lesefehler.clear(); }
    // The selected city as a file gives it, without a click: selecting a city is no record,
    // and the runner's replay of a file's log takes the file's selection.
    void ausgewaehlteStadtSetzen(std::int16_t stadt) { st.instadt = stadt; }
    // Replaces the standings by a position prepared from them, for the screenshot tool,
    // which needs content in every dialog. Neither the history nor the log takes it in.
    void vorfuehrstandSetzen(const Spielstand& neu) { st = neu; }

    // The flow of one command of a button or the menu, as the command table says: a command
    // that needs a game does nothing without one, and a command of the front end's own (the
    // manual, the history window, the end) does nothing here.
    Ablauf ablauf(Befehl b);
    // The same flow, driven through the user-interface services.
    [[gnu::always_inline]] void ausfuehren(Befehl b) { durchlaufen(ablauf(b), ui_); }
    // Whether the command can be chosen now: the menu grays what is not.
    bool verfuegbar(Befehl b) const;
    // Why it cannot: Sperre::Keine while it can (a value that names no command gives Keine
    // too, though verfuegbar refuses it).
    Sperre sperre(Befehl b) const;

    // The handlers of the command table, as flows. Menu "Spiel", "Statistik" and "Info":
    Ablauf neuAblauf();
    Ablauf ladenAblauf();
    // Another human joins a new game before its first month: asks the name, and the human
    // takes a company no human holds, drawn as the first one's was. From then on each human
    // gives their orders in turn, "Nächste Runde" handing over to the next one; after the
    // last the month runs, and the first human still in begins the next.
    Ablauf mitspielerAblauf() { return zugAblauf(Befehl::Mitspieler); }
    Ablauf speichernAblauf();
    Ablauf speichernAlsAblauf();
    Ablauf statistikAblauf();
    Ablauf infoAblauf();
    // The eight command buttons. Each asks, shows the question and applies the answers in
    // the selected city; "Nächste Runde" asks nothing and shows the month's messages once
    // the month has run.
    Ablauf bauenAblauf() { return zugAblauf(Befehl::BrauereiBauen); }
    Ablauf erweiternAblauf() { return zugAblauf(Befehl::BrauereiErweitern); }
    Ablauf lagerhausAblauf() { return zugAblauf(Befehl::Lagerhaus); }
    Ablauf geldAblauf() { return zugAblauf(Befehl::Geld); }
    Ablauf weiterAblauf();
    Ablauf transportAblauf() { return zugAblauf(Befehl::BierTransport); }
    Ablauf sorteAblauf() { return zugAblauf(Befehl::SorteNeu); }
    Ablauf preiseAblauf() { return zugAblauf(Befehl::Preise); }
    // The map: a left click selects a city, a right click also opens its information.
    Ablauf linksklickAblauf(std::int16_t x, std::int16_t y);
    Ablauf rechtsklickAblauf(std::int16_t x, std::int16_t y);
    // "Rückgängig" takes back the month's last command that changed the game, as if it had
    // never been given: the game as the month began, with the month's earlier records applied
    // again, and the log without it (a command that changed nothing leaves no record). The
    // selected city stays. "Wiederholen" gives the last command taken back again. The month
    // begins with "Nächste Runde", a new game and a loaded one; nothing before it is taken
    // back. Any command given anew forgets what could be given again. Neither shows anything.
    void CmRueckgaengig();
    void CmWiederholen();
    Ablauf rueckgaengigAblauf();
    Ablauf wiederholenAblauf();
    bool kannRueckgaengig() const;
    bool kannWiederholen() const { return !wiederholbar_.empty(); }
    // Loads the named file exactly as "Öffnen" does once the file is chosen: the program's
    // file argument. A refused file leaves the remembered name as it was.
    Ablauf ladenDateiAblauf(std::string name);

    // The same, each flow driven through the user-interface services (inlined for the
    // reason durchlaufen is).
    [[gnu::always_inline]] void CmNeu() { durchlaufen(neuAblauf(), ui_); }
    [[gnu::always_inline]] void CmLaden() { durchlaufen(ladenAblauf(), ui_); }
    [[gnu::always_inline]] void CmSpeichern() { durchlaufen(speichernAblauf(), ui_); }
    [[gnu::always_inline]] void CmSpeichernals() { durchlaufen(speichernAlsAblauf(), ui_); }
    bool CmEnable() const { return st.Spiel != 0; } // a game exists
    [[gnu::always_inline]] void CmStat() { durchlaufen(statistikAblauf(), ui_); }
    [[gnu::always_inline]] void CmHelpAbout() { durchlaufen(infoAblauf(), ui_); }
    [[gnu::always_inline]] void CmLadenDatei(const std::string& name) {
        durchlaufen(ladenDateiAblauf(name), ui_);
    }
    [[gnu::always_inline]] void CmBrBauen() { durchlaufen(bauenAblauf(), ui_); }
    [[gnu::always_inline]] void CmBrErweitern() { durchlaufen(erweiternAblauf(), ui_); }
    [[gnu::always_inline]] void CmLagerhaus() { durchlaufen(lagerhausAblauf(), ui_); }
    [[gnu::always_inline]] void CmGeld() { durchlaufen(geldAblauf(), ui_); }
    [[gnu::always_inline]] void CmWeiter() { durchlaufen(weiterAblauf(), ui_); }
    [[gnu::always_inline]] void CmBierTrans() { durchlaufen(transportAblauf(), ui_); }
    [[gnu::always_inline]] void CmSorteNeu() { durchlaufen(sorteAblauf(), ui_); }
    [[gnu::always_inline]] void CmPreise() { durchlaufen(preiseAblauf(), ui_); }
    [[gnu::always_inline]] void EvLButtonDown(std::int16_t x, std::int16_t y) {
        durchlaufen(linksklickAblauf(x, y), ui_);
    }
    [[gnu::always_inline]] void EvRButtonDown(std::int16_t x, std::int16_t y) {
        durchlaufen(rechtsklickAblauf(x, y), ui_);
    }
    // The text "Speichern" writes for the game in play: the standings, the history and the
    // log (savegame/zuegedatei.h);
    // `gekuerzt`, when given, tells whether an amount was too large for the file.
    std::string dateiText(bool* gekuerzt = nullptr) const;

    // A command in two steps (commands/zug.h), neither of which shows anything: what the
    // player is asked when the command is given in city `stadt`, and the record of the
    // answers applied to the game. A command that goes no such way or cannot be chosen now
    // (the buttons without a game), or a city that is none, gives an empty refusal.
    Frage frage(Befehl b, std::int16_t stadt) const;
    Ergebnis anwenden(const Zug& zug);
    // The game's log: begun by every game begun or loaded, and every record applied since,
    // from a button or directly, that was not refused. A file that holds its log brings it
    // back, and the log goes on with the load (ladenZug).
    const Logbuch& logbuch() const { return logbuch_; }
    // The records given since the month (or the turn at the screen) began, as they were given
    // and only those that changed the game: what a client of a network game sends its server.
    const std::vector<Zug>& monatszuege() const { return monatsanfang_.zuege; }
    // Plays a log from its start: the game becomes the log's start state, and its records
    // are applied in order, each in the city it was given in (the selected city then). False
    // at the first record that is refused, where the game stops, and for a log not begun,
    // which leaves the game as it was. A load in the log reads no file: the game goes through
    // its own file's text.
    bool nachspielen(const Logbuch& log);

    // Puts back what the game's file holds less exactly (genaueWerte), after the game was
    // loaded from that file: the page keeps it beside the file. The log's load takes the
    // lines along, so that its replay comes to the same game. False, and nothing changed, when
    // the lines are no exact form of the game's values.
    bool genauSetzen(std::string_view genau);

    // Whether `b` is one of the commands that go as records: the eight buttons, "Neu" and
    // "Öffnen".
    static bool alsZug(Befehl b);

    // Drawing the window keeps the buttons disabled while no game exists.
    void Paint();

    // Company value, bankruptcy, victory; their messages are shown through the
    // user-interface services.
    void pleite(std::int16_t nr);
    void gewinn(std::int16_t nr);
    void loeschen();

    // "SUDKO! - <name> in <city>, <round>.Runde"
    void titelSetzen();

    Oberflaeche& ui() { return ui_; }

private:
    // Gives a command as a record in the selected city: asks what it asks, applies the
    // answers and shows the messages that follow.
    Ablauf zugAblauf(Befehl b);
    // The two steps of "Neu": the name asked for, and the game begun with the name given.
    Frage neuFrage() const;
    Ergebnis neuAnwenden(const Antwort& a);
    // The two steps of "Mitspieler": the name asked for, and the human seated.
    Frage mitspielerFrage() const;
    Ergebnis mitspielerAnwenden(const Antwort& a);
    // "Nächste Runde": the next human's turn in this month, or the month when the last one
    // has given their orders; false when a victory or the last human's bankruptcy has ended
    // the game.
    bool weiterSpielen(Meldungsziel& ziel);
    // The screen between two humans' turns: the turn goes to seat `sitz`.
    void uebergeben(int sitz, Meldungsziel& ziel);
    // The humans' bankruptcies and victories as the month begins, seat by seat; false when
    // the game has ended.
    bool menschenPruefen(Meldungsziel& ziel);
    // Seat `sitz`'s human is out: their company was dissolved.
    void ausscheiden(int sitz, Meldungsziel& ziel);
    // The server's records "Vertreten" and "Zurückgeben": the computer plays the seat the
    // answer's one field names, whose turn, when it is at the screen, goes to the next human
    // who plays on, or gives it back. Refused for a seat that is out or already so, and for
    // the last human who plays on.
    Ergebnis vertretungAnwenden(const Zug& zug);
    // The month, its messages sent to `ziel`; false when a victory has ended it early.
    bool monatSpielen(Meldungsziel& ziel);
    void pleite(std::int16_t nr, Meldungsziel& ziel);
    void gewinn(std::int16_t nr, Meldungsziel& ziel);
    // A bankruptcy of the month, kept for its report.
    void pleiteImMonat(std::int16_t nr, Meldungsziel& ziel);
    // Loads the file fileDaten names; false when it is refused and the game stays as it was,
    // its message then in `e`. A file that holds its log gives it in `log`.
    bool ladeGewaehlteDatei(Ergebnis& e, std::optional<Logbuch>& log);
    // Loading as a record: the file named in the answers replaces the game, or the game stays
    // with its own file name. The log begins at the game loaded, or goes on from the file's
    // own with the load.
    Ergebnis ladenAnwenden(const Antwort& a);
    // A load in a log that is replayed (ladenZug): the game becomes what its file holds and
    // the generator goes on from the state the record names.
    void wiederLaden(const Zug& zug);
    // Shows what applying gave, in the order the rules show it.
    Ablauf zeige(Ergebnis e);
    // Applies a record as anwenden does, but keeps what could be given again.
    Ergebnis zugAnwenden(const Zug& zug);
    // The month begins: nothing before can be taken back. The game is kept as its first
    // record finds it, with whatever was set after the month began (the exact values of a
    // kept game brought back).
    void monatBeginnen();
    void monatsanfangNehmen();
    // Whether the game `anderer` saves its values as the game in play does; -0 and 0 are
    // equal numbers but not the same in the file.
    bool gleicheDatei(const Spielstand& anderer) const;

    friend struct Pruefzugang;

    Spielstand st;
    Zufall zufall;
    FileDaten fileDaten;
    TDiaUeTraPu uebertragung; // keeps the name confirmed last
    TInfoFen InfoText;
    Verlauf verlauf;
    Monatsaufnahme monat;
    // The end of the game the last command brought, until a front end reads it.
    std::optional<Spielende> ende_;
    std::string lesefehler;

    Oberflaeche& ui_;
    Logbuch logbuch_;

    // The month as it began, for "Rückgängig": the game, the generator, how many entries the
    // log held then, and for each of the month's records since whether it changed the game.
    struct Monatsanfang {
        bool da = false;       // a month has begun
        bool genommen = false; // the game and the generator are kept
        Spielstand st;
        std::uint32_t zufall = 0;
        std::size_t eintraege = 0;
        // The month's records as they were given (only those that changed the game).
        std::vector<Zug> zuege;
    } monatsanfang_;
    // The commands taken back, the last one last.
    std::vector<Zug> wiederholbar_;
};

} // namespace sudko
