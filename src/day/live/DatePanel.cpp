/*
 * Runs a date on screen as a small state machine stepped by jikkyo_loop: the panel slides down,
 * the live broadcast plays, an outcome clip runs, and the panel slides back up. call_Jikkyo sets
 * it going and keeps a copy of the date, which notifyEndJikkyo takes out again when liveMC reports
 * the end. The phone has a state of its own, callingFlg, moved on by call_telephone, _tapTelephone
 * and handOverComplaint; the complaint's verdict goes back to liveMC through afterBattleFlg. Yells
 * are noted on the tap and counted later by toYell.
 */
#include "day/live/DatePanel.h"

#include "data/BitmapDataMaster.h"
#include "data/Pro.h"
#include "data/Savedata.h"
#include "day/GameScene.h"
#include "day/HeaderMC.h"
#include "day/StressGauge.h"
#include "day/claim/Claim_pop.h"
#include "day/live/LiveMC.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"

#include <cmath>
#include <utility>

namespace vumo {

namespace {

constexpr double SLIDE_DISTANCE = 280;
constexpr double SLIDE_SPEED = 10;
constexpr int HEART_COUNT = 6;
constexpr int HEART_SCATTER = 10;
constexpr int CASH_FRAME = 9;
constexpr int ROLL_STEPS = 20;
constexpr int STRESS_OF_FAILURE = 15;

void writeAmount(const Clip& clip, std::string_view field, double amount) {
    clip.child<TextField>(field).setText(MyUtil::Han2Zen(MyUtil::yen(amount)));
}

} // namespace

// Members are built in the order the header declares them, not the order written here. tops must
// stand before fumanMC there, and fumanMC before gaugeMC, since the later ones are looked up in
// the earlier.
DatePanel::DatePanel(GameScene& day, Claim_pop& complaint)
    : tel_icon(day.child("tel_icon")), scene(day), main(Main::getInstance()), claim_pop(complaint),
      tops(day.child("tops")), liveMC(tops.bind<LiveMC>("liveMC", day, *this)),
      gaugeMC(fumanMC.bind<StressGauge>("_in.gaugeMC")), yell_btn(day.child("yell_btn")), shuMC(day.child("shuMC")),
      header_start_pos(tops.y - main.pro->displayDifferHeight) {
    tops.y = header_start_pos;
    yell_btn.y += main.pro->displayDifferHeight;
    liveMC.visible = false;
    for (int i = 0; i < HEART_COUNT; ++i)
        hearts.push_back(day.child<Container>("hearts").addNew<Clip>("", "Yell_Heart"));
}

void DatePanel::addEvents() {
    main.myClickManager->addEventListener(yell_btn, [this](const PointerEvent& tap) { _yell_btn(tap.stagePosition); });
}

void DatePanel::_remove() {
    liveMC._remove();
}

void DatePanel::call_Jikkyo(const ScheduleData& date) {
    viewScheduleData = date;
    jikkyoFlg = Panel::SlidingDown;
    tops.y = header_start_pos;
    // The last date's outcome may not have been cleared away yet.
    getsMC.visible = sp_getsMC.visible = fumanMC.visible = false;
    liveMC.visible = true;
    // setData resets both actors, so it has to come before _start sends them walking.
    liveMC.setData(date, date.getActressData().getTelPercent());
    liveMC._start();
}

bool DatePanel::isLiveRunning() const {
    return liveMC.startFlg;
}

void DatePanel::jikkyo_loop() {
    // A state that is reached here is handled by the later lines within the same step.
    yell_btn.visible = false;
    if (jikkyoFlg == Panel::SlidingDown)
        slide();
    if (jikkyoFlg == Panel::Arrived) {
        yell_btn.gotoAndStop(1);
        jikkyoFlg = Panel::Live;
    }
    if (jikkyoFlg == Panel::Live)
        stepLive();
    if (jikkyoFlg == Panel::Outcome)
        watchOutcome();
    if (jikkyoFlg == Panel::SlidingUp)
        slide();
    if (jikkyoFlg == Panel::CleanUp) {
        liveMC.visible = outcome->visible = false;
        jikkyoFlg = Panel::Away;
    }
}

// The slide of 280 takes 28 steps, or 14 in quick mode.
void DatePanel::slide() {
    const bool down = jikkyoFlg == Panel::SlidingDown;
    const double step = (scene.isQuickMode ? 2 : 1) * (down ? SLIDE_SPEED : -SLIDE_SPEED);
    const double header_view_pos = header_start_pos + SLIDE_DISTANCE;
    // clamp returns the bound itself once it is reached or passed, so the exact comparison below
    // is sure to come true.
    tops.y = std::clamp(tops.y + step, header_start_pos, header_view_pos);
    if (tops.y == (down ? header_view_pos : header_start_pos))
        jikkyoFlg = down ? Panel::Arrived : Panel::CleanUp;
}

void DatePanel::stepLive() {
    liveMC.play_loop();
    // play_loop has already run, so a call or a decision made in this step hides the button at
    // once. On a date with a call, yells are possible until the phone rings.
    yell_btn.visible = !liveMC.isDecided() && (!liveMC.willTelling() || callingFlg == Phone::Silent);
    if (yell_btn.visible)
        yell_btn.nextFrame();
}

void DatePanel::watchOutcome() {
    if (outcome->isAtLastFrame())
        jikkyoFlg = Panel::SlidingUp;
    if (outcome != &fumanMC && outcome->currentFrame() == CASH_FRAME)
        main.soundMaster->playSE(SoundMaster::SE_CASHER);
}

void DatePanel::_yell_btn(Point finger) {
    main.soundMaster->playSE(SoundMaster::SE_YELL);
    yellFlg = true;
    // The hearts are reused in turn: the seventh tap restarts the first one, even if it is still
    // playing.
    Clip& heart = *hearts[yell_itr++ % hearts.size()];
    heart.x = finger.x + MyUtil::xGetRandom(-HEART_SCATTER, HEART_SCATTER);
    heart.y = finger.y + MyUtil::xGetRandom(-HEART_SCATTER, HEART_SCATTER);
    heart.visible = true;
    heart.gotoAndPlay(1);
}

void DatePanel::toYell() {
    // The flag is cleared as it is read, so several taps between two calls count as one yell.
    if (std::exchange(yellFlg, false))
        liveMC.pushYellBtn();
}

void DatePanel::call_telephone() {
    callingFlg = Phone::Ringing;
    main.myClickManager->addEventListener(tel_icon, [this] { return _tapTelephone(); });
    main.soundMaster->playSE(SoundMaster::SE_VIBLATION);
}

void DatePanel::stepPhoneIcon() {
    if (callingFlg != Phone::Ringing) {
        // exchange lets the rewind happen once, in the first step after the ringing has ended.
        if (std::exchange(tel_icon.visible, false))
            tel_icon.gotoAndStop(1);
        return;
    }
    tel_icon.visible = true;
    if (tel_icon.currentFrame() < tel_icon.labels().front().frame)
        tel_icon.play();
    if (liveMC.tutorialFlg)
        scene.callTutorial(9, 0, 14);
}

bool DatePanel::_tapTelephone() {
    // hangUp changes callingFlg and nothing else, so this check is what turns down a tap once the
    // phone has stopped ringing.
    if (callingFlg != Phone::Ringing)
        return false;
    main.soundMaster->stopSE(SoundMaster::SE_VIBLATION);
    main.soundMaster->playSE(SoundMaster::SE_SMAPHO_TAP);
    callingFlg = Phone::Tapped;
    main.myClickManager->removeEventListener(tel_icon);
    shuMC.gotoAndStop("spFrame");
    return true;
}

bool DatePanel::handOverComplaint() {
    if (callingFlg == Phone::Tapped) {
        const ScheduleData& date = *viewScheduleData;
        claim_pop._start(date.getActorData(), date.getActressData(), date.getPlanNo());
        callingFlg = Phone::Complaining;
        return true;
    }
    if (callingFlg == Phone::Complaining && !claim_pop.startFlg) {
        callingFlg = Phone::Silent;
        liveMC.afterBattleFlg = claim_pop.getResult();
        claim_pop.resetResult();
        shuMC.gotoAndStop("normalFrame");
        scene.child("leverMC").gotoAndStop("offFrame");
        main.soundMaster->playBGM(SoundMaster::BGM_LOUNGE);
    }
    return false;
}

void DatePanel::notifyEndJikkyo(int percent, ResultData::Code code) {
    // The optional is read without a check, so a date from call_Jikkyo must be there. It is
    // emptied first: isShowingDate is already false while the outcome is worked out, and the local
    // copy serves the rest.
    const ScheduleData date = *std::exchange(viewScheduleData, std::nullopt);
    const ManDataMasta& man = date.getActorData();
    const int plan = date.getPlanNo();
    const bool doubled = code == ResultData::RESULT_BATTLE_SUPER_WIN;
    // A base reward of 5000 becomes 10000 on a super win. A failed date has its reward recorded
    // below, but not paid.
    const double reward = main.savedata->getCalcReward(man, plan) * (doubled ? 2 : 1);
    if (code == ResultData::RESULT_FAILED)
        raiseStress(date.getActressData(), plan);
    else
        pay(reward, doubled);
    scene.recordResult(
        {man, date.getActressData(), percent, reward, code, plan, main.savedata->getCalcKakouCost(man, plan)});
    ++live_cnt;
}

// A failure adds 15 times her multiplier times the plan: multiplier 1 and plan 2 give 30. Where
// the cap applies, it holds the total one short of her limit, so with a limit of 100 a sum of 110
// is saved as 99.
void DatePanel::raiseStress(const WomanDataMasta& woman, int plan) {
    const int limit = woman.getStressLimit();
    int stress = main.savedata->getStressPt(woman.getIndex()) + STRESS_OF_FAILURE * woman.getStressMultipler() * plan;
    // Nobody quits over the tutorial's day.
    if (scene.hasPlayedTutorial())
        stress = std::min(stress, limit - 1);
    main.savedata->setStressPt(woman.getIndex(), stress);

    gaugeMC.show(woman);
    fumanMC.child<Bitmap>("charContainer.bmpContainer.fumanBmp").picture =
        main.bitmapDataMaster->getWomanWalkImage(woman.getSkinNo())[1];
    playOutcome(fumanMC);
}

void DatePanel::pay(double reward, bool doubled) {
    // Taken before addMoney, so that the header can roll from the old total to the new one. The
    // saved money itself changes at once.
    const double before = main.savedata->money();
    main.savedata->addMoney(reward);
    scene._header.setMoneyLoopProperty(before, main.savedata->money(), ROLL_STEPS);
    if (doubled) {
        writeAmount(sp_getsMC, "beforeMC.before_txt", std::floor(reward / 2));
        writeAmount(sp_getsMC, "afterMC.after_txt", reward);
    } else {
        writeAmount(getsMC, "_in.money_txt", reward);
    }
    playOutcome(doubled ? sp_getsMC : getsMC);
}

void DatePanel::playOutcome(Clip& clip) {
    // watchOutcome and the clean-up follow this pointer without a null check, so it is set before
    // the state becomes Outcome.
    outcome = &clip;
    clip.visible = true;
    clip.gotoAndPlay(2);
    jikkyoFlg = Panel::Outcome;
}

} // namespace vumo
