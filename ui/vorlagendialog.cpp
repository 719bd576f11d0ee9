// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/vorlagendialog.h"

#include "darstellung/bindung.h"
#include "darstellung/dialogpassung.h"
#include "darstellung/dialogtasten.h"
#include "darstellung/preisvorschau.h"
#include "darstellung/vorlesen.h"
#include "game/oberflaeche.h"
#include "resources/beschriftung.h"
#include "ui/dialogeinheiten.h"
#include "ui/zugang.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QtDebug>

#include <algorithm>
#include <numeric>

namespace sudko::ui {

using vorlagen::Art;

namespace {

// Texts the rules fill in are shown read-only on the dialog's background, like a label
// that the player can still select and copy from.
void alsAnzeige(QWidget* w) {
    w->setFocusPolicy(Qt::NoFocus);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    w->setPalette(p);
    w->setAutoFillBackground(false);
}

// A read-only line: taking the focus, as the city window's first line does when it opens,
// selects nothing, so that the line looks as it did.
class Anzeigezeile : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        deselect();
    }
};

// A list box's lines start at its inner border, as the page draws them, so that a header
// above the box stands over its columns: the style's margin before an item's text is taken
// away.
class Zeilenstil : public QProxyStyle {
public:
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        // The margin before an item's text is this metric plus one.
        if (m == PM_FocusFrameHMargin) return -1;
        return QProxyStyle::pixelMetric(m, o, w);
    }
};

// A list box that, while nothing is selected, marks no entry as the current one: taking the
// focus draws no frame on the first entry, which would look like a selection. Where a key
// moves the selection is the front-end core's rule.
class Listenfeld : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // The key of a cursor movement.
    static darstellung::Taste taste(CursorAction aktion) {
        using darstellung::Taste;
        switch (aktion) {
        case MoveUp:
        case MovePrevious:
            return Taste::Hoch;
        case MoveDown:
        case MoveNext:
            return Taste::Runter;
        case MoveHome:
            return Taste::PosEins;
        case MoveEnd:
            return Taste::Ende;
        case MovePageUp:
            return Taste::BildHoch;
        case MovePageDown:
            return Taste::BildRunter;
        default:
            return Taste::Andere;
        }
    }

    void focusInEvent(QFocusEvent* e) override {
        const bool ohneAktuelle = !currentIndex().isValid();
        QListWidget::focusInEvent(e);
        if (ohneAktuelle && selectedItems().isEmpty() && currentIndex().isValid())
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }

    QModelIndex moveCursor(CursorAction aktion, Qt::KeyboardModifiers tasten) override {
        const int zeile = std::max(1, sizeHintForRow(0));
        const int ziel = darstellung::listenZiel(taste(aktion), currentRow(), count(),
                                                 viewport()->height() / zeile);
        if (ziel < 0) return QListWidget::moveCursor(aktion, tasten);
        return indexFromItem(item(ziel));
    }
};

} // namespace

bool VorlagenDialog::istAnzeige(const QObject* o) {
    if (!o || !qobject_cast<const VorlagenDialog*>(o->parent())) return false;
    if (const auto* l = qobject_cast<const QLineEdit*>(o)) return l->isReadOnly();
    if (const auto* m = qobject_cast<const QPlainTextEdit*>(o)) return m->isReadOnly();
    return false;
}

VorlagenDialog::VorlagenDialog(const vorlagen::Dialogvorlage& vorlage, Transfersatz* satz,
                               std::string_view titel, QWidget* besitzer)
    : QDialog(besitzer, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      vorlage_(vorlage) {
    // Before anything tells the accessibility bridge of the dialog.
    zugangEinrichten();
    setObjectName(QStringLiteral("vorlage%1").arg(vorlage.id));
    setProperty("vorlage", vorlage.id);
    setFont(dialogSchrift(vorlage));
    setWindowTitle(QString::fromUtf8(titel.empty() ? sudko::text(vorlage.titel) : titel));
    // A system-modal template blocks every window of the program; the others block the
    // main window only.
    setWindowModality(vorlage.systemModal ? Qt::ApplicationModal : Qt::WindowModal);

    for (const vorlagen::Steuerelement& e : vorlage.elemente) {
        QWidget* w = erzeuge(e);
        if (e.id != -1) elemente_.insert(e.id, w);
        inVorlage_.push_back(w);
    }
    for (int i : vorlagen::leseReihenfolge(vorlage)) lesefolge_.append(inVorlage_[i]);
    binde(satz);
    anordnen();
    hineinKopieren();
    beschriften();
    setzeAnfangsfokus();
}

// The template's layout, grown where a text has no room in its control: the texts are the
// labels' and buttons' and what the rules fill into the read-only fields; the front-end core
// decides where everything goes, the widgets' fonts and frames measure.
void VorlagenDialog::anordnen() {
    std::vector<std::string> texte(inVorlage_.size());
    const auto anzeige = [this](const QWidget* w) -> const Textfeld* {
        for (const Bindung& b : bindungen_)
            if (b.widget == w && istAnzeige(w))
                if (auto* t = std::get_if<Textfeld*>(&b.feld)) return *t;
        return nullptr;
    };
    for (std::size_t i = 0; i < inVorlage_.size(); ++i) {
        QWidget* w = inVorlage_[i];
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            texte[i] = b->text().toStdString();
        else if (auto* l = qobject_cast<QLabel*>(w))
            texte[i] = l->text().toStdString();
        else if (const Textfeld* t = anzeige(w))
            texte[i] = t->text();
    }
    const auto breite = [this](std::size_t i, std::string_view z) -> double {
        const QWidget* w = inVorlage_[i];
        const QString t = QString::fromUtf8(z.data(), static_cast<qsizetype>(z.size()));
        // A button's frame takes a few pixels on either side of its label.
        if (qobject_cast<const QAbstractButton*>(w))
            return w->fontMetrics().horizontalAdvance(t) + 6;
        // A label's lines are laid out at their fractional widths.
        if (qobject_cast<const QLabel*>(w)) return QFontMetricsF(w->font()).horizontalAdvance(t);
        // A field's frame and margins stay what they are at any width.
        return QFontMetricsF(w->font()).horizontalAdvance(t) + w->width() -
               w->contentsRect().width();
    };
    Dialogeinheiten du(font());
    // List boxes show whole lines only, inside their frames.
    std::vector<int> listenRaender;
    for (const QWidget* w : inVorlage_) {
        const auto* l = qobject_cast<const QListWidget*>(w);
        listenRaender.push_back(l ? 2 * l->frameWidth() : 0);
    }
    const darstellung::Dialoglayout l = darstellung::dialoglayout(
        du.kern(), vorlage_, QFontMetrics(font()).height(), listenRaender, texte, breite);
    layout_ = l;
    einheiten_ = du.kern();
    setFixedSize(l.rechteck.breite, l.rechteck.hoehe);
    if (parentWidget())
        move(parentWidget()->mapToGlobal(QPoint(0, 0)) + QPoint(l.rechteck.x, l.rechteck.y));
    for (std::size_t i = 0; i < inVorlage_.size(); ++i) {
        const darstellung::Pixelrechteck& r = l.elemente[i];
        inVorlage_[i]->setGeometry(r.x, r.y, r.breite, r.hoehe);
    }
}

QWidget* VorlagenDialog::erzeuge(const vorlagen::Steuerelement& e) {
    const QString text = QString::fromUtf8(sudko::text(e.text));
    QWidget* w = nullptr;
    switch (e.art) {
    case Art::Knopf:
    case Art::StandardKnopf: {
        auto* b = new QPushButton(text, this);
        // Only the template's default button is one; Enter on another button presses that
        // button (see keyPressEvent), so Qt need not move the default around.
        b->setAutoDefault(e.art == Art::StandardKnopf);
        b->setDefault(e.art == Art::StandardKnopf);
        const int id = e.id;
        connect(b, &QPushButton::clicked, this, [this, id] { done(id); });
        w = b;
        break;
    }
    case Art::Text:
    case Art::TextMitte: {
        auto* l = new QLabel(text, this);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignTop |
                        (e.art == Art::TextMitte ? Qt::AlignHCenter : Qt::AlignLeft));
        w = l;
        break;
    }
    case Art::Edit:
        if (e.stil & vorlagen::MEHRZEILIG) {
            auto* t = new QPlainTextEdit(this);
            // Read-only before anything asks for its accessibility interface (see zugang).
            t->setReadOnly(e.stil & vorlagen::GESPERRT);
            t->setFrameShape((e.stil & vorlagen::RAHMEN) ? QFrame::StyledPanel : QFrame::NoFrame);
            t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            t->document()->setDocumentMargin(0);
            if (e.stil & vorlagen::GESPERRT) {
                alsAnzeige(t);
                alsAnzeige(t->viewport());
            }
            w = t;
        } else {
            const bool gesperrt = e.stil & vorlagen::GESPERRT;
            auto* l = gesperrt ? new Anzeigezeile(this) : new QLineEdit(this);
            l->setReadOnly(gesperrt);
            l->setFrame(e.stil & vorlagen::RAHMEN);
            if (gesperrt) {
                l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                l->setTextMargins(0, 0, 0, 0);
                l->setContentsMargins(0, 0, 0, 0);
                alsAnzeige(l);
            }
            w = l;
        }
        break;
    case Art::Liste: {
        auto* l = new Listenfeld(this);
        auto* stil = new Zeilenstil;
        stil->setParent(l);
        l->setStyle(stil);
        l->setFrameShape((e.stil & vorlagen::RAHMEN) ? QFrame::StyledPanel : QFrame::NoFrame);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setVerticalScrollBarPolicy((e.stil & vorlagen::VSCROLL) ? Qt::ScrollBarAsNeeded
                                                                   : Qt::ScrollBarAlwaysOff);
        l->setUniformItemSizes(true);
        l->setProperty("sortiert", bool(e.stil & vorlagen::SORTIERT));
        w = l;
        break;
    }
    }
    w->setObjectName(e.id == -1 ? QString() : QStringLiteral("id%1").arg(e.id));
    w->setProperty("steuerId", e.id);
    return w;
}

void VorlagenDialog::binde(Transfersatz* satz) {
    if (!satz) return;
    const std::vector<Feld> felder = satz->felder();
    const std::span<const int> ids = darstellung::feldSteuerelemente(vorlage_.id);
    if (felder.size() != ids.size())
        qWarning("Dialog %d: %zu fields for %zu controls", vorlage_.id, felder.size(), ids.size());
    for (std::size_t i = 0; i < std::min(felder.size(), ids.size()); ++i) {
        QWidget* w = steuerelement(ids[i]);
        const bool istText = std::holds_alternative<Textfeld*>(felder[i]);
        const bool passt = w && (istText ? (qobject_cast<QLineEdit*>(w) != nullptr ||
                                            qobject_cast<QPlainTextEdit*>(w) != nullptr)
                                         : qobject_cast<QListWidget*>(w) != nullptr);
        if (!passt) {
            qWarning("Dialog %d: field %zu does not fit control %d", vorlage_.id, i, ids[i]);
            continue;
        }
        bindungen_.push_back({felder[i], w});
    }
}

void VorlagenDialog::hineinKopieren() {
    for (const Bindung& b : bindungen_) {
        if (auto* t = std::get_if<Textfeld*>(&b.feld)) {
            const Textfeld& feld = **t;
            const QString text = QString::fromStdString(feld.text());
            const int grenze = static_cast<int>(feld.maxZeichen());
            if (istAnzeige(b.widget))
                b.widget->setProperty(
                    VORGELESEN,
                    QString::fromStdString(darstellung::vorgelesen(
                        vorlage_.id, b.widget->property("steuerId").toInt(), feld.text())));
            if (auto* l = qobject_cast<QLineEdit*>(b.widget)) {
                l->setMaxLength(grenze);
                l->setText(text);
                l->setCursorPosition(0);
            } else if (auto* m = qobject_cast<QPlainTextEdit*>(b.widget)) {
                if (m->isReadOnly()) {
                    // The rules' text, broken into lines by the front-end core's rule, so
                    // that both front ends break it alike.
                    const QFontMetricsF fm(m->font());
                    const std::vector<std::string> zeilen = darstellung::umbrechen(
                        feld.text(), m->contentsRect().width(), [&fm](std::string_view z) {
                            return fm.horizontalAdvance(
                                QString::fromUtf8(z.data(), static_cast<qsizetype>(z.size())));
                        });
                    QStringList teile;
                    for (const std::string& z : zeilen) teile << QString::fromStdString(z);
                    m->setLineWrapMode(QPlainTextEdit::NoWrap);
                    m->setPlainText(teile.join('\n'));
                    continue;
                }
                m->setPlainText(text);
                // A multi-line field takes no more characters than its record holds.
                connect(m, &QPlainTextEdit::textChanged, m, [m, grenze] {
                    QString s = m->toPlainText();
                    if (s.size() > grenze) {
                        s.truncate(grenze);
                        m->setPlainText(s);
                        m->moveCursor(QTextCursor::End);
                    }
                });
            }
        } else {
            const ListenDaten& daten = *std::get<ListenDaten*>(b.feld);
            auto* l = static_cast<QListWidget*>(b.widget);
            std::vector<int> folge(daten.eintraege.size());
            std::iota(folge.begin(), folge.end(), 0);
            if (l->property("sortiert").toBool())
                folge = darstellung::sortierteReihenfolge(daten.eintraege);
            const int zeile = QFontMetrics(l->font()).height();
            for (int index : folge) {
                auto* item = new QListWidgetItem(QString::fromStdString(daten.eintraege[index]));
                item->setData(Qt::UserRole, index);
                item->setSizeHint(QSize(0, zeile));
                l->addItem(item);
            }
            for (int gewaehlt : daten.auswahl)
                for (int row = 0; row < l->count(); ++row)
                    if (l->item(row)->data(Qt::UserRole).toInt() == gewaehlt) {
                        l->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
                        l->scrollToItem(l->item(row));
                    }
        }
    }
}

void VorlagenDialog::zurueckKopieren() {
    for (const Bindung& b : bindungen_) {
        if (auto* t = std::get_if<Textfeld*>(&b.feld)) {
            // A read-only field still holds the record's text: nothing to copy back (a
            // multi-line one's lines are broken for the eye only), whatever a screen reader
            // may have tried to set.
            if (istAnzeige(b.widget)) continue;
            QString text;
            if (auto* l = qobject_cast<QLineEdit*>(b.widget))
                text = l->text();
            else if (auto* m = qobject_cast<QPlainTextEdit*>(b.widget))
                text = m->toPlainText();
            (*t)->setze(text.toStdString());
        } else {
            // The selection is given back in the order the entries were added.
            ListenDaten& daten = *std::get<ListenDaten*>(b.feld);
            auto* l = static_cast<QListWidget*>(b.widget);
            daten.auswahl.clear();
            for (int row = 0; row < l->count(); ++row)
                if (l->item(row)->isSelected())
                    daten.auswahl.push_back(l->item(row)->data(Qt::UserRole).toInt());
        }
    }
}

// A field's name for a screen reader is the text that stands before it, or the text the
// rules filled into the read-only field before it; the unit after it is its description.
void VorlagenDialog::beschriften() {
    const auto text = [this](int i) -> QString {
        QWidget* w = inVorlage_[static_cast<std::size_t>(i)];
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
        if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
        return {};
    };
    for (std::size_t i = 0; i < inVorlage_.size(); ++i) {
        const vorlagen::Beschriftung b = vorlagen::beschriftung(vorlage_, static_cast<int>(i));
        QWidget* feld = inVorlage_[i];
        if (b.name >= 0) {
            // A field the rules left without a line before it (the prices of brands the
            // company does not have) is named by the window's caption, as on the page.
            const QString name = text(b.name).simplified();
            feld->setAccessibleName(name.isEmpty() ? windowTitle() : name);
            if (auto* l = qobject_cast<QLabel*>(inVorlage_[static_cast<std::size_t>(b.name)]))
                l->setBuddy(feld);
        }
        if (b.einheit >= 0) feld->setAccessibleDescription(text(b.einheit).simplified());
    }
}

void VorlagenDialog::setzeAnfangsfokus() {
    QWidget* w = steuerelement(darstellung::anfangsfokus(vorlage_));
    if (!w) return;
    w->setFocus();
    // The text selected, the cursor at its start, so that a long pre-filled name shows its
    // beginning.
    if (auto* l = qobject_cast<QLineEdit*>(w); l && !l->isReadOnly()) {
        const int n = static_cast<int>(l->text().size());
        l->setSelection(n, -n);
    }
}

void VorlagenDialog::vorschauZeigen(Vorschau vorschau, const std::vector<std::string>& muster) {
    vorschau_ = std::move(vorschau);
    darstellung::Dialoglayout l = layout_;
    const QFontMetricsF fm(font());
    const int bedarf = darstellung::vorschauBedarf(muster, [&fm](std::string_view z) {
        return fm.horizontalAdvance(QString::fromUtf8(z.data(), static_cast<qsizetype>(z.size())));
    });
    const std::vector<darstellung::Pixelrechteck> plaetze =
        darstellung::vorschauPlatz(*einheiten_, vorlage_, l, bedarf);
    const std::span<const int> felder = darstellung::vorschauFelder(vorlage_.id);
    setFixedSize(l.rechteck.breite, l.rechteck.hoehe);
    for (std::size_t i = 0; i < plaetze.size() && i < felder.size(); ++i) {
        auto* zeile = new QLabel(this);
        zeile->setObjectName(QStringLiteral("vorschau%1").arg(felder[i]));
        zeile->setTextFormat(Qt::PlainText);
        zeile->setWordWrap(true);
        zeile->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        const darstellung::Pixelrechteck& r = plaetze[i];
        zeile->setGeometry(r.x, r.y, r.breite, r.hoehe);
        vorschauzeilen_.insert(felder[i], zeile);
        // Read after the field's row: after the unit that follows the field.
        QWidget* feld = steuerelement(felder[i]);
        for (std::size_t j = 0; j < inVorlage_.size(); ++j)
            if (inVorlage_[j] == feld) {
                const int einheit = vorlagen::beschriftung(vorlage_, static_cast<int>(j)).einheit;
                QWidget* nach = einheit >= 0 ? inVorlage_[static_cast<std::size_t>(einheit)] : feld;
                const qsizetype stelle = lesefolge_.indexOf(nach);
                lesefolge_.insert(stelle < 0 ? lesefolge_.size() : stelle + 1, zeile);
            }
        if (auto* l = qobject_cast<QLineEdit*>(feld))
            connect(l, &QLineEdit::textChanged, this, &VorlagenDialog::vorschauFuellen);
        zeile->show();
    }
    vorschauFuellen();
}

void VorlagenDialog::vorschauFuellen() {
    if (!vorschau_) return;
    const std::span<const int> felder = darstellung::vorschauFelder(vorlage_.id);
    std::vector<std::string> texte;
    for (int id : felder) {
        const auto* l = qobject_cast<const QLineEdit*>(steuerelement(id));
        texte.push_back(l ? l->text().toStdString() : std::string());
    }
    const std::vector<std::string> zeilen = vorschau_(texte);
    for (std::size_t i = 0; i < felder.size(); ++i) {
        QLabel* zeile = vorschauzeile(felder[i]);
        if (!zeile) continue;
        const QString text = i < zeilen.size() ? QString::fromStdString(zeilen[i]) : QString();
        zeile->setText(text);
        zeile->setAccessibleName(text);
        // The field's description: its unit, then what the price would bring.
        QWidget* feld = steuerelement(felder[i]);
        if (!feld) continue;
        QString einheit = feld->property("einheit").toString();
        if (!feld->property("einheit").isValid()) {
            einheit = feld->accessibleDescription();
            feld->setProperty("einheit", einheit);
        }
        feld->setAccessibleDescription(text.isEmpty()      ? einheit
                                       : einheit.isEmpty() ? text
                                                           : einheit + QStringLiteral(". ") + text);
    }
}

int VorlagenDialog::ausfuehren() {
    return exec();
}

void VorlagenDialog::done(int r) {
    if (r == IDOK) zurueckKopieren();
    QDialog::done(r);
}

// Escape, and closing the window any other way, answer with the Cancel id.
void VorlagenDialog::reject() {
    done(IDCANCEL);
}

void VorlagenDialog::keyPressEvent(QKeyEvent* e) {
    using darstellung::Taste;
    const bool ohne = e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier;
    const Taste t = !ohne                                                     ? Taste::Andere
                    : e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter ? Taste::Enter
                    : e->key() == Qt::Key_Escape                              ? Taste::Escape
                                                                              : Taste::Andere;
    const QWidget* fokus = focusWidget();
    const int fokusId = fokus ? fokus->property("steuerId").toInt() : -1;
    const int knopf = darstellung::dialogTaste(vorlage_, t, fokus ? fokusId : -1);
    if (knopf == 0) return QDialog::keyPressEvent(e);
    if (auto* b = qobject_cast<QPushButton*>(steuerelement(knopf))) {
        if (b->isEnabled()) b->click();
    } else {
        done(knopf);
    }
}

} // namespace sudko::ui
