// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/verlaufstabelle.h"

#include "commands/regelwerk.h"
#include "darstellung/verlaufsbild.h"
#include "ui/sprache.h"

#include <string>
#include <vector>

namespace sudko::ui {

namespace verlaufsbild = darstellung::verlaufsbild;

Verlaufstabelle::Verlaufstabelle(const Regelwerk& regeln, QObject* parent)
    : QAbstractTableModel(parent), regeln_(regeln) {}

int Verlaufstabelle::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(regeln_.verlauf.anzahl());
}

int Verlaufstabelle::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1 + 2 * FIRMEN;
}

// The numbers as the charts' hints print them, as the game prints its numbers.
QString Verlaufstabelle::wert(const Verlauf& v, std::size_t i, int c) {
    return QString::fromStdString(verlaufsbild::wertText(v.wertText(i, c)));
}

QString Verlaufstabelle::anteil(const VerlaufZeile& z, int c) {
    return QString::fromStdString(verlaufsbild::anteilText(anteilProzent(z.absatz[c])));
}

QVariant Verlaufstabelle::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    const VerlaufZeile& z = regeln_.verlauf.zeile(static_cast<std::size_t>(index.row()));
    if (index.column() == 0) return QString::number(z.runde);
    const int c = (index.column() - 1) / 2;
    return (index.column() - 1) % 2 == 0
               ? wert(regeln_.verlauf, static_cast<std::size_t>(index.row()), c)
               : anteil(z, c);
}

QVariant Verlaufstabelle::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole || o != Qt::Horizontal) return {};
    const std::vector<std::string> koepfe = verlaufsbild::tabellenKoepfe(regeln_.st.name);
    if (section < 0 || static_cast<std::size_t>(section) >= koepfe.size()) return {};
    return QString::fromStdString(koepfe[static_cast<std::size_t>(section)]);
}

int Verlaufstabelle::laengsteZeile(int spalte) const {
    const Verlauf& v = regeln_.verlauf;
    int zeile = -1;
    std::size_t laengste = 0;
    for (std::size_t i = 0; i < v.anzahl(); ++i) {
        const VerlaufZeile& z = v.zeile(i);
        std::size_t laenge;
        if (spalte == 0) {
            laenge = std::to_string(z.runde).size();
        } else {
            const int c = (spalte - 1) / 2;
            if ((spalte - 1) % 2 == 0) {
                // A long value's text is kept beside the row; a short one is quickly made.
                const std::string& text = v.gespeicherterText(i, c);
                laenge = text.empty() ? sudko::wertText(z.wert[c]).size() : text.size();
            } else {
                laenge = verlaufsbild::anteilText(anteilProzent(z.absatz[c])).size();
            }
        }
        if (laenge >= laengste) {
            laengste = laenge;
            zeile = static_cast<int>(i);
        }
    }
    return zeile;
}

void Verlaufstabelle::neuLesen() {
    beginResetModel();
    endResetModel();
}

} // namespace sudko::ui
