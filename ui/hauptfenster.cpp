// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hauptfenster.h"

#include "darstellung/kartenpixel.h"
#include "darstellung/sicherung.h"
#include "darstellung/statuszeile.h"
#include "resources/dialogvorlagen.h"
#include "ui/berichtsfenster.h"
#include "ui/client.h"
#include "ui/dialogeinheiten.h"
#include "ui/fuehrungsfenster.h"
#include "ui/hilfefenster.h"
#include "ui/menuetastatur.h"
#ifdef SUDKO_NETZ
#include "ui/netzdialog.h"
#include "ui/netzsitzung.h"
#endif
#include "ui/sprache.h"
#include "ui/statuszeile.h"
#include "ui/tasten.h"
#include "ui/verlaufsfenster.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <string>
#include <unistd.h>

namespace sudko::ui {

namespace {

// The program's settings: ~/.config/sudko/sudko.conf.
const QString ORT = QStringLiteral("sudko");

} // namespace

Hauptfenster::Hauptfenster(std::uint32_t saat, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      client_(new Client(saat, this)), hilfe_(std::make_unique<Hilfefenster>()),
      verlauf_(std::make_unique<Verlaufsfenster>(client_->regelwerk())),
      bericht_(std::make_unique<Berichtsfenster>()),
      spielende_(std::make_unique<Berichtsfenster>()),
      einfuehrung_(std::make_unique<Fuehrungsfenster>(client_->regelwerk())),
      statuszeile_(new Statuszeile(this)) {
    setObjectName(QStringLiteral("hauptfenster"));
    setWindowTitle(QStringLiteral("SUDKO!"));
    setWindowIcon(symbol());
    setCentralWidget(client_);
    verlauf_->neben(this);
    bericht_->neben(this);
    einfuehrung_->neben(this);
    setStatusBar(statuszeile_);
    statuszeile_->setVisible(QSettings(ORT, ORT).value(statuszeileSchluessel(), true).toBool());
    statuszeile_->aktualisieren(client_->regelwerk().stand());
    client_->regelwerk().monatsberichtAufnehmen(
        QSettings(ORT, ORT).value(berichtSchluessel(), true).toBool());
    menueAufbauen();
    beschreibungenSetzen();
    // A key opens a menu (F10 the first, as in other desktop programs); the arrow keys go on
    // from there round the whole bar, "Statistik" and "Verlauf" included.
    menueTastatur_ = new Menuetastatur(
        menuBar(), [this](int id) { return aktion(id); }, this);
    connect(menueTastatur_, &Menuetastatur::aktualisieren, this, &Hauptfenster::menueAktualisieren);
    connect(client_, &Client::menueGewuenscht, menueTastatur_, &Menuetastatur::oeffnen);
    connect(client_, &Client::titelGeaendert, this, &Hauptfenster::titelSetzen);
    connect(client_, &Client::zustandGeaendert, this, &Hauptfenster::menueAktualisieren);
    connect(client_, &Client::hilfeInhaltGewuenscht, hilfe_.get(), &Hilfefenster::zeigeInhalt);
    connect(client_, &Client::verlaufGewuenscht, verlauf_.get(), &Verlaufsfenster::zeigen);
    connect(client_, &Client::zustandGeaendert, verlauf_.get(), &Verlaufsfenster::aktualisieren);
    // After a month that ran to its end, its report, when it is asked for.
    connect(client_, &Client::zustandGeaendert, this, [this] {
        if (const auto b = client_->regelwerk().berichtLesen())
            bericht_->zeigen(b->titel, b->zeilen);
    });
    // The last player's report goes before the next player's turn; theirs follows it.
    connect(client_, &Client::spielerwechselBeginnt, bericht_.get(), &QWidget::hide);
    // After a victory or the player's bankruptcy, the game's summary; "Neues Spiel" there
    // is the menu's.
    spielende_->setObjectName(QStringLiteral("spielende"));
    spielende_->neben(this);
    connect(spielende_->knopfDazu(qText(Text::AbschlussNeuesSpiel)), &QPushButton::clicked, this,
            [this] {
                spielende_->close();
                client_->kommando(nummer(Befehl::Neu));
            });
    connect(client_, &Client::zustandGeaendert, this, [this] {
        if (const auto e = client_->regelwerk().spielendeLesen())
            spielende_->zeigen(e->titel, e->zeilen);
    });
    // The status line follows every command; the guide's hint that is due comes last.
    connect(client_, &Client::zustandGeaendert, this,
            [this] { statuszeile_->aktualisieren(client_->regelwerk().stand()); });
    connect(client_, &Client::zustandGeaendert, einfuehrung_.get(), &Fuehrungsfenster::pruefen);
    connect(client_, &Client::einfuehrungGewuenscht, einfuehrung_.get(),
            &Fuehrungsfenster::vonVorn);
    auto* vorlesen = new QShortcut(QKeySequence(qtTaste(darstellung::STATUSZEILE_TASTE)), this);
    connect(vorlesen, &QShortcut::activated, statuszeile_, &Statuszeile::vorlesen);
    // The windows of its own go with the main window, once it closes.
    connect(client_, &Client::endeGewuenscht, this, &QWidget::close);
    move(50, 50);
    // The menu bar above the client area, and the status line below it where it is shown;
    // never smaller.
    grundMenueHoehe_ = menuBar()->sizeHint().height();
    statuszeile_->setFont(programmSchrift(1));
    statuszeile_->ensurePolished();
    statuszeile_->adjustSize();
    grundGroesse_ = QSize(client_->breite(), grundMenueHoehe_ + Client::HOEHE + statuszeileHoehe());
    setMinimumSize(grundGroesse_);
    resize(grundGroesse_);
    // The size of the last run, where the screen holds it.
    const QSize gemerkt = QSettings(ORT, ORT).value(einstellungsSchluessel()).toSize();
    if (gemerkt.isValid()) {
        const QSize schirm = screen() ? screen()->availableGeometry().size() : gemerkt;
        resize(gemerkt.boundedTo(schirm).expandedTo(grundGroesse_));
    }
    // Ctrl+0: the window's own size again.
    auto* grundTaste = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this);
    connect(grundTaste, &QShortcut::activated, this, [this] {
        showNormal();
        resize(grundGroesse_);
    });
}

QString Hauptfenster::einstellungsSchluessel() {
    return QStringLiteral("fenster/groesse");
}

QString Hauptfenster::berichtSchluessel() {
    return QStringLiteral("bericht/an");
}

QString Hauptfenster::statuszeileSchluessel() {
    return QStringLiteral("statuszeile/an");
}

int Hauptfenster::statuszeileHoehe() const {
    return statuszeile_->isVisibleTo(this) ? statuszeile_->sizeHint().height() : 0;
}

void Hauptfenster::statuszeileSchalten(bool an) {
    QSettings(ORT, ORT).setValue(statuszeileSchluessel(), an);
    if (an == statuszeile_->isVisibleTo(this)) return;
    // The height before: the layout may grow the window itself as the line comes.
    const int vorher = statuszeileHoehe(), hoehe = height();
    statuszeile_->setVisible(an);
    const int unterschied = statuszeileHoehe() - vorher;
    grundGroesse_.rheight() += unterschied;
    setMinimumSize(grundGroesse_);
    if (!isMaximized() && !isFullScreen()) resize(width(), hoehe + unterschied);
}

void Hauptfenster::berichtSchalten(bool an) {
    client_->regelwerk().monatsberichtAufnehmen(an);
    QSettings(ORT, ORT).setValue(berichtSchluessel(), an);
    if (!an) bericht_->close();
}

double Hauptfenster::massstab() const {
    return client_->massstab();
}

void Hauptfenster::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    einpassen();
    groesseMerken();
}

void Hauptfenster::einpassen() {
    if (!grundGroesse_.isValid()) return;
    // The scale the room allows, then the room the scaled menu bar leaves the client.
    const qreal geraet = devicePixelRatioF();
    const auto massstabFuer = [geraet](double breite, double hoehe, double b, double h) {
        return darstellung::fensterMassstab(std::min(breite / b, hoehe / h), geraet);
    };
    double s = massstabFuer(width(), height(), grundGroesse_.width(), grundGroesse_.height());
    menuBar()->setFont(programmSchrift(s));
    statuszeile_->setFont(programmSchrift(s));
    const int menue = menuBar()->sizeHint().height() + statuszeileHoehe();
    s = std::min(s, massstabFuer(width(), height() - menue, client_->breite(), Client::HOEHE));
    s = std::max(s, 1.0);
    setzeFensterMassstab(s);
    client_->setzeMassstab(s);
}

void Hauptfenster::groesseMerken() const {
    // A maximised window keeps the size it returns to.
    if (!isVisible() || isMaximized() || isFullScreen()) return;
    QSettings(ORT, ORT).setValue(einstellungsSchluessel(), size());
}

Hauptfenster::~Hauptfenster() = default;

QIcon Hauptfenster::symbol() {
    QIcon icon;
    if (QFile::exists(QStringLiteral(":/sudko/sudko.ico")))
        icon.addFile(QStringLiteral(":/sudko/sudko.ico"));
    const QDir bilder(QStringLiteral(":/sudko/icons"));
    for (const QString& name : bilder.entryList({QStringLiteral("*.png")}, QDir::Files))
        icon.addFile(bilder.filePath(name));
    return icon;
}

std::string Hauptfenster::dateinameAusArgument(const QString& argument) {
    if (argument.isEmpty()) return {};
    return QDir::toNativeSeparators(QFileInfo(argument).absoluteFilePath()).toStdString();
}

std::string Hauptfenster::dateinameAusBytes(const QByteArray& argument) {
    // UTF-8 goes through Qt, which also tidies the path; other bytes are kept as they are,
    // made absolute by the current folder's bytes.
    const QString text = QString::fromUtf8(argument);
    if (text.toUtf8() == argument) return dateinameAusArgument(text);
    if (argument.startsWith('/')) return argument.toStdString();
    std::string ordner(4096, '\0');
    if (::getcwd(ordner.data(), ordner.size()) == nullptr) return argument.toStdString();
    ordner.resize(std::char_traits<char>::length(ordner.c_str()));
    return ordner + "/" + argument.toStdString();
}

void Hauptfenster::beimStartLaden(const QByteArray& argument) {
    const std::string name = dateinameAusBytes(argument);
    QTimer::singleShot(0, client_, [this, name] { client_->ladeDatei(name); });
}

void Hauptfenster::beimStartLaden(const QString& argument) {
    const std::string name = dateinameAusArgument(argument);
    QTimer::singleShot(0, client_, [this, name] { client_->ladeDatei(name); });
}

void Hauptfenster::titelSetzen(const QString& titel) {
    regelTitel_ = titel;
    titelZeigen();
}

void Hauptfenster::titelZeigen() {
    QString titel = regelTitel_;
#ifdef SUDKO_NETZ
    if (netz_ && netz_->wartet())
        titel = qText(Text::NetzWartet).arg(titel);
    else if (netz_ && !netz_->bereit())
        titel = qText(Text::NetzOhneServer).arg(titel);
#endif
    if (titel == windowTitle()) return;
    setWindowTitle(titel);
    // Qt tells the accessibility bridge nothing of a window's new title. The title line
    // names the selected city and the round, so a screen reader is told that it changed.
    QAccessibleEvent e(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

void Hauptfenster::menueAufbauen() {
    // A screen reader names the bar as the page does.
    menuBar()->setAccessibleName(qText(Text::Menueleiste));
    QMenu* aktuell = nullptr;
    for (const vorlagen::Menuepunkt& p : vorlagen::menue()) {
        const QString text = QString::fromUtf8(sudko::text(p.text));
        if (p.ebene == 0 && p.id == 0) {
            aktuell = menuBar()->addMenu(text);
            // The enabling is asked for whenever the pop-up opens, as the 16-bit menus did.
            connect(aktuell, &QMenu::aboutToShow, this, &Hauptfenster::menueAktualisieren);
            aktuell->setToolTipsVisible(true);
            continue;
        }
        if (p.ebene == 1 && p.text == Text::Keiner) {
            if (aktuell) aktuell->addSeparator();
            continue;
        }
        QAction* a =
            (p.ebene == 0 || !aktuell) ? menuBar()->addAction(text) : aktuell->addAction(text);
        a->setData(p.id);
        a->setEnabled(!p.anfangsGrau);
        const int id = p.id;
        const auto b = befehlMitNummer(id);
        const Befehlseintrag* e = b ? eintrag(*b) : nullptr;
        if (e && e->ausfuehrung == Ausfuehrung::Bericht) {
            // An item with a check mark: choosing it switches the report.
            a->setCheckable(true);
            a->setChecked(client_->regelwerk().monatsaufnahme().an);
            connect(a, &QAction::toggled, this, &Hauptfenster::berichtSchalten);
            aktionen_.insert(id, a);
            continue;
        }
        if (e && e->ausfuehrung == Ausfuehrung::Statuszeile) {
            a->setCheckable(true);
            a->setChecked(statuszeile_->isVisibleTo(this));
            connect(a, &QAction::toggled, this, &Hauptfenster::statuszeileSchalten);
            aktionen_.insert(id, a);
            continue;
        }
        connect(a, &QAction::triggered, client_, [this, id] { client_->kommando(id); });
        for (const darstellung::Kuerzel& k : darstellung::kuerzel)
            if (darstellung::befehlsId(k) == id) {
                Qt::KeyboardModifiers mit = Qt::ControlModifier;
                if (k.umschalt) mit |= Qt::ShiftModifier;
                a->setShortcut(
                    QKeySequence(QKeyCombination(mit, static_cast<Qt::Key>(k.buchstabe))));
            }
        aktionen_.insert(id, a);
    }
#ifdef SUDKO_NETZ
    // "Netzspiel" after "Mitspieler": the game at one screen and the game over the network.
    if (QAction* mit = aktion(nummer(Befehl::Mitspieler))) {
        QMenu* spiel = qobject_cast<QMenu*>(mit->parent());
        const QList<QAction*> liste = spiel ? spiel->actions() : QList<QAction*>{};
        const qsizetype i = liste.indexOf(mit);
        QAction* netz = new QAction(qText(Text::MenueNetzspiel), spiel);
        netz->setObjectName(QStringLiteral("netzspiel"));
        netz->setToolTip(qText(Text::TippNetzspiel));
        netz->setWhatsThis(netz->toolTip());
        if (spiel) spiel->insertAction(i + 1 < liste.size() ? liste[i + 1] : nullptr, netz);
        connect(netz, &QAction::triggered, this, [this] {
            Netzdialog d(this);
            if (d.exec() != QDialog::Accepted) return;
            if (const auto a = d.auftrag()) netzspielBeginnen(*a);
        });
    }
#endif
}

#ifdef SUDKO_NETZ
void Hauptfenster::netzspielBeginnen(const Netzauftrag& auftrag) {
    delete netz_;
    netz_ = new Netzsitzung(*client_, auftrag, this);
    connect(netz_, &Netzsitzung::zustandGeaendert, this, &Hauptfenster::titelZeigen);
    titelZeigen();
}
#endif

void Hauptfenster::menueAktualisieren() {
    const Regelwerk& regeln = client_->regelwerk();
    for (auto a = aktionen_.cbegin(); a != aktionen_.cend(); ++a)
        if (const auto b = befehlMitNummer(a.key())) a.value()->setEnabled(regeln.verfuegbar(*b));
    beschreibungenSetzen();
}

void Hauptfenster::beschreibungenSetzen() {
    const Regelwerk& regeln = client_->regelwerk();
    const auto beschreibung = [&regeln](Befehl b) {
        return QString::fromStdString(befehlsbeschreibung(b, regeln.sperre(b)));
    };
    for (auto a = aktionen_.cbegin(); a != aktionen_.cend(); ++a)
        if (const auto b = befehlMitNummer(a.key())) {
            const QString t = beschreibung(*b);
            a.value()->setToolTip(t);
            a.value()->setWhatsThis(t);
        }
    for (int slot = 0; slot < 8; ++slot) {
        QPushButton* k = client_->knopf(slot);
        const auto b = befehlMitNummer(vorlagen::befehlsknoepfe()[slot].id);
        if (!k || !b) continue;
        const QString t = beschreibung(*b);
        k->setToolTip(t);
        k->setAccessibleDescription(t);
    }
}

void Hauptfenster::closeEvent(QCloseEvent* e) {
    // A game with changes that are not saved is asked about first; the manual's window goes
    // with the program.
    if (!client_->darfGehen()) return e->ignore();
    hilfe_->close();
    verlauf_->close();
    bericht_->close();
    spielende_->close();
    einfuehrung_->close();
    e->accept();
}

} // namespace sudko::ui
