/*
 * Leads a complaint call from the alarm through the man's complaint and the dice battle to the
 * last words. play_loop() drives both this pop-up and the battle inside it, and takes the verdict
 * as soon as the battle reports its end. Taps start the battle or ask for the next line, and the
 * call closes when a line is asked for and none is left.
 */
#include "day/claim/Claim_pop.h"

#include "data/BitmapDataMaster.h"
#include "data/Pro.h"
#include "data/Savedata.h"
#include "day/GameScene.h"
#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"
#include "services/MyTweet.h"

#include <utility>

namespace vumo {

namespace {

constexpr int THUNDER_FRAME = 9;
constexpr double SILENT_BRIGHTNESS = -0.3;

} // namespace

Claim_pop::Claim_pop(ClipSource source, GameScene& day) : Base_pop(source), scene(day) {
    setSynchroBgAlpha(child<DisplayObject>("_bg"), hasseiMC);
    hoshuMC.y -= pro.displayDifferHeight;
}

void Claim_pop::_start(const ManDataMasta& caller, const WomanDataMasta& date, int plan) {
    to_start();
    gotoAndStop(1);
    him.person = man = &caller;
    her.person = woman = &date;
    him.photo.picture = bitmapDataMaster.getManPhoneImage(man->getSkinNo())[BitmapDataMaster::MAN_PHONE_START];
    her.photo.picture = bitmapDataMaster.getWomanRealImage(woman->getSkinNo())[1];
    talkBoxies.preload();
    battleResult = JUDGE_NONE;
    shownLine.reset();
    _phase = Phase::Alarm;

    // The reward on offer is shown from the start; takeVerdict() hides it if the battle is lost.
    hoshuMC.child<TextField>("_in.reward_txt").setText(MyUtil::yen(savedata.getCalcReward(caller, plan)));
    hoshuMC.visible = hasseiMC.visible = true;
    hoshuMC.gotoAndPlay(2);
    hasseiMC.gotoAndPlay(1);
    thunderMC.gotoAndStop(1);
    for (Clip* hidden : {&twiceMC, &thunderMC, &him.box, &her.box, &him.holder, &her.holder, &say_tw_btn})
        hidden->visible = false;
    soundMaster.playSE(SoundMaster::SE_WARNNING);

    // The handler reads `shownLine` unchecked and relies on play_loop() showing the button only
    // while there is a line.
    myClickManager.addEventListener(say_tw_btn,
                                    [this] { shareLine(shownLine->speaker->person->getName(), shownLine->text); });
    myClickManager.addTapArea(talkBoxies.child<DisplayObject>("tapArea"), [this] { tap(); });
    // The flag is saved at once, so the next call is an ordinary one, while `tutorialFlg` keeps
    // this call a tutorial up to its verdict.
    tutorialFlg = savedata.getTutorialFlg(10) == 0;
    if (tutorialFlg)
        savedata.setTutorialFlg(10, 1);
}

void Claim_pop::play_loop() {
    if (!startFlg)
        return;
    say_tw_btn.visible = currentFrame() == 1 && shownLine;
    battle_pop.play_loop();
    // Reading the flag also clears it, so a battle is judged once.
    if (std::exchange(battle_pop.endFlg, false))
        takeVerdict();
    // The pop-up's own timeline runs forward during the battle and back again afterwards. The
    // share button waits for frame 1, when it is fully back.
    if (battle_pop.startFlg)
        return nextFrame();
    prevFrame();
    if (_phase == Phase::Alarm)
        soundAlarm();
    Base_pop::play_loop();
    if (!std::exchange(nextLineIsDue, false))
        return;
    // After a win the man has one line, so the first tap closes the call; after a loss there are
    // two lines and the second tap does.
    if (lastWords.empty())
        return _stop();
    // Shown before it is removed, because say() takes the line by reference.
    say(lastWords.front());
    lastWords.pop_front();
}

void Claim_pop::soundAlarm() {
    if (hasseiMC.currentFrame() >= THUNDER_FRAME && !thunderMC.isPlaying()) {
        thunderMC.visible = true;
        thunderMC.play();
        soundMaster.playSE(SoundMaster::SE_THUNDER);
    }
    // The complaint waits for the alarm clip to end; until then a tap only clicks.
    if (!hasseiMC.isAtLastFrame())
        return;
    soundMaster.playSE(SoundMaster::SE_ANGRY);
    _phase = Phase::Complaint;
    say({&him, man->getClaimNaiyo()});
}

void Claim_pop::takeVerdict() {
    battle_pop.to_stop();
    battleResult = battle_pop.getJudge();
    const bool won = battleResult != JUDGE_LOSE;
    hoshuMC.visible = won;
    him.photo.picture = bitmapDataMaster.getManPhoneImage(
        man->getSkinNo())[won ? BitmapDataMaster::MAN_PHONE_WIN : BitmapDataMaster::MAN_PHONE_LOSE];
    // A triple counts as won here too. Only a loss brings in the woman, who speaks before or after
    // the man as her data says.
    lastWords = {{&him, man->getAfterClaim(won)}};
    if (!won) {
        const bool sheIsFirst = woman->getMonkuJunban() == WomanDataMasta::MONKU_WOMAN_FIRST;
        lastWords.insert(sheIsFirst ? lastWords.begin() : lastWords.end(), {&her, woman->getMonkuNaiyou()});
    }
    _phase = Phase::LastWords;
    // Shows the first of the last words without waiting for a tap.
    nextLineIsDue = true;
    if (tutorialFlg)
        scene.callTutorial(10, 2, 24);
}

void Claim_pop::say(const Line& line) {
    shownLine = line;
    // The silent side is darkened and loses its box, but a holder once shown stays. The woman's is
    // hidden at the start and so first appears when she speaks.
    for (Speaker* side : {&him, &her}) {
        side->box.visible = side == line.speaker;
        side->photo.brightness = side == line.speaker ? 0 : SILENT_BRIGHTNESS;
    }
    Speaker& speaker = *line.speaker;
    speaker.holder.visible = true;
    speaker.holder.gotoAndPlay(1);
    speaker.box.child<TextField>("name_txt").setText(speaker.person->getName());
    speaker.box.child<TextField>("talk_txt").setText(line.text);
}

void Claim_pop::tap() {
    soundMaster.playSE(SoundMaster::SE_CLICK);
    // Only leaves a note for play_loop(), so several taps within one frame advance a single line.
    nextLineIsDue = _phase == Phase::LastWords;
    if (_phase != Phase::Complaint)
        return;
    // Set before the battle starts, so that another tap cannot start it again.
    _phase = Phase::Battle;
    battle_pop._start();
    thunderMC.stop();
    thunderMC.visible = hasseiMC.visible = false;
}

void Claim_pop::explainDice() {
    if (tutorialFlg)
        scene.callTutorial(10, 0, 10);
}

void Claim_pop::playTwiceMC() {
    twiceMC.visible = true;
    twiceMC.gotoAndPlay(2);
}

void Claim_pop::_stop() {
    // _start() registers the handlers anew for each call, so they must not be left behind here.
    myClickManager.removeEventListenerAll(*this);
    to_stop();
}

} // namespace vumo
