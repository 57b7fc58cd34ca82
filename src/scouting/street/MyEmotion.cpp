/*
 * Steps the balloon's frames forward to open it and backward to close it, with the emotion visible
 * only in between. The caller reads the frame count and decides when to call _stop.
 */
#include "scouting/street/MyEmotion.h"

#include "data/Pro.h"

namespace vumo {

void MyEmotion::_start(Emotion emotion) {
    startFlg = State::Opening;
    visible = true;
    play_frame = 0;
    // The clip of the last emotion has to go first, or both would lie in the holder.
    holder.removeChildren();
    emoMC = holder.addNew<Clip>("emoMC", Pro::getEmotionClass(emotion));
    emoMC->stop();
    emoMC->visible = false;
}

void MyEmotion::play_loop() {
    switch (startFlg) {
    case State::Closed: break;
    case State::Opening:
        if (_fukidashi.isAtLastFrame()) {
            startFlg = State::Showing;
            emoMC->visible = true;
            emoMC->play();
        } else {
            _fukidashi.nextFrame();
        }
        break;
    case State::Showing: ++play_frame; break;
    case State::Closing:
        if (_fukidashi.currentFrame() == 1)
            stopComplete();
        else
            _fukidashi.prevFrame();
        break;
    }
}

void MyEmotion::_stop() {
    startFlg = State::Closing;
    // No emotion clip exists if _stop comes before the first _start.
    if (emoMC) {
        emoMC->stop();
        emoMC->visible = false;
    }
}

void MyEmotion::stopComplete() {
    visible = false;
    startFlg = State::Closed;
}

} // namespace vumo
