// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/client.h"

#include "darstellung/kartenpixel.h"
#include "darstellung/knopffolge.h"
#include "game/regeln.h"
#include "resources/dialogvorlagen.h"
#include "ui/dateidialoge.h"
#include "ui/dialogeinheiten.h"
#include "ui/karte.h"
#include "ui/meldungen.h"
#include "ui/spielerwechsel.h"
#include "ui/tasten.h"
#include "ui/vorlagendialog.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <optional>

namespace sudko::ui {

Client::Client(std::uint32_t saat, QWidget* parent)
    : QWidget(parent), regeln_(*this, saat), karte_(new Karte(this)) {
    setObjectName(QStringLiteral("client"));
    setMinimumSize(BREITE, HOEHE);
    karte_->move(0, 0);
    // Drawing the map keeps the buttons disabled while no game exists.
    connect(karte_, &Karte::gezeichnet, this, [this] { regeln_.Paint(); });
    // The map shows and announces the selected city once a game exists.
    connect(this, &Client::zustandGeaendert, this, [this] {
        karte_->setzeAuswahl(regeln_.stand().Spiel ? regeln_.stand().instadt : -1);
        std::array<darstellung::Stadtmarken, STAEDTE> marken;
        for (int k = 0; k < STAEDTE; ++k) marken[k] = darstellung::stadtmarken(regeln_.stand(), k);
        karte_->setzeMarken(marken);
    });

    const auto tabelle = vorlagen::befehlsknoepfe();
    for (std::size_t slot = 0; slot < tabelle.size(); ++slot) {
        const vorlagen::Befehlsknopf& k = tabelle[slot];
        auto* b = new QPushButton(QString::fromUtf8(text(k.text)), this);
        b->setObjectName(QStringLiteral("knopf%1").arg(k.id));
        b->setProperty("befehl", k.id);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        const int id = k.id;
        connect(b, &QPushButton::clicked, this, [this, id] { befehl(id); });
        knoepfe_[slot] = b;
    }
    // Where a label has no room, the front-end core widens its column and the client area.
    std::array<int, 8> bedarf{};
    for (std::size_t slot = 0; slot < knoepfe_.size(); ++slot) {
        QPushButton* b = knoepfe_[slot];
        // A button's frame takes a few pixels on either side of its label.
        bedarf[slot] = b->fontMetrics().horizontalAdvance(QString::fromStdString(
                           darstellung::ohneMnemonic(b->text().toStdString()))) +
                       6;
    }
    anordnung_ = darstellung::befehlsknopfAnordnung(bedarf, BREITE);
    setMinimumSize(anordnung_.breite, HOEHE);
    for (std::size_t slot = 0; slot < knoepfe_.size(); ++slot) {
        const darstellung::Pixelrechteck& r = anordnung_.knoepfe[slot];
        knoepfe_[slot]->setGeometry(r.x, r.y, r.breite, r.hoehe);
    }
    // Tab goes through the buttons in the front-end core's order.
    const auto folge = darstellung::knopfFolge();
    for (std::size_t i = 1; i < folge.size(); ++i)
        setTabOrder(knoepfe_[folge[i - 1]], knoepfe_[folge[i]]);
    tastenEinrichten();
}

void Client::setzeMassstab(double massstab) {
    if (massstab == massstab_) return;
    massstab_ = massstab;
    const QFont schrift = programmSchrift(massstab);
    for (QPushButton* b : knoepfe_) b->setFont(schrift);
    karte_->setzeMassstab(massstab);
    anordnen();
}

void Client::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    anordnen();
}

void Client::anordnen() {
    const auto skaliert = [this](int v) { return static_cast<int>(std::lround(v * massstab_)); };
    versatz_ = QPoint(std::max(0, (width() - skaliert(anordnung_.breite)) / 2),
                      std::max(0, (height() - skaliert(HOEHE)) / 2));
    karte_->move(versatz_);
    for (std::size_t slot = 0; slot < knoepfe_.size(); ++slot) {
        const darstellung::Pixelrechteck& k = anordnung_.knoepfe[slot];
        // Each edge at the scaled place of the original's, so that the gaps stay even.
        const int links = skaliert(k.x), oben = skaliert(k.y);
        knoepfe_[slot]->setGeometry(versatz_.x() + links, versatz_.y() + oben,
                                    skaliert(k.x + k.breite) - links,
                                    skaliert(k.y + k.hoehe) - oben);
    }
}

void Client::tastenEinrichten() {
    // The window's keys, wherever its focus is; which they are and what they do is the
    // front-end core's. Plain keys without Alt, so that none takes a menu's mnemonic.
    for (const darstellung::Fensterkuerzel& k : darstellung::fensterkuerzel()) {
        auto* s =
            new QShortcut(QKeySequence(qtTaste(k.taste) | (k.umschalt ? int{Qt::SHIFT} : 0)), this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, [this, k] {
            tat(darstellung::fensterTaste(k.taste, k.umschalt, false, false,
                                          regeln_.stand().instadt));
        });
    }
}

void Client::tat(const darstellung::Fenstertat& t) {
    using Art = darstellung::Fenstertat::Art;
    if (t.art == Art::Menue) return emit menueGewuenscht(t.kopf);
    if (t.art != Art::Stadt) return;
    klick(stadtMitte(t.stadt), t.rechts ? Qt::RightButton : Qt::LeftButton);
    // The keyboard goes to the map, where the arrow keys go on from city to city and a
    // screen reader reads the selected one; Tab leads back to the buttons.
    if (t.zurKarte && regeln_.stand().Spiel) karte_->setFocus(Qt::ShortcutFocusReason);
}

QPoint Client::stadtMitte(int k) {
    const darstellung::Kartenpunkt p = darstellung::stadtMitte(k);
    return {p.x, p.y};
}

QPushButton* Client::knopfMitId(int id) const {
    for (QPushButton* b : knoepfe_)
        if (b->property("befehl").toInt() == id) return b;
    return nullptr;
}

void Client::kommando(int id) {
    if (const auto b = befehlMitNummer(id)) ausfuehren(*b);
}

void Client::befehl(int id) {
    kommando(id);
}

void Client::ausfuehren(Befehl b) {
    const Befehlseintrag* e = eintrag(b);
    if (!e) return;
    lauf_.ausfuehren([this, b, e] {
        if (abfangen_ && abfangen_(b)) {
            emit zustandGeaendert();
            return;
        }
        if (e->ausfuehrung == Ausfuehrung::Regeln) {
            if (darstellung::ersetztSpiel(nummer(b)) && regeln_.verfuegbar(b) && !gehenFragen())
                return;
            regelnAusfuehren(b);
            emit zustandGeaendert();
            return;
        }
        // The windows of the program's own, where they are available now.
        if (!regeln_.verfuegbar(b)) return;
        switch (e->ausfuehrung) {
        case Ausfuehrung::Beenden:
            // Asked here, while the command runs; the window's closing then asks no more.
            if (!gehenFragen()) return;
            endeBestaetigt_ = true;
            emit endeGewuenscht();
            break;
        case Ausfuehrung::Handbuch:
            emit hilfeInhaltGewuenscht();
            break;
        case Ausfuehrung::Verlauf:
            emit verlaufGewuenscht();
            break;
        case Ausfuehrung::Bericht: // the menu item's check mark switches it
        case Ausfuehrung::Statuszeile:
            break;
        case Ausfuehrung::Einfuehrung:
            emit einfuehrungGewuenscht();
            break;
        case Ausfuehrung::Regeln:
            break;
        }
    });
}

std::string Client::spieltext() const {
    return regeln_.CmEnable() ? regeln_.dateiText() : std::string();
}

bool Client::ungesichert() const {
    return sicherung_.ungesichert(spieltext());
}

void Client::regelnAusfuehren(Befehl b) {
    // The command's flow, its steps shown in the modal message boxes and dialogs.
    if (!darstellung::Sicherungsstand::beruehrt(nummer(b)))
        return durchlaufen(regeln_.ablauf(b), *this);
    const std::string vorher = spieltext();
    durchlaufen(regeln_.ablauf(b), *this);
    std::optional<std::string> datei;
    const std::string& name = regeln_.dateiname();
    if ((b == Befehl::Speichern || b == Befehl::SpeichernAls) && !name.empty()) {
        QFile f(QString::fromStdString(name));
        if (f.open(QIODevice::ReadOnly)) datei = f.readAll().toStdString();
    }
    sicherung_.nachBefehl(nummer(b), vorher, spieltext(), datei);
}

bool Client::darfGehen() {
    if (endeBestaetigt_) return true;
    // While another command waits for the player nothing is asked: a game with changes
    // stays.
    bool darf = false;
    if (!lauf_.ausfuehren([this, &darf] { darf = gehenFragen(); })) return !ungesichert();
    return darf;
}

bool Client::gehenFragen() {
    if (!ungesichert()) return true;
    const darstellung::Antwort a = frageUngesichert(this);
    if (a == darstellung::Antwort::Speichern) {
        regelnAusfuehren(Befehl::Speichern);
        emit zustandGeaendert();
    }
    return darstellung::weiterNach(a, !ungesichert());
}

void Client::ladeDatei(const std::string& name) {
    lauf_.ausfuehren([this, &name] {
        const std::string vorher = spieltext();
        regeln_.CmLadenDatei(name);
        sicherung_.nachBefehl(nummer(Befehl::Laden), vorher, spieltext(), std::nullopt);
        emit zustandGeaendert();
    });
}

void Client::waehleStadt(int k) {
    klick(stadtMitte(k), Qt::LeftButton);
}

void Client::zeigeStadtinfo() {
    zeigeStadtinfoVon(regeln_.stand().instadt);
}

void Client::zeigeStadtinfoVon(int k) {
    klick(stadtMitte(k), Qt::RightButton);
}

// Qt gives the position in the window's own (logical) pixels at any device pixel ratio,
// fractional between two of them; the map pixel is the one the position falls into.
void Client::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton)
        return QWidget::mousePressEvent(e);
    e->accept();
    // The window's content is scaled: the map pixel is the one the position falls into.
    const QPointF p = (e->position() - QPointF(versatz_)) / massstab_;
    klick({darstellung::kartenpixel(p.x()), darstellung::kartenpixel(p.y())}, e->button());
}

void Client::klick(QPoint p, Qt::MouseButton taste) {
    const auto x = static_cast<std::int16_t>(p.x());
    const auto y = static_cast<std::int16_t>(p.y());
    lauf_.ausfuehren([this, x, y, taste] {
        durchlaufen(taste == Qt::LeftButton ? regeln_.linksklickAblauf(x, y)
                                            : regeln_.rechtsklickAblauf(x, y),
                    *this);
        emit zustandGeaendert();
    });
}

void Client::keyPressEvent(QKeyEvent* e) {
    // The map's keys, as the front-end core gives them.
    if (karte_->hasFocus() && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        const darstellung::Fenstertat t =
            darstellung::kartenTaste(taste(e->key()), regeln_.stand().instadt);
        if (t.art != darstellung::Fenstertat::Art::Keine) {
            e->accept();
            return tat(t);
        }
    }
    // Enter presses the command button that has the focus, as the space bar does.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        for (QPushButton* b : knoepfe_)
            if (b->hasFocus() && b->isEnabled()) {
                e->accept();
                b->click();
                return;
            }
    }
    QWidget::keyPressEvent(e);
}

int Client::meldung(std::string_view text, std::string_view titel, int stil) {
    if (stil == MB_WECHSEL) {
        emit spielerwechselBeginnt();
        return zeigeSpielerwechsel(this, text, titel);
    }
    return zeigeMeldung(this, text, titel, stil);
}

int Client::dialog(Vorlage vorlage, Transfersatz* satz, std::string_view titel) {
    const vorlagen::Dialogvorlage* v = vorlagen::dialogvorlage(nummer(vorlage));
    if (!v) {
        qWarning("No dialog template %d", nummer(vorlage));
        return IDCANCEL;
    }
    VorlagenDialog d(*v, satz, titel, this);
    // The prices are set in the selected city; beside each, what it would sell there.
    if (vorlage == Vorlage::PreiseAendern)
        d.vorschauZeigen(
            [this](const std::vector<std::string>& felder) {
                std::array<std::string, SORTEN> preise;
                for (std::size_t s = 0; s < preise.size() && s < felder.size(); ++s)
                    preise[s] = felder[s];
                const auto zeilen = regeln_.preisvorschau(preise);
                return std::vector<std::string>(zeilen.begin(), zeilen.end());
            },
            regeln_.preisvorschauMuster());
    return d.ausfuehren();
}

bool Client::dateiOeffnen(FileDaten& daten) {
    return ui::dateiOeffnen(this, daten);
}

bool Client::dateiSpeichern(FileDaten& daten) {
    return ui::dateiSpeichern(this, daten);
}

void Client::knoepfe(bool an) {
    for (QPushButton* b : knoepfe_) b->setEnabled(an);
}

void Client::titel(std::string_view text) {
    titel_ = QString::fromUtf8(text);
    emit titelGeaendert(titel_);
}

} // namespace sudko::ui
