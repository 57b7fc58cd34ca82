/*
 * Runs the dialog as a small state machine: _start sets Opening, play_loop advances the frames and
 * sets Open, and answer sets Closed. The buttons listen from the start, but an answer counts in
 * Open alone.
 */
#include "services/Review_pop.h"

#include "data/Savedata.h"
#include "frame/MyClickManager.h"
#include "frame/MyUtil.h"
#include "frame/SoundMaster.h"

namespace vumo {

Review_pop::Review_pop() : Base_pop("Review_pop") {
    _bg.alpha = bgAlpha;
    setSynchroBgAlpha(_bg, *this);
}

void Review_pop::_start() {
    to_start();
    gotoAndStop(1);
    mystatus = Status::Opening;
    myClickManager.addEventListener(yes_btn, [this] { answer(true); });
    myClickManager.addEventListener(no_btn, [this] { answer(false); });
}

void Review_pop::play_loop() {
    if (mystatus != Status::Opening)
        return;
    // Tested before nextFrame, so the dialog becomes Open one call after the last frame was
    // reached.
    if (isAtLastFrame())
        mystatus = Status::Open;
    nextFrame();
    Base_pop::play_loop();
}

void Review_pop::_remove() {
    myClickManager.removeEventListenerAll(*this);
    Base_pop::_remove();
}

void Review_pop::answer(bool willReview) {
    if (mystatus != Status::Open)
        return;
    soundMaster.playSE(SoundMaster::SE_CLICK);
    savedata.yudoEnd();
    if (willReview)
        MyUtil::_review();
    // With the listeners gone and the status Closed, a second click can't answer again.
    myClickManager.removeEventListenerAll(*this);
    mystatus = Status::Closed;
    to_stop();
}

} // namespace vumo
