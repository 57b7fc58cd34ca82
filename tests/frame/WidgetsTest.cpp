/*
 * Checks that stars and gauges show what they are given and stay within their limits.
 */
#include "frame/Main.h"
#include "frame/widgets/Gauge.h"
#include "frame/widgets/RankStars.h"
#include "support/GameTest.h"

#include <cmath>

namespace vumo {

using WidgetsTest = GameTest;

TEST_F(WidgetsTest, StarsAreLitUpToTheRankAndGoOutAgain) {
    start();
    const auto stars = main().addNew<RankStars>("stars", "RankStars");
    // Falling ranks, since stars lit for 5 have to go out again for 2 and 0.
    for (const int rank : {5, 2, 0}) {
        stars->setRank(rank);
        step();
        for (int star = 1; star <= 5; ++star)
            EXPECT_EQ(stars->child("star" + std::to_string(star)).currentLabel() == "onFrame", star <= rank);
    }
}

TEST_F(WidgetsTest, AGaugeStaysBetweenEmptyAndFull) {
    start();
    const auto gauge = main().addNew<Gauge>("gauge", "Gauge");
    // Beyond either end the nearest end is shown, 1 for 1.5 and 0 for -1. NaN counts as empty.
    for (const auto& [asked, shown] : {std::pair{0.25, 0.25}, {1.5, 1}, {-1, 0}, {std::nan(""), 0}}) {
        gauge->setRatio(asked);
        step();
        EXPECT_EQ(gauge->ratio(), shown);
    }
}

} // namespace vumo
