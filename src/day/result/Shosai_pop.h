#pragma once

#include "data/ResultData.h"
#include "frame/Base_pop.h"

namespace vumo {

/// The Ferris wheel of the day's result: each gondola carries one date.
class Shosai_pop : public Base_pop {
public:
    explicit Shosai_pop(ClipSource source);

    void _start(const std::vector<ResultData>& results, std::function<void()> onBack);
    void play_loop() override;
    void _remove() override;

private:
    struct Gondola {
        Clip& clip;
        double radius;
        double startAngle;
    };

    void fill(Clip& cabin, const ResultData* result);
    void turn();

    DisplayObject& paul = child<DisplayObject>("bone.paul");
    Clip& back_btn = child("back_btn");
    const Point hub = globalToLocal(paul.localToGlobal());
    std::vector<Gondola> gondolas;
    /// In degrees; it stays from one opening to the next.
    double angle = 0;
};

} // namespace vumo
