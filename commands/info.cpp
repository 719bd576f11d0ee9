// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The About box.
#include "commands/regelwerk.h"

namespace sudko {

void Regelwerk::CmHelpAbout() {
    ui_.dialog(Vorlage::Info, nullptr, "");
}

} // namespace sudko
