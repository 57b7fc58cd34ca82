/*
 * Reads the repayment steps and derives from them the first step at which each area is open.
 */
#include "data/DebtMasta.h"

namespace vumo {

DebtMasta::DebtMasta(const MastaTable& table, int areaCount) {
    for (const MastaRow& row : table) {
        lines.push_back({row.real(1), row.real(2), row.real(3), row.whole(4), row.whole(5), row.text(6)});
        // Runs once for each newly opened area: if step 5 raises the limit from 2 to 4, areas 3
        // and 4 both get 5.
        while (areaKaihouMustStepArray.size() < std::min(row.whole(4), areaCount))
            areaKaihouMustStepArray.push_back(lines.size());
    }
    table[table.size()].require(areaKaihouMustStepArray.size() == areaCount, 4, "no step opens the last area");
}

} // namespace vumo
