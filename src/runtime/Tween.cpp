/*
 * Drives a value once a frame through an easing until the time, counted in frames, has run out.
 */
#include "runtime/Tween.h"

#include "runtime/Stage.h"

#include <cmath>

namespace vumo {

void Tween::start(double from, double to, double seconds, Ease ease, std::function<void(double)> apply,
                  std::function<void()> onDone) {
    show = [=](double time) { apply(std::lerp(from, to, eased(ease, time))); };
    done = std::move(onDone);
    framesRun = 0;
    show(0);
    // Half a second makes 12 frames, so the third signal shows 0.25. A length of zero finishes on
    // the first signal.
    stage().onTween.connect(*this, [this, frames = seconds * Stage::DESIGN_RATE] {
        if (++framesRun >= frames)
            finish();
        else
            show(framesRun / frames);
    });
}

void Tween::finish() {
    if (!isRunning())
        return;
    show(1);
    // Taken out first because stop clears it, and called last so that it may start this tween
    // again.
    const auto report = std::move(done);
    stop();
    if (report)
        report();
}

void Tween::stop() {
    show = nullptr;
    done = nullptr;
    stage().onTween.disconnect(*this);
}

} // namespace vumo
