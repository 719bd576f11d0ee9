// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names for the cases of a parameterised test, made of their fields, so that a test is listed
// as ".../x70_y128_stadt1" rather than by the bytes of its parameter:
//
//   INSTANTIATE_TEST_SUITE_P(Faelle, Linksklick, ::testing::Values(...),
//                            [](const auto& i) {
//                                return Fallname()("x", i.param.x)("y", i.param.y).text();
//                            });
//
// Only letters, digits and "_" are allowed in a name: a minus sign is written "m", a decimal
// point "p" (-0.65 gives "m0p65"), true and false "ja" and "nein".
#include <charconv>
#include <string>
#include <type_traits>

namespace sudko::test {

class Fallname {
public:
    template <typename T> Fallname& operator()(const char* feld, const T& wert) {
        if (!text_.empty()) text_ += '_';
        text_ += feld;
        if constexpr (std::is_same_v<T, bool>) {
            text_ += wert ? "ja" : "nein";
        } else if constexpr (std::is_integral_v<T>) {
            zahl(std::to_string(wert));
        } else if constexpr (std::is_same_v<T, float>) {
            zahl(kurz(wert));
        } else {
            // double, and money in either of its types
            zahl(kurz(static_cast<double>(wert)));
        }
        return *this;
    }

    // Several values of one field: "vorher_m950_2000_0".
    template <typename T, std::size_t N>
    Fallname& operator()(const char* feld, const T (&werte)[N]) {
        (*this)(feld, werte[0]);
        for (std::size_t i = 1; i < N; ++i) (*this)("", werte[i]);
        return *this;
    }

    const std::string& text() const { return text_; }

private:
    template <typename F> static std::string kurz(F x) {
        char puffer[64];
        const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, x);
        return fehler == std::errc() ? std::string(puffer, ende) : std::string("x");
    }

    void zahl(const std::string& s) {
        for (char c : s) {
            if (c == '-')
                text_ += 'm';
            else if (c == '.')
                text_ += 'p';
            else if (c == '+')
                continue;
            else
                text_ += c;
        }
    }

    std::string text_;
};

} // namespace sudko::test
