// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standings over time in a window of its own: the company values and the market shares
// of every company, round by round, drawn from the rules' history. It follows the game:
// whenever the history has changed it draws again.
#include "darstellung/verlaufsbild.h"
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
class Linienflaeche;

class Verlaufsfenster : public QWidget {
    Q_OBJECT
public:
    explicit Verlaufsfenster(const Regelwerk& regeln, QWidget* parent = nullptr);
    ~Verlaufsfenster() override;

    QChart* wertDiagramm() const;
    QChart* anteilDiagramm() const;
    // The points company c's line draws in each chart (as rounds and values), and the line's
    // width; the share chart has the victory line besides, a series attached to its axes.
    QList<QPointF> wertLinie(int c) const;
    QList<QPointF> anteilLinie(int c) const;
    double linienBreite(int c) const;
    QLineSeries* siegLinie() const { return sieg_; }
    // Where point i of company c's line lies in its chart.
    QPointF punktOrt(bool wert, int c, int i) const;
    // The points of company c that carry a marker in each chart: only where they do not
    // overlap.
    QList<QPointF> wertMarken(int c) const;
    QList<QPointF> anteilMarken(int c) const;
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
    // The mouse over a chart: the text of the point under it.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void platzieren();
    bool veraltet() const;
    void zeichnen();
    // Each column of the table as wide as its widest text and its head.
    void spaltenBreiten();
    // The text of the point nearest to `punkt` (in the chart's coordinates) of a line that
    // lies under it; none elsewhere.
    void zeigeHinweis(bool wert, const QPointF& punkt);
    // Draws the company lines and markers of one chart into its picture, and the victory
    // line over them when `sieg`.
    void bildZeichnen(bool wert, const darstellung::verlaufsbild::Achse& runden,
                      const darstellung::verlaufsbild::Achse& y, bool sieg);
    // Draws again when a chart's plot area has moved or changed its size.
    void flaecheGeaendert();

    const Regelwerk& regeln_;
    QChartView* wertAnsicht_;
    QChartView* anteilAnsicht_;
    QLineSeries* sieg_;
    // The rows the points of each line stand for, those with a marker, and where the points
    // lie in the chart.
    std::vector<std::size_t> wertZeilen_[FIRMEN];
    std::vector<std::size_t> anteilZeilen_[FIRMEN];
    std::vector<std::size_t> wertMarkiert_[FIRMEN];
    std::vector<std::size_t> anteilMarkiert_[FIRMEN];
    std::vector<QPointF> wertOrte_[FIRMEN];
    std::vector<QPointF> anteilOrte_[FIRMEN];
    // Every row's round, each company's value and share, kept between drawings.
    darstellung::verlaufsbild::Reihen reihen_;
    // The charts' lines and markers as pictures over their plot areas.
    darstellung::verlaufsbild::Diagrammbild wertBild_, anteilBild_;
    Linienflaeche* wertFlaecheItem_ = nullptr;
    Linienflaeche* anteilFlaecheItem_ = nullptr;
    // The plot areas the pictures were drawn for.
    QRectF wertFlaeche_, anteilFlaeche_;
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
