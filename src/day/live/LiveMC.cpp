/*
 * Plays one date from the walk in to the verdict, driven by play_loop once setData and then _start
 * have been called. Talking leads either straight to Decided, by a roll against the percent, or
 * through Phone, where the complaint's verdict in afterBattleFlg or a timeout decides. decide then
 * hands both actors the same act, and direct starts whoever has to wait for the other, shows the
 * banner and calls report at its last frame. The percent is the match plus what yells have added;
 * the roll and the display share it.
 */
#include "day/live/LiveMC.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "day/GameScene.h"
#include "day/live/DatePanel.h"
#include "frame/SoundMaster.h"

namespace vumo {

namespace {

using Status = ActorMC::Status;
using Drag = ActorMC::Drag;

constexpr int EVENING_HOUR = 18;
constexpr Point SPOT_CORNER{-420, -150};
constexpr int FUN_PERCENT = 70;
constexpr int YELLS_PER_PERCENT = 6;
/// How much likelier each step away from the true photo makes a complaint.
constexpr int TEL_PERCENT_PER_PLAN = 10;
constexpr Point DRAGGED_OFFSET{-60, 20};

// Goes through plain containers as well, since a clip may sit inside a container that is no clip
// itself.
void freeze(Container& scenery) {
    if (auto* clip = dynamic_cast<Clip*>(&scenery))
        clip->stop();
    for (const auto& part : scenery.children()) {
        if (auto* inner = dynamic_cast<Container*>(part.get()))
            freeze(*inner);
    }
}

} // namespace

LiveMC::LiveMC(ClipSource source, const GameScene& day, DatePanel& owner)
    : GameClip(source), scene(day), panel(owner) {}

void LiveMC::setData(const ScheduleData& date, int telPercent) {
    const ManDataMasta& man = date.getActorData();
    const WomanDataMasta& woman = date.getActressData();
    showSpot(date.getLocationNo());
    myActor._reset();
    myActor.setData(man);
    myActress._reset();
    myActress.setData(woman);
    myScenerioData = {woman.getSuccessScenerio(), woman.getFailureScenerio()};
    scenerioPlayFlg = Phase::WalkingIn;
    wait_cnt = renda_percent = renda_cnt = 0;

    default_seikou_percent = savedata.getMatchingPercent(man, woman, date.getPlanNo());
    tutorialFlg = savedata.getTutorialFlg(9) == 0;
    if (tutorialFlg) {
        savedata.setTutorialFlg(9, 1);
        default_seikou_percent = std::min(default_seikou_percent, 99);
    }
    // drawPhoneCall rolls against default_seikou_percent, so that must be final by now.
    telFlg = drawPhoneCall(telPercent, date.getPlanNo()) || tutorialFlg;
    // With the remembered figure at 0, showPercent writes any higher percent, even one equal to
    // the last date's.
    memento_write_seikouritsu = 0;
    showPercent();
    child<TextField>("hoshuMC.reward_txt").setText(MyUtil::yen(savedata.getCalcReward(man, date.getPlanNo())));
}

void LiveMC::showSpot(int spot) {
    liveContainer.removeChildren();
    // Hour 17 gives pattern 1 and hour 18 pattern 2. The choice is made once, so the scenery stays
    // as it is if evening falls during the date.
    const int pattern = scene.clock.hour() >= EVENING_HOUR ? 2 : 1;
    liveContainer.addNew<Clip>("spot", Pro::getLocationClass(spot, pattern))->moveTo(SPOT_CORNER);
    liveContainer.preload();
}

// Both rolls must go against the couple. At 70 percent the first passes on 71 to 100; with
// telPercent 20 and plan 3 the second must be below 40, so 39 passes and 40 does not.
bool LiveMC::drawPhoneCall(int telPercent, int plan) const {
    return MyUtil::xGetRandom(1, 100) > default_seikou_percent &&
           MyUtil::xGetRandom(1, 100) < telPercent + TEL_PERCENT_PER_PLAN * (plan - 1);
}

void LiveMC::_start() {
    successMC.visible = failureMC.visible = false;
    banner = nullptr;
    afterBattleFlg = JUDGE_NONE;
    startFlg = true;
    myActor._start({&man_st_p, &man_gl_p});
    myActress._start({&wom_st_p, &wom_gl_p});
}

void LiveMC::_remove() {
    liveContainer.removeChildren();
}

void LiveMC::play_loop() {
    if (!startFlg)
        return;
    for (ActorMC* actor : {&myActress, &myActor}) {
        actor->isQuickMode = scene.isQuickMode;
        actor->play_loop();
    }
    if (scenerioPlayFlg == Phase::WalkingIn && myActor.hasWalkedIn() && myActress.hasWalkedIn())
        meet();
    if (scenerioPlayFlg == Phase::Talking)
        talk();
    // While the phone is waited for, the step ends here, and neither direct nor showPercent runs.
    if (scenerioPlayFlg == Phase::Phone && waitForAnswer())
        return;
    // Read before direct, which may begin the drag. In that step he keeps his place; from the next
    // he is put at her x minus 60 and her y plus 20, after she has moved.
    const bool dragging = myActress.hikizuruFlg == Drag::Dragging;
    if (isDecided())
        direct(dragging);
    if (dragging)
        myActor.moveTo({myActress.x + DRAGGED_OFFSET.x, myActress.y + DRAGGED_OFFSET.y});
    showPercent();
}

// Yells 6, 12 and 18 add a percent each. At a total of 100 they are still counted but add nothing.
void LiveMC::pushYellBtn() {
    renda_cnt = (renda_cnt + 1) % YELLS_PER_PERCENT;
    if (renda_cnt == 0 && percent() < 100)
        ++renda_percent;
}

void LiveMC::showPercent() {
    if (percent() == memento_write_seikouritsu)
        return;
    memento_write_seikouritsu = percent();
    perRp.replace({{"AA", MyUtil::Han2Zen(percent())}});
    seikouritsuMC.gotoAndPlay(1);
}

// Counts on each call, so it must be called once per step. Quick mode halves the limit, not the
// count: 72 becomes 36, and switching to it after 40 steps of talk ends the talk on the next call.
bool LiveMC::hasWaited(int interval) {
    return ++wait_cnt >= (scene.isQuickMode ? interval / 2 : interval);
}

void LiveMC::meet() {
    scenerioPlayFlg = Phase::Talking;
    // A coming call rules out the fun mood: at 85 percent with telFlg set, they still just talk.
    const bool fun = default_seikou_percent >= FUN_PERCENT && !telFlg;
    soundMaster.playSE(fun ? SoundMaster::SE_ONPU : SoundMaster::SE_THREE_DOTS);
    for (ActorMC* actor : {&myActor, &myActress})
        actor->playEmotion(fun ? ScenerioData::EMO_FUN : ScenerioData::EMO_TALKING);
}

void LiveMC::talk() {
    // No roll is made when a call is due. wait_cnt is still 0 at this point, so the phone gets its
    // full wait.
    if (telFlg) {
        panel.call_telephone();
        scenerioPlayFlg = Phase::Phone;
        myActor.toCalling();
    } else if (hasWaited(talk_interval)) {
        decide(MyUtil::xGetRandom(1, 100) <= percent());
    }
}

/// Tells whether the step ends here, which it does unless the man gives up.
bool LiveMC::waitForAnswer() {
    // The verdict is looked at before the time, so a finished complaint counts even if the wait
    // would run out in this step.
    if (afterBattleFlg != JUDGE_NONE) {
        decide(afterBattleFlg != JUDGE_LOSE);
        return true;
    }
    if (tutorialFlg || !hasWaited(battle_wait_interval))
        return true;
    decide(false);
    panel.hangUp();
    soundMaster.stopSE(SoundMaster::SE_VIBLATION);
    return false;
}

void LiveMC::decide(bool success) {
    using Act = ActorMC::Act;
    scenerioPlayFlg = Phase::Decided;
    kekka = success;
    // A success without a complaint is Success, one after a complaint is DragOff, and a failure is
    // Failure even when it comes from the timeout.
    const Act act = !success ? Act::Failure : afterBattleFlg == JUDGE_NONE ? Act::Success : Act::DragOff;
    myActor.setScenerio(myScenerioData, act, {wom_st_p.position(), man_st_p.position(), &myActress});
    myActress.setScenerio(myScenerioData, act, {wom_st_p.position(), man_st_p.position(), &myActor});

    const auto order = act == Act::Failure   ? myScenerioData.getPlayJunban()
                       : act == Act::Success ? ScenerioData::TIMING_SAME
                                             : ScenerioData::TIMING_FIRST_WOMAN;
    if (order == ScenerioData::TIMING_SAME || order == ScenerioData::TIMING_FIRST_MAN)
        myActor.playScenerio();
    if (order != ScenerioData::TIMING_FIRST_MAN)
        myActress.playScenerio();
}

void LiveMC::direct(bool wasDragging) {
    // Once the date is decided he has put his phone away, and turns the way his act takes him, even in the air.
    myActor.toStopCalling();
    if (myActress.hikizuruFlg == Drag::Approaching && myActress.x >= myActor.x) {
        myActress.hikizuruFlg = myActor.hikizuruFlg = Drag::Dragging;
        myActor.playScenerio();
        soundMaster.playSE(SoundMaster::SE_HIKIZURU);
    }
    // Read after the drag check, so that his status is the one after playScenerio. Normally both
    // must be Over before the banner; while he is dragged, hers is enough.
    const Status his = myActor.getPlayMotionStatus(), hers = myActress.getPlayMotionStatus();
    if (his == Status::Over && hers == Status::NotBegun) {
        myActress.playScenerio();
    } else if (hers == Status::Over && his == Status::NotBegun) {
        myActor.playScenerio();
        if (myScenerioData.getPlusEffectNo() == ScenerioData::PLUS_EFFECT_KNOCK)
            knock();
    } else if (hers == Status::Over && (his == Status::Over || wasDragging) && !banner) {
        showBanner();
    }
    if (banner && banner->isAtLastFrame())
        report();
}

void LiveMC::knock() {
    const Rect figure = myActor.child<DisplayObject>("_container").bounds();
    // For a figure 80 wide and 180 high, the effect goes 20 to the left of his position and 60
    // above it.
    knockMC.moveTo({myActor.x - figure.width / 4, myActor.y - figure.height / 3});
    knockMC.visible = true;
    knockMC.gotoAndPlay(1);
    soundMaster.playSE(SoundMaster::SE_KICK);
}

void LiveMC::showBanner() {
    soundMaster.stopSE(SoundMaster::SE_HIKIZURU);
    soundMaster.playSE(kekka ? SoundMaster::SE_DATE_SUCCESS : SoundMaster::SE_DATE_FAILURE);
    banner = kekka ? &successMC : &failureMC;
    banner->visible = true;
    banner->gotoAndPlay(1);
}

void LiveMC::report() {
    // The banner stays at its last frame, so without this the next step would report the same date
    // again.
    startFlg = false;
    freeze(liveContainer.child("spot"));
    // Failure is tested first, so a lost complaint goes no further; a success with no complaint
    // falls through to RESULT_SUCCESS.
    const ResultData::Code code = !kekka                             ? ResultData::RESULT_FAILED
                                  : afterBattleFlg == JUDGE_ZORO_WIN ? ResultData::RESULT_BATTLE_SUPER_WIN
                                  : afterBattleFlg == JUDGE_WIN      ? ResultData::RESULT_BATTLE_WIN
                                                                     : ResultData::RESULT_SUCCESS;
    panel.notifyEndJikkyo(percent(), code);
}

} // namespace vumo
