// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The map of the game world: the bitmap of 550 x 270 pixels at the client window's origin.
// Clicks on it belong to the client window, which hands them to the rules. It knows which
// city is selected, so that a screen reader can be told and the keyboard focus be shown.
#include "darstellung/kartenmarken.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <array>

namespace sudko::ui {

class Karte : public QWidget {
    Q_OBJECT
public:
    static constexpr int BREITE = 550;
    static constexpr int HOEHE = 270;

    explicit Karte(QWidget* parent = nullptr);
    // The map at `massstab` times its size, as the main window is scaled; 1 at its own size.
    void setzeMassstab(double massstab);
    double massstab() const { return massstab_; }
    const QPixmap& bild() const { return bild_; }
    QSize sizeHint() const override { return size(); }

    // The selected city, or -1 while no game exists. The client sets it after every click
    // and command; a change is announced to the accessibility bridge.
    int auswahl() const { return auswahl_; }
    void setzeAuswahl(int k);
    // What the map marks on each city: the selected one, the player's breweries and
    // warehouses, as the front-end core draws them. The client sets them after every click
    // and command.
    const std::array<darstellung::Stadtmarken, STAEDTE>& marken() const { return marken_; }
    void setzeMarken(const std::array<darstellung::Stadtmarken, STAEDTE>& m);

    // The picture for a screen with `verhaeltnis` device pixels per logical pixel, in device
    // pixels: each device pixel takes the colour of the picture's pixel it lies on, and one
    // that straddles the border of two or four picture pixels mixes them by the share of its
    // area on each. At a whole ratio every picture pixel becomes a square of device pixels;
    // at a fractional one no picture pixel is drawn wider than its neighbour (no grid), and
    // nothing but the borders is blended (no blur).
    static QImage scharfVergroessert(const QImage& quelle, qreal verhaeltnis);

signals:
    // After every drawing of the map.
    void gezeichnet();

protected:
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QPixmap bild_;
    // The picture at the last fractional ratio it was drawn at, and that ratio.
    QImage vergroessert_;
    double vergroessertFuer_ = 0;
    double massstab_ = 1;
    int auswahl_ = -1;
    std::array<darstellung::Stadtmarken, STAEDTE> marken_{};
};

} // namespace sudko::ui
