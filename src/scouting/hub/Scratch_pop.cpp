/*
 * Runs the card through a chain of phases. The first panel rubbed far enough locks the others,
 * further rubbing reveals its value, and the result, the fireworks and a closing tap follow. Drag
 * events only hand points to the panels and move the coin, while the erasing and the judging
 * happen in play_loop. The owner steps the card, polls startFlg and isFinish, and reads myAnswer
 * once it is finished.
 */
#include "scouting/hub/Scratch_pop.h"

#include "data/BitmapDataMaster.h"
#include "data/Savedata.h"
#include "frame/MyClickManager.h"
#include "frame/SoundMaster.h"
#include "frame/Utility.h"

namespace vumo {

namespace {

constexpr int PANELS = 3;
constexpr int CHOSEN_PERCENT = 5;
constexpr int REVEAL_PERCENT = 65;
// Both waits are counted in steps of play_loop.
constexpr int se_wait_time = 20;
constexpr int finish_wait_time = 24;

/// The business days until the next card; five to seven, mostly.
int drawNextDueCount() {
    // The repeated entries are weights: 16 of the 24 are 5, 6 or 7, so an even shuffle gives one
    // of those two times in three.
    return Utility::shuffle<int>({1, 2, 3, 4, 4, 4, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 8, 8}).back();
}

} // namespace

Scratch_pop::Scratch_pop(ClipSource source) : GameClip(source) {
    for (int number = 1; number <= PANELS; ++number)
        panels.push_back(&bind<ScratchMC>("sheetMC._in.scrMC" + std::to_string(number)));
}

void Scratch_pop::_start() {
    startFlg = visible = true;
    // Two panels hold 2 and one holds 3, so there is no blank. Panels and answers are both
    // numbered from 1, which leaves 0 free to mean that no panel is chosen.
    answerArray = OneBased<int>(Utility::shuffle<int>({2, 2, 3}));
    for (int number = 1; number <= PANELS; ++number)
        panels[number]->_start(answerArray[number]);
    myClickManager.addEventListenerMove(child<DisplayObject>("sheetMC._in.swipeArea"),
                                        [this](const PointerEvent& drag) { onDrag(drag.stagePosition); });
    gotoAndPlay(2);
}

// none_of stops at the first panel that takes the point, so a drag marks one panel at most. If
// none takes it, the coin stays where it was and no sound plays.
void Scratch_pop::onDrag(Point finger) {
    if (finishFlg != Phase::Scratching ||
        std::ranges::none_of(panels, [&](auto* panel) { return panel->touch(finger); }))
        return;
    coinMC.moveTo(finger);
    coinMC.visible = true;
    if (se_wait_cnt == 0) {
        soundMaster.playSE(SoundMaster::SE_SCRATCH);
        // scratch_loop lowers this by one per step, so the sound can start again after 21 steps,
        // however many drag events arrive in between.
        se_wait_cnt = se_wait_time + 1;
    }
}

void Scratch_pop::play_loop() {
    if (!startFlg)
        return;
    if (finishFlg == Phase::Scratching) {
        scratch_loop();
    } else if (finishFlg == Phase::Revealed && ++wait_cnt > finish_wait_time) {
        // Reached on the 25th step after the reveal, since the count is raised before it is
        // compared with 24.
        finishFlg = Phase::Result;
        kekkaMC.visible = true;
        kekkaMC.gotoAndPlay(2);
    } else if (finishFlg == Phase::Result && kekkaMC.isAtLastFrame()) {
        finishFlg = Phase::Fireworks;
        soundMaster.playSE(SoundMaster::SE_FIREWORKS);
        // The tap area is added only now, so a tap cannot cut the result animation short. The tap
        // just changes the phase, and the next step does the closing.
        myClickManager.addTapArea(*this, [this] { finishFlg = Phase::Finished; });
    } else if (finishFlg == Phase::Finished) {
        // This clears startFlg but leaves the phase at Finished, so isFinish still answers true
        // when the scene asks after this step.
        _remove();
    }
}

void Scratch_pop::scratch_loop() {
    for (int number = 1; number <= PANELS; ++number) {
        panels[number]->play_loop();
        const int percent = panels[number]->scratched_percent();
        if (percent > CHOSEN_PERCENT)
            swipeMeMC.visible = false;
        // If two panels pass the limit in the same step, the lower number wins. Once set, the
        // choice stays.
        if (deadLockNo == 0 && percent >= CHOSEN_PERCENT)
            deadLockNo = number;
    }
    se_wait_cnt = std::max(se_wait_cnt - 1, 0);
    if (deadLockNo == 0)
        return;
    // The other panels refuse new points from here on and darken at their next step.
    for (int number = 1; number <= PANELS; ++number)
        panels[number]->scratchNgFlg = number != deadLockNo;
    if (panels[deadLockNo]->scratched_percent() >= REVEAL_PERCENT)
        reveal();
}

void Scratch_pop::reveal() {
    panels[deadLockNo]->toAllScratch();
    // Leaving the Scratching phase also ends the stepping of the panels. That matters because
    // toAllScratch has just removed the chosen panel's mask, which erase and checkScratchPercent
    // dereference.
    finishFlg = Phase::Revealed;
    coinMC.visible = false;
    myAnswer = answerArray[deadLockNo];
    for (const char* holder : {"resultMC_1", "resultMC_2"})
        kekkaMC.child(holder).child<Bitmap>("resultBmp").picture = bitmapDataMaster.getScratchResultImage(myAnswer);
    // The count is reset and saved at the reveal rather than at the closing tap, so a game left
    // during the animations does not find the same card due again.
    savedata.setScratchCount(0);
    savedata.setScratchMustCount(drawNextDueCount());
    savedata._save("スクラッチ結果確定セーブ");
}

void Scratch_pop::_remove() {
    startFlg = visible = false;
    myClickManager.removeEventListener(*this);
    soundMaster.stopSE(SoundMaster::SE_FIREWORKS);
}

} // namespace vumo
