// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/modalhelfer.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QVariant>

namespace sudko::ui {

ModalHelfer::ModalHelfer(QObject* parent) : QObject(parent) {
    takt_.setInterval(5);
    connect(&takt_, &QTimer::timeout, this, &ModalHelfer::pruefe);
    takt_.start();
}

namespace {

// A window shown is activated by the window system a moment later, and only then does the
// focus move into it: keys sent before would reach the window behind it, or nobody. On the
// offscreen platform of the tests a window is ready once it is the active window and the
// focus, if any widget has it, is inside. On a screen (the screenshot tool's virtual X
// server) a window is handed over as soon as it shows, so that it is pictured as it first
// appears.
bool bereit(QWidget* w) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) return true;
    if (QApplication::activeWindow() != w) return false;
    QWidget* fokus = QApplication::focusWidget();
    return !fokus || fokus == w || w->isAncestorOf(fokus);
}

} // namespace

void ModalHelfer::pruefe() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible() || w == zuletzt_) {
        wartend_ = 0;
        aktivierung_ = 0;
        return;
    }
    if (warteschlange_.empty()) {
        // Give a handler queued a moment later the chance to come; then close the window.
        if (++wartend_ < 200) return;
        unerwartet_ << w->windowTitle();
        zuletzt_ = w;
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
        return;
    }
    // Counted in ticks, not in time: the activation comes with the next events the loop
    // takes, however busy the machine is. A screen without a window manager may never
    // activate a window; after 200 ticks it is handed over all the same.
    if (!bereit(w)) {
        if (++aktivierung_ < 200) return;
        qWarning("\"%s\" did not become the active window", qPrintable(w->windowTitle()));
    }
    wartend_ = 0;
    aktivierung_ = 0;
    zuletzt_ = w;
    Handler h = std::move(warteschlange_.front());
    warteschlange_.pop_front();
    h(w);
}

QPushButton* ModalHelfer::knopf(QWidget* fenster, int id) {
    for (QPushButton* b : fenster->findChildren<QPushButton*>())
        if (b->property("steuerId").isValid() && b->property("steuerId").toInt() == id) return b;
    return nullptr;
}

QPushButton* ModalHelfer::knopf(QWidget* fenster, const QString& name) {
    return fenster->findChild<QPushButton*>(name);
}

void ModalHelfer::klicke(QWidget* fenster, int id) {
    if (QPushButton* b = knopf(fenster, id))
        b->click();
    else
        qWarning("No button %d in \"%s\"", id, qPrintable(fenster->windowTitle()));
}

void ModalHelfer::klicke(QWidget* fenster, const QString& name) {
    if (QPushButton* b = knopf(fenster, name))
        b->click();
    else
        qWarning("No button %s in \"%s\"", qPrintable(name), qPrintable(fenster->windowTitle()));
}

QString ModalHelfer::meldungstext(QWidget* fenster) {
    auto* box = qobject_cast<QMessageBox*>(fenster);
    return box ? box->text() : QString();
}

int ModalHelfer::vorlage(QWidget* fenster) {
    return fenster->property("vorlage").toInt();
}

} // namespace sudko::ui
