/*
 * Runs a chat with the boss in which the player picks a topic, waits for the answer and may pay
 * off part of the debt. A choice passes through say, which queues the player's line and stores the
 * topic; awaitAnswer later hands that topic to toShachoHensin. The payment dialog's result returns
 * the same way, as a topic of its own. play_loop drives all of this, and its early returns decide
 * what stands still while a card, the dialog or the ending has the floor.
 */
#include "progress/chat/HensaiScene.h"

#include "data/BitmapDataMaster.h"
#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/MyUtil.h"
#include "frame/SceneController.h"
#include "frame/SoundMaster.h"
#include "runtime/display/TextField.h"
#include "services/ads/AdManager.h"

#include <utility>

namespace vumo {

namespace {

// The conversation's pauses, in steps.
constexpr int PLAYER_DELAY = 5;
constexpr int hensin_interval = 48;
constexpr int hensai_pop_delayFrame = 60;
constexpr int CLOSING_LINE_DELAY = 30;
constexpr int ENDING_DELAY = 30;

constexpr std::string_view kansai_btn1_string = "社長ぉ～、女の子\u200B紹介\u200Bしましょうかぁ～？";

} // namespace

HensaiScene::HensaiScene() : IFScene("HensaiScene") {
    _header.y -= pro.displayDifferHeight;
    _talkContainer.y -= pro.displayDifferHeight;
    _fotter.y += pro.displayDifferHeight;
    letMC.y += pro.displayDifferHeight;
    // The amounts must already be right while the cover opens.
    _reloadAll();
}

void HensaiScene::_start() {
    soundMaster.playBGM(SoundMaster::BGM_HENSAI);
    main.ad_fotter->_start();
    addEvents();
    bgEffect.play();
    // The hint is offered only while there is debt left. The check below also catches a save that
    // already counts as cleared on entry, and leads it to the ending.
    if (!isPaidOff()) {
        letMC.visible = true;
        letMC.gotoAndPlay(1);
    }
    checkGameClear();
}

void HensaiScene::_fukki() {
    soundMaster.playBGM(SoundMaster::BGM_HENSAI);
    addEvents();
}

void HensaiScene::addEvents() {
    startLoop();
    myClickManager.addEventListener(_header.child("back_btn"), [this] { _back_btn(); });
    myClickManager.addEventListener(btn1, [this] { _tapKaiwaMenu(Topic::MoneyReady); });
    myClickManager.addEventListener(btn2, [this] { _tapKaiwaMenu(Topic::SmallTalk); });
    myClickManager.addEventListener(_fotter.child("_in.kaiwa_btn"), [this] { _kaiwa_btn(); });
}

void HensaiScene::_reloadAll() {
    _header.child<TextField>("money_txt").setText(MyUtil::yen(savedata.money()));
    _header.child<TextField>("debt_txt").setText(MyUtil::yen(pro.debtMasta.getZandaka(savedata.debt_step())));
    if (isPaidOff())
        btn1.child<TextField>("in_txt").setText(kansai_btn1_string);
}

bool HensaiScene::isPaidOff() const {
    return savedata.debt_step() >= pro.debtMasta.getMaxStep();
}

void HensaiScene::play_loop() {
    // An open profile card freezes the whole scene, the delays of the chat included. One opened by
    // a tap further down holds things back from the next step on.
    prof_pop.play_loop();
    if (prof_pop.startFlg)
        return;
    _talkContainer.log_check_loop();
    if (_talkContainer.takeProfileTap())
        prof_pop._start();
    // From here on only the chat still moves: the menu, the dialog and the answers are left alone
    // until the ending starts.
    if (gameClearFlg) {
        countDownToEnding();
        return;
    }
    hensai_pop.play_loop();
    fotter_animation_loop();
    // The chat and the menu's animation go on behind the open dialog, but no answer is counted
    // down.
    if (hensai_pop.startFlg)
        return;
    if (hensai_popOpenFlg) {
        countDownToDialog();
        return;
    }
    // Reached only with the dialog closed. Taking the result resets it to NONE, so one payment is
    // answered once, though this runs in every free step.
    toAfter_HensaiPop(std::exchange(hensai_pop.payFlg, Hensai_pop::Result::NONE));
    awaitAnswer();
    if (fotterOpenFlg != Menu::Closed)
        hideHint();
}

void HensaiScene::_back_btn() {
    soundMaster.playSE(SoundMaster::SE_CLICK);
    main.sceneController->toScene(SceneId::StandbyScene);
}

void HensaiScene::_kaiwa_btn() {
    // The menu opens only when the talk is at rest: no topic awaits its answer, no dialog is on
    // its way and no message is still to appear. Two topics can thus never overlap, which matters
    // as kaiwa_statsFlg holds just one.
    if (fotterOpenFlg != Menu::Closed || kaiwa_statsFlg != Topic::None || hensai_popOpenFlg ||
        _talkContainer.hasPending())
        return;
    soundMaster.playSE(SoundMaster::SE_SMAPHO_TAP);
    btn1.visible = btn2.visible = true;
    fotterOpenFlg = Menu::Opening;
}

void HensaiScene::_tapKaiwaMenu(Topic choice) {
    // The buttons keep their listeners throughout, so a tap during the sliding must be turned away
    // here. Leaving Open at the end also stops a second choice.
    if (fotterOpenFlg != Menu::Open)
        return;
    soundMaster.playSE(SoundMaster::SE_CLICK);
    if (choice == Topic::SmallTalk)
        say(choice, "うぃーっす！社長\u200Bごきげん\u200Bいかがっすかー？");
    else
        say(choice, isPaidOff() ? kansai_btn1_string : "社長ぉ～、お金の\u200B準備が\u200Bできやした～！");
    btn1.visible = btn2.visible = false;
    fotterOpenFlg = Menu::Closing;
}

void HensaiScene::fotter_animation_loop() {
    // One frame is moved in each step. The state changes in the step after the end frame is
    // reached, so taps count only from then on.
    if (fotterOpenFlg == Menu::Opening) {
        if (_fotter.isAtLastFrame())
            fotterOpenFlg = Menu::Open;
        else
            _fotter.nextFrame();
    } else if (fotterOpenFlg == Menu::Closing) {
        if (_fotter.currentFrame() == 1)
            fotterOpenFlg = Menu::Closed;
        else
            _fotter.prevFrame();
    }
}

void HensaiScene::hideHint() {
    letMC.visible = false;
    letMC.stop();
}

void HensaiScene::say(Topic topic, std::string_view line) {
    kaiwa_statsFlg = topic;
    _talkContainer.playerSays(line, PLAYER_DELAY);
}

void HensaiScene::awaitAnswer() {
    // The counter moves only while a topic waits. With an interval of 48 the answer comes at the
    // 49th counted step, well after the player's line, which appears after 5.
    if (kaiwa_statsFlg == Topic::None || ++hensin_wait_cnt <= hensin_interval)
        return;
    hensin_wait_cnt = 0;
    toShachoHensin(std::exchange(kaiwa_statsFlg, Topic::None));
    checkGameClear();
}

void HensaiScene::toShachoHensin(Topic topic) {
    ChatLog& log = _talkContainer;
    switch (topic) {
    case Topic::MoneyReady:
        if (isPaidOff()) {
            log.bossSays("てめぇ！この前も\u200Bそんな事\u200B言って\u200B写真と\u200B違うヤツ\u200Bよこしやがった"
                         "\u200Bじゃねぇか！！",
                         20);
        } else {
            log.bossSays("なんだ？金が用意できたのか？", 20);
            // The dialog does not open at once: this flag makes play_loop count 60 steps first.
            // The boss's line shows after 20 of them, which leaves 40 to read it. Meanwhile the
            // flag keeps the menu shut.
            hensai_popOpenFlg = true;
            hensai_pop.preload();
        }
        break;
    case Topic::SmallTalk:
        log.bossStamps(BitmapDataMaster::STAMP_ANGRY_MONKEY, 10);
        log.bossSays("暇してるなら\u200Bスカウトに\u200Bいってこい！！", 30);
        break;
    case Topic::Paid:
        log.bossSays(savedata.checkToGameCleared() ? "よく頑張ったな、10億完済だ"
                                                   : "おう、最近頑張ってるな！この調子で頑張るんだぞ",
                     20);
        announceReward();
        break;
    case Topic::NotPaid:
        log.bossSays("テメェ！病院に\u200B送られテェのか！！", 10);
        log.bossStamps(BitmapDataMaster::STAMP_GOTO_HOSPITAL, 30);
        break;
    case Topic::None: break;
    }
}

// This is only talk: the area and the car are opened by the hub's notices.
void HensaiScene::announceReward() {
    ChatLog& log = _talkContainer;
    const DebtMasta& debt = pro.debtMasta;
    const int step = savedata.debt_step();
    const int area = debt.getAreaKaihouLv(step);
    const int carArea = debt.getSendenCarKaihouLv(step);
    // The payment is already in the save data, so the present step is compared with the one before
    // it. If the area level is 2 at step 5 and 3 at step 6, reaching step 6 announces area 3. Only
    // one reward is told, and a new area goes before a car.
    if (area != debt.getAreaKaihouLv(step - 1)) {
        log.bossSays("どうだ？" + Pro::getAreaName(area) + "地方へ\u200B進出して\u200Bみねぇか？", 50);
        log.bossStamps(BitmapDataMaster::STAMP_YUKICHI, 80);
    } else if (carArea != debt.getSendenCarKaihouLv(step - 1)) {
        log.bossSays(
            Pro::getAreaName(carArea) +
                "地方に\u200B宣伝カーを\u200B用意して\u200Bやったぞ！これを\u200B使って\u200Bもっと\u200B稼ぐんだぞ",
            50);
        log.bossStamps(BitmapDataMaster::STAMP_HI, 80);
    } else {
        log.bossStamps(BitmapDataMaster::STAMP_ITADAKIMASU, 50);
    }
}

void HensaiScene::countDownToDialog() {
    if (++hensai_pop_intervalCnt < hensai_pop_delayFrame)
        return;
    hensai_popOpenFlg = false;
    // The count starts again from zero for the next time the dialog is asked for.
    hensai_pop_intervalCnt = 0;
    hensai_pop._start();
}

void HensaiScene::toAfter_HensaiPop(Hensai_pop::Result result) {
    if (result == Hensai_pop::Result::PAY) {
        playPayEffect();
        // The header is brought up to date now, while the boss's answer is still to come. If this
        // payment was the last, btn1 also gets its other wording here.
        _reloadAll();
        say(Topic::Paid, "社長ぉー！お金を\u200B振込みましたよ～！");
    } else if (result == Hensai_pop::Result::NOT_PAY) {
        say(Topic::NotPaid, "すんませぇ～ん、お金無かったっす～");
    }
}

void HensaiScene::playPayEffect() {
    soundMaster.playSE(SoundMaster::SE_CASHER);
    payEffect.visible = true;
    payEffect.gotoAndPlay(1);
}

void HensaiScene::checkGameClear() {
    // This is asked on entry and after every answer, so the flag keeps the closing line from being
    // queued twice.
    if (gameClearFlg || !savedata.checkToGameCleared())
        return;
    gameClearFlg = true;
    // The wait is added to the longest one still running, so that this line comes last. After a
    // final payment whose stamp waits 50 steps, it appears after 80.
    _talkContainer.bossSays("やるじゃねぇか！10億きっちり払ったな！",
                            _talkContainer.longestWait() + CLOSING_LINE_DELAY);
}

void HensaiScene::countDownToEnding() {
    // The 30 steps begin only when the last message has appeared, since the counter is not touched
    // while one is pending.
    if (_talkContainer.hasPending() || ++delay_cnt < ENDING_DELAY)
        return;
    delay_cnt = 0;
    gameClearFlg = false;
    main.playMovieNo = Main::Movie::Ending;
    main.sceneController->toScene(SceneId::MovieScene, false);
}

void HensaiScene::_remove() {
    stopLoop();
    main.adManager->_adStopAll();
    soundMaster.stopBGM();
}

// The chat's entries and both cards have listeners of their own, which are given up here and not
// in _remove.
void HensaiScene::_delete() {
    _talkContainer._remove();
    hensai_pop._remove();
    prof_pop._remove();
}

} // namespace vumo
