/*
 * Steps the change from one photo to the other, holds the result for a while, then raises
 * animationCompleteFlg, which the owner polls and answers with _stop.
 */
#include "day/intro/KakouAnimation.h"

#include "frame/SoundMaster.h"

namespace vumo {

void KakouAnimation::_start(PicturePtr before, PicturePtr after) {
    to_start();
    beforeBmp.picture = std::move(before);
    afterBmp.picture = std::move(after);
    preload();
    _window.gotoAndStop(2);
    over_mask.gotoAndStop(1);
    under_mask.gotoAndStop(1);
    mystatus = Status::Reveal;
    wait_cnt = 0;
    animationCompleteFlg = false;
}

void KakouAnimation::play_loop() {
    if (!startFlg)
        return;
    // Hold lasts 12 calls; the flag goes up on the call after them.
    if (mystatus == Status::Reveal)
        reveal();
    else if (mystatus == Status::Done)
        animationCompleteFlg = true;
    else if (++wait_cnt == wait_interval)
        mystatus = Status::Done;
}

void KakouAnimation::reveal() {
    if (_window.currentFrame() == _window.labels().front().frame)
        soundMaster.playSE(SoundMaster::SE_KAKOU);
    if (_window.isAtLastFrame())
        mystatus = Status::Hold;
    // The masks are stepped by hand along with the window, which keeps the three on matching
    // frames.
    for (Clip* part : {&_window, &over_mask, &under_mask})
        part->nextFrame();
}

void KakouAnimation::_stop() {
    to_stop();
    animationCompleteFlg = false;
}

} // namespace vumo
