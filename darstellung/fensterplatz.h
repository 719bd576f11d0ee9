// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window of its own (the history) goes beside the main window: on the screen that
// holds the main window, without covering it where the screen has room.
#include "darstellung/dialogeinheiten.h"

namespace sudko::darstellung {

// The window's place and size. It wants `wunschBreite` x `wunschHoehe` and needs at least
// `mindestBreite` x `mindestHoehe`; `abstand` pixels lie between it and the main window.
// Right of the main window where the room there is wide enough, else below it, else left
// of it, each as large as the room allows up to the wish; where none has room, the least
// size at the screen's right edge. Always inside the screen as far as its size allows.
Pixelrechteck fensterPlatz(const Pixelrechteck& haupt, const Pixelrechteck& schirm,
                           int mindestBreite, int mindestHoehe, int wunschBreite, int wunschHoehe,
                           int abstand);

} // namespace sudko::darstellung
