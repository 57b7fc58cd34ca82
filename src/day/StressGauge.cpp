/*
 * Scales the bar by stress points over the limit, held to 0 to 1; 45 of 100 gives 0.45 and
 * `normalFrame`.
 */
#include "day/StressGauge.h"

#include "data/Savedata.h"
#include "data/WomanDataMasta.h"

namespace vumo {

void StressGauge::show(const WomanDataMasta& woman) {
    const double share = 1.0 * savedata.getStressPt(woman.getIndex()) / woman.getStressLimit();
    _masker.scaleX = std::clamp(share, 0.0, 1.0);
    fuman_icon.gotoAndStop(share <= 0.3 ? "goodFrame" : share <= 0.6 ? "normalFrame" : "badFrame");
}

} // namespace vumo
