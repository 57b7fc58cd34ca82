/*
 * Shows one feeling at a time in the balloon, removing the last picture before adding the next and
 * restarting the balloon.
 */
#include "day/live/LiveEmotion.h"

#include "data/Pro.h"

namespace vumo {

void LiveEmotion::playEmotion(int emotion) {
    if (emotion < 1)
        return;
    _in.removeChildren();
    _in.addNew<Clip>("emoMC", Pro::getEmotionClass(emotion));
    visible = true;
    _fukidashi.gotoAndPlay(1);
}

void LiveEmotion::_stop() {
    visible = false;
    _fukidashi.stop();
    _in.removeChildren();
}

} // namespace vumo
