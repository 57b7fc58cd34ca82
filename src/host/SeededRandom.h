#pragma once

#include "runtime/ports/Random.h"

#include <cstdint>

namespace vumo {

/// SplitMix64: the same numbers from the same seed on every machine.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : state(seed) {}

    double next() override {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
    }

private:
    std::uint64_t state;
};

} // namespace vumo
