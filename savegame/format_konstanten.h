// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three constants of the save file's number transformations.

namespace sudko::datei {

// Money is written as (geld + A) * M and production costs as prokost * D, truncated to a
// 32-bit integer. M and D are powers of two, so dividing by them on reading and multiplying
// again on writing is exact: a game saved, loaded and saved again writes the same file.
// A = 0 keeps the range symmetric, since city accounts may be overdrawn. M = 8 keeps money
// to an eighth of a Taler and covers -268435456..268435455 Taler in every city account,
// far beyond what a game reaches (a brewery costs some 18000 Taler, the whole market
// earns some 400000 Taler a month). D = 64 keeps production costs to a sixty-fourth of a
// Taler and covers 33 million Taler a month for one brewery. Beyond these limits the
// written value saturates at the largest or smallest 32-bit integer instead of wrapping.
constexpr float A = 0.0f;
constexpr float M = 8.0f;
constexpr float D = 64.0f;

} // namespace sudko::datei
