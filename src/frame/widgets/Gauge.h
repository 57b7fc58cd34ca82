#pragma once

#include "runtime/display/Clip.h"

#include <algorithm>

namespace vumo {

/// A bar that fills from the left.
class Gauge : public Clip {
public:
    explicit Gauge(ClipSource source) : Clip(source) {}

    /// Empty at 0 and full at 1. What is not a number, such as 0 out of 0, is empty.
    void setRatio(double ratio) { level.scaleX = ratio > 0 ? std::min(ratio, 1.0) : 0; }
    double ratio() const { return level.scaleX; }

private:
    DisplayObject& level = child<DisplayObject>("level");
};

} // namespace vumo
