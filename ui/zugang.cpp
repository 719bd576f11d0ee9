// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/zugang.h"

#include "darstellung/vorlesen.h"
#include "game/regeln.h"
#include "game/welt.h"
#include "resources/beschriftung.h"
#include "ui/client.h"
#include "ui/hilfefenster.h"
#include "ui/karte.h"
#include "ui/sprache.h"
#include "ui/verlaufsfenster.h"
#include "ui/vorlagendialog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>

namespace sudko::ui {

namespace {

// Describes the map, the template dialogs and two further windows to screen readers.
// zugangEinrichten installs fabrik, which Qt then asks for an interface when it needs one for an
// object. The map's interface registers one child object per city, since cities are no widgets,
// and those children read the selection and position live from the map. A city's actions travel
// back through the map's parent, the Client, and run later from the event loop.
Client* clientVon(const Karte* karte) {
    return karte ? qobject_cast<Client*>(karte->parentWidget()) : nullptr;
}

// The names the cities have before a game has written them into the state.
const Spielstand& welt() {
    // Filled on the first call and kept for the rest of the run, so that asking for a name does
    // not build a whole state each time.
    static const Spielstand st = [] {
        Spielstand s;
        Namen(s);
        return s;
    }();
    return st;
}

// One city of the map: a list entry that is selected while it is the selected city. Its
// actions are the two clicks at the middle of its area; they run once the bridge has had
// its answer, since a click may open a modal window.
class StadtZugang : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    StadtZugang(Karte* karte, int k) : karte_(karte), k_(k) {}

    bool isValid() const override { return !karte_.isNull(); }
    // With no QObject behind a city, Qt cannot find or clean up this interface through one;
    // KartenZugang therefore registers it and keeps its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return karte_ ? karte_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(karte_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!karte_ || t != QAccessible::Name) return {};
        const Client* c = clientVon(karte_);
        const std::string& name = c ? c->regelwerk().stand().stadt[k_] : std::string();
        // With what the map marks on the city: selected, the player's buildings.
        const darstellung::Stadtmarken m =
            c ? darstellung::stadtmarken(c->regelwerk().stand(), k_) : darstellung::Stadtmarken{};
        return QString::fromStdString(
            darstellung::stadtText(name.empty() ? welt().stadt[k_] : name, m));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!karte_) return {};
        // On the map as the window scales it.
        const Stadtgebiet g = stadtgebiet(k_);
        const double m = karte_->massstab();
        const auto l = [m](int v) { return static_cast<int>(std::lround(v * m)); };
        return QRect(karte_->mapToGlobal(QPoint(l(g.links), l(g.oben))),
                     karte_->mapToGlobal(QPoint(l(g.rechts), l(g.unten))) - QPoint(1, 1));
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!karte_) {
            s.invalid = true;
            return s;
        }
        const bool spiel = karte_->auswahl() >= 0;
        s.disabled = !spiel;
        s.selectable = spiel;
        s.selected = karte_->auswahl() == k_;
        s.focusable = spiel;
        s.focused = s.selected && karte_->hasFocus();
        s.invisible = !karte_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }
    QString localizedActionName(const QString& aktion) const override {
        if (aktion == pressAction()) return qText(vorlagen::aktionWaehlen);
        if (aktion == showMenuAction()) return qText(vorlagen::aktionStadtinfo);
        return {};
    }
    QString localizedActionDescription(const QString& aktion) const override {
        return localizedActionName(aktion);
    }
    void doAction(const QString& aktion) override {
        Client* c = clientVon(karte_);
        if (!c) return;
        // The delayed calls capture the number and the Client instead of this, as the city object
        // may be deleted before they run. With the Client as context, Qt drops the call if the
        // Client is destroyed first.
        const int k = k_;
        if (aktion == pressAction())
            QTimer::singleShot(0, c, [c, k] { c->waehleStadt(k); });
        else if (aktion == showMenuAction())
            QTimer::singleShot(0, c, [c, k] { c->zeigeStadtinfoVon(k); });
    }
    QStringList keyBindingsForAction(const QString& aktion) const override {
        if (aktion == pressAction()) return {QString::number(k_)};
        if (aktion == showMenuAction()) return {QStringLiteral("Shift+F10")};
        return {};
    }

private:
    // Becomes null when the map is destroyed, which isValid and state report to a reader that
    // still holds this interface.
    QPointer<Karte> karte_;
    int k_;
};

// The map: a list of the ten cities in the order of their numbers, the order of F6 and of
// the digits.
class KartenZugang : public QAccessibleWidget {
public:
    explicit KartenZugang(Karte* karte) : QAccessibleWidget(karte, QAccessible::List) {
        for (int k = 0; k < STAEDTE; ++k)
            ids_[k] = QAccessible::registerAccessibleInterface(new StadtZugang(karte, k));
    }
    ~KartenZugang() override {
        // Deleting by id removes the city from Qt's registry and frees the object; no QObject's
        // destruction would do that for it.
        for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return qText(vorlagen::kartenName);
        if (t == QAccessible::Description) return qText(vorlagen::kartenBeschreibung);
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return STAEDTE; }
    QAccessibleInterface* child(int i) const override {
        return i >= 0 && i < STAEDTE ? QAccessible::accessibleInterface(ids_[i]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        // Comparing pointers works because the registry returns the same object for an id each
        // time.
        for (int k = 0; k < STAEDTE; ++k)
            if (QAccessible::accessibleInterface(ids_[k]) == kind) return k;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // x and y are screen coordinates, like the rectangles the cities return. Where areas
        // overlap, the lower city number wins.
        for (int k = 0; k < STAEDTE; ++k)
            if (child(k)->rect().contains(x, y)) return child(k);
        return nullptr;
    }
    // A screen reader that moves its focus to the map brings the main window to the front.
    void doAction(const QString& aktion) override {
        // The window is activated first; the base class then carries out the action itself,
        // including setting the focus.
        if (aktion == setFocusAction() && widget()->isEnabled()) widget()->activateWindow();
        QAccessibleWidget::doAction(aktion);
    }
    QAccessibleInterface* focusChild() const override {
        // Without a selected city the map itself keeps the reader's focus, so no child is named.
        const int k = static_cast<Karte*>(widget())->auswahl();
        return widget()->hasFocus() && k >= 0 ? child(k) : nullptr;
    }

private:
    std::array<QAccessible::Id, STAEDTE> ids_{};
};

// A line the rules fill into a read-only field of a template dialog: a text that can be
// read, selected and copied, but not changed; it offers no editable text, refuses a text
// set through the bridge, and reads what the dialog gives it to read (the line with the
// words a listener needs, unbroken).
class AnzeigeZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AnzeigeZugang(QWidget* w) : QAccessibleWidget(w, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return inhalt();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        s.selectableText = true;
        s.focusable = s.focusable || s.focused;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // QAccessibleTextInterface: the whole line, without a caret or a selection of its own.
    void selection(int, int* anfang, int* ende) const override { *anfang = *ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int anfang, int ende) const override {
        const QString t = inhalt();
        if (anfang < 0 || ende < 0 || ende > t.size()) ende = static_cast<int>(t.size());
        anfang = std::clamp(anfang, 0, ende);
        return t.mid(anfang, ende - anfang);
    }
    int characterCount() const override { return static_cast<int>(inhalt().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* anfang, int* ende) const override {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

private:
    QString inhalt() const {
        const QVariant v = widget()->property(VorlagenDialog::VORGELESEN);
        if (v.isValid()) return v.toString();
        if (auto* l = qobject_cast<QLineEdit*>(widget())) return l->text();
        if (auto* m = qobject_cast<QPlainTextEdit*>(widget())) return m->toPlainText();
        return {};
    }
};

// A template dialog reads its controls line by line, whatever the order of the template;
// a line the rules left empty is not read at all.
class DialogZugang : public QAccessibleWidget {
public:
    explicit DialogZugang(VorlagenDialog* d) : QAccessibleWidget(d, QAccessible::Dialog) {}

    int childCount() const override { return static_cast<int>(folge().size()); }
    QAccessibleInterface* child(int i) const override {
        return i >= 0 && i < folge().size() ? QAccessible::queryAccessibleInterface(folge()[i])
                                            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        // The type check makes the cast below valid and also turns away interfaces without an
        // object, such as those of the cities.
        if (!kind || !kind->object() || !kind->object()->isWidgetType()) return -1;
        return static_cast<int>(folge().indexOf(static_cast<QWidget*>(kind->object())));
    }

private:
    QList<QWidget*> folge() const {
        QList<QWidget*> aus;
        for (QWidget* w : static_cast<VorlagenDialog*>(widget())->lesefolge()) {
            const QVariant v = w->property(VorlagenDialog::VORGELESEN);
            if (!v.isValid() || darstellung::vorzulesen(v.toString().toStdString())) aus.append(w);
        }
        return aus;
    }
};

QAccessibleInterface* fabrik(const QString& klasse, QObject* o) {
    if (klasse == QLatin1String(Karte::staticMetaObject.className()))
        return new KartenZugang(static_cast<Karte*>(o));
    if (klasse == QLatin1String(VorlagenDialog::staticMetaObject.className()))
        return new DialogZugang(static_cast<VorlagenDialog*>(o));
    if ((klasse == QLatin1String(QLineEdit::staticMetaObject.className()) ||
         klasse == QLatin1String(QPlainTextEdit::staticMetaObject.className())) &&
        VorlagenDialog::istAnzeige(o))
        return new AnzeigeZugang(static_cast<QWidget*>(o));
    // The windows of their own are windows to a screen reader, not panes of another.
    if (klasse == QLatin1String(Verlaufsfenster::staticMetaObject.className()) ||
        klasse == QLatin1String(Hilfefenster::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Window);
    return nullptr;
}

} // namespace

void zugangEinrichten() {
    // Each VorlagenDialog calls this on construction, so repeated calls must do nothing. The first
    // call has to come before Qt makes an interface for one of these objects, because Qt caches it
    // and would not ask fabrik again.
    static bool eingerichtet = false;
    if (eingerichtet) return;
    eingerichtet = true;
    QAccessible::installFactory(fabrik);
}

} // namespace sudko::ui
