// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/protokoll.h"

#include "game/welt.h"

#include <QJsonDocument>

namespace sudko::netz {

namespace {

QJsonArray texte(const std::vector<std::string>& werte) {
    QJsonArray a;
    for (const std::string& w : werte) a.append(QString::fromStdString(w));
    return a;
}

// A missing list counts as an empty one, since zugNachJson leaves empty lists out. On false `aus`
// may already hold some entries, so the caller must drop the whole record.
bool texteLesen(const QJsonValue& wert, std::vector<std::string>& aus) {
    if (wert.isUndefined()) return true;
    if (!wert.isArray()) return false;
    const QJsonArray a = wert.toArray();
    if (a.size() > FELDER_HOECHSTENS) return false;
    for (const QJsonValue& w : a) {
        if (!w.isString()) return false;
        const QByteArray bytes = w.toString().toUtf8();
        // The bound counts UTF-8 bytes, not characters: 200 letters "ä" are 400 bytes and are
        // refused.
        if (bytes.size() > FELD_HOECHSTENS) return false;
        aus.emplace_back(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return true;
}

// A whole number within its range, not a fraction, a text or a value too large for a double.
std::optional<int> ganz(const QJsonValue& wert, int von, int bis) {
    if (!wert.isDouble()) return std::nullopt;
    const double d = wert.toDouble();
    // The range is checked before the cast, because casting a double that does not fit an int is
    // undefined. The negated form also refuses NaN. 2.5 passes the range, but becomes 2 and
    // differs from 2.5.
    if (!(d >= von && d <= bis) || d != static_cast<double>(static_cast<int>(d)))
        return std::nullopt;
    return static_cast<int>(d);
}

} // namespace

// The counterpart of zugAusJson: the three numbers are written every time, the two lists only when
// they hold something.
QJsonObject zugNachJson(const Zug& zug) {
    QJsonObject o;
    o["befehl"] = nummer(zug.befehl);
    o["stadt"] = zug.stadt;
    o["knopf"] = zug.antwort.knopf;
    if (!zug.antwort.felder.empty()) o["felder"] = texte(zug.antwort.felder);
    if (!zug.antwort.gewaehlt.empty()) o["gewaehlt"] = texte(zug.antwort.gewaehlt);
    return o;
}

std::optional<Zug> zugAusJson(const QJsonValue& wert) {
    if (!wert.isObject()) return std::nullopt;
    const QJsonObject o = wert.toObject();
    // This range only keeps the number small; whether it is a command is decided by the lookup
    // below. A missing key is no number and fails here too.
    const auto befehl = ganz(o["befehl"], 0, 1000);
    const auto stadt = ganz(o["stadt"], 0, STAEDTE - 1);
    const auto knopf = ganz(o["knopf"], 0, 100);
    if (!befehl || !stadt || !knopf) return std::nullopt;
    auto b = befehlMitNummer(*befehl);
    // The server's records of the month, which no button or menu carries.
    for (const Befehl s : {Befehl::Vertreten, Befehl::Zurueckgeben})
        if (*befehl == nummer(s)) b = s;
    if (!b) return std::nullopt;
    Zug zug{*b, static_cast<std::int16_t>(*stadt), {}};
    zug.antwort.knopf = *knopf;
    if (!texteLesen(o["felder"], zug.antwort.felder) ||
        !texteLesen(o["gewaehlt"], zug.antwort.gewaehlt))
        return std::nullopt;
    return zug;
}

// A list of what is allowed: a command added later stays refused until it is named here.
// zugAusJson also reads the server's own records, so a record that could be read is not yet one a
// player may give.
bool spielerzug(Befehl b) {
    switch (b) {
    case Befehl::BrauereiBauen:
    case Befehl::BrauereiErweitern:
    case Befehl::Lagerhaus:
    case Befehl::Geld:
    case Befehl::BierTransport:
    case Befehl::SorteNeu:
    case Befehl::Preise:
        return true;
    default:
        return false;
    }
}

QString nachrichtText(const QJsonObject& nachricht) {
    return QString::fromUtf8(QJsonDocument(nachricht).toJson(QJsonDocument::Compact));
}

std::optional<QJsonObject> nachrichtLesen(const QString& text) {
    QJsonParseError fehler{};
    const QJsonDocument d = QJsonDocument::fromJson(text.toUtf8(), &fehler);
    // Valid JSON that is not an object, such as an array, is refused like malformed text.
    if (fehler.error != QJsonParseError::NoError || !d.isObject()) return std::nullopt;
    return d.object();
}

QJsonObject fehlerNachricht(const QString& grund) {
    return QJsonObject{{"typ", "fehler"}, {"grund", grund}};
}

} // namespace sudko::netz
