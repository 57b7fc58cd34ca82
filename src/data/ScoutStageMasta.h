#pragma once

#include "data/TextMasta.h"

namespace vumo {

/// The scout levels of one area. Asking for a level that it does not have is an error.
class ScoutStageMasta {
public:
    static constexpr int MAX_LV = 5;

    explicit ScoutStageMasta(MastaTable table);

    int getMaxLv() const { return levels.size(); }
    /// The experience that leads from a level to the next.
    int getMustExp(int level) const { return row(level).whole(1); }
    /// The advertising car's price, the experience that it brings, and the seconds that it is away.
    int getSendenCarCost(int level) const { return row(level).whole(2); }
    int getSendenCarExp(int level) const;
    int getHouchiTime(int level) const { return row(level).whole(4); }

private:
    const MastaRow& row(int level) const;

    MastaTable levels;
};

} // namespace vumo
