// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check sum of a file's text: the 64-bit FNV-1a of its bytes, as 16 lower-case
// hexadecimal digits. A save text is the same to the byte on every platform, and so is its
// sum: the peers of a network game compare it, and a kept game is tied to its name by it.
#include <string>
#include <string_view>

namespace sudko {

std::string pruefsumme(std::string_view text);

} // namespace sudko
