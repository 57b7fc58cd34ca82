#pragma once

#include "runtime/display/Clip.h"

namespace vumo {

/// A row of five stars, `star1` to `star5`, lit up to a rank.
class RankStars : public Clip {
public:
    explicit RankStars(ClipSource source) : Clip(source) {}

    void setRank(int rank) {
        for (int star = 1; star <= STARS; ++star)
            child("star" + std::to_string(star)).gotoAndStop(star <= rank ? "onFrame" : "offFrame");
    }

private:
    static constexpr int STARS = 5;
};

} // namespace vumo
