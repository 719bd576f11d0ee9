// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The About box.
#include "commands/regelwerk.h"

namespace sudko {

Ablauf Regelwerk::infoAblauf() {
    co_await Dialogschritt{Vorlage::Info, nullptr, ""};
}

} // namespace sudko
