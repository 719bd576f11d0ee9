// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The messages of a network game: JSON objects in text frames, each with its kind in "typ"
// (docs/netzprotokoll.md). A record travels as an object of plain values, which the receiver
// checks before the rules see it.
#include "commands/zug.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace sudko::netz {

// The largest message a client may send; the server's own (a save) may be larger.
constexpr qint64 NACHRICHT_HOECHSTENS = 16 * 1024;
// The bounds of one record: fields, chosen entries, and the bytes of each.
constexpr int FELDER_HOECHSTENS = 16;
constexpr int FELD_HOECHSTENS = 256;
// A save the server sends: as large as a save file may be.
constexpr qint64 STAND_HOECHSTENS = qint64{64} << 20;

QJsonObject zugNachJson(const Zug& zug);
// The record an object holds, or nothing when it is none: a command number that is no
// command (of a button, the menu or the server's records), a city outside the map, a field
// that is no text or too long, too many fields.
std::optional<Zug> zugAusJson(const QJsonValue& wert);

// Whether a record is one a player of a network game may give: the command buttons but the
// month's, which the server gives once the month is complete; never a new game or a load.
bool spielerzug(Befehl b);

// The message as the text frame carries it.
QString nachrichtText(const QJsonObject& nachricht);
// An object read from a text frame; nothing for malformed JSON or another value.
std::optional<QJsonObject> nachrichtLesen(const QString& text);

// {"typ": "fehler", "grund": ...}
QJsonObject fehlerNachricht(const QString& grund);

} // namespace sudko::netz
