// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menuetastatur.h"

#include "ui/tasten.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace sudko::ui {

namespace {

std::string buchstabe(const QKeyEvent& e) {
    if (e.text().size() != 1 || !e.text()[0].isLetterOrNumber()) return {};
    return darstellung::kleinBuchstabe(e.text().toStdString());
}

} // namespace

Menuetastatur::Menuetastatur(QMenuBar* leiste, std::function<QAction*(int)> aktion,
                             QWidget* fenster)
    : QObject(leiste), leiste_(leiste), aktion_(std::move(aktion)), fenster_(fenster) {
    qApp->installEventFilter(this);
}

Menuetastatur::~Menuetastatur() {
    qApp->removeEventFilter(this);
}

bool Menuetastatur::verfuegbar(int befehl) const {
    const QAction* a = aktion_(befehl);
    return a && a->isEnabled();
}

// The bar's keys count only in its own window, and not while a dialog is open.
bool Menuetastatur::fuerUns() const {
    return QApplication::activeModalWidget() == nullptr &&
           (QApplication::activeWindow() == fenster_ || QApplication::activePopupWidget());
}

void Menuetastatur::oeffnen(int kopf) {
    if (!fuerUns()) return;
    emit aktualisieren();
    zeigen(darstellung::menueOeffnen(kopf, [this](int b) { return verfuegbar(b); }));
}

void Menuetastatur::zeigen(const darstellung::Menuestand& neu) {
    stand_ = neu;
    const QList<QAction*> koepfe = leiste_->actions();
    if (neu.kopf < 0 || neu.kopf >= koepfe.size()) {
        stand_ = {};
        leiste_->setActiveAction(nullptr);
        return;
    }
    QAction* kopf = koepfe[neu.kopf];
    if (QMenu* m = kopf->menu()) {
        if (leiste_->activeAction() != kopf || !m->isVisible()) leiste_->setActiveAction(kopf);
        m->setActiveAction(neu.markiert ? aktion_(neu.markiert) : nullptr);
    } else {
        // An entry without a pop-up is only highlighted; the keys still come here.
        leiste_->setActiveAction(kopf);
    }
}

bool Menuetastatur::eventFilter(QObject* ziel, QEvent* e) {
    const QEvent::Type art = e->type();
    if (art == QEvent::MouseButtonPress) {
        // The mouse takes over the menus as Qt has them; the keyboard's walk is over.
        stand_ = {};
        return false;
    }
    if (art != QEvent::KeyPress && art != QEvent::ShortcutOverride)
        return QObject::eventFilter(ziel, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (!aktiv()) {
        // Alt with the mnemonic of an entry opens it here rather than through Qt's own
        // shortcut, so that the walk goes on from it.
        if (k->modifiers() != Qt::AltModifier || !fuerUns()) return false;
        const int kopf = darstellung::kopfMitMnemonic(buchstabe(*k));
        if (kopf < 0) return false;
        e->accept();
        if (art == QEvent::KeyPress) oeffnen(kopf);
        return true;
    }
    if (!fuerUns()) {
        stand_ = {};
        return false;
    }
    // While the bar is active no key is a shortcut and none reaches a widget.
    e->accept();
    if (art == QEvent::ShortcutOverride) return true;
    emit aktualisieren();
    const darstellung::Menueantwort a = darstellung::menueTaste(
        stand_, taste(k->key()), buchstabe(*k), [this](int b) { return verfuegbar(b); });
    zeigen(a.stand);
    if (a.befehl != 0) {
        // Run once the menus are closed and this key is done with.
        if (QAction* befehl = aktion_(a.befehl)) QTimer::singleShot(0, befehl, &QAction::trigger);
    }
    return true;
}

} // namespace sudko::ui
