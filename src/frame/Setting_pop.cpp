/*
 * Drives the settings dialog through one Motion state. _start connects the buttons and sets
 * Opening, play_loop then moves my_pop one frame a call, forwards to open and backwards to close,
 * and _stop ends the run once frame 1 is reached again. The switches hold no state: each toggle
 * changes the setting in main, and showSwitches redraws both from there.
 */
#include "frame/Setting_pop.h"

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/MyUtil.h"
#include "frame/SoundMaster.h"
#include "runtime/ports/Store.h"

namespace vumo {

Setting_pop::Setting_pop() : Base_pop("Setting_pop") {
    my_pop.gotoAndStop(1);
    _bg.alpha = bgAlpha;
    setSynchroBgAlpha(_bg, my_pop);
}

void Setting_pop::_start() {
    to_start();
    mystatus = Motion::Opening;
    myClickManager.addEventListener(sound_btn, [this] { toggleSound(); });
    myClickManager.addEventListener(push_btn, [this] { togglePush(); });
    myClickManager.addEventListener(close_btn, [this] { close(); });
    myClickManager.addEventListener(review_btn, [this] { openReview(); });
    // On iOS notifications are switched in the system's own settings.
    push_btn.visible = push_waku.visible = main.isOS() != Main::OS::iOS;
    showSwitches();
}

void Setting_pop::play_loop() {
    if (!startFlg)
        return;
    Base_pop::play_loop();
    if (mystatus == Motion::Opening && my_pop.isAtLastFrame())
        mystatus = Motion::Still;
    else if (mystatus == Motion::Opening)
        my_pop.nextFrame();
    else if (mystatus == Motion::Closing && my_pop.currentFrame() == 1)
        _stop();
    else if (mystatus == Motion::Closing)
        my_pop.prevFrame();
}

void Setting_pop::_stop() {
    // Needed although close() has done it already, because _stop can also be called while the
    // dialog is still open.
    myClickManager.removeEventListenerAll(*this);
    mystatus = Motion::Still;
    my_pop.gotoAndStop(1);
    to_stop();
}

void Setting_pop::close() {
    soundMaster.playSE(SoundMaster::SE_CLICK);
    // From here on the buttons are dead, so no tap can toggle or close again while the animation
    // runs backwards.
    myClickManager.removeEventListenerAll(*this);
    mystatus = Motion::Closing;
}

void Setting_pop::toggleSound() {
    // A stored 1 means muted, and any other number means sound on: 0 gives mute = true and stores
    // 1. The click comes last and so follows the new setting.
    const bool mute = main.so.number("soundNg") != 1;
    main.so.set("soundNg", mute ? 1.0 : 0.0);
    main.so.flush();
    soundMaster.setMuted(mute);
    showSwitches();
    soundMaster.playSE(SoundMaster::SE_CLICK);
}

void Setting_pop::togglePush() {
    soundMaster.playSE(SoundMaster::SE_CLICK);
    main.setPushNg(!main.pushNg());
    showSwitches();
}

void Setting_pop::openReview() {
    soundMaster.playSE(SoundMaster::SE_CLICK);
    MyUtil::_review();
    main.so.set("review", 1.0);
    main.so.flush();
}

void Setting_pop::showSwitches() {
    sound_btn.gotoAndStop(main.so.number("soundNg") == 1 ? "offFrame" : "onFrame");
    push_btn.gotoAndStop(main.pushNg() ? "offFrame" : "onFrame");
}

} // namespace vumo
