/*
 * Flies a photograph from a tapped row to the place where the clip was designed to stand, growing
 * and fading in on the way. Taps only change flags, and play_loop, which must run each frame,
 * turns them into movement, the picture shown and the final hiding. The listeners live from _start
 * until onClose or _remove.
 */
#include "progress/catalogue/RealPhoto_pop.h"

#include "data/Savedata.h"
#include "data/WomanDataMasta.h"
#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"

#include <cmath>

namespace vumo {

namespace {

constexpr int FLIGHT_FRAMES = 4;
constexpr double FIRST_SCALE = 0.1;

} // namespace

void RealPhoto_pop::Flight::aim(double from, double to) {
    goal = to;
    step = (to - from) / FLIGHT_FRAMES;
}

// The product is positive only beyond the goal, whichever way the value moves. From 100 to 500 the
// step is 100: four frames reach 500 exactly, the fifth overshoots to 600, is set back to 500 and
// clears the step.
void RealPhoto_pop::Flight::advance(double& value) {
    value += step;
    if ((value - goal) * step > 0) {
        value = goal;
        step = 0;
    }
}

void RealPhoto_pop::_start(const WomanDataMasta& woman, Point from) {
    myClickManager.addEventListener(close_btn, [this] { onClose(); });
    myClickManager.addTapArea(_photoWaku, [this] { onPhotoTap(); });
    startFlg = State::Open;
    moveTo({0, 0});
    visible = true;
    alpha = 0;
    _container.moveTo(from);
    _container.setScale(FIRST_SCALE);
    flightX.aim(from.x, center.x);
    flightY.aim(from.y, center.y);

    viewKakouFlg = false;
    kakouzumiFlg = savedata.getGirlKaihouFlg(woman.getIndex());
    _container.child<DisplayObject>("kirikae_txt").visible = kakouzumiFlg;
    _container.child<TextField>("name_txt").setText(woman.getName());
    bds = bitmapDataMaster.getWomanRealImage(woman.getSkinNo());
    refreshPhoto();
}

void RealPhoto_pop::play_loop() {
    if (startFlg == State::Closed)
        return;
    if (isFlying())
        fly();
    refreshPhoto();
    // Closing lasts until the next play_loop, which hides the clip, so a close always passes
    // through here.
    if (startFlg == State::Closing) {
        startFlg = State::Closed;
        visible = false;
    }
}

void RealPhoto_pop::fly() {
    flightX.advance(_container.x);
    flightY.advance(_container.y);
    // The opacity also serves as the progress of the growth: after one frame it is 0.25 and the
    // scale 0.325.
    alpha = std::min(1.0, alpha + 1.0 / FLIGHT_FRAMES);
    _container.setScale(std::lerp(FIRST_SCALE, 1.0, alpha));
}

void RealPhoto_pop::refreshPhoto() {
    _container.child("frameMC").visible = viewKakouFlg;
    _photoWaku.gotoAndStop(viewKakouFlg ? "specialFrame" : "normalFrame");
    // Pictures 1 and 2 of the set are used, so it must hold at least three.
    _container.child<Bitmap>("bmpContainer.photo").picture = bds[viewKakouFlg ? 2 : 1];
}

void RealPhoto_pop::onPhotoTap() {
    if (!kakouzumiFlg)
        return;
    soundMaster.playSE(SoundMaster::SE_CLICK);
    viewKakouFlg = !viewKakouFlg;
}

void RealPhoto_pop::onClose() {
    if (isFlying())
        return;
    soundMaster.playSE(SoundMaster::SE_CLICK);
    _stop();
    _remove();
}

void RealPhoto_pop::_stop() {
    if (startFlg == State::Open)
        startFlg = State::Closing;
}

void RealPhoto_pop::_remove() {
    myClickManager.removeEventListenerAll(*this);
}

} // namespace vumo
