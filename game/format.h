// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// printf-style texts. The program keeps the "C" numeric locale, so a decimal point stays a
// point. Limits of the rules' text buffers count characters, so cuts never split one.
#include <string>
#include <string_view>

namespace sudko {

std::string formatiere(const char* format, ...) __attribute__((format(printf, 1, 2)));
// At most n characters of the text, padded with blanks to n characters.
std::string linksbuendig(std::string_view text, std::size_t n);

} // namespace sudko
