#pragma once

namespace vumo {

/// All the game's luck. It is a port so that a whole game can be replayed from a seed.
class Random {
public:
    virtual ~Random() = default;

    /// A number from 0 up to, but not including, 1.
    virtual double next() = 0;
};

} // namespace vumo
