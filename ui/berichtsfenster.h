// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The month's report in a window of its own: after a "Nächste Runde" the lines the rules
// wrote for the month, as one read-only text that a screen reader reads from the top. The
// window is a dialog that blocks nothing; "Schließen" or Escape closes it.
#include <QDialog>

#include <string>
#include <vector>

class QHBoxLayout;
class QPlainTextEdit;
class QPushButton;

namespace sudko::ui {

class Berichtsfenster : public QDialog {
    Q_OBJECT
public:
    explicit Berichtsfenster(QWidget* parent = nullptr);

    QPlainTextEdit* text() const { return text_; }
    QPushButton* schliessen() const { return schliessen_; }
    // A button of its own before "Schließen", with `text` (a mnemonic with "&").
    QPushButton* knopfDazu(const QString& text);
    // The window opens beside this one, on its screen.
    void neben(QWidget* hauptfenster) { neben_ = hauptfenster; }

    // Shows the report in front, its text focused at its first line.
    void zeigen(const std::string& titel, const std::vector<std::string>& zeilen);

private:
    void platzieren();

    QPlainTextEdit* text_;
    QPushButton* schliessen_;
    QHBoxLayout* leiste_;
    QWidget* neben_ = nullptr;
};

} // namespace sudko::ui
