// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names between the system and Qt. The system's names are bytes; Qt's are Unicode text,
// which cannot hold a byte that is no UTF-8 (a Latin-1 "\xff" becomes U+FFFD and another
// name). The rules keep the bytes, so that every name the system accepts is opened and saved
// as it is; Qt only shows it.
#include <QByteArray>
#include <QString>

#include <string>

namespace sudko::ui {

// A system name as the dialogs show it.
QString alsAnzeige(const std::string& name);

// The system's name for a path a dialog gives: `bisher` when it is the name shown for that
// (the remembered file chosen again); an existing file of that name; else the one file of
// the folder that is shown under that name; else the name in UTF-8 (a new file).
std::string alsSystemname(const QString& pfad, const std::string& bisher);

} // namespace sudko::ui
