/*
 * Runs a repeating callback from the stage's delivery signal, measured against the clock rather
 * than in frames.
 */
#include "runtime/Timer.h"

#include "runtime/Stage.h"
#include "runtime/ports/Clock.h"

namespace vumo {

void Timer::start(std::int64_t intervalMs, int repeatCount, std::function<void()> onTick) {
    const Clock& clock = stage().ports.clock;
    running = true;
    ticks = 0;
    dueMs = clock.ticksMs() + intervalMs;
    stage().onDeliver.connect(*this, [=, this, &clock] {
        const std::int64_t now = clock.ticksMs();
        if (now < dueMs)
            return;
        // With an interval of 100 due at 1000, a tick at 1030 sets 1100 and keeps the beat; one at
        // 1250 starts over at 1350.
        dueMs = (now - dueMs < intervalMs ? dueMs : now) + intervalMs;
        // Stopping comes before the callback, so that the last tick may start the timer again.
        if (repeatCount != FOREVER && ++ticks == repeatCount)
            stop();
        onTick();
    });
}

void Timer::stop() {
    running = false;
    stage().onDeliver.disconnect(*this);
}

} // namespace vumo
