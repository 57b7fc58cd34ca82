#pragma once

#include "runtime/Owner.h"

#include <cstdint>
#include <functional>

namespace vumo {

/// Calls back at intervals of real time, between frames. It stops when it is destroyed.
class Timer : public Owner {
public:
    static constexpr int FOREVER = 0;

    /// Starts afresh. Ticks that were missed, while the game was in the background for one, are not made up for.
    void start(std::int64_t intervalMs, int repeatCount, std::function<void()> onTick);
    void stop();
    bool isRunning() const { return running; }

private:
    bool running = false;
    std::int64_t dueMs = 0;
    int ticks = 0;
};

} // namespace vumo
