#pragma once

#include "runtime/ports/Clock.h"

namespace vumo {

/// The machine's clocks.
class RealClock : public Clock {
public:
    std::int64_t nowMs() const override;
    std::int64_t ticksMs() const override;
    Date today() const override;
};

/// A clock that moves only when it is told to. Its calendar is that of UTC, so that a replay is the same anywhere.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(std::int64_t startMs) : wallOffset(startMs) {}

    void passFrame() { ++frames; }
    /// Moves the wall clock alone, backward too.
    void wait(std::int64_t ms) { wallOffset += ms; }

    std::int64_t nowMs() const override { return wallOffset + ticksMs(); }
    std::int64_t ticksMs() const override;
    Date today() const override;

private:
    std::int64_t wallOffset;
    std::int64_t frames = 0;
};

} // namespace vumo
