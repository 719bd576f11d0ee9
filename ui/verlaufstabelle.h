// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numbers of the history window's charts as a table, for the keyboard and for screen
// readers: one row a round, and for each company its value and its market share.
#include "game/verlauf.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace sudko {
class Regelwerk;
}

namespace sudko::ui {

class Verlaufstabelle : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit Verlaufstabelle(const Regelwerk& regeln, QObject* parent = nullptr);

    // Column 0 is the round; then company c has the columns 1 + 2c (value) and 2 + 2c
    // (share).
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    // Company c's value in row i and its market share in row z as the window shows them.
    static QString wert(const Verlauf& v, std::size_t i, int c);
    static QString anteil(const VerlaufZeile& z, int c);

    // Follows the history: drops the rows it no longer holds and adds the new ones, or reads
    // it again when it began anew; the heads follow the owners' names.
    void nachziehen();

    // The row whose text in `spalte` has the most characters (the last of several), -1 without
    // rows: the one to measure for the column's width. A value can have thousands of
    // digits, and digits are as wide as each other.
    int laengsteZeile(int spalte) const;

private:
    static constexpr int SPALTEN = 1 + 2 * FIRMEN;
    // The lengths of a row's texts, column by column.
    std::array<std::uint32_t, SPALTEN> laengen(std::size_t i) const;

    const Regelwerk& regeln_;
    // The rows shown, the history's beginning and the number of its first row then, and the
    // lengths of each row's texts.
    int zeilen_ = 0;
    bool gelesen_ = false;
    std::uint64_t beginn_ = 0, erste_ = 0;
    std::vector<std::array<std::uint32_t, SPALTEN>> laengen_;
    std::vector<std::string> namen_;
};

} // namespace sudko::ui
