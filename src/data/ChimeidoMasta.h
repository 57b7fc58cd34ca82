#pragma once

#include "data/TextMasta.h"

namespace vumo {

/// The club's levels of fame.
class ChimeidoMasta {
public:
    explicit ChimeidoMasta(MastaTable table) : levels(std::move(table)) {}

    int getMaxLv() const { return levels.size(); }
    /// The price of rising from a level to the next.
    double getStepUpCost(int level) const { return levels.clamped(level).real(1); }
    double getRewardAverage(int level) const { return levels.clamped(level).real(2); }
    double getBairitsu(int level) const { return levels.clamped(level).real(3); }

private:
    MastaTable levels;
};

} // namespace vumo
