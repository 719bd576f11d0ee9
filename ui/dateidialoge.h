// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open and save dialogs on the file-dialog settings the rules keep: one filter, the
// default extension, the remembered file name.
#include "game/oberflaeche.h"

#include <QString>

class QLocale;
class QWidget;

namespace sudko::ui {

// The Qt name filter for the types the settings offer.
QString namensfilter(const FileDaten& daten);

// The file list's date and time format in a language: its short format, the year in full.
QString datumsformat(const QLocale& sprache);

// True when the player confirmed; the chosen name is then in daten.dateiname.
bool dateiOeffnen(QWidget* besitzer, FileDaten& daten);
bool dateiSpeichern(QWidget* besitzer, FileDaten& daten);

} // namespace sudko::ui
