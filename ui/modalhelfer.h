// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the modal windows of the program from outside, for the tests and the screenshot
// tool: whenever a new modal window is active and the focus has moved into it, the next
// queued handler gets it. A modal
// window that nobody expects is noted and closed, so that a run never hangs.
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

class QPushButton;

namespace sudko::ui {

class ModalHelfer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(QWidget*)>;

    explicit ModalHelfer(QObject* parent = nullptr);

    // Queues a handler for the next modal window.
    void dann(Handler h) { warteschlange_.push_back(std::move(h)); }
    std::size_t offen() const { return warteschlange_.size(); }
    // Titles of the modal windows that came without a handler waiting.
    const QStringList& unerwartet() const { return unerwartet_; }

    // Helpers for handlers.
    // The push button with template id `id` in a dialog built from a template, or the
    // button named "ok", "ja", "nein" in a message box.
    static QPushButton* knopf(QWidget* fenster, int id);
    static QPushButton* knopf(QWidget* fenster, const QString& name);
    static void klicke(QWidget* fenster, int id);
    static void klicke(QWidget* fenster, const QString& name);
    // The text of a message box.
    static QString meldungstext(QWidget* fenster);
    // The id of the template a dialog was built from, or 0.
    static int vorlage(QWidget* fenster);

private:
    void pruefe();

    QTimer takt_;
    std::deque<Handler> warteschlange_;
    QPointer<QWidget> zuletzt_;
    int wartend_ = 0;
    int aktivierung_ = 0;
    QStringList unerwartet_;
};

} // namespace sudko::ui
