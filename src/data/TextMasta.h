#pragma once

#include "frame/MyUtil.h"

#include <functional>

namespace vumo {

/// One row of a master table, with its cells converted on request. Columns count from 1.
class MastaRow {
public:
    MastaRow(std::string tableName, int rowNumber, MyUtil::Row rowCells)
        : table(std::move(tableName)), number(rowNumber), cells(std::move(rowCells)) {}

    /// A cell that is missing or no number gives the empty text, NaN or 0. A cell of blanks is the number 0.
    std::string text(int column) const { return cells.has(column) ? cells[column] : ""; }
    double real(int column) const;
    int whole(int column) const;

    /// Raises an error that names table, row and column unless `holds`.
    void require(bool holds, int column, const std::string& rule) const;

private:
    std::string table;
    int number;
    MyUtil::Row cells;
};

using MastaTable = OneBased<MastaRow>;

/// The master tables as they are written in assets/tables/.
class TextMasta {
public:
    using Source = std::function<std::string(const std::string& field)>;

    /// Reads from the library, unless another source is given.
    explicit TextMasta(Source texts = {});

    /// A table with fewer rows than `leastRows` is an error.
    MastaTable read(const std::string& field, int leastRows = 1) const;

private:
    Source source;
};

} // namespace vumo
