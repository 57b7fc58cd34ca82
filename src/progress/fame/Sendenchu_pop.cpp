/*
 * Plays the celebration and then a dialog with the gains, as a chain of states that play_loop()
 * moves on. The animation runs forward to its end, the dialog opens frame by frame, waits for the
 * close button with an advertisement on show, and runs backward to its first frame. Closing hides
 * everything and raises endFlg for the owner.
 */
#include "progress/fame/Sendenchu_pop.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/MyUtil.h"
#include "frame/SoundMaster.h"

#include <algorithm>

namespace vumo {

namespace {

// _start() plays the party sound once, and this frame of the animation plays it again.
constexpr int SECOND_CRACKER_FRAME = 11;
/// The frame of the commercial on which the viewers are won over.
constexpr int HIT_FRAME = 111;
constexpr int BACKDROP_FRAMES = 20;
constexpr double BACKDROP_ALPHA = 0.3;
constexpr double PANEL_Y_WITHOUT_AD = 275;
constexpr double CLOSE_Y_WITHOUT_AD = 575;
constexpr double CLOSE_Y_BELOW_AD = 666;
constexpr double OFF_STAGE_X = 3000;

} // namespace

Sendenchu_pop::Sendenchu_pop(ClipSource source)
    : GameClip(source), ad(_dialog.child("_in"), *main.ad_rectan_384, "_waku", "rec_384", "dummyMC") {
    // Keeps the animation and the dialog stopped and hidden until _start().
    _remove();
}

void Sendenchu_pop::_start() {
    startFlg = State::Celebrating;
    moveTo({0, 0});
    visible = true;
    _bg.alpha = 0;
    soundMaster.playSE(SoundMaster::SE_PARTY_OPEN);
    _animation.visible = true;
    _animation.gotoAndStop(1);
    _window.gotoAndStop(1);
    ad.prepare();
    layOut();
    _reload();
}

void Sendenchu_pop::layOut() {
    // The panel's default position was stored at construction, before this method could move it,
    // so an opening with an advertisement can restore it after one without.
    panel.y = ad.allowed() ? dialog_default_position.y : PANEL_Y_WITHOUT_AD;
    close_btn.y = ad.allowed() ? CLOSE_Y_BELOW_AD : CLOSE_Y_WITHOUT_AD;
}

void Sendenchu_pop::_reload() {
    const int level = savedata.chimeidoLv();
    const ChimeidoMasta& masta = pro.getChimeidoMasta();
    numRp.replace({{"NN", MyUtil::Han2Zen(static_cast<int>(pro.getCustomerListNoArray(level).size()))}});
    panel.child<TextField>("before_txt").setText(MyUtil::yen(masta.getRewardAverage(level - 1)));
    panel.child<TextField>("after_txt").setText(MyUtil::yen(masta.getRewardAverage(level)));
    _window.child("audience").gotoAndStop(level);
}

void Sendenchu_pop::play_loop() {
    if (!isActive())
        return;
    // The backdrop darkens over the first 20 frames: frame 5 gives 0.3 * 5 / 20 = 0.075, and
    // frames from 20 on give 0.3. Multiplying by the fraction first keeps the division out of
    // integers.
    _bg.alpha = BACKDROP_ALPHA * std::min(_animation.currentFrame(), BACKDROP_FRAMES) / BACKDROP_FRAMES;
    if (startFlg == State::Celebrating)
        celebrate();
    // Tested apart from the state above, since celebrate() may just have switched to Opening; the
    // dialog then takes its first step in the same call.
    if (startFlg == State::Opening)
        openDialog();
    else if (startFlg == State::Closing)
        closeDialog();
}

void Sendenchu_pop::celebrate() {
    platform.nextFrame();
    // Read before the animation moves on, so the sound below goes by the frame that was showing.
    const int shownFrame = _animation.currentFrame();
    if (_animation.isAtLastFrame())
        _start_dialog();
    else
        _animation.nextFrame();
    if (shownFrame == SECOND_CRACKER_FRAME)
        soundMaster.playSE(SoundMaster::SE_PARTY_OPEN);
    if (_window.currentFrame() == HIT_FRAME)
        soundMaster.playSE(SoundMaster::SE_OK);
}

void Sendenchu_pop::_start_dialog() {
    startFlg = State::Opening;
    _animation.visible = false;
    _dialog.visible = true;
    _dialog.gotoAndStop(1);
    soundMaster.playSE(SoundMaster::SE_DECIDE_PLAN);
}

void Sendenchu_pop::openDialog() {
    if (!_dialog.isAtLastFrame()) {
        _dialog.nextFrame();
        return;
    }
    startFlg = State::Open;
    // The advertisement and the close button's listener wait for the dialog's last frame, so a tap
    // cannot close it halfway open.
    ad.show(RectangleAd::Reload::Timed);
    myClickManager.addEventListener(close_btn, [this] { _close_btn(); });
}

void Sendenchu_pop::_close_btn() {
    soundMaster.playSE(SoundMaster::SE_CLICK);
    myClickManager.removeEventListener(close_btn);
    ad.stop();
    startFlg = State::Closing;
}

void Sendenchu_pop::closeDialog() {
    platform.prevFrame();
    if (_dialog.currentFrame() == 1)
        _stop();
    else
        _dialog.prevFrame();
}

void Sendenchu_pop::_stop() {
    x = OFF_STAGE_X;
    visible = false;
    _remove();
    startFlg = State::Closed;
    endFlg = true;
}

void Sendenchu_pop::_remove() {
    // startFlg is left alone here; _stop() sets it to Closed itself.
    for (Clip* part : {&_animation, &_dialog}) {
        part->stop();
        part->visible = false;
    }
}

} // namespace vumo
