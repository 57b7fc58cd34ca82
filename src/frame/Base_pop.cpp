/*
 * Opens a dialog at the origin, parks it at CLOSED_X when closed, and fades its backdrop with a
 * clip's frames.
 */
#include "frame/Base_pop.h"

namespace vumo {

Base_pop::Base_pop(ClipSource source) : GameClip(source) {
    visible = false;
    stop();
}

void Base_pop::to_start() {
    startFlg = true;
    moveTo({0, 0});
    visible = true;
    if (bgMC)
        bgMC->alpha = 0;
}

void Base_pop::to_stop() {
    startFlg = false;
    x = CLOSED_X;
    visible = false;
}

void Base_pop::play_loop() {
    if (bgMC && synchroMC)
        bgMC->alpha = bgAlpha * synchroMC->currentFrame() / synchroMC->totalFrames();
}

void Base_pop::_remove() {
    bgMC = nullptr;
    synchroMC = nullptr;
}

void Base_pop::setSynchroBgAlpha(DisplayObject& backdrop, Clip& target) {
    // Must be read before to_start sets the backdrop to 0. With 0.6 here, frame 5 of 10 gives 0.3.
    bgAlpha = backdrop.alpha;
    bgMC = &backdrop;
    synchroMC = &target;
}

} // namespace vumo
