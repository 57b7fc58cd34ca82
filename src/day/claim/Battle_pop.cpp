/*
 * Runs the battle as a chain of phases that the owner's frame loop drives: the table and title
 * play in, taps stop the dice, then the sum and the verdict are shown until a last tap. The result
 * is fixed in judge(), before the sum appears, and everything after that only displays it. The
 * cheat runs beside the phases and overrides the dice in the judging. The owner collects the end
 * through `endFlg` and the result through getJudge().
 */
#include "day/claim/Battle_pop.h"

#include "day/claim/Claim_pop.h"
#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"

#include <algorithm>

namespace vumo {

namespace {

constexpr Rect VIEW_AREA{0, 300, 640, 480};
constexpr Vector3 CAMERA{0, 300, -500};
constexpr double DICE_SPACING = 250;
constexpr int WINNING_SUM = 10;
constexpr int RIGGED_ONE_IN = 8;

void showFrom(Clip& clip, int frame) {
    clip.visible = true;
    clip.gotoAndPlay(frame);
}

void putAway(Clip& clip, int frame = 1) {
    clip.visible = false;
    clip.gotoAndStop(frame);
}

} // namespace

Battle_pop::Battle_pop(ClipSource source, Claim_pop& owner)
    : Base_pop(source), parentMC(owner), view(addNew<CubeView>("view", VIEW_AREA.width, VIEW_AREA.height)),
      cheat(*this, [this] {
          for (MyDice& die : myDices)
              die.setFaces(pro.ikasamaterialList);
      }) {
    // Puts the view right after the table in the child order, so that clips further up can still
    // cover the dice.
    addChildAt(view, getChildIndex(tableMC) + 1);
    view->moveTo({VIEW_AREA.x, VIEW_AREA.y});
    view->cameraPosition = CAMERA;
    // The dice stand at x -250, 0 and 250. The handler captures the index and not a reference,
    // because a later emplace_back() may move the dice in memory.
    for (int i = 0; i < ROLL_NUM; ++i)
        myDices.emplace_back(*view, (i - 1) * DICE_SPACING).myCube->onTap.connect(*this, [this, i] {
            notifyClick(myDices[i]);
        });
}

void Battle_pop::_reset() {
    for (Clip* clip : {&winMC, &loseMC, &searchLightMC, &midashiMC, &tableMC, &kanbanMC, &sikiMC, &showerMC,
                       &zoroBonusMC.child("fireWorkMC"), stopMarks[0], stopMarks[1], stopMarks[2]})
        putAway(*clip);
    // These rest on frame 2, the frame from which `kurumeroMC` and `zoroBonusMC` are later
    // started.
    for (Clip* clip : {&kekkaMC, &zoroBonusMC, &kurumeroMC})
        putAway(*clip, 2);
    closeTapArea.visible = view->visible = false;
    for (MyDice& die : myDices) {
        const double yaw = MyUtil::xGetRandom(60, 120), roll = MyUtil::xGetRandom(60, 120);
        die._reset({0, yaw, roll});
        // Brings back the ordinary faces after a battle in which the cheat exchanged them.
        die.setFaces(pro.materialList);
    }
}

void Battle_pop::_start() {
    soundMaster.playBGM(SoundMaster::BGM_BATTLE);
    to_start();
    endFlg = false;
    _phase = Phase::Table;
    judgement = JUDGE_NONE;
    _reset();
    forceFlg = MyUtil::xGetRandom(1, RIGGED_ONE_IN) == 1;
    // Also takes the cheat out of use; otherwise judge() would still count ones from the battle
    // before.
    cheat.offer();
}

void Battle_pop::play_loop() {
    if (!startFlg)
        return;
    cheat.play_loop();
    if (_phase == Phase::Table)
        return layTable();
    if (_phase == Phase::Title)
        return showTitle();
    // From here on the phases fall through, so the stop of the last die starts the sum in the same
    // frame. The two phases above return early and skip the rendering below, which is why
    // layTable() renders the view once itself.
    if (_phase == Phase::Dice)
        rollDice();
    if (_phase == Phase::Sum)
        showSum();
    if (_phase == Phase::Verdict)
        showVerdict();
    // Set again on each pass while the phase is `Ended`, so the owner has to stop the pop-up as
    // well as clear the flag.
    endFlg = _phase == Phase::Ended;
    view->render();
}

void Battle_pop::layTable() {
    tableMC.visible = true;
    if (!tableMC.isAtLastFrame())
        return tableMC.nextFrame();
    _phase = Phase::Title;
    view->visible = true;
    view->render();
    showFrom(kanbanMC, 1);
    showFrom(kurumeroMC, 2);
}

void Battle_pop::showTitle() {
    if (!midashiMC.isAtLastFrame())
        return midashiMC.nextFrame();
    _phase = Phase::Dice;
    showFrom(searchLightMC, 1);
    for (Clip* mark : stopMarks)
        showFrom(*mark, 1);
    parentMC.explainDice();
}

void Battle_pop::notifyClick(MyDice& die) {
    // An answer of 0 marks a die that is still to be stopped; a second tap must not roll it again.
    if (die.answer != 0)
        return;
    soundMaster.playSE(SoundMaster::SE_STOP_DICE);
    int result = MyUtil::xGetRandom(1, 6);
    // In a rigged battle the first die is free and the others copy it: a 4 leads to 4, 4, 4. The
    // stopped dice are all equal by then, so it does not matter which one is copied last.
    for (const MyDice& other : myDices)
        if (forceFlg && other.answer != 0)
            result = other.answer;
    die.setAnswer(result);
}

void Battle_pop::rollDice() {
    for (int i = 0; i < ROLL_NUM; ++i) {
        if (myDices[i].answer != 0)
            putAway(*stopMarks[i]);
        myDices[i].play_loop();
    }
    if (std::ranges::count(myDices, 0, &MyDice::answer) > 0)
        return;
    _phase = Phase::Sum;
    // Takes away only the button. An effect under way is still carried on by play_loop().
    cheat.withdraw();
    judge();
    kekkaMC.visible = true;
}

void Battle_pop::judge() {
    // With the cheat in use each die counts as 1, whatever its tap gave, so the result is a triple
    // even if the faces have not been exchanged yet.
    const auto pips = [this](int die) { return cheat.isInUse() ? 1 : myDices[die].answer; };
    const int sum = pips(0) + pips(1) + pips(2);
    const bool triple = pips(0) == pips(1) && pips(1) == pips(2);
    sikiRp.replace(
        {{"XX", MyUtil::Han2Zen(pips(0))}, {"WW", MyUtil::Han2Zen(pips(1))}, {"RR", MyUtil::Han2Zen(pips(2))}});
    sikiMC.child<TextField>("_in.sum_txt")
        .setText(!triple        ? MyUtil::Han2Zen(sum)
                 : pips(0) == 1 ? "ピンゾロ勝利"
                                : "ゾロ目勝利");
    // The triple is tested first: 2, 2, 2 wins double although its sum of 6 is below ten.
    judgement = triple ? JUDGE_ZORO_WIN : sum >= WINNING_SUM ? JUDGE_WIN : JUDGE_LOSE;
}

void Battle_pop::showSum() {
    // Goes on being called while `sikiMC` plays, and relies on the clip staying at its last frame.
    kekkaMC.nextFrame();
    if (!kekkaMC.isAtLastFrame())
        return;
    sikiMC.visible = true;
    sikiMC.nextFrame();
    if (!sikiMC.isAtLastFrame())
        return;
    _phase = Phase::Verdict;
    if (judgement != JUDGE_LOSE)
        showFrom(showerMC, 1);
    if (judgement == JUDGE_ZORO_WIN) {
        showFrom(zoroBonusMC, 2);
        parentMC.playTwiceMC();
    }
}

void Battle_pop::showVerdict() {
    Clip& verdict = judgement == JUDGE_LOSE ? loseMC : winMC;
    verdict.visible = true;
    verdict.nextFrame();
    // The verdict advances one frame a call and so meets its first label once, which times the
    // jingle and the end of the battle music. Both kinds of win share `winMC` and differ in the
    // jingle.
    if (verdict.currentFrame() == verdict.labels().front().frame) {
        soundMaster.playSE(judgement == JUDGE_LOSE  ? SoundMaster::SE_LOSE_JINGLE
                           : judgement == JUDGE_WIN ? SoundMaster::SE_WIN_JINGLE
                                                    : SoundMaster::SE_SUPER_WIN);
        soundMaster.stopBGM();
    }
    if (!verdict.isAtLastFrame())
        return;
    _phase = Phase::Waiting;
    closeTapArea.visible = true;
    // The tap area is registered only now, so an early tap cannot skip the verdict. The tap just
    // changes the phase; the next play_loop() turns that into `endFlg`.
    myClickManager.addTapArea(closeTapArea, [this] {
        _phase = Phase::Ended;
        myClickManager.removeEventListener(closeTapArea);
    });
}

} // namespace vumo
