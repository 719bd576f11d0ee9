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

void ModalHelfer::pruefe() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible() || w == zuletzt_) {
        wartend_ = 0;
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
    wartend_ = 0;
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
