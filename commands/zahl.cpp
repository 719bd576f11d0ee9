// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/zahl.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace sudko {

namespace {

bool ziffer(char ch) {
    return ch >= '0' && ch <= '9';
}

// The blanks the standard conversion skips in the "C" locale.
bool leer(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

} // namespace

double zahlLesen(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && leer(text[i])) ++i;

    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }

    // The mantissa: digits, point, digits; at least one digit on either side of the point.
    const std::size_t anfang = i;
    std::size_t ganzZiffern = 0, bruchZiffern = 0;
    // Position of the first non-zero digit among all mantissa digits, for the order of
    // magnitude below.
    std::size_t erste = std::string_view::npos;
    while (i < text.size() && ziffer(text[i])) {
        if (erste == std::string_view::npos && text[i] != '0') erste = ganzZiffern;
        ++ganzZiffern;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        while (j < text.size() && ziffer(text[j])) {
            if (erste == std::string_view::npos && text[j] != '0')
                erste = ganzZiffern + bruchZiffern;
            ++bruchZiffern;
            ++j;
        }
        if (ganzZiffern + bruchZiffern > 0) i = j;
    }
    if (ganzZiffern + bruchZiffern == 0) return 0.0;

    // The exponent belongs to the number only when at least one digit follows it.
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegativ = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            expNegativ = text[j] == '-';
            ++j;
        }
        if (j < text.size() && ziffer(text[j])) {
            while (j < text.size() && ziffer(text[j])) {
                // Only the order of magnitude matters beyond this; the conversion below
                // reads the digits itself.
                if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            if (expNegativ) exponent = -exponent;
            i = j;
        }
    }

    double wert = 0.0;
    const char* von = text.data() + anfang;
    const char* bis = text.data() + i;
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    auto [ende, fehler] = std::from_chars(von, bis, wert, std::chars_format::general);
    (void)ende;
#else
    // A standard library without the floating-point from_chars (the WebAssembly one): the
    // C library's conversion rounds as correctly, and says "out of range" by ERANGE, also for
    // a denormal result, which from_chars gives as it is. Out of range are only the results
    // that became infinite or zero.
    const std::string ziffern(von, bis);
    errno = 0;
    const double gelesen = std::strtod(ziffern.c_str(), nullptr);
    const bool ausserhalb = errno == ERANGE && (gelesen == 0 || !std::isfinite(gelesen));
    const std::errc fehler = ausserhalb ? std::errc::result_out_of_range : std::errc();
    if (fehler == std::errc()) wert = gelesen;
#endif
    if (fehler == std::errc::result_out_of_range) {
        // Out of range means far beyond 1e300 or far below 1e-300; the decimal order of
        // magnitude tells which.
        const long stellen = static_cast<long>(ganzZiffern) - static_cast<long>(erste) - 1;
        wert = erste != std::string_view::npos && stellen + exponent >= 0
                   ? std::numeric_limits<double>::max()
                   : 0.0;
    } else if (fehler != std::errc()) {
        wert = 0.0;
    }
    return negativ ? -wert : wert;
}

} // namespace sudko
