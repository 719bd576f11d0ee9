// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A save file's text without the log's section: the game's values and the history, as a
// file without a log holds them.
#include "game/welt.h"
#include "savegame/spieldatei.h"
#include "savegame/zuegedatei.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace sudko::test {

inline std::string ohneZuege(std::string_view text) {
    Spielstand st;
    Namen(st);
    std::size_t ende = 0;
    if (!spielstandLesen(text, st, ende)) return std::string(text);
    return std::string(text.substr(0, std::min(zuegeAnfang(text, ende), text.size())));
}

} // namespace sudko::test
