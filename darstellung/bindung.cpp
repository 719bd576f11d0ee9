// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/bindung.h"

namespace sudko::darstellung {

namespace {
// Entry i of a table is the control id of the record's field i, so swapping two entries would tie
// both fields to the wrong control.
constexpr int neuesSpiel[] = {101};
constexpr int stadtinfo[] = {109, 102, 103, 104, 105, 106, 107, 108};
constexpr int eineListe[] = {101};
constexpr int brauereiBauen[] = {101, 103, 102};
constexpr int bierTransport[] = {102, 104, 101, 103};
constexpr int geldUeberweisen[] = {101, 102, 103};
constexpr int preiseAendern[] = {101, 102, 103, 104, 105, 106, 107};
constexpr int brauereiErweitern[] = {101, 103, 102, 104};
} // namespace

// The spans view arrays of static storage, so they stay valid after the return.
std::span<const int> feldSteuerelemente(int vorlage) {
    switch (vorlage) {
    case 1:
        return neuesSpiel;
    case 2:
        return stadtinfo;
    case 3:
        return eineListe;
    case 4:
        return brauereiBauen;
    case 5:
        return bierTransport;
    case 6:
        return geldUeberweisen;
    case 7:
        return preiseAendern;
    // Template 8 shares the one-field table of template 3, while 9 falls to the empty default.
    case 8:
        return eineListe;
    case 10:
        return brauereiErweitern;
    default:
        return {};
    }
}

} // namespace sudko::darstellung
