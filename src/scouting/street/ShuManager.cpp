/*
 * Keeps one action at a time for the player's figure and shows the one clip that belongs to it.
 * play_loop first ends actions whose time is up, then moves the figure toward its goal on each
 * axis and makes him stand once both goals are reached. Left alone, he alternates between standing
 * and gumming; a handed-out tissue turns into talking, which lasts until another action is
 * started.
 */
#include "scouting/street/ShuManager.h"

#include "data/BitmapDataMaster.h"
#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "runtime/Stage.h"
#include "runtime/display/Bitmap.h"

#include <cmath>

namespace vumo {

ShuManager::ShuManager(Clip& figure) : shuMC(figure) {
    // _playNo already holds SHU_STANDING, so _start would ignore this call.
    begin(SHU_STANDING);
}

void ShuManager::setTissueNo(int pack) {
    tissueMC.child<Bitmap>("tissueContainer.tissueBmp").picture =
        Main::getInstance().bitmapDataMaster->getTissueImgs(pack);
}

void ShuManager::_start(Action action) {
    // An action already running is not restarted, save for plain walking, whose clip begins anew
    // with each goal.
    if (action != _playNo || action == SHU_WALKING)
        begin(action);
}

void ShuManager::begin(Action action) {
    _playNo = action;
    playingTime = 0;
    for (Clip* part : {&standMC, &gumMC, &talkMC, &walkMC, &tissueMC}) {
        part->gotoAndStop(1);
        part->visible = part == &partFor(action);
    }
    // The tissue clip serves two actions: it rests on frame 1 for handing out and plays while he
    // walks with a tissue.
    if (action != SHU_TISSUE)
        partFor(action).gotoAndPlay(1);
    if (action == SHU_STANDING)
        standingFrames = Stage::DESIGN_RATE * MyUtil::xGetRandom(5, 15);
    if (!isWalking())
        goalX = goalY = std::nullopt;
}

Clip& ShuManager::partFor(Action action) const {
    switch (action) {
    case SHU_STANDING: return standMC;
    case SHU_GUMMING: return gumMC;
    case SHU_TALKING: return talkMC;
    case SHU_WALKING: return walkMC;
    case SHU_TISSUE:
    case SHU_TISSUE_WALKING: break;
    }
    return tissueMC;
}

void ShuManager::play_loop() {
    ++playingTime;
    endTimedAction();
    vx = stepToward(shuMC.x, goalX);
    stepToward(shuMC.y, goalY);
    if (!isWalking())
        return;
    if (goalX || goalY) {
        face();
    } else {
        shuMC.scaleX = 1;
        _start(SHU_STANDING);
    }
}

void ShuManager::endTimedAction() {
    if (_playNo == SHU_GUMMING && gumMC.isAtLastFrame())
        _start(SHU_STANDING);
    else if (_playNo == SHU_STANDING && playingTime >= standingFrames)
        _start(SHU_GUMMING);
    else if (_playNo == SHU_TISSUE && playingTime >= HAND_OUT_FRAMES)
        _start(SHU_TALKING);
}

// Gives the direction as -1, 0 or 1. From 100 to a goal of 112 the position goes 105, 110, 112;
// the last step lands exactly and clears the goal.
int ShuManager::stepToward(double& position, std::optional<double>& goal) {
    if (!goal)
        return 0;
    const int direction = (*goal > position) - (*goal < position);
    if (std::abs(*goal - position) <= STEP) {
        position = *goal;
        goal.reset();
    } else {
        position += direction * STEP;
    }
    return direction;
}

void ShuManager::setGoal(Point goal, bool withTissue) {
    setForceMuki(MUKI_FREE);
    goalX = goal.x;
    goalY = goal.y;
    _start(withTissue ? SHU_TISSUE_WALKING : SHU_WALKING);
}

void ShuManager::setForceMuki(Muki muki) {
    forceMukiFlg = muki;
    face();
}

void ShuManager::face() {
    shuMC.scaleX = facingScale(forceMukiFlg, vx, shuMC.scaleX);
}

} // namespace vumo
