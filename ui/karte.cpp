#include "ui/karte.h"

#include <QPainter>

namespace sudko::ui {

Karte::Karte(QWidget* parent) : QWidget(parent), bild_(QStringLiteral(":/sudko/karte.bmp")) {
    setObjectName(QStringLiteral("karte"));
    setFixedSize(BREITE, HOEHE);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Karte::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The whole picture every time, at its own size in logical pixels. On a screen with more
    // device pixels per logical one each map pixel is repeated, never blended with its
    // neighbours: at a whole ratio every map pixel becomes a square of device pixels.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (bild_.isNull())
        p.fillRect(rect(), QColor(0, 0, 191));
    else
        p.drawPixmap(QRect(0, 0, BREITE, HOEHE), bild_);
    p.end();
    emit gezeichnet();
}

} // namespace sudko::ui
