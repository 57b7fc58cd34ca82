/*
 * Opens the notice by growing its body from a tenth to full size, and closes it by shrinking it
 * back. A single tween serves both directions, and closeFunction is called once the shrinking is
 * done.
 */
#include "services/Push_pop.h"

#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"

#include <utility>

namespace vumo {

namespace {

constexpr double SMALLEST = 0.1;
constexpr double SECONDS = 0.3;

} // namespace

void Push_pop::_start(std::function<void()> onClosed) {
    // The old tween is finished before closeFunction is replaced below.
    tween.finish();
    to_start();
    closeFunction = std::move(onClosed);
    addEvents();
    scaleBody(SMALLEST, 1, Ease::BackOut);
}

void Push_pop::addEvents() {
    myClickManager.addEventListener(ok_btn, [this] { close(); });
}

void Push_pop::_remove() {
    myClickManager.removeEventListener(ok_btn);
    // Removal drops the callback without calling it.
    closeFunction = nullptr;
    tween.stop();
}

void Push_pop::close() {
    // Ignores clicks while the notice is still growing or already shrinking.
    if (tween.isRunning())
        return;
    myClickManager.removeEventListener(ok_btn);
    soundMaster.playSE(SoundMaster::SE_CLICK);
    scaleBody(_in.scaleX, SMALLEST, Ease::BackIn, [this] {
        to_stop();
        // The member is emptied before the call, so a callback that starts the notice again keeps
        // the new closeFunction.
        if (const auto report = std::exchange(closeFunction, nullptr))
            report();
    });
}

void Push_pop::scaleBody(double from, double to, Ease ease, std::function<void()> onDone) {
    tween.start(
        from, to, SECONDS, ease, [this](double scale) { _in.setScale(scale); }, std::move(onDone));
}

} // namespace vumo
