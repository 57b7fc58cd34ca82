/*
 * Turns the text of a master table into numbered rows and converts their cells to numbers when
 * asked. Errors name the table and row, so that a wrong cell can be found in its file.
 */
#include "data/TextMasta.h"

#include "runtime/Numbers.h"
#include "runtime/Stage.h"
#include "runtime/library/Library.h"

#include <charconv>
#include <stdexcept>

namespace vumo {

double MastaRow::real(int column) const {
    constexpr double NO_NUMBER = std::numeric_limits<double>::quiet_NaN();
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    if (!cells.has(column))
        return NO_NUMBER;
    std::string_view digits = cells[column];
    // Blanks around a number are allowed, and a cell of blanks alone reads as 0.
    const std::size_t first = digits.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return 0;
    digits = digits.substr(first, digits.find_last_not_of(BLANKS) + 1 - first);
    // from_chars accepts no leading plus, so it is dropped: "+5" reads as 5. Before a minus it
    // stays, so "+-5" remains no number.
    if (digits.starts_with('+') && !digits.substr(1).starts_with('-'))
        digits.remove_prefix(1);
    const char* end = digits.data() + digits.size();
    double value = 0;
    // The number must reach the end of the text. "12px" stops at the p and gives NaN, not 12.
    return std::from_chars(digits.data(), end, value).ptr == end ? value : NO_NUMBER;
}

int MastaRow::whole(int column) const {
    return toWhole(real(column));
}

void MastaRow::require(bool holds, int column, const std::string& rule) const {
    if (!holds)
        throw std::runtime_error(table + ".csv, row " + std::to_string(number) + ", column " + std::to_string(column) +
                                 " (\"" + text(column) + "\"): " + rule);
}

TextMasta::TextMasta(Source texts) : source(std::move(texts)) {
    // The stage is asked for its library at each read, not here, so the object can be made before
    // the library is there.
    if (!source)
        source = [](const std::string& field) { return stage().library().table(field); };
}

MastaTable TextMasta::read(const std::string& field, int leastRows) const {
    MastaTable table;
    for (const MyUtil::Row& cells : MyUtil::textFieldToArrayArray(source(field)))
        table.push_back({field, table.size() + 1, cells});
    // Names the first row that is lacking: with two rows where three are needed, row 3.
    if (table.size() < leastRows)
        throw std::runtime_error(field + ".csv, row " + std::to_string(table.size() + 1) + ": the table needs " +
                                 std::to_string(leastRows) + " rows");
    return table;
}

} // namespace vumo
