/*
 * Runs the scouting talk as two nested state machines, both advanced by play_loop. statsFlg leads
 * from the opening animation through the first line and the quiz to success or failure and the
 * closing; within the quiz, sentaku_step leads through both answers, the reaction between them and
 * the last line. Animations that reach their last frame move the states on, except where the talk
 * waits for a tap on the talk box or an answer. _start must set up each talk, and _stop ends it by
 * raising endFlg.
 */
#include "scouting/street/Scout_pop.h"

#include "data/BitmapDataMaster.h"
#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"
#include "frame/Utility.h"
#include "frame/widgets/RankStars.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"
#include "services/MyTweet.h"

namespace vumo {

namespace {

void showFrom(Clip& clip, int frame) {
    clip.visible = true;
    clip.gotoAndPlay(frame);
}

// Frame 2 is where a hidden clip rests and where showFrom usually starts it again.
void putAway(Clip& clip) {
    clip.visible = false;
    clip.gotoAndStop(2);
}

} // namespace

// naiyo_txt is found through talkGroup, so talkGroup must stay declared before it in the class.
Scout_pop::Scout_pop(ClipSource source, std::function<void(int)> showTutorial)
    : Base_pop(source), naiyo_txt(talkGroup.child<TextField>("talkBox.naiyo_txt")),
      callTutorial(std::move(showTutorial)) {
    setSynchroBgAlpha(child("_bg"), *this);
    rarelityMC.bind<RankStars>("_in", "rank");
}

// The order matters: addEvents registers nothing while startFlg is down, so it follows to_start,
// and showAnswers asks question(), so sentaku_step must be back at FirstAnswer by then.
void Scout_pop::_start(int womanIndex) {
    to_start();
    addEvents();
    womData = &pro.getWomanTableData(womanIndex);
    // Each question gets its own shuffle of the codes 1 to 3. With {2, 3, 1}, box 1 shows the
    // answer of code 2 and box 3 holds the right one.
    answer_sheet = {Utility::shuffle<int>({1, 2, 3}), Utility::shuffle<int>({1, 2, 3})};
    resetClips();
    soundMaster.playSE(SoundMaster::SE_LETS_SCOUTING);
    statsFlg = Phase::Opening;
    sentaku_step = Quiz::FirstAnswer;
    endFlg = scoutSeikou = false;
    showWoman();
    showAnswers();
    preload();
}

void Scout_pop::resetClips() {
    gotoAndStop(1);
    _animation.gotoAndStop(2);
    _animation.moveTo({CARD_LOW, CARD_LOW});
    tw_btn.visible = talkGroup.visible = false;
    midashi.visible = midashi_s.visible = true;
    showFrom(rarelityMC, 2);
    for (Clip* clip : {&failureMC, &successMC, &sucessEffect, &selectBox})
        putAway(*clip);
}

void Scout_pop::showWoman() {
    _animation.child<Bitmap>("bmpContainer.charBmp").picture =
        bitmapDataMaster.getWomanRealImage(womData->getSkinNo())[1];
    talkGroup.child<TextField>("talkBox.name_txt").setText(womData->getName());
    rarelityMC.child<RankStars>("_in").setRank(womData->getRank());
    naiyo_txt.setText(womData->getFirstTalk());
}

void Scout_pop::showAnswers() {
    for (int box = 1; box <= ANSWERS; ++box)
        answerButton(box).child<TextField>("naiyo_txt").setText(womData->getSentakushi(question())[codeIn(box)]);
}

void Scout_pop::say(const std::string& line) {
    naiyo_txt.setText(line);
    talkGroup.gotoAndPlay(2);
}

void Scout_pop::addEvents() {
    if (!startFlg)
        return;
    myClickManager.addEventListener(tw_btn, [this] { shareLine(womData->getName(), naiyo_txt.text()); });
    myClickManager.addTapArea(_animation.child("tapArea"), [this] { tapTalkBox(); });
    // The handler passes on whether the answer was taken, so a refused tap is reported as such.
    for (int box = 1; box <= ANSWERS; ++box)
        myClickManager.addEventListener(answerButton(box), [this, box] { return tapAnswer(box); });
}

void Scout_pop::_stop() {
    myClickManager.removeEventListenerAll(*this);
    to_stop();
    endFlg = true;
}

void Scout_pop::_remove() {
    myClickManager.removeEventListenerAll(*this);
    Base_pop::_remove();
}

// One phase is served per call, so a phase set here or by a tap gets its first step at the next
// call. The tap mark is set last, to match the phase just reached.
void Scout_pop::play_loop() {
    if (!startFlg)
        return;
    Base_pop::play_loop();
    switch (statsFlg) {
    case Phase::Opening:
        nextFrame();
        if (isAtLastFrame())
            statsFlg = Phase::CardOpening;
        break;
    case Phase::CardOpening: openCard(); break;
    case Phase::FirstLine: break;
    case Phase::AnswersSliding: slideAnswersIn(); break;
    case Phase::Quiz: quiz_loop(); break;
    case Phase::Success: success_loop(); break;
    case Phase::Failure:
        if (failureMC.isAtLastFrame())
            statsFlg = Phase::Closing;
        break;
    case Phase::Closing: _stop(); break;
    }
    tap_mark.visible = awaitsTap();
}

void Scout_pop::openCard() {
    _animation.nextFrame();
    if (!_animation.isAtLastFrame())
        return;
    statsFlg = Phase::FirstLine;
    tw_btn.visible = true;
    showFrom(talkGroup, 2);
}

void Scout_pop::slideAnswersIn() {
    selectBox.visible = true;
    selectBox.nextFrame();
    // The card rises from -100 to -275 in seven steps of 25. The quiz waits for both the card and
    // the answer box, whichever takes longer.
    _animation.y = std::max(_animation.y - CARD_STEP, CARD_HIGH);
    if (!selectBox.isAtLastFrame() || _animation.y > CARD_HIGH)
        return;
    statsFlg = Phase::Quiz;
    if (isTutored())
        callTutorial(0);
}

// The else-if chain makes at most one move a frame. FirstAnswer, SecondAnswer and LastLine have no
// branch because only a tap leads out of them.
void Scout_pop::quiz_loop() {
    if (sentaku_step == Quiz::Reaction && talkGroup.isAtLastFrame()) {
        sentaku_step = Quiz::BoxOpening;
        showFrom(selectBox, 2);
        soundMaster.playSE(SoundMaster::SE_SENTAKUSHI);
    } else if (sentaku_step == Quiz::BoxOpening && selectBox.isAtLastFrame()) {
        sentaku_step = Quiz::SecondAnswer;
    } else if (sentaku_step == Quiz::BoxClosing) {
        // The box closes by playing its opening backwards until it is at frame 2 again.
        selectBox.prevFrame();
        if (selectBox.currentFrame() <= 2) {
            putAway(selectBox);
            sentaku_step = Quiz::LastLine;
        }
    }
}

// The card first sinks back from -275 to -100 in seven steps. The visibility of successMC then
// serves as the sign that the sound and clip have started, so they start once.
void Scout_pop::success_loop() {
    if (_animation.y < CARD_LOW) {
        _animation.y += CARD_STEP;
    } else if (!successMC.visible) {
        soundMaster.playSE(SoundMaster::SE_SCOUT_SUCCESS);
        showFrom(successMC, 2);
    } else if (successMC.isAtLastFrame()) {
        statsFlg = Phase::Closing;
    }
}

bool Scout_pop::awaitsTap() const {
    return statsFlg == Phase::FirstLine || (statsFlg == Phase::Quiz && sentaku_step == Quiz::LastLine);
}

void Scout_pop::tapTalkBox() {
    if (statsFlg == Phase::FirstLine) {
        soundMaster.playSE(SoundMaster::SE_SENTAKUSHI);
        statsFlg = Phase::AnswersSliding;
    } else if (awaitsTap()) {
        giveVerdict();
    }
}

bool Scout_pop::tapAnswer(int box) {
    if (!awaitsAnswer())
        return false;
    const int code = codeIn(box);
    // While the topic is unseen, a wrong answer brings up the second tutorial page and leaves the
    // step as it was, so the player can choose again.
    if (isTutored() && code != RIGHT_ANSWER) {
        callTutorial(1);
        return false;
    }
    soundMaster.playSE(SoundMaster::SE_SENTAKUSHI_TAP);
    if (question() == 1)
        answerFirst(code);
    else
        answerSecond(code);
    return true;
}

// A wrong first answer does not end the talk; it is only remembered, and the second question
// follows all the same.
void Scout_pop::answerFirst(int code) {
    firstWasRight = code == RIGHT_ANSWER;
    say(womData->getScoutReactions(1)[code]);
    putAway(selectBox);
    sentaku_step = Quiz::Reaction;
    // The step has already left FirstAnswer, so question() now gives 2 and the hidden boxes are
    // filled with the second set of answers.
    showAnswers();
    if (firstWasRight)
        persuade();
}

void Scout_pop::answerSecond(int code) {
    scoutSeikou = firstWasRight && code == RIGHT_ANSWER;
    if (scoutSeikou)
        persuade();
    // The second reaction follows the outcome of the whole talk, not the code tapped: after a
    // wrong first answer, even a right second one gets reaction 2.
    say(womData->getScoutReactions(2)[scoutSeikou ? 1 : 2]);
    sentaku_step = Quiz::BoxClosing;
}

void Scout_pop::persuade() {
    showFrom(sucessEffect, 1);
    soundMaster.playSE(SoundMaster::SE_ANSWER_TRUE);
}

// Failure shows its clip at once, while success leaves clip and sound to success_loop, which
// lowers the card first.
void Scout_pop::giveVerdict() {
    midashi.visible = midashi_s.visible = false;
    statsFlg = scoutSeikou ? Phase::Success : Phase::Failure;
    if (scoutSeikou)
        return;
    showFrom(failureMC, 2);
    soundMaster.playSE(SoundMaster::SE_SCOUT_FAILURE);
}

bool Scout_pop::awaitsAnswer() const {
    const bool waits = sentaku_step == Quiz::FirstAnswer || sentaku_step == Quiz::SecondAnswer;
    return waits && (statsFlg == Phase::Quiz || !isTutored());
}

DisplayObject* Scout_pop::getTrueSentakushi() const {
    if (startFlg && awaitsAnswer())
        for (int box = 1; box <= ANSWERS; ++box)
            if (codeIn(box) == RIGHT_ANSWER)
                return &answerButton(box);
    return nullptr;
}

bool Scout_pop::isTutored() const {
    return savedata.getTutorialFlg(TUTORIAL_LABEL) == 0;
}

} // namespace vumo
