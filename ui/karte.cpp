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
    // The whole picture every time, at its own size.
    if (bild_.isNull())
        p.fillRect(rect(), QColor(0, 0, 191));
    else
        p.drawPixmap(0, 0, bild_);
    p.end();
    emit gezeichnet();
}

} // namespace sudko::ui
