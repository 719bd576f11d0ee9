// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tasten.h"

#include <utility>

namespace sudko::ui {

using darstellung::Taste;

namespace {

// The first pair of a key is the one a shortcut binds.
constexpr std::pair<Taste, int> paare[] = {
    {Taste::Links, Qt::Key_Left},      {Taste::Rechts, Qt::Key_Right},
    {Taste::Hoch, Qt::Key_Up},         {Taste::Runter, Qt::Key_Down},
    {Taste::PosEins, Qt::Key_Home},    {Taste::Ende, Qt::Key_End},
    {Taste::BildHoch, Qt::Key_PageUp}, {Taste::BildRunter, Qt::Key_PageDown},
    {Taste::Enter, Qt::Key_Return},    {Taste::Enter, Qt::Key_Enter},
    {Taste::Escape, Qt::Key_Escape},   {Taste::Leer, Qt::Key_Space},
    {Taste::F6, Qt::Key_F6},           {Taste::F10, Qt::Key_F10},
    {Taste::Alt, Qt::Key_Alt},         {Taste::Kontextmenue, Qt::Key_Menu},
    {Taste::F2, Qt::Key_F2},
};

// The digits are computed instead of listed, which needs Ziffer0 and its nine successors to be
// consecutive in Taste.
constexpr int ZIFFERN = 10;

} // namespace

Taste taste(int q) {
    for (const auto& [t, k] : paare)
        if (k == q) return t;
    // Qt's digit codes are consecutive: Qt::Key_7 lies 7 above Qt::Key_0 and gives Ziffer0 + 7.
    if (q >= Qt::Key_0 && q < Qt::Key_0 + ZIFFERN)
        return static_cast<Taste>(static_cast<int>(Taste::Ziffer0) + (q - Qt::Key_0));
    return Taste::Andere;
}

// Not an exact inverse of taste(): Qt::Key_Enter becomes Taste::Enter, which comes back as
// Qt::Key_Return, the earlier pair in the table.
int qtTaste(Taste t) {
    for (const auto& [s, k] : paare)
        if (s == t) return k;
    const int ziffer = static_cast<int>(t) - static_cast<int>(Taste::Ziffer0);
    // The difference is negative for a key declared before Ziffer0, so both bounds are checked.
    if (ziffer >= 0 && ziffer < ZIFFERN) return Qt::Key_0 + ziffer;
    return 0;
}

} // namespace sudko::ui
