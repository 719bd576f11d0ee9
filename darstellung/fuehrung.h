// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first-game guide: short hints, each when its moment comes in the player's first game,
// each once. The hints are a table of a condition on the game's state and a text; a front
// end asks for the hint due after every command and after the player closed one, shows it
// in a small window that blocks nothing, and keeps the guide's state (per installation, per
// browser) as the text it gets here. "Hilfe" begins the guide again.
#include "darstellung/tasten.h"
#include "game/spielstand.h"
#include "game/verlauf.h"
#include "resources/texte.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sudko::darstellung {

// A hint and when its moment has come.
struct Hinweis {
    Text text;
    bool (*faellig)(const Spielstand& st, const Verlauf& verlauf);
};
// Every hint, in the order they are offered when several are due.
std::span<const Hinweis> hinweise();

class Fuehrung {
public:
    // The guide as a front end kept it (alsText); an empty or unreadable text is a guide
    // that has not begun: it waits for the first game.
    static Fuehrung ausText(std::string_view gemerkt);
    std::string alsText() const;

    // The hint due now, marked as shown; nothing once every hint was shown, the player turned
    // the guide off, or a game other than the first is in play. The first game the guide
    // meets is its game: one begun or opened, or one brought back when the guide had begun
    // in an earlier run.
    std::optional<Text> naechster(const Spielstand& st, const Verlauf& verlauf);
    // No more hints.
    void beenden() { phase_ = Phase::Fertig; }
    // From the start again, for the game in play (or the next one, without a game).
    void vonVorn(const Spielstand& st, const Verlauf& verlauf);
    bool fertig() const { return phase_ == Phase::Fertig; }

private:
    enum class Phase { Wartet, Laeuft, Fertig };
    Phase phase_ = Phase::Wartet;
    std::uint32_t gezeigt_ = 0; // bit i: hint i was shown
    // The history's beginning of the guide's game (Verlauf::beginn), once it was met in this
    // run.
    std::optional<std::uint64_t> spiel_;
};

// What a key does in the guide's window: Enter and the space bar show the next hint, Escape
// turns the guide off.
enum class Fuehrungstat { Keine, Weiter, Aus };
Fuehrungstat fuehrungTaste(Taste t);

} // namespace sudko::darstellung
