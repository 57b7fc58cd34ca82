#pragma once

#include <cstdint>
#include <limits>

namespace vumo {

/// Cuts a real toward zero. NaN gives 0, and what does not fit gives the nearest value that does.
template <class Whole = int>
constexpr Whole toWhole(double value) {
    using Limits = std::numeric_limits<Whole>;
    if (value != value)
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<Whole>(value);
}

constexpr double radians(double degrees) {
    return degrees * 3.14159265358979323846 / 180;
}

} // namespace vumo
