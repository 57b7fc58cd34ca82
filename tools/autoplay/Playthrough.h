#pragma once

#include "drive/Driver.h"
#include "host/SeededRandom.h"

#include <optional>

namespace vumo {

class Savedata;

/// One player's game from start to start: the running program, the frames played in all, and the player's own whims.
class Playthrough {
public:
    explicit Playthrough(const Options& settings, Driver::Pace pace = Driver::Pace::Virtual);

    Driver& game() { return *running; }
    const Savedata& savedata() const;
    std::int64_t frames() const { return earlierFrames + running->frameCount(); }

    /// Quits, and starts again after some time.
    void restart(std::int64_t awayMs);
    /// A whim, from `low` to `high`. It takes nothing from the game's own luck.
    int roll(int low, int high) { return low + static_cast<int>(whims.next() * (high - low + 1)); }

private:
    Options options;
    Driver::Pace pace;
    SeededRandom whims;
    std::optional<Driver> running;
    std::int64_t earlierFrames = 0;
};

} // namespace vumo
