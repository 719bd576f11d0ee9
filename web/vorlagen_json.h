// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's view of the resources: the dialog templates, the menu, the command buttons and
// which control shows which field of a transfer record, as one JSON text. The page builds
// its window and every dialog from this data, so the texts and layouts exist only once.
#include "game/oberflaeche.h"
#include "game/transfer.h"

#include <string>
#include <string_view>
#include <vector>

namespace sudko::web {

// A JSON string literal (with its quotes) for a UTF-8 text.
std::string jsonText(std::string_view text);
// The same literal, appended to `aus`.
void jsonTextAn(std::string& aus, std::string_view text);
// A JSON number; what JSON cannot hold (NaN, infinities) is clamped to a finite value or 0.
std::string jsonZahl(double wert);
// Templates, menu, buttons and field bindings.
std::string ressourcenJson();
// The fields of a transfer record of template `vorlage` in the order of its controls: a text
// field as {"text": ..., "max": n}, a list as {"eintraege": [...], "auswahl": [...],
// "folge": [...]}, the last the order in which the box shows its entries.
std::string felderJson(int vorlage, Transfersatz& satz);
// The types a file picker offers: [{"beschreibung": ..., "endung": ".sko"}, ...], the ending
// "" where the pattern names none.
std::string dateitypenJson(const std::vector<Dateityp>& typen);

} // namespace sudko::web
