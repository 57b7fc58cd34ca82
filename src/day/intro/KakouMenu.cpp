/*
 * Runs the plan menu as a chain of phases, stepped once per play_loop: the dialog opens, the
 * heading plays, the plans take taps, then the dialog runs backwards and the menu stops itself. A
 * chosen plan is left in kakouPushFlg as the closing begins, so the owner can act on it while the
 * dialog is still moving; leaving by the close button keeps it at 0.
 */
#include "day/intro/KakouMenu.h"

#include "data/BitmapDataMaster.h"
#include "data/Pro.h"
#include "data/Savedata.h"
#include "day/GameScene.h"
#include "day/intro/GirlIchiranMC.h"
#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"

namespace vumo {

namespace {

constexpr int PLAN_COUNT = 3;
constexpr int CLOSED_FRAME = 2;

} // namespace

KakouMenu::KakouMenu(ClipSource source, GameScene& day) : Base_pop(source), scene(day) {
    setSynchroBgAlpha(child<DisplayObject>("_bg"), _dialog);
    for (int plan = 1; plan <= PLAN_COUNT; ++plan) {
        Clip& row = underMenu.child("btn" + std::to_string(plan));
        rows.push_back({row.child("btnMC"), row.child<TextField>("hoshuMC.reward_txt"),
                        TextReplace(row.child<TextField>("hoshuMC.per_txt"))});
    }
}

void KakouMenu::_start(const WomanDataMasta& woman, const ManDataMasta& customer, bool inTutorial) {
    to_start();
    mystats = Phase::Opening;
    kakouPushFlg = 0;
    girl = &woman;
    man = &customer;
    tutorialFlg = inTutorial;
    // The dialog rests on the same frame at which the closing phase ends.
    _dialog.gotoAndStop(CLOSED_FRAME);
    midashiMC.gotoAndStop(CLOSED_FRAME);
    underMenu.visible = midashiMC.visible = false;
    underMenu.gotoAndStop(1);
    showPlans();
    showStatus();
    myClickManager.addEventListener(_in.child("close_btn"), [this] { toClose(); });
}

void KakouMenu::showPlans() {
    for (int plan = 1; plan <= PLAN_COUNT; ++plan) {
        PlanRow& row = rows[plan - 1];
        row.reward_txt.setText(MyUtil::yen(savedata.getCalcReward(*man, plan)));
        row.perRp.replace({{"PPP", percentMarkup(savedata.getMatchingPercent(*man, *girl, plan), tutorialFlg, "％")}});
        row.btnMC.child<TextField>("cost_txt").setText(MyUtil::yen(savedata.getCalcKakouCost(*man, plan)));
        myClickManager.addEventListener(row.btnMC, [this, plan] { choose(plan); });
        // Dimming does not settle the matter: choose asks canAfford again at the tap.
        myClickManager.setDimmed(row.btnMC, !canAfford(plan));
    }
    _in.child<TextField>("money_txt").setText(MyUtil::yen(savedata.money()));
}

void KakouMenu::showStatus() {
    profRp.replace({{"WW", girl->getAge()},
                    {"XX", girl->getSMDetailString()},
                    {"YY", girl->getLooks()},
                    {"ZZ", girl->getBustSizeDetail()}});
    statusMC.child<TextField>("name_txt").setText(girl->getName());
    gaugeMC.show(*girl);
    const Frames& photos = bitmapDataMaster.getWomanRealImage(girl->getSkinNo());
    statusMC.child<Bitmap>("bmpContainer.photo").picture = photos[1];
    // Plan numbers are also photo numbers, so this readies the picture for plan 2 while the player
    // decides.
    Bitmap(photos[2]).preload();
}

void KakouMenu::play_loop() {
    if (!startFlg)
        return;
    // Only one branch runs per call, so each change of phase takes a call of its own. On the last
    // frame the dialog is not stepped further.
    if (mystats == Phase::Opening && _dialog.isAtLastFrame()) {
        mystats = Phase::Heading;
        midashiMC.visible = true;
        if (tutorialFlg)
            scene.callTutorial(8, 3, 14);
    } else if (mystats == Phase::Opening) {
        _dialog.nextFrame();
    } else if (mystats == Phase::Heading && midashiMC.isAtLastFrame()) {
        mystats = Phase::Choosing;
        underMenu.visible = true;
        underMenu.play();
    } else if (mystats == Phase::Heading) {
        midashiMC.nextFrame();
    } else if (mystats == Phase::Closing && _dialog.currentFrame() <= CLOSED_FRAME) {
        mystats = Phase::Closed;
    } else if (mystats == Phase::Closing) {
        _dialog.prevFrame();
    } else if (mystats == Phase::Closed) {
        // The menu stops itself one call after Closed is set; until then the owner still sees
        // startFlg and keeps the book waiting.
        _stop();
    }
    Base_pop::play_loop();
}

void KakouMenu::_stop() {
    myClickManager.removeEventListenerAll(*this);
    to_stop();
}

// With money at -500 the limit becomes 0: a cost of 0 passes, a cost of 1 does not.
bool KakouMenu::canAfford(int plan) const {
    // The plan that costs nothing is open whatever the books say.
    return savedata.getCalcKakouCost(*man, plan) <= std::max(0.0, savedata.money());
}

// A tap on a plan that is too dear still clicks, but leaves the menu open and kakouPushFlg
// untouched.
void KakouMenu::choose(int plan) {
    if (mystats != Phase::Choosing)
        return;
    soundMaster.playSE(SoundMaster::SE_CLICK);
    if (!canAfford(plan))
        return;
    kakouPushFlg = plan;
    beginClosing();
}

void KakouMenu::toClose() {
    // In the tutorial the close button does nothing, so the player has to choose a plan to go on.
    if (tutorialFlg || mystats != Phase::Choosing)
        return;
    soundMaster.playSE(SoundMaster::SE_CLICK);
    beginClosing();
}

void KakouMenu::beginClosing() {
    // The listeners go before the dialog moves, so a second tap cannot alter the choice; _start
    // adds them again.
    myClickManager.removeEventListenerAll(*this);
    mystats = Phase::Closing;
}

} // namespace vumo
