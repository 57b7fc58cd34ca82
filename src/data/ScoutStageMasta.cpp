/*
 * Checks an area's level table as it is taken over, and sends each lookup by level through one
 * range check.
 */
#include "data/ScoutStageMasta.h"

#include "runtime/Numbers.h"

#include <stdexcept>

namespace vumo {

ScoutStageMasta::ScoutStageMasta(MastaTable table) : levels(std::move(table)) {
    // The last row lends its name to the error, so the table needs at least one row.
    levels[levels.size()].require(levels.size() == MAX_LV, 1, "an area has exactly five levels");
    for (const MastaRow& level : levels)
        level.require(level.whole(1) > 0, 1, "a level needs some experience");
}

// Only the product is made whole: 1.5 times 100 gives 150.
int ScoutStageMasta::getSendenCarExp(int level) const {
    return toWhole(row(level).real(3) * row(level).real(5));
}

const MastaRow& ScoutStageMasta::row(int level) const {
    if (level > getMaxLv())
        throw std::out_of_range("CAUTION:ScoutStageMasta:Lvが上限を超えています");
    if (level < 1)
        throw std::out_of_range("CAUTION:ScoutStageMasta:Lvが下限を超えています");
    return levels[level];
}

} // namespace vumo
