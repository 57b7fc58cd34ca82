#pragma once

#include "runtime/display/Shape.h"

namespace vumo {

/// A tap blocker: an invisible rectangle that makes every tap on it land on a dialog.
class dummySprite : public Shape {
public:
    dummySprite() : Shape({}) { visible = false; }

    /// The usual area reaches past the edges of the tallest screen.
    void _start(Container& user, Rect area = {-100, -270, 840, 1500}, int layerIndex = 0);
    void _remove();
};

} // namespace vumo
