/*
 * Runs the game in a Driver that each restart replaces, while the frame total, the clock and the
 * whims carry on from one run to the next.
 */
#include "autoplay/Playthrough.h"

#include "frame/Main.h"

namespace vumo {

Playthrough::Playthrough(const Options& settings, Driver::Pace pace)
    : options(settings), pace(pace), whims(~settings.seed.value_or(1)) {
    options.seed = options.seed.value_or(1);
    running.emplace(options, nullptr, pace);
}

const Savedata& Playthrough::savedata() const {
    return *running->main().savedata;
}

void Playthrough::restart(std::int64_t awayMs) {
    // Read before the reset, because the driver's own count goes with it.
    earlierFrames = frames();
    options.nowMs = running->nowMs() + awayMs;
    options.seed = roll(0, 1'000'000'000);
    running.reset();
    running.emplace(options, nullptr, pace);
}

} // namespace vumo
