#pragma once

namespace vumo {

/// The way in which a figure of the street is made to face, wherever it is going.
enum Muki { MUKI_FREE = 0, MUKI_RIGHT = 1, MUKI_LEFT = 2 };

/// The horizontal scale of a figure that is drawn facing right. With nowhere to go, it keeps the one that it has.
constexpr double facingScale(Muki forced, double heading, double scale) {
    if (forced != MUKI_FREE)
        return forced == MUKI_RIGHT ? 1 : -1;
    if (heading == 0)
        return scale;
    return heading > 0 ? 1 : -1;
}

} // namespace vumo
