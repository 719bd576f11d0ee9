// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/behalten.h"

#include "commands/regelwerk.h"
#include "game/oberflaeche.h"
#include "resources/texte.h"
#include "savegame/dateien.h"
#include "savegame/pruefsumme.h"
#include "ui/client.h"
#include "ui/hauptfenster.h"
#include "ui/meldungen.h"

#include <QDir>
#include <QtDebug>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace sudko::ui {

namespace {

// The name the kept game `text` saves under, "" when none belongs to it.
std::string gespeicherterName(const std::string& text) {
    const auto datei = dateiLesen(Behalten::namePfad(), 64 * 1024);
    if (!datei) return {};
    const std::string kopf = pruefsumme(text) + "\n";
    if (datei->compare(0, kopf.size(), kopf) != 0) return {};
    return datei->substr(kopf.size());
}

void entfernen(const std::string& pfad) {
    std::error_code fehler;
    std::filesystem::remove(pfad, fehler);
}

} // namespace

Behalten::Behalten(Hauptfenster& fenster) : QObject(&fenster), fenster_(fenster) {
    connect(fenster_.client(), &Client::zustandGeaendert, this, &Behalten::nachBefehl);
    // "Ende" ends the kept game once the window has really closed (the player may still
    // keep it open when asked about unsaved changes). Closing the window otherwise keeps it.
    connect(fenster_.client(), &Client::endeGewuenscht, this, [this] {
        if (!fenster_.isVisible()) vergessen();
    });
}

std::string Behalten::ordner() {
    const char* zustand = std::getenv("XDG_STATE_HOME");
    if (zustand && zustand[0] == '/') return std::string(zustand) + "/sudko";
    const char* heim = std::getenv("HOME");
    const std::string basis =
        heim && heim[0] == '/' ? std::string(heim) : QDir::homePath().toStdString();
    return basis + "/.local/state/sudko";
}

std::string Behalten::spielPfad() {
    return ordner() + "/spiel.sko";
}

std::string Behalten::namePfad() {
    return ordner() + "/spiel.name";
}

void Behalten::anbieten() {
    std::error_code fehler;
    if (!std::filesystem::exists(spielPfad(), fehler)) return;
    Regelwerk& regeln = fenster_.client()->regelwerk();
    if (regeln.CmEnable()) return;
    if (zeigeMeldung(fenster_.client(), text(Text::LetztesSpielFortsetzen), text(Text::Spielname),
                     MB_FRAGE) != IDYES)
        return;
    const std::optional<std::string> kept = dateiLesen(spielPfad(), LESEGRENZE);
    regeln.CmLadenDatei(spielPfad());
    if (!regeln.CmEnable()) {
        // Refused with the rules' message: it would be refused at every start.
        vergessen();
        return;
    }
    // The game saves where it saved before, or asks for a name.
    text_ = kept.value_or(std::string());
    name_ = gespeicherterName(text_);
    regeln.wiederhergestelltUnter(name_);
    eigenes_ = true;
    emit fenster_.client()->zustandGeaendert();
}

void Behalten::nachBefehl() {
#ifdef SUDKO_NETZ
    // A network game is the server's to keep: the kept game of single play stays as it is.
    if (fenster_.netzsitzung()) return;
#endif
    const Regelwerk& regeln = fenster_.client()->regelwerk();
    if (!regeln.CmEnable()) {
        if (eigenes_) vergessen();
        return;
    }
    const std::string text = regeln.dateiText();
    const std::string& name = regeln.dateiname();
    if (eigenes_ && text == text_ && name == name_) return;
    std::error_code fehler;
    std::filesystem::create_directories(ordner(), fehler);
    // The game first, then its name: a kill between the two leaves a name that belongs to
    // no kept game, which is then none.
    if (dateiSchreiben(spielPfad(), text) != Schreibergebnis::Geschrieben) {
        if (!gemeldet_) qWarning("The game in play cannot be kept in %s", ordner().c_str());
        gemeldet_ = true;
        return;
    }
    eigenes_ = true;
    text_ = text;
    name_.clear();
    if (dateiSchreiben(namePfad(), pruefsumme(text) + "\n" + name) == Schreibergebnis::Geschrieben)
        name_ = name;
}

void Behalten::vergessen() {
    entfernen(spielPfad());
    entfernen(namePfad());
    eigenes_ = false;
    text_.clear();
    name_.clear();
}

} // namespace sudko::ui
