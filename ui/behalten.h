// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game kept for the next start, as the page keeps it: after every command the game in
// play is written, as "Speichern" writes it, to the user's state folder, and the next start
// offers to continue it. "Ende" ends it. Each file is written as every save is, so that a
// kill at any moment leaves the previous kept game or the new one, never a broken one.
#include <QObject>

#include <string>

namespace sudko::ui {

class Hauptfenster;

class Behalten : public QObject {
    Q_OBJECT
public:
    // Keeps the game of `fenster` from now on.
    explicit Behalten(Hauptfenster& fenster);

    // $XDG_STATE_HOME/sudko, or ~/.local/state/sudko where that is unset or not absolute.
    static std::string ordner();
    // The kept game: the bytes of its save file.
    static std::string spielPfad();
    // The name it saves under, beside it: a line with the hash of the game it belongs to,
    // then the name's bytes. A name whose hash is not the game's is none.
    static std::string namePfad();

    // At the start, before any game exists: when a game is kept, asks whether to continue
    // it, and on "Ja" loads it as "Öffnen" loads a file, with the name it saved under. A
    // kept game the rules refuse gets their usual message and is dropped.
    void anbieten();

private:
    // After a command: the game in play is kept when it changed; when the game this program
    // kept is over, nothing is kept.
    void nachBefehl();
    void vergessen();

    Hauptfenster& fenster_;
    // What the files hold, as far as this program knows; valid only with `eigenes_`, which
    // says that they hold this program's game (written or continued). A game kept by an
    // earlier run that was not continued stays until a new game replaces it.
    std::string text_, name_;
    bool eigenes_ = false;
    bool gemeldet_ = false;
};

} // namespace sudko::ui
