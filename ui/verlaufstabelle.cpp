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

// Serves the history as a flat, read-only table whose cell texts are made on request from the live
// history, while the row count and the text lengths are kept copies. nachziehen() brings these
// copies in line with the history and tells the views which rows went or came, so it has to run
// after the history changes. Until then data() answers only for rows that both the copy and the
// history have. laengsteZeile() searches the kept lengths alone and builds no text.
Verlaufstabelle::Verlaufstabelle(const Regelwerk& regeln, QObject* parent)
    : QAbstractTableModel(parent), regeln_(regeln) {}

// A valid parent is a cell, and cells have no children in a flat table.
int Verlaufstabelle::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : zeilen_;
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
    // The history can be shorter than the row count last announced, so the row is checked against
    // both before zeile() is asked for it.
    if (!index.isValid() || index.row() >= rowCount() ||
        static_cast<std::size_t>(index.row()) >= regeln_.rundenverlauf().anzahl())
        return {};
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    const VerlaufZeile& z = regeln_.rundenverlauf().zeile(static_cast<std::size_t>(index.row()));
    if (index.column() == 0) return QString::number(z.runde);
    // Column 3 gives (3 - 1) / 2 = 1 with remainder 0, the value of company 1; column 4 gives 1
    // with remainder 1, its share.
    const int c = (index.column() - 1) / 2;
    return (index.column() - 1) % 2 == 0
               ? wert(regeln_.rundenverlauf(), static_cast<std::size_t>(index.row()), c)
               : anteil(z, c);
}

QVariant Verlaufstabelle::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole || o != Qt::Horizontal) return {};
    const std::vector<std::string> koepfe = verlaufsbild::tabellenKoepfe(regeln_.stand().name);
    if (section < 0 || static_cast<std::size_t>(section) >= koepfe.size()) return {};
    return QString::fromStdString(koepfe[static_cast<std::size_t>(section)]);
}

std::array<std::uint32_t, Verlaufstabelle::SPALTEN> Verlaufstabelle::laengen(std::size_t i) const {
    const Verlauf& v = regeln_.rundenverlauf();
    const VerlaufZeile& z = v.zeile(i);
    std::array<std::uint32_t, SPALTEN> l{};
    l[0] = static_cast<std::uint32_t>(std::to_string(z.runde).size());
    for (int c = 0; c < FIRMEN; ++c) {
        // A long value's text is kept beside the row; a short one is quickly made.
        const std::string& text = v.gespeicherterText(i, c);
        // The value's length is taken before verlaufsbild::wertText shapes it for display, so it
        // serves to compare rows, not to give a width.
        l[static_cast<std::size_t>(1 + 2 * c)] = static_cast<std::uint32_t>(
            text.empty() ? sudko::wertText(z.wert[c]).size() : text.size());
        l[static_cast<std::size_t>(2 + 2 * c)] =
            static_cast<std::uint32_t>(verlaufsbild::anteilText(anteilProzent(z.absatz[c])).size());
    }
    return l;
}

int Verlaufstabelle::laengsteZeile(int spalte) const {
    if (spalte < 0 || spalte >= SPALTEN) return -1;
    int zeile = -1;
    std::uint32_t laengste = 0;
    for (std::size_t i = 0; i < laengen_.size(); ++i) {
        const std::uint32_t laenge = laengen_[i][static_cast<std::size_t>(spalte)];
        // Starting from 0, the comparison takes even an empty text, so -1 stays only when there
        // are no rows. Lengths 3, 5, 5, 4 give row 2.
        if (laenge >= laengste) {
            laengste = laenge;
            zeile = static_cast<int>(i);
        }
    }
    return zeile;
}

void Verlaufstabelle::nachziehen() {
    const Verlauf& v = regeln_.rundenverlauf();
    const std::size_t n = v.anzahl();
    const std::vector<std::string> namen(std::begin(regeln_.stand().name),
                                         std::end(regeln_.stand().name));
    if (namen_ != namen) {
        namen_ = namen;
        emit headerDataChanged(Qt::Horizontal, 0, SPALTEN - 1);
    }
    // beginn_ starts at 0, so gelesen_ is needed to force the first reading of a history whose
    // beginning is also 0.
    if (!gelesen_ || v.beginn() != beginn_) {
        beginResetModel();
        gelesen_ = true;
        beginn_ = v.beginn();
        erste_ = n ? v.nummer(0) : 0;
        zeilen_ = static_cast<int>(n);
        laengen_.clear();
        for (std::size_t i = 0; i < n; ++i) laengen_.push_back(laengen(i));
        endResetModel();
        return;
    }
    // The oldest rows the history has dropped, then the new ones at the end.
    const std::uint64_t erste = n ? v.nummer(0) : erste_ + laengen_.size();
    // With rows 10 to 14 shown and the history now starting at 12, two rows go; starting at 20,
    // the difference of 10 is capped at the 5 shown. An empty history removes them all.
    const auto weg = static_cast<int>(
        std::min<std::uint64_t>(erste - erste_, static_cast<std::uint64_t>(zeilen_)));
    if (weg > 0) {
        // Removing comes before adding, so that each kept row's index again matches its index in
        // the history.
        beginRemoveRows({}, 0, weg - 1);
        zeilen_ -= weg;
        laengen_.erase(laengen_.begin(), laengen_.begin() + weg);
        endRemoveRows();
    }
    erste_ = erste;
    if (static_cast<std::size_t>(zeilen_) < n) {
        beginInsertRows({}, zeilen_, static_cast<int>(n) - 1);
        // Kept rows are not measured again: with 3 left and n = 5, only rows 3 and 4 are.
        for (std::size_t i = laengen_.size(); i < n; ++i) laengen_.push_back(laengen(i));
        zeilen_ = static_cast<int>(n);
        endInsertRows();
    }
}

} // namespace sudko::ui
