// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/karte.h"

#include "darstellung/kartenpixel.h"
#include "game/regeln.h"
#include "ui/zugang.h"

#include <QAccessible>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace sudko::ui {

Karte::Karte(QWidget* parent) : QWidget(parent), bild_(QStringLiteral(":/sudko/karte.bmp")) {
    zugangEinrichten();
    setObjectName(QStringLiteral("karte"));
    // The keyboard reaches the map through F6, not through Tab, which walks the buttons.
    setFocusPolicy(Qt::ClickFocus);
    setFixedSize(BREITE, HOEHE);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QImage Karte::scharfVergroessert(const QImage& quelle, qreal verhaeltnis) {
    const QImage q = quelle.convertToFormat(QImage::Format_RGB32);
    const darstellung::Abdeckung ax = darstellung::abdeckung(q.width(), verhaeltnis);
    const darstellung::Abdeckung ay = darstellung::abdeckung(q.height(), verhaeltnis);
    const int b = static_cast<int>(ax.erster.size());
    const int h = static_cast<int>(ay.erster.size());
    QImage z(b, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const int y0 = ay.erster[y], y1 = std::min(y0 + 1, q.height() - 1);
        const auto* oben = reinterpret_cast<const QRgb*>(q.constScanLine(y0));
        const auto* unten = reinterpret_cast<const QRgb*>(q.constScanLine(y1));
        auto* ziel = reinterpret_cast<QRgb*>(z.scanLine(y));
        const double wy = ay.anteil[y];
        for (int x = 0; x < b; ++x) {
            const int x0 = ax.erster[x], x1 = std::min(x0 + 1, q.width() - 1);
            const double wx = ax.anteil[x];
            const double w[4] = {wx * wy, (1 - wx) * wy, wx * (1 - wy), (1 - wx) * (1 - wy)};
            const QRgb p[4] = {oben[x0], oben[x1], unten[x0], unten[x1]};
            double r = 0, g = 0, bl = 0;
            for (int i = 0; i < 4; ++i) {
                r += w[i] * qRed(p[i]);
                g += w[i] * qGreen(p[i]);
                bl += w[i] * qBlue(p[i]);
            }
            ziel[x] = qRgb(static_cast<int>(std::lround(r)), static_cast<int>(std::lround(g)),
                           static_cast<int>(std::lround(bl)));
        }
    }
    z.setDevicePixelRatio(verhaeltnis);
    return z;
}

void Karte::setzeMassstab(double massstab) {
    if (massstab == massstab_) return;
    massstab_ = massstab;
    setFixedSize(static_cast<int>(std::ceil(BREITE * massstab - 1e-9)),
                 static_cast<int>(std::ceil(HOEHE * massstab - 1e-9)));
    update();
}

void Karte::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The whole picture every time, at its own size in logical pixels. At a whole ratio of
    // device pixels to logical ones each map pixel is repeated, never blended with its
    // neighbours; at a fractional one the picture is enlarged sharply once for that ratio
    // and copied pixel for pixel.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The window's scale counts as the screen's: the map's pixels to device pixels.
    const qreal geraet = devicePixelRatioF();
    const qreal verhaeltnis = geraet * massstab_;
    const QRectF flaeche(0, 0, BREITE * massstab_, HOEHE * massstab_);
    if (bild_.isNull()) {
        p.fillRect(rect(), QColor(0, 0, 191));
    } else if (verhaeltnis == std::floor(verhaeltnis)) {
        p.drawPixmap(flaeche, bild_, QRectF(bild_.rect()));
    } else {
        if (vergroessert_.isNull() || vergroessertFuer_ != verhaeltnis) {
            vergroessert_ = scharfVergroessert(bild_.toImage(), verhaeltnis);
            vergroessert_.setDevicePixelRatio(geraet);
            vergroessertFuer_ = verhaeltnis;
        }
        p.drawImage(QPointF(0, 0), vergroessert_);
    }
    // The selected city and the player's buildings, in whole device pixels.
    for (int k = 0; k < STAEDTE; ++k) {
        const Stadtgebiet g = stadtgebiet(k);
        for (const darstellung::Markenteil& t :
             darstellung::kartenmarken(marken_[k], g.links, g.oben, g.rechts, g.unten)) {
            const darstellung::Geraeterechteck d = darstellung::inGeraetepixeln(t, verhaeltnis);
            p.fillRect(QRectF(d.x / geraet, d.y / geraet, d.breite / geraet, d.hoehe / geraet),
                       QColor::fromRgb(t.farbe));
        }
    }
    // With the keyboard focus on the map the selected city's area is framed once more,
    // dashed inside the selection's frame, so that the focus shows on land and on sea.
    if (hasFocus() && auswahl_ >= 0) {
        const Stadtgebiet g = stadtgebiet(auswahl_);
        const QRect r(g.links + 4, g.oben + 4, g.rechts - g.links - 8, g.unten - g.oben - 8);
        p.scale(massstab_, massstab_);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(r);
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawRect(r);
    }
    p.end();
    emit gezeichnet();
}

namespace {

void melde(Karte* karte, QAccessible::Event art, int k) {
    QAccessibleEvent e(karte, art);
    e.setChild(k);
    QAccessible::updateAccessibility(&e);
}

} // namespace

void Karte::setzeAuswahl(int k) {
    if (k == auswahl_) return;
    const int alt = auswahl_;
    auswahl_ = k;
    if (hasFocus()) update();
    // The city that was selected is no longer; the new one is, and holds the focus when the
    // map does, so that a screen reader reads its name.
    if (alt >= 0) melde(this, QAccessible::SelectionRemove, alt);
    if (k >= 0) {
        melde(this, QAccessible::Selection, k);
        if (hasFocus()) melde(this, QAccessible::Focus, k);
    }
}

void Karte::setzeMarken(const std::array<darstellung::Stadtmarken, STAEDTE>& m) {
    if (m == marken_) return;
    marken_ = m;
    update();
}

void Karte::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update();
    // Qt tells the bridge of the map's focus after this handler; the city's comes after it.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && auswahl_ >= 0) melde(this, QAccessible::Focus, auswahl_);
    });
}

void Karte::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
}

} // namespace sudko::ui
