// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/verlaufsfenster.h"

#include "commands/regelwerk.h"
#include "darstellung/fensterplatz.h"
#include "darstellung/verlaufsbild.h"
#include "game/verlauf.h"
#include "ui/sprache.h"
#include "ui/verlaufstabelle.h"

#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <QTimer>

#include <algorithm>
#include <cmath>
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

// The markers of a company's points, without a line: a series of their own, so that they can
// be fewer than the line's points. Under the mouse a marker tells what its point does.
QLineSeries* marken(QChart* diagramm, QValueAxis* x, QValueAxis* y, int c) {
    auto* m = new QLineSeries;
    diagramm->addSeries(m);
    m->attachAxis(x);
    m->attachAxis(y);
    m->setLightMarker(
        markenBild(verlaufsbild::marken[c], QColor::fromRgb(verlaufsbild::farben[c])));
    m->setMarkerSize(verlaufsbild::markenGroesse);
    m->setPen(Qt::NoPen);
    return m;
}

// A company's line and markers in one chart: the points the chart's width shows, and the
// markers that do not overlap, in pixels of the plot area; the rows of the points go to
// `zeilen`.
void linieSetzen(QLineSeries* linie, QLineSeries* marken, std::vector<std::size_t>& zeilen,
                 const std::vector<double>& x, const std::vector<double>& y,
                 const verlaufsbild::Achse& ax, const verlaufsbild::Achse& ay,
                 const QSizeF& flaeche) {
    zeilen = verlaufsbild::linienPunkte(x, y, ax.von, ax.bis,
                                        static_cast<int>(std::ceil(flaeche.width())));
    QList<QPointF> punkte;
    punkte.reserve(static_cast<qsizetype>(zeilen.size()));
    std::vector<double> px, py;
    px.reserve(zeilen.size());
    py.reserve(zeilen.size());
    const double sx = ax.bis > ax.von ? flaeche.width() / (ax.bis - ax.von) : 0;
    const double sy = ay.bis > ay.von ? flaeche.height() / (ay.bis - ay.von) : 0;
    for (std::size_t i : zeilen) {
        punkte.append(QPointF(x[i], y[i]));
        px.push_back((x[i] - ax.von) * sx);
        py.push_back((y[i] - ay.von) * sy);
    }
    linie->replace(punkte);
    QList<QPointF> markiert;
    for (std::size_t i : verlaufsbild::markenPunkte(px, py)) markiert.append(punkte[i]);
    marken->replace(markiert);
}

} // namespace

Verlaufsfenster::Verlaufsfenster(const Regelwerk& regeln, QWidget* parent)
    : QWidget(parent, Qt::Window), regeln_(regeln), wertX_(achse(verlaufsbild::rundenAchse)),
      wertY_(achse(verlaufsbild::wertAchse)), anteilX_(achse(verlaufsbild::rundenAchse)),
      anteilY_(achse(verlaufsbild::anteilAchse)) {
    setObjectName(QStringLiteral("verlauf"));
    setWindowTitle(qText(Text::Verlauf));
    wertAnsicht_ = ansicht(verlaufsbild::wertTitel, wertX_, wertY_);
    anteilAnsicht_ = ansicht(verlaufsbild::anteilTitel, anteilX_, anteilY_);
    for (int c = 0; c < FIRMEN; ++c) {
        wert_[c] = linie(wertDiagramm(), wertX_, wertY_);
        anteil_[c] = linie(anteilDiagramm(), anteilX_, anteilY_);
        wertMarken_[c] = marken(wertDiagramm(), wertX_, wertY_, c);
        anteilMarken_[c] = marken(anteilDiagramm(), anteilX_, anteilY_, c);
        for (QLineSeries* l : {wert_[c], anteil_[c], wertMarken_[c], anteilMarken_[c]}) {
            const bool w = l == wert_[c] || l == wertMarken_[c];
            connect(l, &QLineSeries::hovered, this,
                    [this, w, c](const QPointF& p, bool an) { zeigeHinweis(w, c, p, an); });
        }
    }
    sieg_ = linie(anteilDiagramm(), anteilX_, anteilY_);
    QPen stift(Qt::black, verlaufsbild::linie);
    stift.setDashPattern({verlaufsbild::siegStrich / verlaufsbild::linie,
                          verlaufsbild::siegLuecke / verlaufsbild::linie});
    sieg_->setPen(stift);
    // Every company's line keeps its marker and its pattern; the legend shows both.
    for (int c = 0; c < FIRMEN; ++c) {
    }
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
    const QScreen* schirm = neben_->screen();
    if (!schirm) return;
    const QRect haupt = neben_->frameGeometry();
    const QRect flaeche = schirm->availableGeometry();
    const QMargins rahmen(
        neben_->geometry().left() - haupt.left(), neben_->geometry().top() - haupt.top(),
        haupt.right() - neben_->geometry().right(), haupt.bottom() - neben_->geometry().bottom());
    const QSize innen = minimumSizeHint().expandedTo(QSize(400, 0));
    const darstellung::Pixelrechteck r =
        darstellung::fensterPlatz({haupt.x(), haupt.y(), haupt.width(), haupt.height()},
                                  {flaeche.x(), flaeche.y(), flaeche.width(), flaeche.height()},
                                  innen.width() + rahmen.left() + rahmen.right(),
                                  innen.height() + rahmen.top() + rahmen.bottom(), 760, 700, 12);
    setGeometry(QRect(r.x, r.y, r.breite, r.hoehe) - rahmen);
}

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

void Verlaufsfenster::zeichnen() {
    const Verlauf& v = regeln_.rundenverlauf();
    const Spielstand& st = regeln_.stand();
    gezeichnet_ = v.stand();
    jeGezeichnet_ = true;

    const std::size_t n = v.anzahl();
    std::vector<double> runde(n);
    std::vector<std::vector<double>> werte(FIRMEN, std::vector<double>(n)),
        anteile(FIRMEN, std::vector<double>(n));
    double wertMin = 0, wertMax = 0, anteilMax = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const VerlaufZeile& z = v.zeile(i);
        runde[i] = z.runde;
        for (int c = 0; c < FIRMEN; ++c) {
            // A value beyond what a double holds is drawn at the edge.
            const double grenze = 1e300;
            const double wert = std::clamp(wertZahl(z.wert[c]), -grenze, grenze);
            const double anteil = anteilProzent(z.absatz[c]);
            werte[c][i] = wert;
            anteile[c][i] = anteil;
            wertMin = std::min(wertMin, wert);
            wertMax = std::max(wertMax, wert);
            anteilMax = std::max(anteilMax, anteil);
        }
    }

    const verlaufsbild::Achse runden =
        v.leer() ? verlaufsbild::rundenAchsen(0, 1)
                 : verlaufsbild::rundenAchsen(v.zeile(0).runde, v.letzte().runde);
    setze(wertX_, runden);
    setze(anteilX_, runden);
    const verlaufsbild::Achse wert = verlaufsbild::wertAchsen(wertMin, wertMax);
    setze(wertY_, wert);
    const verlaufsbild::Achse anteil = verlaufsbild::anteilAchsen(anteilMax, SIEG_ANTEIL);
    setze(anteilY_, anteil);
    wertFlaeche_ = wertDiagramm()->plotArea().size();
    anteilFlaeche_ = anteilDiagramm()->plotArea().size();

    for (int c = 0; c < FIRMEN; ++c) {
        linieSetzen(wert_[c], wertMarken_[c], wertZeilen_[c], runde, werte[c], runden, wert,
                    wertFlaeche_);
        linieSetzen(anteil_[c], anteilMarken_[c], anteilZeilen_[c], runde, anteile[c], runden,
                    anteil, anteilFlaeche_);
        const QString name = QString::fromStdString(st.name[c]);
        const double breite = verlaufsbild::linienbreite(st, c);
        QPen stift(QColor::fromRgb(verlaufsbild::farben[c]), breite);
        if (verlaufsbild::gestrichelt[c])
            stift.setDashPattern({verlaufsbild::strich, verlaufsbild::luecke});
        for (QLineSeries* l : {wert_[c], anteil_[c]}) {
            l->setName(name);
            l->setPen(stift);
        }
        legende_[c]->setText(name);
    }

    // The victory line where it lies inside the axis; above it, only its legend entry.
    const verlaufsbild::Sieglinie sieg = verlaufsbild::sieglinie(anteil, SIEG_ANTEIL);
    sieg_->setName(QString::fromStdString(sieg.text));
    siegLegende_->setText(sieg_->name());
    if (sieg.sichtbar)
        sieg_->replace(QList<QPointF>{{runden.von, SIEG_ANTEIL}, {runden.bis, SIEG_ANTEIL}});
    else
        sieg_->clear();

    // The keyboard stays in the column it was in, on the latest round.
    const int spalte = std::max(0, tabelle_->currentIndex().column());
    zahlen_->neuLesen();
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
    // Once the layout has settled, and only if a plot area is no longer the size drawn for.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || !jeGezeichnet_) return;
        if (wertDiagramm()->plotArea().size() != wertFlaeche_ ||
            anteilDiagramm()->plotArea().size() != anteilFlaeche_)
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

void Verlaufsfenster::zeigeHinweis(bool wert, int c, const QPointF& punkt, bool an) {
    // A line and the markers over it hand the mouse on to each other: the text goes once
    // neither has it.
    unterDerMaus_ = std::max(0, unterDerMaus_ + (an ? 1 : -1));
    if (!an) {
        if (unterDerMaus_ == 0) QToolTip::hideText();
        return;
    }
    // The row whose point lies nearest to the mouse along the line.
    const QLineSeries* l = wert ? wert_[c] : anteil_[c];
    int beste = -1;
    double abstand = 0;
    for (int i = 0; i < l->count(); ++i) {
        const double d = std::abs(l->at(i).x() - punkt.x());
        if (beste < 0 || d < abstand) {
            beste = i;
            abstand = d;
        }
    }
    QToolTip::showText(QCursor::pos(), hinweis(wert, c, zeileDesPunkts(wert, c, beste)), this);
}

} // namespace sudko::ui
