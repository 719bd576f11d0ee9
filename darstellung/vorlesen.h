// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader reads of the lines the rules fill into a template's read-only
// fields. The screen shows them as they are; a listener gets the same words, and where a
// line shows bare numbers whose meaning stands in a header above it, the header's words
// before each number.
#include <string>
#include <string_view>

namespace sudko::darstellung {

// The text read for the line `zeile` in read-only field `id` of template `vorlage`: the
// line itself, but an own brewery's line of the city information, "Kha (0.80, 1.95,
// 1000 l,    1404)", is read "Kha: Qualität 0.80, Kostenfaktor 1.95, Produktion 1000 l,
// Kosten 1404" in the current language.
std::string vorgelesen(int vorlage, int id, std::string_view zeile);

// Whether a screen reader meets the read-only line at all: an empty one is left out, so
// that the lines it reads are not interleaved with empty ones.
inline bool vorzulesen(std::string_view zeile) {
    return zeile.find_first_not_of(" \t\r\n") != std::string_view::npos;
}

} // namespace sudko::darstellung
