#pragma once

#include "runtime/Easing.h"
#include "runtime/Owner.h"

#include <functional>

namespace vumo {

/// Moves a value from one number to another over some frames. It stops when it is destroyed.
class Tween : public Owner {
public:
    /// Applies `from` at once, and replaces whatever this tween was doing.
    void start(double from, double to, double seconds, Ease ease, std::function<void(double)> apply,
               std::function<void()> onDone = {});
    /// Jumps to the end, as though the time had passed.
    void finish();
    /// Stays where it is and never reports its end.
    void stop();
    bool isRunning() const { return static_cast<bool>(show); }

private:
    std::function<void(double time)> show;
    std::function<void()> done;
    int framesRun = 0;
};

} // namespace vumo
