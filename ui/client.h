// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main client window: the map above the eight command buttons. It owns the rules and
// is their user interface: every button, menu command and mouse click goes to the rules,
// and the rules' message boxes, dialogs, file dialogs, button states and title come back.
#include "commands/regelwerk.h"
#include "darstellung/befehlslauf.h"
#include "darstellung/dialogpassung.h"
#include "darstellung/fenstertasten.h"
#include "darstellung/sicherung.h"
#include "game/oberflaeche.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QPushButton;

namespace sudko::ui {

class Karte;

class Client : public QWidget, public Oberflaeche {
    Q_OBJECT
public:
    // The client area of the 16-bit window: 550 x 370 less caption, menu bar and borders,
    // which is the map and the two rows of buttons below it (they end at y = 320).
    static constexpr int BREITE = darstellung::CLIENT_BREITE;
    static constexpr int HOEHE = 324;
    // The client area's width at its own size: BREITE, or more where a language's button
    // labels need it.
    int breite() const { return anordnung_.breite; }

    explicit Client(std::uint32_t saat, QWidget* parent = nullptr);

    Regelwerk& regelwerk() { return regeln_; }
    const Regelwerk& regelwerk() const { return regeln_; }
    Karte* karte() const { return karte_; }
    // The command button of slot 0..7.
    QPushButton* knopf(int slot) const { return knoepfe_.at(slot); }
    // The command button with command id 1..8, or nullptr.
    QPushButton* knopfMitId(int id) const;
    const QString& titelzeile() const { return titel_; }
    // The point a click stands for when a city is chosen from the keyboard: the middle of
    // its area on the map.
    static QPoint stadtMitte(int k);

    // The map and the buttons at `massstab` times their size, as the main window is scaled,
    // in the middle of the client area.
    void setzeMassstab(double massstab);
    double massstab() const { return massstab_; }

    // Oberflaeche
    int meldung(std::string_view text, std::string_view titel, int stil) override;
    int dialog(Vorlage vorlage, Transfersatz* satz, std::string_view titel) override;
    bool dateiOeffnen(FileDaten& daten) override;
    bool dateiSpeichern(FileDaten& daten) override;
    void knoepfe(bool an) override;
    void titel(std::string_view text) override;

    // A command of a button or the menu: the rules carry it out, or the signal for the
    // window of its own is sent. Nothing happens while another command runs, here or
    // through a map click: a dialog or message box of that command is still open. Before
    // New and Open replace a game with changes that are not saved, the player is asked.
    void ausfuehren(Befehl b);
    // A command goes to `abfangen` first, which takes it in place of the rules when it
    // returns true (a network game's "Nächste Runde"); nullptr: every command is the rules'.
    void abfangenLassen(std::function<bool(Befehl)> abfangen) { abfangen_ = std::move(abfangen); }

    // Whether the game in play has changes since it was last saved, loaded or begun.
    bool ungesichert() const;
    // Asks whether to save a game with changes that are not saved, and saves it when told
    // to: true when the game may go (saved, not to be saved, or nothing to lose).
    bool darfGehen();

public slots:
    // A menu item's or a command button's command by the id it carries.
    void kommando(int id);
    void befehl(int id);
    // Loads a file as "Öffnen" does once it is chosen: the program's file argument.
    void ladeDatei(const std::string& name);
    // The keyboard's way to the map: a city by its number, the information window of the
    // selected city. Each is the click at the middle of the city's area, so the rules run as
    // for the mouse.
    void waehleStadt(int k);
    void zeigeStadtinfo();
    // The right click at the middle of city k's area: the city is selected and its
    // information window opens.
    void zeigeStadtinfoVon(int k);

signals:
    void titelGeaendert(const QString& titel);
    // After every command: the menu's enabling may have changed.
    void zustandGeaendert();
    void hilfeInhaltGewuenscht();
    void verlaufGewuenscht();
    void einfuehrungGewuenscht();
    void endeGewuenscht();
    // The screen between two humans' turns opens: nothing of the last turn may show.
    void spielerwechselBeginnt();
    // A key opens entry `kopf` of the menu bar.
    void menueGewuenscht(int kopf);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void klick(QPoint p, Qt::MouseButton taste);
    // The rules' handler of `b`, with what counts as saved kept up to date.
    void regelnAusfuehren(Befehl b);
    // The game as "Speichern" writes it, "" without one.
    std::string spieltext() const;
    // darfGehen() inside the command that runs.
    bool gehenFragen();
    void tastenEinrichten();
    // Carries out what a key does in the window.
    void tat(const darstellung::Fenstertat& t);
    // Places the map and the buttons for the scale and the client area's size.
    void anordnen();

    Regelwerk regeln_;
    std::function<bool(Befehl)> abfangen_;
    // Every command, map click and loaded file enters here, one at a time.
    darstellung::Befehlslauf lauf_;
    Karte* karte_;
    std::array<QPushButton*, 8> knoepfe_{};
    // The buttons' places and the client area's width (BREITE where every label fits).
    darstellung::Knopfanordnung anordnung_{{}, BREITE};
    QString titel_;
    darstellung::Sicherungsstand sicherung_;
    double massstab_ = 1;
    // "Ende" has asked already: the window may close.
    bool endeBestaetigt_ = false;
    // Where the window's content starts in the client area.
    QPoint versatz_;
};

} // namespace sudko::ui
