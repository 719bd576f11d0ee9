// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One dialog class for all ten templates: it builds its controls from the template data,
// copies the transfer record into them on opening and, on OK, back into the record.
#include "game/transfer.h"
#include "resources/dialogvorlagen.h"

#include "darstellung/dialogpassung.h"

#include <QDialog>
#include <QMap>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QPushButton;

namespace sudko::ui {

class VorlagenDialog : public QDialog {
    Q_OBJECT
public:
    // `titel` replaces the template's caption when it is not empty. The dialog stands at the
    // template's position relative to the client area of `besitzer`.
    VorlagenDialog(const vorlagen::Dialogvorlage& vorlage, Transfersatz* satz,
                   std::string_view titel, QWidget* besitzer);

    // Runs the dialog modally and returns the id of the button that closed it (1 or 2).
    int ausfuehren();

    const vorlagen::Dialogvorlage& vorlage() const { return vorlage_; }
    // The property of a read-only field that holds what a screen reader reads of it: the
    // record's line, unbroken, in the words the front-end core gives it.
    static constexpr const char* VORGELESEN = "vorgelesen";
    // Whether `o` is a read-only text control of a template dialog: a line of the rules.
    static bool istAnzeige(const QObject* o);
    // The control with this template id, or nullptr.
    QWidget* steuerelement(int id) const { return elemente_.value(id, nullptr); }
    // The controls in the order a screen reader reads them: line by line, each from the left.
    const QList<QWidget*>& lesefolge() const { return lesefolge_; }

    // The lines beside the fields darstellung::vorschauFelder names (the prices): `vorschau`
    // gives them from the fields' texts, in that order, and is asked again whenever one of
    // the fields changes. The dialog widens for them; a screen reader reads each line after
    // its field, and as the field's description; the lines are wide enough for each of
    // `muster`, the longest they may show.
    using Vorschau = std::function<std::vector<std::string>(const std::vector<std::string>&)>;
    void vorschauZeigen(Vorschau vorschau, const std::vector<std::string>& muster);
    // The preview line beside the field with this template id, or nullptr.
    QLabel* vorschauzeile(int id) const { return vorschauzeilen_.value(id, nullptr); }

    void done(int r) override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct Bindung {
        Feld feld;
        QWidget* widget;
    };

    QWidget* erzeuge(const vorlagen::Steuerelement& e);
    void binde(Transfersatz* satz);
    void anordnen();
    void hineinKopieren();
    void zurueckKopieren();
    void setzeAnfangsfokus();
    void beschriften();
    void vorschauFuellen();

    const vorlagen::Dialogvorlage& vorlage_;
    QMap<int, QWidget*> elemente_;
    // Every control, in template order.
    std::vector<QWidget*> inVorlage_;
    QList<QWidget*> lesefolge_;
    std::vector<Bindung> bindungen_;
    // The layout anordnen() gave, in the dialog's units.
    darstellung::Dialoglayout layout_;
    std::optional<darstellung::Dialogeinheiten> einheiten_;
    Vorschau vorschau_;
    QMap<int, QLabel*> vorschauzeilen_;
};

} // namespace sudko::ui
