/*
 * Runs the dialog of one area on the map, from which the player can drive there or send out an
 * advertising car. play_loop() moves through the steps: after opening, the dialog refreshes its
 * figures at intervals until a button leads to closing, to the drive or to the car's departure.
 * The two nested popups run from the same loop. The result is left in flags that the map reads,
 * stageChengeFlg for a move and useMoneyFlg for a car.
 */
#include "progress/map/AreaHenkou_pop.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/MyClickManager.h"
#include "frame/MyUtil.h"
#include "frame/SoundMaster.h"

namespace vumo {

namespace {

// Frames up to this one open the dialog, and those after it close it.
constexpr int OPEN_FRAME = 10;
// The counter has to exceed this, so the refresh comes on every 24th open loop.
constexpr int update_span = 23;

} // namespace

AreaHenkou_pop::AreaHenkou_pop(ClipSource source) : GameClip(source) {}

void AreaHenkou_pop::_start(int area) {
    selectAreaNo = area;
    stageChengeFlg = false;
    startFlg = visible = true;
    _step = Step::Opening;
    _bg.alpha = 0;
    _dialog.gotoAndStop(1);
    update_cnt = 0;
    _reloadAll();
}

void AreaHenkou_pop::_stop() {
    // stageChengeFlg keeps its value, because the map reads it once startFlg has fallen.
    startFlg = visible = false;
}

void AreaHenkou_pop::_remove() {
    idou_pop._remove();
    senden_start_pop._remove();
}

void AreaHenkou_pop::play_loop() {
    if (!startFlg)
        return;
    senden_start_pop.play_loop();
    // The car's popup holds up everything below, so Departing is handled only after it has
    // finished.
    if (senden_start_pop.startFlg)
        return;
    idou_pop.play_loop();

    switch (_step) {
    case Step::Opening: return opening_loop();
    case Step::Closing: return closing_loop();
    case Step::Open:
        if (++update_cnt > update_span) {
            update_cnt = 0;
            _reloadAll();
        }
        break;
    case Step::MoveRequested:
        idou_pop._start(selectAreaNo);
        _step = Step::Moving;
        break;
    case Step::Moving:
        // Also true at once when the player is already in the chosen area and no drive was
        // started.
        if (!idou_pop.startFlg)
            _stop();
        break;
    case Step::Departing:
        _step = Step::Open;
        _reloadAll();
        break;
    }
}

void AreaHenkou_pop::opening_loop() {
    if (_dialog.currentFrame() < OPEN_FRAME) {
        _dialog.nextFrame();
    } else {
        _step = Step::Open;
        idou_btn.visible = cancel_btn.visible = true;
        myClickManager.addEventListener(idou_btn, [this] { _idou_btn(); });
        myClickManager.addEventListener(cancel_btn, [this] { _cancel_btn(); });
        myClickManager.addEventListener(car_btn, [this] { _car_btn(); });
    }
    // The backdrop follows the dialog: at frame 5 of 10 it has half its original alpha, at frame
    // 10 all of it.
    _bg.alpha = def_bg_alpha * _dialog.currentFrame() / OPEN_FRAME;
}

void AreaHenkou_pop::closing_loop() {
    _dialog.isAtLastFrame() ? _stop() : _dialog.nextFrame();
    idou_btn.visible = cancel_btn.visible = false;
    const int last = _dialog.totalFrames();
    // Falls from full at frame 10 to zero at the last frame. In a dialog of 20 frames, frame 15
    // would give (20 - 15) / (20 - 10), or half.
    _bg.alpha = def_bg_alpha * (last - _dialog.currentFrame()) / (last - OPEN_FRAME);
}

void AreaHenkou_pop::_reloadAll() {
    const int level = savedata.getScoutLv(selectAreaNo);
    _in.child<TextField>("area_txt").setText(Pro::getAreaName(selectAreaNo) + "地方");
    _in.child<TextField>("lv_txt").setText(MyUtil::Han2Zen(level));
    countRp.replace({{"WW", MyUtil::Han2Zen(savedata.getCalcAreaHaveGirlNum(selectAreaNo))},
                     {"BB", MyUtil::Han2Zen(savedata.getCalcAreaArriveGirlNum(selectAreaNo))}});
    // The factor 1.0 forces a fractional division; 30 points out of 120 fill a quarter of the
    // gauge.
    lvGauge.setRatio(1.0 * savedata.getScoutExp(selectAreaNo) / pro.getStageMasta(selectAreaNo).getMustExp(level));
    reloadCarPanel();
}

void AreaHenkou_pop::reloadCarPanel() {
    using Shown = CarTripText::Shown;
    const AreaCar car(selectAreaNo);
    // The first condition that holds wins, so a retired car shows the top level whatever the other
    // two say.
    const Shown text = car.isRetired()  ? Shown::TopLevel
                       : car.isOut()    ? Shown::TimeLeft
                       : car.isOpened() ? Shown::PlannedTrip
                                        : Shown::Nothing;
    tripText.show(text, car);
    costRp.replace({{"XX", MyUtil::numberFormatJP(car.price())}});
    senden_cost_txt.visible = text != Shown::TopLevel;
    car_btn.visible = text != Shown::TimeLeft;
    menuMC.child("_menu.junkaiMC").visible = text == Shown::TimeLeft;
    menuMC.child("_menu").visible = car.isOpened();
    menuMC.child("lockMC").visible = !car.isOpened();
}

void AreaHenkou_pop::_idou_btn() {
    // Choosing to move ends the tutorial's restriction, which until then blocks the cancel and car
    // buttons.
    seigenFlg = false;
    soundMaster.playSE(SoundMaster::SE_CLICK);
    myClickManager.removeEventListenerAll(*this);
    stageChengeFlg = true;
    _step = Step::Moving;
    // For the current area there is nothing to save and no drive to show: Moving closes the dialog
    // on the next loop, and the map still changes scene.
    if (savedata.nowStageNo() == selectAreaNo)
        return;
    _step = Step::MoveRequested;
    savedata.setNowStageNo(selectAreaNo);
    savedata._save("ステージチェンジしました");
}

void AreaHenkou_pop::_cancel_btn() {
    if (seigenFlg)
        return;
    soundMaster.playSE(SoundMaster::SE_CLICK);
    myClickManager.removeEventListenerAll(*this);
    _step = Step::Closing;
}

void AreaHenkou_pop::_car_btn() {
    // Looked up afresh, as the panel may be up to a whole refresh interval old when it is tapped.
    const AreaCar car(selectAreaNo);
    if (seigenFlg || !car.isOpened() || car.isOut() || car.isRetired() || !car.isAffordable())
        return;
    soundMaster.playSE(SoundMaster::SE_CASHER);
    car.send("宣伝カーを出発させました");
    useMoneyFlg = true;
    senden_start_pop._start();
    _step = Step::Departing;
}

} // namespace vumo
