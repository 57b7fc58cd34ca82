#pragma once

#include "runtime/display/Clip.h"

namespace vumo {

/// A row of five stars, `star1` to `star5` unless they have another stem, lit up to a rank.
class RankStars : public Clip {
public:
    explicit RankStars(ClipSource source, std::string nameStem = "star") : Clip(source), stem(std::move(nameStem)) {}

    void setRank(int rank) {
        for (int star = 1; star <= STARS; ++star)
            child(stem + std::to_string(star)).gotoAndStop(star <= rank ? "onFrame" : "offFrame");
    }

private:
    static constexpr int STARS = 5;

    std::string stem;
};

} // namespace vumo
