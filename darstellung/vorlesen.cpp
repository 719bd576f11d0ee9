// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/vorlesen.h"

#include "resources/texte.h"

#include <array>

namespace sudko::darstellung {

namespace {

// The city information's lines of the own breweries.
constexpr int STADTINFO = 2;
constexpr std::array BRAUEREIZEILEN{102, 103, 104};

std::string_view ohneRand(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Each "%s" of `format` in turn replaced by the next of `werte`.
template <std::size_t N>
std::string einsetzen(std::string_view format, const std::array<std::string_view, N>& werte) {
    std::string aus;
    std::size_t n = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' && n < N) {
            aus += werte[n++];
            ++i;
        } else {
            aus += format[i];
        }
    }
    return aus;
}

} // namespace

std::string vorgelesen(int vorlage, int id, std::string_view zeile) {
    bool brauerei = false;
    for (int z : BRAUEREIZEILEN) brauerei = brauerei || (vorlage == STADTINFO && id == z);
    // "brand (quality, cost factor, output, costs)": the brand may hold brackets of its
    // own, the numbers do not.
    const auto auf = zeile.rfind(" (");
    if (!brauerei || auf == std::string_view::npos || !zeile.ends_with(')'))
        return std::string(zeile);
    std::array<std::string_view, 5> teile{zeile.substr(0, auf)};
    std::string_view rest = zeile.substr(auf + 2, zeile.size() - auf - 3);
    for (std::size_t i = 1; i < teile.size(); ++i) {
        const auto komma = rest.find(',');
        if ((komma == std::string_view::npos) != (i + 1 == teile.size())) return std::string(zeile);
        teile[i] = ohneRand(rest.substr(0, komma));
        rest = komma == std::string_view::npos ? std::string_view() : rest.substr(komma + 1);
    }
    return einsetzen(text(Text::BrauereiZeileVorgelesen), teile);
}

} // namespace sudko::darstellung
