// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/netzspiel.h"

#include "savegame/dateien.h"
#include "server/netzstand.h"
#include "server/protokoll.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

namespace sudko::netz {

namespace {

constexpr const char* SPIELDATEI = "spiel.sav";
constexpr const char* SITZDATEI = "sitze.json";
// The most records a seat may give in one month: far more than the commands a month allows,
// and few enough that the seats' file stays small.
constexpr std::size_t ZUEGE_HOECHSTENS = 256;
// How many rounds' sums are kept for clients that report late.
constexpr std::size_t SUMMEN_BEHALTEN = 16;

std::string pfad(const QString& ordner, const char* name) {
    return QDir(ordner).filePath(QString::fromLatin1(name)).toStdString();
}

} // namespace

Netzspiel::Netzspiel(const QString& id, const QString& ordner, std::uint32_t saat)
    : id_(id), ordner_(ordner), regeln_(ui_, saat) {}

std::unique_ptr<Netzspiel> Netzspiel::anlegen(const QString& id, const QString& ordner,
                                              const QStringList& namen, std::uint32_t saat,
                                              int frist) {
    std::unique_ptr<Netzspiel> s(new Netzspiel(id, ordner, saat));
    s->frist_ = frist;
    for (int i = 0; i < namen.size(); ++i) {
        Zug zug{i == 0 ? Befehl::Neu : Befehl::Mitspieler, 0, {}};
        zug.antwort.knopf = IDOK;
        zug.antwort.felder = {namen[i].toStdString()};
        const Ergebnis e = s->regeln_.anwenden(zug);
        if (e.abgelehnt || e.nochmal || (i == 0 && !e.begonnen)) return nullptr;
        s->sitze_.push_back(Sitz{namen[i], {}, false, false, {}, 0});
    }
    if (s->sitze_.empty() || sitzzahl(s->regeln_.stand()) != static_cast<int>(s->sitze_.size()))
        return nullptr;
    s->stehenlassen();
    return s;
}

std::unique_ptr<Netzspiel> Netzspiel::laden(const QString& id, const QString& ordner,
                                            QString& fehler) {
    const auto sitze = dateiLesen(pfad(ordner, SITZDATEI), std::size_t{1} << 20);
    const auto text = dateiLesen(pfad(ordner, SPIELDATEI), LESEGRENZE);
    if (!sitze || !text) {
        fehler = QStringLiteral("Dateien fehlen");
        return nullptr;
    }
    const QJsonDocument d =
        QJsonDocument::fromJson(QByteArray(sitze->data(), static_cast<qsizetype>(sitze->size())));
    if (!d.isObject()) {
        fehler = QStringLiteral("sitze.json ist kein Objekt");
        return nullptr;
    }
    const QJsonObject o = d.object();
    std::unique_ptr<Netzspiel> s(new Netzspiel(id, ordner, 0));
    s->frist_ = o["frist"].toInt();
    s->vorbei_ = o["vorbei"].toBool();
    std::string grund;
    if (!ausText(s->regeln_, *text, grund)) {
        fehler = QString::fromStdString(grund);
        return nullptr;
    }
    s->stehenlassen();
    for (const QJsonValue& w : o["sitze"].toArray()) {
        const QJsonObject so = w.toObject();
        s->sitze_.push_back(
            Sitz{so["name"].toString(), so["marke"].toString().toLatin1(), false, false, {}, 0});
    }
    if (static_cast<int>(s->sitze_.size()) != sitzzahl(s->regeln_.stand())) {
        fehler = QStringLiteral("andere Sitze als im Spiel");
        return nullptr;
    }
    // The computer plays on for the players who were away, until they come back.
    for (std::size_t i = 0; i < s->sitze_.size(); ++i)
        s->sitze_[i].computer = vertretenerSitz(s->regeln_.stand(), static_cast<int>(i));
    // The month's records again, each through the rules as when it was given.
    // A seats file of another round than the save (written before the save's month ran, the
    // server stopped in between) holds no records of this month.
    if (o["runde"].toInt() != s->runde()) return s;
    const QJsonArray offen = o["zuege"].toArray();
    for (int i = 0; i < static_cast<int>(s->sitze_.size()) && i < offen.size(); ++i)
        for (const QJsonValue& z : offen[i].toArray()) {
            const auto zug = zugAusJson(z);
            if (!zug || s->zugGeben(i, *zug)) {
                fehler = QStringLiteral("ein Zug des Monats wird abgelehnt");
                return nullptr;
            }
        }
    // Which seats had ended the month, once their records are in again.
    const QJsonArray gesichert = o["sitze"].toArray();
    for (std::size_t i = 0; i < s->sitze_.size(); ++i)
        s->sitze_[i].fertig = gesichert[static_cast<qsizetype>(i)].toObject()["fertig"].toBool();
    return s;
}

int Netzspiel::runde() const {
    return regeln_.stand().runde;
}

bool Netzspiel::vorbei() const {
    if (vorbei_ || regeln_.stand().Spiel == 0) return true;
    // No human left: the game has ended.
    for (int i = 0; i < sitzzahl(regeln_.stand()); ++i)
        if (!ausgeschieden(regeln_.stand(), i)) return false;
    return true;
}

std::optional<std::string> Netzspiel::summeNach(int runde) const {
    const auto i = summen_.find(runde);
    if (i == summen_.end()) return std::nullopt;
    return i->second;
}

void Netzspiel::stehenlassen() {
    text_ = netzText(regeln_);
    summe_ = pruefsumme(text_);
    summen_[runde()] = summe_;
    while (summen_.size() > SUMMEN_BEHALTEN) summen_.erase(summen_.begin());
    vorschau_.clear();
}

Regelwerk& Netzspiel::vorschau(int sitz) {
    if (vorschau_.size() < sitze_.size()) vorschau_.resize(sitze_.size());
    auto& v = vorschau_[static_cast<std::size_t>(sitz)];
    if (!v) {
        v = std::make_unique<Regelwerk>(regeln_);
        zumSitz(*v, sitz);
    }
    return *v;
}

std::optional<QString> Netzspiel::zugGeben(int sitz, const Zug& zug) {
    if (sitz < 0 || sitz >= static_cast<int>(sitze_.size()))
        return QStringLiteral("kein Sitz des Spiels");
    if (vorbei()) return QStringLiteral("das Spiel ist vorbei");
    if (!spielerzug(zug.befehl)) return QStringLiteral("kein Befehl eines Spielers");
    Sitz& s = sitze_[static_cast<std::size_t>(sitz)];
    if (s.fertig) return QStringLiteral("der Monat ist für diesen Sitz beendet");
    if (ausgeschieden(regeln_.stand(), sitz)) return QStringLiteral("ausgeschieden");
    if (s.zuege.size() >= ZUEGE_HOECHSTENS) return QStringLiteral("zu viele Züge in diesem Monat");
    const Ergebnis e = vorschau(sitz).anwenden(zug);
    if (e.abgelehnt) return QStringLiteral("von den Regeln abgelehnt");
    s.zuege.push_back(zug);
    return std::nullopt;
}

bool Netzspiel::vollstaendig() const {
    // With every player away the months wait for one to come back.
    bool einer = false;
    for (std::size_t i = 0; i < sitze_.size(); ++i) {
        const Sitz& s = sitze_[i];
        if (ausgeschieden(regeln_.stand(), static_cast<int>(i))) continue;
        if (!s.fertig && !s.computer) return false;
        einer = einer || s.fertig;
    }
    return einer;
}

std::vector<Zug> Netzspiel::monatSchliessen() {
    std::vector<Zug> zuege;
    // First the computer gives back the seats of the players who came back, then takes those
    // of the players away beyond the hold time who had not ended the month (the rules refuse
    // to take the last seat that plays on: it stands still instead).
    for (const bool nehmen : {false, true})
        for (int i = 0; i < static_cast<int>(sitze_.size()); ++i) {
            const Sitz& s = sitze_[static_cast<std::size_t>(i)];
            const bool vertreten = vertretenerSitz(regeln_.stand(), i);
            const bool faellig =
                nehmen ? !vertreten && s.computer && !s.fertig : vertreten && !s.computer;
            if (!faellig || ausgeschieden(regeln_.stand(), i)) continue;
            const Zug z = vertretung(i, nehmen);
            if (!regeln_.anwenden(z).abgelehnt) zuege.push_back(z);
        }
    // Seat by seat in turn, each seat's records, then its hand-over; the last one's runs the
    // month.
    int imSpiel = 0;
    for (int i = 0; i < static_cast<int>(sitze_.size()); ++i)
        if (!ausgeschieden(regeln_.stand(), i) && !vertretenerSitz(regeln_.stand(), i)) ++imSpiel;
    const int runde = regeln_.stand().runde;
    for (int n = 0; n < imSpiel && regeln_.stand().Spiel != 0 && regeln_.stand().runde == runde;
         ++n) {
        Sitz& s = sitze_[static_cast<std::size_t>(sitzAmZug(regeln_.stand()))];
        // A seat that has not ended the month when its time ran out gives no orders.
        if (s.fertig)
            for (const Zug& z : s.zuege)
                if (!regeln_.anwenden(z).abgelehnt) zuege.push_back(z);
        if (!regeln_.anwenden(uebergabe()).abgelehnt) zuege.push_back(uebergabe());
    }
    for (Sitz& s : sitze_) {
        s.zuege.clear();
        s.fertig = false;
    }
    // A victory ends the game in its round: the round does not advance.
    if (regeln_.stand().runde == runde) vorbei_ = true;
    stehenlassen();
    return zuege;
}

QJsonObject Netzspiel::sitzeJson() const {
    QJsonArray sitze, zuege;
    for (const Sitz& s : sitze_) {
        sitze.append(QJsonObject{
            {"name", s.name}, {"marke", QString::fromLatin1(s.markeHash)}, {"fertig", s.fertig}});
        QJsonArray eigene;
        for (const Zug& z : s.zuege) eigene.append(zugNachJson(z));
        zuege.append(eigene);
    }
    return QJsonObject{{"runde", runde()},
                       {"frist", frist_},
                       {"vorbei", vorbei_},
                       {"sitze", sitze},
                       {"zuege", zuege}};
}

bool Netzspiel::speichern(QString& fehler, bool spielAuch) const {
    if (!QDir().mkpath(ordner_)) {
        fehler = QStringLiteral("der Ordner kann nicht angelegt werden");
        return false;
    }
    // The save first: seats whose month records a later save no longer has would be refused
    // at loading, a save a round ahead of its seats only loses the month's records.
    if ((spielAuch &&
         dateiSchreiben(pfad(ordner_, SPIELDATEI), text_) != Schreibergebnis::Geschrieben) ||
        dateiSchreiben(pfad(ordner_, SITZDATEI),
                       QJsonDocument(sitzeJson()).toJson(QJsonDocument::Compact).toStdString()) !=
            Schreibergebnis::Geschrieben) {
        fehler = QStringLiteral("das Spiel kann nicht geschrieben werden");
        return false;
    }
    return true;
}

} // namespace sudko::netz
