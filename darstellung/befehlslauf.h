// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One command at a time. The desktop drives a command's flow through its modal message
// boxes and dialogs, and while one is open it still takes events: a screen reader may press
// a button of the main window under a modal dialog. Every command, map click and menu item
// enters through one Befehlslauf, which refuses it while another one runs. (The page holds
// its one running flow itself.)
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
