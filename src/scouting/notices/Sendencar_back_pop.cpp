/*
 * Credits a returned car's experience and shows the gain on a gauge. The display is worked out
 * from the values before the credit, and then the new total is saved. The animation moves through
 * the car's arrival, the opening of the dialog and the slide of the gauge, and the close button
 * appears only after the last.
 */
#include "scouting/notices/Sendencar_back_pop.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/MyUtil.h"
#include "frame/SoundMaster.h"

namespace vumo {

namespace {

constexpr int GAUGE_FRAMES = 20;

} // namespace

bool Sendencar_back_pop::creditReturnedCar() {
    const int area = startFlg ? 0 : savedata.sendenCarReturnCheck();
    if (area == 0)
        return false;
    const int experience = pro.getStageMasta(area).getSendenCarExp(savedata.getScoutLv(area));
    // Has to come before the credit: _reload adds the gain to the stored experience itself, so
    // crediting first would count it twice on the gauge.
    _start(area, experience);
    savedata.setScoutExp(area, savedata.getScoutExp(area) + experience);
    // Clears the trip's time stamp in the same save as the credit, so the two are stored together.
    savedata.setSendenCarTimeStamp(area, 0);
    savedata._save("宣伝カーが帰ってきたので経験値を加算しました");
    return true;
}

void Sendencar_back_pop::_start(int area, int addExp) {
    open();
    statsFlg = Status::CarHome;
    _dialog.gotoAndStop(2);
    _dialog.visible = false;
    backHomeMC.gotoAndStop(2);
    backHomeMC.visible = true;
    _reload(area, addExp);
    soundMaster.playSE(SoundMaster::SE_RETURN_CAR);
}

void Sendencar_back_pop::_reload(int area, int addExp) {
    const int level = savedata.getScoutLv(area);
    areaRp.replace({{"MMM", Pro::getAreaName(area)}});
    addRp.replace({{"NNN", MyUtil::Han2Zen(addExp)}});
    levelRp.replace({{"XX", MyUtil::Han2Zen(level)}});

    const ScoutStageMasta& levels = pro.getStageMasta(area);
    const bool isTop = level >= levels.getMaxLv();
    const double need = levels.getMustExp(level);
    gaugeMC.setRatio(isTop ? 1 : savedata.getScoutExp(area) / need);
    // With 30 experience, a gain of 20 and a need of 100, the gauge starts at 0.3, aims for 0.5
    // and moves 0.01 a step. A gain past the need stops at 1. At the top level start and goal are
    // both 1, so there is no movement.
    goalWidth = isTop ? 1 : std::clamp((savedata.getScoutExp(area) + addExp) / need, gaugeMC.ratio(), 1.0);
    moveWidth = (goalWidth - gaugeMC.ratio()) / GAUGE_FRAMES;
}

void Sendencar_back_pop::play_loop() {
    Base_pop::play_loop();
    if (statsFlg == Status::CarHome) {
        // Both clips were stopped at frame 2, so they advance one frame for each step of the
        // notice.
        if (!backHomeMC.isAtLastFrame())
            return backHomeMC.nextFrame();
        statsFlg = Status::Opening;
        backHomeMC.visible = false;
        _dialog.visible = true;
        return;
    }
    if (statsFlg == Status::Opening) {
        if (!_dialog.isAtLastFrame())
            return _dialog.nextFrame();
        // There is no return here, so the gauge makes its first move in this same step.
        statsFlg = Status::GaugeMoving;
        ad.show();
    }
    if (statsFlg == Status::GaugeMoving)
        moveGauge();
}

void Sendencar_back_pop::moveGauge() {
    // The cap makes the last move land exactly on the goal, whatever rounding has built up, so the
    // test below is sure to end the slide.
    gaugeMC.setRatio(std::min(gaugeMC.ratio() + moveWidth, goalWidth));
    if (gaugeMC.ratio() < goalWidth)
        return;
    statsFlg = Status::Done;
    close_btn.visible = true;
}

} // namespace vumo
