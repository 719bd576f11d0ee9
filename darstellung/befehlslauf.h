// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One command at a time. A command of the rules waits for the player in its message boxes
// and dialogs, and while it waits the front end still takes events: a screen reader may
// press a button of the main window under a modal dialog, a page may get a click. Every
// command, map click and menu item enters through one Befehlslauf, which refuses it while
// another one runs.
#include <utility>

namespace sudko::darstellung {

class Befehlslauf {
public:
    // Whether a command is running now.
    bool laeuft() const { return laeuft_; }

    // Runs `befehl` unless a command is running; whether it ran. The lock holds until
    // `befehl` returns, also when it throws.
    template <class F> bool ausfuehren(F&& befehl) {
        if (laeuft_) return false;
        laeuft_ = true;
        const Freigabe freigabe{laeuft_};
        std::forward<F>(befehl)();
        return true;
    }

private:
    struct Freigabe {
        bool& laeuft;
        ~Freigabe() { laeuft = false; }
    };
    bool laeuft_ = false;
};

} // namespace sudko::darstellung
