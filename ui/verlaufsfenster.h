// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standings over time in a window of its own: the company values and the market shares
// of every company, round by round, drawn from the rules' history. It follows the game:
// whenever the history has changed it draws again.
#include "game/spielstand.h"

#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <vector>

class QChart;
class QLabel;
class QChartView;
class QLineSeries;
class QTableView;
class QValueAxis;

namespace sudko {
class Regelwerk;
}

namespace sudko::ui {

class Verlaufstabelle;

class Verlaufsfenster : public QWidget {
    Q_OBJECT
public:
    explicit Verlaufsfenster(const Regelwerk& regeln, QWidget* parent = nullptr);

    QChart* wertDiagramm() const;
    QChart* anteilDiagramm() const;
    // The series of company c in each chart; the share chart also has the victory line.
    QLineSeries* wertLinie(int c) const { return wert_[c]; }
    QLineSeries* anteilLinie(int c) const { return anteil_[c]; }
    QLineSeries* siegLinie() const { return sieg_; }
    // The markers of company c's points in each chart: only where they do not overlap.
    QLineSeries* wertMarken(int c) const { return wertMarken_[c]; }
    QLineSeries* anteilMarken(int c) const { return anteilMarken_[c]; }
    // The history row of point i of company c's line (a long history draws fewer points
    // than it has rows: as many as the chart has pixel columns shows).
    int zeileDesPunkts(bool wert, int c, int i) const;
    // The charts' numbers as a table below them, one row a round.
    QTableView* tabelle() const { return tabelle_; }
    // The text a point of company c's line shows under the mouse.
    QString hinweis(bool wert, int c, int zeile) const;
    // The legend entry of company c, for both charts: its line and marker, and its owner.
    QLabel* legende(int c) const { return legende_[c]; }
    // The legend entry of the victory line.
    QLabel* siegLegende() const { return siegLegende_; }
    // The window opens beside this one, on its screen.
    void neben(QWidget* hauptfenster) { neben_ = hauptfenster; }

public slots:
    // Shows the window in front, drawn for the game as it is now.
    void zeigen();
    // Draws again when the history has changed since the last drawing.
    void aktualisieren();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void platzieren();
    bool veraltet() const;
    void zeichnen();
    // Each column of the table as wide as its widest text and its head.
    void spaltenBreiten();
    void zeigeHinweis(bool wert, int c, const QPointF& punkt, bool an);
    // Draws again when a chart's plot area has changed its size.
    void flaecheGeaendert();

    const Regelwerk& regeln_;
    QChartView* wertAnsicht_;
    QChartView* anteilAnsicht_;
    QLineSeries* wert_[FIRMEN] = {};
    QLineSeries* anteil_[FIRMEN] = {};
    QLineSeries* sieg_;
    QLineSeries* wertMarken_[FIRMEN] = {};
    QLineSeries* anteilMarken_[FIRMEN] = {};
    // The rows the points of each line stand for.
    std::vector<std::size_t> wertZeilen_[FIRMEN];
    std::vector<std::size_t> anteilZeilen_[FIRMEN];
    // The plot areas' sizes the lines were reduced for.
    QSizeF wertFlaeche_, anteilFlaeche_;
    // How many of the lines and markers have the mouse.
    int unterDerMaus_ = 0;
    QLabel* legende_[FIRMEN] = {};
    QLabel* siegLegende_ = nullptr;
    QWidget* neben_ = nullptr;
    QTableView* tabelle_;
    Verlaufstabelle* zahlen_;
    QValueAxis* wertX_;
    QValueAxis* wertY_;
    QValueAxis* anteilX_;
    QValueAxis* anteilY_;
    std::uint64_t gezeichnet_ = 0;
    bool jeGezeichnet_ = false;
};

} // namespace sudko::ui
