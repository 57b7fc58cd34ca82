#pragma once

#include "frame/GameClip.h"
#include "runtime/display/Bitmap.h"

#include <optional>

namespace vumo {

/// One disc of the scratch card: a value under a silver layer that rubs off.
class ScratchMC : public GameClip {
public:
    explicit ScratchMC(ClipSource source) : GameClip(source) {}

    /// Lays fresh silver over a value.
    void _start(int value);
    /// Offers a point of the stage, and tells whether the panel took it. Only the first point of a frame counts.
    bool touch(Point finger);
    void play_loop();
    void toAllScratch() { maskBmp.picture = nullptr; }
    int scratched_percent() const { return _scratched_percent; }

    /// Another panel has been chosen.
    bool scratchNgFlg = false;

private:
    void erase(Point corner);
    void checkScratchPercent();

    Bitmap& maskBmp = child<Bitmap>("maskBmp");
    Pixels eraseCircleArea;
    std::optional<Point> pending;
    int _scratched_percent = 0;
};

} // namespace vumo
