// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main client window: the map above the eight command buttons. It owns the rules and
// is their user interface: every button, menu command and mouse click goes to the rules,
// and the rules' message boxes, dialogs, file dialogs, button states and title come back.
#include "commands/regelwerk.h"
#include "darstellung/befehlslauf.h"
#include "game/oberflaeche.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

class QPushButton;

namespace sudko::ui {

class Karte;

class Client : public QWidget, public Oberflaeche {
    Q_OBJECT
public:
    // The client area of the 16-bit window: 550 x 370 less caption, menu bar and borders,
    // which is the map and the two rows of buttons below it (they end at y = 320).
    static constexpr int BREITE = 550;
    static constexpr int HOEHE = 324;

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

    // Oberflaeche
    int meldung(std::string_view text, std::string_view titel, int stil) override;
    int dialog(Vorlage vorlage, Transfersatz* satz, std::string_view titel) override;
    bool dateiOeffnen(FileDaten& daten) override;
    bool dateiSpeichern(FileDaten& daten) override;
    void knoepfe(bool an) override;
    void titel(std::string_view text) override;

    // A command of a button or the menu: the rules carry it out, or the signal for the
    // window of its own is sent. Nothing happens while another command runs, here or
    // through a map click: a dialog or message box of that command is still open.
    void ausfuehren(Befehl b);

public slots:
    // A menu item's or a command button's command by the id it carries.
    void kommando(int id);
    void befehl(int id);
    // Loads a file as "Öffnen" does once it is chosen: the program's file argument.
    void ladeDatei(const std::string& name);
    // The keyboard's way to the map: the next or previous city in the order of their
    // numbers, a city by its number, the information window of the selected city. Each is
    // the click at the middle of the city's area, so the rules run as for the mouse.
    void naechsteStadt(int schritt);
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
    void endeGewuenscht();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void klick(QPoint p, Qt::MouseButton taste);
    void tastenEinrichten();

    Regelwerk regeln_;
    // Every command, map click and loaded file enters here, one at a time.
    darstellung::Befehlslauf lauf_;
    Karte* karte_;
    std::array<QPushButton*, 8> knoepfe_{};
    QString titel_;
};

} // namespace sudko::ui
