/*
 * Shows the boss's remark for the current step of the debt and lets the player share it. Opening
 * starts the card at its second frame, play_loop() moves it on by one frame per call, and the
 * share and close buttons stay hidden until the last frame is reached.
 */
#include "progress/chat/Prof_pop.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"
#include "runtime/display/TextField.h"
#include "services/MyTweet.h"

namespace vumo {

Prof_pop::Prof_pop(ClipSource source) : Base_pop(source) {
    setSynchroBgAlpha(child("_bg"), *this);
}

void Prof_pop::_start() {
    to_start();
    myClickManager.addEventListener(close_btn, [this] { _close_btn(); });
    myClickManager.addEventListener(tw_btn, [this] { _tw_btn(); });
    _reload();
    gotoAndStop(2);
    tw_btn.visible = close_btn.visible = false;
}

void Prof_pop::_reload() {
    // The remark is kept in a field so that _tw_btn() shares the very words that the card shows.
    hitokoto_str = pro.debtMasta.getHitokoto(savedata.debt_step());
    child<TextField>("_dialog.hitokoto_txt").setText(hitokoto_str);
}

void Prof_pop::play_loop() {
    if (!startFlg)
        return;
    Base_pop::play_loop();
    if (isAtLastFrame())
        tw_btn.visible = close_btn.visible = true;
    else
        nextFrame();
}

void Prof_pop::_tw_btn() {
    soundMaster.playSE(SoundMaster::SE_SMAPHO_TAP);
    shareText("社長：｢" + hitokoto_str + "｣");
}

void Prof_pop::_close_btn() {
    soundMaster.playSE(SoundMaster::SE_SMAPHO_TAP);
    _stop();
}

void Prof_pop::_stop() {
    myClickManager.removeEventListenerAll(*this);
    to_stop();
}

void Prof_pop::_remove() {
    myClickManager.removeEventListenerAll(*this);
}

} // namespace vumo
