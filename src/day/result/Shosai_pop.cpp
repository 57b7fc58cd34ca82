/*
 * Shows the day's dates as cabins on a turning wheel. The constructor measures each cabin against
 * the hub, _start fills the cabins and plays the opening, and play_loop fades the wheel in and
 * turns it. The back button runs the opener's callback and closes the wheel.
 */
#include "day/result/Shosai_pop.h"

#include "data/BitmapDataMaster.h"
#include "data/Pro.h"
#include "day/GameScene.h"
#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"
#include "frame/Utility.h"
#include "runtime/Numbers.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"

#include <cmath>

namespace vumo {

namespace {

constexpr double FRAMES_PER_TURN = 1140;

} // namespace

Shosai_pop::Shosai_pop(ClipSource source) : Base_pop(source) {
    for (int i = 1; i <= GameScene::DAY_OF_SHOKAI_MAX; ++i) {
        Clip& gondola = child("gondora" + std::to_string(i));
        gondolas.push_back(
            {gondola, Utility::_absXY(hub, gondola.position()), std::atan2(hub.y - gondola.y, hub.x - gondola.x)});
    }
}

void Shosai_pop::_start(const std::vector<ResultData>& results, std::function<void()> onBack) {
    to_start();
    // Cabins beyond the results get a null and stay empty: with two results, the third cabin
    // onward carries nobody. Results beyond the last cabin are not shown.
    for (std::size_t i = 0; i < gondolas.size(); ++i)
        fill(gondolas[i].clip.child("_in._inin"), i < results.size() ? &results[i] : nullptr);
    alpha = 0;
    gotoAndPlay(1);
    back_btn.visible = false;
    soundMaster.playSE(SoundMaster::SE_KANRANSHA);
    myClickManager.addEventListener(back_btn, [this, onBack] {
        soundMaster.playSE(SoundMaster::SE_CLICK);
        // Runs before _remove, which drops the listener that holds this copy of onBack.
        onBack();
        _remove();
    });
}

void Shosai_pop::fill(Clip& cabin, const ResultData* result) {
    const bool isCouple = result && result->getResultProperty() != ResultData::RESULT_FAILED;
    cabin.child<Bitmap>("manContainer.figure").picture =
        result ? bitmapDataMaster.getManWalkImage(result->getManData().getSkinNo())[1] : nullptr;
    cabin.child<Bitmap>("womanContainer.figure").picture =
        isCouple ? bitmapDataMaster.getWomanWalkImage(result->getWomanData().getSkinNo())[1] : nullptr;
    cabin.child("hoshuMC").visible = cabin.child("costMC").visible = result != nullptr;
    if (!result)
        return;
    cabin.child("hoshuMC._seikou").visible = isCouple;
    cabin.child("hoshuMC._failure").visible = !isCouple;
    // Also written for a failed date, where it stays unseen inside the hidden _seikou.
    cabin.child<TextField>("hoshuMC._seikou.money_txt").setText(MyUtil::yen(result->getReward()));
    cabin.child<TextField>("costMC.cost_txt").setText(MyUtil::yen(result->getKakouCost()));
}

void Shosai_pop::play_loop() {
    if (!startFlg)
        return;
    // The opening's frames drive the fade: frame 10 of 40 gives 0.25, and the last frame gives 1
    // just as the back button appears.
    alpha = 1.0 * currentFrame() / totalFrames();
    back_btn.visible = isAtLastFrame();
    turn();
}

void Shosai_pop::turn() {
    // One step is 360 / 1140, about 0.32 degrees; fmod keeps the angle below 360 after a full
    // turn.
    paul.rotation = angle = std::fmod(angle + 360 / FRAMES_PER_TURN, 360);
    // The cabins are moved round the hub and not rotated with the wheel, so they stay upright.
    for (const Gondola& gondola : gondolas) {
        const double direction = gondola.startAngle + radians(angle);
        gondola.clip.moveTo(
            {hub.x + gondola.radius * std::cos(direction), hub.y + gondola.radius * std::sin(direction)});
    }
}

void Shosai_pop::_remove() {
    myClickManager.removeEventListener(back_btn);
    soundMaster.stopSE(SoundMaster::SE_KANRANSHA);
    to_stop();
}

} // namespace vumo
