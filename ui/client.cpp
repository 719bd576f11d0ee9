#include "ui/client.h"

#include "resources/dialogvorlagen.h"
#include "ui/dateidialoge.h"
#include "ui/karte.h"
#include "ui/meldungen.h"
#include "ui/vorlagendialog.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QtDebug>

namespace sudko::ui {

Client::Client(std::uint32_t saat, QWidget* parent)
    : QWidget(parent), regeln_(*this, saat), karte_(new Karte(this)) {
    setObjectName(QStringLiteral("client"));
    setMinimumSize(Karte::BREITE, 325);
    karte_->move(0, 0);
    // Drawing the map keeps the buttons disabled while no game exists.
    connect(karte_, &Karte::gezeichnet, this, [this] { regeln_.Paint(); });

    const auto tabelle = vorlagen::befehlsknoepfe();
    for (std::size_t slot = 0; slot < tabelle.size(); ++slot) {
        const vorlagen::Befehlsknopf& k = tabelle[slot];
        auto* b = new QPushButton(QString::fromUtf8(k.text), this);
        b->setObjectName(QStringLiteral("knopf%1").arg(k.id));
        b->setProperty("befehl", k.id);
        b->setGeometry(k.x, k.y, 130, 20);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        const int id = k.id;
        connect(b, &QPushButton::clicked, this, [this, id] { befehl(id); });
        knoepfe_[slot] = b;
    }
}

QPushButton* Client::knopfMitId(int id) const {
    for (QPushButton* b : knoepfe_)
        if (b->property("befehl").toInt() == id) return b;
    return nullptr;
}

void Client::kommando(int id) {
    switch (id) {
    case 101:
        regeln_.CmNeu();
        break;
    case 102:
        regeln_.CmLaden();
        break;
    // Saving needs a game; the menu grays both items without one.
    case 103:
        if (regeln_.CmEnable()) regeln_.CmSpeichern();
        break;
    case 104:
        if (regeln_.CmEnable()) regeln_.CmSpeichernals();
        break;
    case 105:
        emit endeGewuenscht();
        return;
    case 106:
        regeln_.CmStat();
        break;
    case 107:
        emit hilfeInhaltGewuenscht();
        return;
    case 108:
        regeln_.CmHelpAbout();
        break;
    default:
        return;
    }
    emit zustandGeaendert();
}

void Client::befehl(int id) {
    regeln_.befehl(id);
    emit zustandGeaendert();
}

void Client::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const auto x = static_cast<std::int16_t>(p.x());
    const auto y = static_cast<std::int16_t>(p.y());
    if (e->button() == Qt::LeftButton)
        regeln_.EvLButtonDown(x, y);
    else if (e->button() == Qt::RightButton)
        regeln_.EvRButtonDown(x, y);
    else
        return QWidget::mousePressEvent(e);
    e->accept();
    emit zustandGeaendert();
}

int Client::meldung(std::string_view text, std::string_view titel, int stil) {
    return zeigeMeldung(this, text, titel, stil);
}

int Client::dialog(int vorlage, Transfersatz* satz, std::string_view titel) {
    const vorlagen::Dialogvorlage* v = vorlagen::dialogvorlage(vorlage);
    if (!v) {
        qWarning("No dialog template %d", vorlage);
        return IDCANCEL;
    }
    VorlagenDialog d(*v, satz, titel, this);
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
