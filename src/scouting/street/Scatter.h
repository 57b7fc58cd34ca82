#pragma once

#include "frame/MyUtil.h"
#include "runtime/Numbers.h"

namespace vumo {

/// A random whole offset from the middle of a marker that is `extent` across.
inline int scatter(double extent) {
    const int half = toWhole(extent / 2);
    return MyUtil::xGetRandom(-half, half);
}

} // namespace vumo
