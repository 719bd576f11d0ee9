// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ten dialog templates the rules open, by the numbers their resources carry.

namespace sudko {

enum class Vorlage : int {
    NeuesSpiel = 1,
    Stadtinfo = 2,
    Verkaufszahlen = 3,
    BrauereiBauen = 4,
    BierTransport = 5,
    GeldUeberweisen = 6,
    PreiseAendern = 7,
    Firmenwerte = 8,
    Info = 9,
    BrauereiErweitern = 10,
};

// The number of the template in the resources.
constexpr int nummer(Vorlage v) {
    return static_cast<int>(v);
}

} // namespace sudko
