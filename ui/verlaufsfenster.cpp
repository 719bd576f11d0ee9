// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/verlaufsfenster.h"

#include "commands/regelwerk.h"
#include "darstellung/verlaufsbild.h"
#include "game/verlauf.h"
#include "ui/nebenfenster.h"
#include "ui/sprache.h"
#include "ui/verlaufstabelle.h"

#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QShortcut>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace sudko::ui {

namespace verlaufsbild = darstellung::verlaufsbild;
static_assert(std::size(verlaufsbild::farben) == FIRMEN);

namespace {

QValueAxis* achse(Text titel) {
    auto* a = new QValueAxis;
    a->setTitleText(qText(titel));
    // Qt Charts would shorten the vertical axes' numbers to "..." although its layout has
    // made room for them whole; the numbers are drawn as they are, in the room made.
    a->setTruncateLabels(false);
    return a;
}

// The axis as the front-end core lays it out: its range and a mark every step from its
// start, each printed with as many decimals as the step needs.
void setze(QValueAxis* a, const verlaufsbild::Achse& k) {
    // Range and step change together: the chart lays its marks out after each change, and the
    // old step over a range a thousand orders of magnitude wider, or the new step over the
    // old range, would be marks without end. Meanwhile it draws a fixed number of them.
    a->setTickType(QValueAxis::TicksFixed);
    a->setRange(k.von, k.bis);
    a->setTickAnchor(k.von);
    a->setTickInterval(k.schritt);
    a->setTickType(QValueAxis::TicksDynamic);
    // As many decimals as the core's mark texts have.
    const std::string& text = k.marken.empty() ? std::string() : k.marken.front().text;
    const auto punkt = text.find('.');
    const qsizetype nachkomma =
        punkt == std::string::npos ? 0 : static_cast<qsizetype>(text.size() - punkt - 1);
    a->setLabelFormat(QStringLiteral("%.%1f").arg(nachkomma));
}

QChartView* ansicht(Text titel, QValueAxis* x, QValueAxis* y) {
    auto* diagramm = new QChart;
    diagramm->setTitle(qText(titel));
    // As much of a small window as can be for the plot and its axes' texts.
    diagramm->setMargins(QMargins(2, 2, 2, 2));
    diagramm->layout()->setContentsMargins(0, 0, 0, 0);
    diagramm->setBackgroundRoundness(0);
    diagramm->addAxis(x, Qt::AlignBottom);
    diagramm->addAxis(y, Qt::AlignLeft);
    diagramm->legend()->setAlignment(Qt::AlignRight);
    auto* v = new QChartView(diagramm);
    v->setAccessibleName(qText(titel));
    v->setAccessibleDescription(qText(Text::DiagrammName));
    // A picture for the eye; the keyboard goes to the table of its numbers.
    v->setFocusPolicy(Qt::NoFocus);
    v->setRenderHint(QPainter::Antialiasing);
    // Tall enough for a number at every mark of the vertical axis: Qt Charts leaves out a
    // number that would touch the one below it. A number takes a line of the axis's font and
    // three pixels; title, the rounds' numbers and their title take about four more lines.
    const int zeile = QFontMetrics(y->labelsFont()).height() + 3;
    v->setMinimumSize(360, (verlaufsbild::hoechstensIntervalle + 4) * zeile + 8);
    return v;
}

// The marker of a company's points, drawn in its colour on a transparent ground.
QImage markenBild(verlaufsbild::Marke marke, const QColor& farbe) {
    const int n = static_cast<int>(verlaufsbild::markenGroesse);
    QImage bild(n * 2, n * 2, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(2);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(farbe, 1.2));
    p.setBrush(farbe);
    const QRectF r(0.75, 0.75, n - 1.5, n - 1.5);
    using verlaufsbild::Marke;
    switch (marke) {
    case Marke::Kreis:
        p.drawEllipse(r);
        break;
    case Marke::Quadrat:
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    case Marke::Dreieck:
        p.drawPolygon(QPolygonF{{r.center().x(), r.top()}, r.bottomRight(), r.bottomLeft()});
        break;
    case Marke::Raute:
        p.drawPolygon(QPolygonF{{r.center().x(), r.top()},
                                {r.right(), r.center().y()},
                                {r.center().x(), r.bottom()},
                                {r.left(), r.center().y()}});
        break;
    case Marke::Kreuz:
        p.setPen(QPen(farbe, 2));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
        break;
    }
    return bild;
}

// A legend entry's picture: a piece of the company's line, dashed where its line is, with
// its marker in the middle; for c = FIRMEN the victory line's.
QPixmap legendenBild(int c) {
    const int breite = 30, hoehe = static_cast<int>(verlaufsbild::markenGroesse) + 4;
    QPixmap bild(breite * 2, hoehe * 2);
    bild.setDevicePixelRatio(2);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (c == FIRMEN) {
        QPen stift(Qt::black, verlaufsbild::linie);
        stift.setDashPattern({verlaufsbild::siegStrich / verlaufsbild::linie,
                              verlaufsbild::siegLuecke / verlaufsbild::linie});
        p.setPen(stift);
        p.drawLine(QPointF(1, hoehe / 2.0), QPointF(breite - 1, hoehe / 2.0));
        return bild;
    }
    QPen stift(QColor::fromRgb(verlaufsbild::farben[c]), verlaufsbild::linie);
    if (verlaufsbild::gestrichelt[c])
        stift.setDashPattern({verlaufsbild::strich, verlaufsbild::luecke});
    p.setPen(stift);
    p.drawLine(QPointF(1, hoehe / 2.0), QPointF(breite - 1, hoehe / 2.0));
    const QImage marke =
        markenBild(verlaufsbild::marken[c], QColor::fromRgb(verlaufsbild::farben[c]));
    const double m = verlaufsbild::markenGroesse;
    p.drawImage(QRectF((breite - m) / 2, (hoehe - m) / 2, m, m), marke);
    return bild;
}

QLineSeries* linie(QChart* diagramm, QValueAxis* x, QValueAxis* y) {
    auto* l = new QLineSeries;
    diagramm->addSeries(l);
    l->attachAxis(x);
    l->attachAxis(y);
    return l;
}

} // namespace

// A chart's company lines and markers: the picture the front-end core draws of them, put
// over the plot area in whole device pixels. Under the mouse a point tells what it stands
// for.
class Linienflaeche : public QGraphicsItem {
public:
    Linienflaeche() {
        // Over the grid and the axes, below nothing else of the plot.
        setZValue(50);
    }
    QRectF boundingRect() const override { return ort_; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        if (!bild_.isNull()) p->drawImage(ort_.topLeft(), bild_);
    }
    // The picture of `bild` at device pixel (x, y), `skala` device pixels per pixel.
    void setzen(const darstellung::Linienraster& r, int x, int y, double skala) {
        prepareGeometryChange();
        bild_ = QImage(r.pixel().data(), r.breite(), r.hoehe(), 4 * r.breite(),
                       QImage::Format_ARGB32_Premultiplied);
        bild_.setDevicePixelRatio(skala);
        ort_ = QRectF(x / skala, y / skala, r.breite() / skala, r.hoehe() / skala);
        update();
    }

private:
    QImage bild_;
    QRectF ort_;
};

namespace {} // namespace

Verlaufsfenster::Verlaufsfenster(const Regelwerk& regeln, QWidget* parent)
    : QWidget(parent, Qt::Window), regeln_(regeln), wertX_(achse(verlaufsbild::rundenAchse)),
      wertY_(achse(verlaufsbild::wertAchse)), anteilX_(achse(verlaufsbild::rundenAchse)),
      anteilY_(achse(verlaufsbild::anteilAchse)) {
    setObjectName(QStringLiteral("verlauf"));
    setWindowTitle(qText(Text::Verlauf));
    wertAnsicht_ = ansicht(verlaufsbild::wertTitel, wertX_, wertY_);
    anteilAnsicht_ = ansicht(verlaufsbild::anteilTitel, anteilX_, anteilY_);
    // The company lines and their markers are the front-end core's picture of them.
    wertFlaecheItem_ = new Linienflaeche;
    anteilFlaecheItem_ = new Linienflaeche;
    for (QChartView* a : {wertAnsicht_, anteilAnsicht_}) {
        a->viewport()->setMouseTracking(true);
        a->viewport()->installEventFilter(this);
    }
    wertFlaecheItem_->setParentItem(wertDiagramm());
    anteilFlaecheItem_->setParentItem(anteilDiagramm());
    // The victory line is drawn in the picture too; its series gives its name and, attached
    // to the axes, maps the charts' values.
    sieg_ = linie(anteilDiagramm(), anteilX_, anteilY_);
    QPen stift(Qt::black, verlaufsbild::linie);
    stift.setDashPattern({verlaufsbild::siegStrich / verlaufsbild::linie,
                          verlaufsbild::siegLuecke / verlaufsbild::linie});
    sieg_->setPen(stift);
    sieg_->setVisible(false);
    // A chart of another size shows another number of points.
    for (QChart* d : {wertDiagramm(), anteilDiagramm()})
        connect(d, &QChart::plotAreaChanged, this, &Verlaufsfenster::flaecheGeaendert);
    // The owners and the victory line stand in one legend below both charts, a line each,
    // so that no name is cut or left out and the charts keep their height.
    wertDiagramm()->legend()->hide();
    anteilDiagramm()->legend()->hide();
    auto* legende = new QWidget;
    legende->setObjectName(QStringLiteral("legende"));
    auto* raster = new QGridLayout(legende);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->setVerticalSpacing(0);
    for (int c = 0; c < FIRMEN; ++c) {
        auto* bild = new QLabel;
        bild->setPixmap(legendenBild(c));
        legende_[c] = new QLabel;
        legende_[c]->setObjectName(QStringLiteral("legende%1").arg(c));
        legende_[c]->setTextFormat(Qt::PlainText);
        raster->addWidget(bild, c, 0);
        raster->addWidget(legende_[c], c, 1);
    }
    auto* siegBild = new QLabel;
    siegBild->setPixmap(legendenBild(FIRMEN));
    siegLegende_ = new QLabel;
    siegLegende_->setObjectName(QStringLiteral("legendeSieg"));
    raster->addWidget(siegBild, FIRMEN, 0);
    raster->addWidget(siegLegende_, FIRMEN, 1);
    raster->setColumnStretch(1, 1);

    // The same numbers for the keyboard and for screen readers: a table that takes the
    // focus when the window opens, its columns named by owner and quantity.
    zahlen_ = new Verlaufstabelle(regeln_, this);
    tabelle_ = new QTableView;
    tabelle_->setObjectName(QStringLiteral("verlaufstabelle"));
    tabelle_->setAccessibleName(qText(Text::VerlaufInZahlen));
    tabelle_->setModel(zahlen_);
    tabelle_->verticalHeader()->hide();
    tabelle_->verticalHeader()->setDefaultSectionSize(tabelle_->fontMetrics().height() + 4);
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectItems);
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->setTabKeyNavigation(false);
    tabelle_->setFixedHeight(100);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wertAnsicht_, 1);
    layout->addWidget(anteilAnsicht_, 1);
    layout->addWidget(legende);
    layout->addWidget(tabelle_);
    setFocusProxy(tabelle_);
    // A window of its own has no Cancel button; Escape closes it as it closes a dialog.
    auto* schliessen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(schliessen, &QShortcut::activated, this, &QWidget::close);
    resize(760, 700);
}

// Beside the main window on its screen, as large as the room there allows; the front-end
// core decides where. Sizes include the frame, taken to be the main window's.
void Verlaufsfenster::platzieren() {
    if (!neben_) return;
    const QRect haupt = neben_->frameGeometry();
    const QMargins rahmen(
        neben_->geometry().left() - haupt.left(), neben_->geometry().top() - haupt.top(),
        haupt.right() - neben_->geometry().right(), haupt.bottom() - neben_->geometry().bottom());
    nebenPlatzieren(*this, neben_, minimumSizeHint().expandedTo(QSize(400, 0)), QSize(760, 700),
                    rahmen);
}

Verlaufsfenster::~Verlaufsfenster() = default;

QChart* Verlaufsfenster::wertDiagramm() const {
    return wertAnsicht_->chart();
}

QChart* Verlaufsfenster::anteilDiagramm() const {
    return anteilAnsicht_->chart();
}

void Verlaufsfenster::zeigen() {
    // Placed each time it opens, where the main window stands then; drawn first, so that
    // the owners' names in the legend count for the least size.
    if (!isVisible()) {
        if (veraltet()) zeichnen();
        platzieren();
    }
    show();
    raise();
    activateWindow();
}

void Verlaufsfenster::showEvent(QShowEvent* e) {
    if (veraltet()) zeichnen();
    QWidget::showEvent(e);
}

void Verlaufsfenster::aktualisieren() {
    // A hidden window draws when it is shown again.
    if (isVisible() && veraltet()) zeichnen();
}

bool Verlaufsfenster::veraltet() const {
    return !jeGezeichnet_ || regeln_.rundenverlauf().stand() != gezeichnet_;
}

void Verlaufsfenster::bildZeichnen(bool wert, const verlaufsbild::Achse& runden,
                                   const verlaufsbild::Achse& y, bool sieg) {
    QChart* d = wert ? wertDiagramm() : anteilDiagramm();
    verlaufsbild::Diagrammbild& bild = wert ? wertBild_ : anteilBild_;
    const double skala = (wert ? wertAnsicht_ : anteilAnsicht_)->devicePixelRatioF();
    const QRectF flaeche = d->plotArea();
    bild.beginnen(flaeche.left() * skala, flaeche.top() * skala, flaeche.width() * skala,
                  flaeche.height() * skala, skala, runden, y,
                  darstellung::Linienraster::Folge::Bgra, verlaufsbild::Markenart::Fenster);
    const Spielstand& st = regeln_.stand();
    for (int c = 0; c < FIRMEN; ++c) {
        const std::vector<double>& werte = wert ? reihen_.werte[c] : reihen_.anteile[c];
        bild.linie(c, reihen_.runden, werte, verlaufsbild::linienbreite(st, c));
        (wert ? wertZeilen_ : anteilZeilen_)[c] = bild.punkte();
        (wert ? wertMarkiert_ : anteilMarkiert_)[c] = bild.marken();
        std::vector<QPointF>& orte = (wert ? wertOrte_ : anteilOrte_)[c];
        orte.clear();
        for (std::size_t i : bild.punkte())
            orte.push_back(QPointF((bild.x() + bild.pixelX(reihen_.runden[i])) / skala,
                                   (bild.y() + bild.pixelY(werte[i])) / skala));
    }
    if (sieg) bild.sieglinie(SIEG_ANTEIL);
    (wert ? wertFlaecheItem_ : anteilFlaecheItem_)
        ->setzen(bild.raster(), bild.x(), bild.y(), skala);
}

void Verlaufsfenster::zeichnen() {
    const Verlauf& v = regeln_.rundenverlauf();
    const Spielstand& st = regeln_.stand();
    gezeichnet_ = v.stand();
    jeGezeichnet_ = true;
    reihen_.nachziehen(v);

    const verlaufsbild::Achse runden = reihen_.rundenAchse();
    setze(wertX_, runden);
    setze(anteilX_, runden);
    const verlaufsbild::Achse wert = reihen_.wertAchse();
    setze(wertY_, wert);
    const verlaufsbild::Achse anteil = reihen_.anteilAchse(SIEG_ANTEIL);
    setze(anteilY_, anteil);
    wertFlaeche_ = wertDiagramm()->plotArea();
    anteilFlaeche_ = anteilDiagramm()->plotArea();

    for (int c = 0; c < FIRMEN; ++c) {
        const QString name = QString::fromStdString(st.name[c]);
        if (legende_[c]->text() != name) legende_[c]->setText(name);
    }
    // The victory line where it lies inside the axis; above it, only its legend entry.
    const verlaufsbild::Sieglinie sieg = verlaufsbild::sieglinie(anteil, SIEG_ANTEIL);
    sieg_->setName(QString::fromStdString(sieg.text));
    if (siegLegende_->text() != sieg_->name()) siegLegende_->setText(sieg_->name());
    if (sieg.sichtbar)
        sieg_->replace(QList<QPointF>{{runden.von, SIEG_ANTEIL}, {runden.bis, SIEG_ANTEIL}});
    else
        sieg_->clear();
    bildZeichnen(true, runden, wert, false);
    bildZeichnen(false, runden, anteil, sieg.sichtbar);

    // The keyboard stays in the column it was in, on the latest round.
    const int spalte = std::max(0, tabelle_->currentIndex().column());
    zahlen_->nachziehen();
    spaltenBreiten();
    if (zahlen_->rowCount() > 0)
        tabelle_->setCurrentIndex(zahlen_->index(zahlen_->rowCount() - 1, spalte));
    tabelle_->scrollToBottom();
}

void Verlaufsfenster::spaltenBreiten() {
    // Measuring every cell, as the view would, costs seconds a round when values have
    // thousands of digits: only the longest text of each column is measured.
    QHeaderView* kopf = tabelle_->horizontalHeader();
    for (int k = 0; k < zahlen_->columnCount(); ++k) {
        int breite = kopf->sectionSizeHint(k);
        const int zeile = zahlen_->laengsteZeile(k);
        if (zeile >= 0)
            breite = std::max(breite, tabelle_->sizeHintForIndex(zahlen_->index(zeile, k)).width() +
                                          (tabelle_->showGrid() ? 1 : 0));
        kopf->resizeSection(k, breite);
    }
}

void Verlaufsfenster::flaecheGeaendert() {
    // Once the layout has settled, and only if a plot area is no longer the one drawn for.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || !jeGezeichnet_) return;
        if (wertDiagramm()->plotArea() != wertFlaeche_ ||
            anteilDiagramm()->plotArea() != anteilFlaeche_)
            zeichnen();
    });
}

int Verlaufsfenster::zeileDesPunkts(bool wert, int c, int i) const {
    if (c < 0 || c >= FIRMEN) return -1;
    const std::vector<std::size_t>& zeilen = wert ? wertZeilen_[c] : anteilZeilen_[c];
    if (i < 0 || static_cast<std::size_t>(i) >= zeilen.size()) return -1;
    return static_cast<int>(zeilen[static_cast<std::size_t>(i)]);
}

QString Verlaufsfenster::hinweis(bool wert, int c, int zeile) const {
    if (zeile < 0) return {};
    return QString::fromStdString(verlaufsbild::punktHinweis(
        regeln_.rundenverlauf(), regeln_.stand().name, wert, c, static_cast<std::size_t>(zeile)));
}

QList<QPointF> Verlaufsfenster::wertLinie(int c) const {
    QList<QPointF> p;
    if (c < 0 || c >= FIRMEN) return p;
    for (std::size_t i : wertZeilen_[c]) p.append(QPointF(reihen_.runden[i], reihen_.werte[c][i]));
    return p;
}

QList<QPointF> Verlaufsfenster::anteilLinie(int c) const {
    QList<QPointF> p;
    if (c < 0 || c >= FIRMEN) return p;
    for (std::size_t i : anteilZeilen_[c])
        p.append(QPointF(reihen_.runden[i], reihen_.anteile[c][i]));
    return p;
}

double Verlaufsfenster::linienBreite(int c) const {
    return verlaufsbild::linienbreite(regeln_.stand(), c);
}

QPointF Verlaufsfenster::punktOrt(bool wert, int c, int i) const {
    if (c < 0 || c >= FIRMEN) return {};
    const std::vector<QPointF>& orte = wert ? wertOrte_[c] : anteilOrte_[c];
    return i >= 0 && static_cast<std::size_t>(i) < orte.size() ? orte[static_cast<std::size_t>(i)]
                                                               : QPointF();
}

QList<QPointF> Verlaufsfenster::wertMarken(int c) const {
    QList<QPointF> p;
    if (c < 0 || c >= FIRMEN) return p;
    for (std::size_t i : wertMarkiert_[c])
        p.append(QPointF(reihen_.runden[i], reihen_.werte[c][i]));
    return p;
}

QList<QPointF> Verlaufsfenster::anteilMarken(int c) const {
    QList<QPointF> p;
    if (c < 0 || c >= FIRMEN) return p;
    for (std::size_t i : anteilMarkiert_[c])
        p.append(QPointF(reihen_.runden[i], reihen_.anteile[c][i]));
    return p;
}

bool Verlaufsfenster::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseMove) {
        for (bool w : {true, false}) {
            QChartView* a = w ? wertAnsicht_ : anteilAnsicht_;
            if (o == a->viewport())
                zeigeHinweis(w, a->mapToScene(static_cast<QMouseEvent*>(e)->position().toPoint()));
        }
    } else if (e->type() == QEvent::Leave) {
        QToolTip::hideText();
    }
    return QWidget::eventFilter(o, e);
}

void Verlaufsfenster::zeigeHinweis(bool wert, const QPointF& punkt) {
    // The point nearest to the mouse, within reach of a marker; of lines as near, the one
    // drawn last, which lies over the others.
    const double reichweite = verlaufsbild::markenGroesse;
    int besteFirma = -1;
    std::size_t bester = 0;
    double abstand = reichweite * reichweite;
    for (int c = 0; c < FIRMEN; ++c) {
        const std::vector<QPointF>& orte = wert ? wertOrte_[c] : anteilOrte_[c];
        for (std::size_t i = 0; i < orte.size(); ++i) {
            const QPointF d = orte[i] - punkt;
            const double q = d.x() * d.x() + d.y() * d.y();
            if (q <= abstand) {
                abstand = q;
                besteFirma = c;
                bester = i;
            }
        }
    }
    if (besteFirma < 0) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(
        QCursor::pos(),
        hinweis(wert, besteFirma, zeileDesPunkts(wert, besteFirma, static_cast<int>(bester))),
        this);
}

} // namespace sudko::ui
