/*
 * Moves a man or a woman and acts out how the date ends. setData supplies the pictures and _start
 * the route, which play_loop walks while no motion is set. setScenerio then chooses motion,
 * pictures, emotion and goal, and the figure waits until playScenerio sets Acting. From there
 * play_loop steps the motion, or the short one-time picture that interrupts it, until the status
 * is Over. _reset clears all this for the next use.
 */
#include "day/live/ActorMC.h"

#include "data/BasicCharactorData.h"
#include "frame/SoundMaster.h"
#include "frame/Utility.h"
#include "runtime/Stage.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vumo {

namespace {

using S = ScenerioData;

constexpr int WALK_PAKA_FRAME = 10;
constexpr int DASH_PAKA_FRAME = 5;
constexpr int ONE_TIME_STEPS = 6;
constexpr double FALL_ACCELERATION = 9.8 * 0.05;
constexpr int FLIGHT_STEPS = 48;
constexpr double FADE_STEP = 0.1;
constexpr int FADE_HOLD = 20;
/// How far her picture overlaps his when she has walked up to him.
constexpr double ARM_REACH = 20;

/// Moves along one axis, and stops on the goal.
void approach(double& position, double& speed, double goal) {
    // An overshoot is cut back: from 98 at speed 5 with the goal at 100, 103 becomes 100 and the
    // speed 0. An axis with speed 0 stays where it is.
    position += speed;
    if ((speed > 0 && position >= goal) || (speed < 0 && position <= goal)) {
        position = goal;
        speed = 0;
    }
}

} // namespace

ActorMC::ActorMC(ClipSource source, Role part) : MyWalker(source), role(part) {}

void ActorMC::_reset() {
    startFlg = phoneFlg = interactiveFlg = false;
    playMotionNo = S::NO_MOTION;
    plusEffectNo = S::NO_EFFECT;
    lastEmotionNo = S::EMO_NONE;
    startScenerioFlg = Status::NotBegun;
    oneTimePlayFlg = OneTime::NotBegun;
    hikizuruFlg = Drag::None;
    emotionMC._stop();
    pieMC.visible = sunaMC.visible = false;
    xFadeBmp.picture = nullptr;
    myBmp.alpha = emotionMC.alpha = 1;
    moveX = moveY = 0;
    mokutekichiMC = nullptr;
    // This has to be emptied: castSuccess fills it only for DragOff, and changeActPicture takes an
    // empty set as the sign to use the walking pictures.
    reactionBds = {};
}

void ActorMC::setData(const BasicCharactorData& person) {
    skinNo = person.getSkinNo();
    walkBmp = role == Role::Man ? bitmapDataMaster.getManWalkImage(skinNo) : bitmapDataMaster.getWomanWalkImage(skinNo);
    if (role == Role::Man)
        phoneBmp = bitmapDataMaster.getManMiniPhone(skinNo);
    alternate(walkBmp);
}

void ActorMC::_start(Route route) {
    // setData must come before _start.
    if (walkBmp.size() == 0)
        throw std::logic_error("ERROR:歩くイメージを設定していない");
    startFlg = true;
    MyWalker::_start(std::move(route));
    face();
}

void ActorMC::play_loop() {
    if (!startFlg)
        return;
    if (playMotionNo == S::NO_MOTION) {
        isQuickMode ? quick_loop() : normal_loop();
        if (isTimeForNextPicture())
            alternate(phoneFlg ? phoneBmp : walkBmp);
        face();
    } else if (startScenerioFlg == Status::Acting && oneTimePlayFlg == OneTime::Playing) {
        oneTimeStep();
    } else {
        // Quick mode takes two steps per call, but stops after the first if that ends the act. The
        // one-time picture above is not sped up.
        for (int steps = isQuickMode ? 2 : 1; steps > 0 && startScenerioFlg == Status::Acting; --steps)
            stepMotion();
    }
}

void ActorMC::playEmotion(S::Emotion emotion) {
    // Asking for the emotion already shown does not restart the balloon or the heart sound.
    if (emotion == lastEmotionNo)
        return;
    lastEmotionNo = emotion;
    emotionMC.playEmotion(emotion);
    if (emotion == S::EMO_HEART)
        soundMaster.playSE(SoundMaster::SE_HEART);
}

void ActorMC::toStopCalling() {
    if (std::exchange(phoneFlg, false))
        myBmp.picture = walkBmp[1];
    face();
}

void ActorMC::setScenerio(const ScenerioData& scenerio, Act act, const Marks& marks) {
    toStopCalling();
    if (act == Act::Failure)
        castFailure(scenerio);
    else
        castSuccess(act);
    // The aim comes last because it reads the motion number and, for the fade, the reaction
    // pictures that the casting has just set.
    aim(marks);
}

void ActorMC::castSuccess(Act act) {
    playMotionNo = S::WALK_TO_RIGHT;
    // Only the man who is dragged off cries; in the other successes, and for the woman, it is a
    // heart.
    registEmotionNo = act == Act::DragOff && role == Role::Man ? S::EMO_CRY : S::EMO_HEART;
    if (act != Act::DragOff)
        return;
    hikizuruFlg = Drag::Approaching;
    reactionBds =
        role == Role::Man ? bitmapDataMaster.getManHikizuru(skinNo) : bitmapDataMaster.getWomanHikizuru(skinNo);
}

void ActorMC::castFailure(const ScenerioData& scenerio) {
    plusEffectNo = scenerio.getPlusEffectNo();
    if (role == Role::Man) {
        reactionBds = bitmapDataMaster.getManReactions(skinNo, scenerio.getFailureManReactionNo());
        playMotionNo = scenerio.getManMotionNo();
        registEmotionNo = scenerio.getFailureManEmotionNo();
    } else {
        reactionBds = bitmapDataMaster.getWomanFailureAction(skinNo);
        playMotionNo = scenerio.getWomanMotionNo();
        registEmotionNo = scenerio.getFailureWomanEmotionNo();
        interactiveFlg = scenerio.getWomanInteractive();
    }
}

void ActorMC::aim(const Marks& marks) {
    switch (playMotionNo) {
    case S::WALK_TO_LEFT: return walkToward(marks.leftEntry);
    case S::WALK_TO_RIGHT: return walkToward(marks.rightEntry);
    case S::WALK_TO_MAN:
        walkToward(marks.partner->position());
        // She stops short of him: with widths of 60 and 40 the goal lies 50 - 20 = 30 to the left
        // of his position. Her speeds are still those worked out for his own spot.
        stopPoint.x -= (marks.partner->myBmp.width() + myBmp.width()) / 2 - ARM_REACH;
        return;
    case S::FLY_TO_RIGHT:
        stopPoint = marks.rightEntry;
        moveX = (stopPoint.x - x) / FLIGHT_STEPS;
        // The start speed is -0.49 * 48 / 2 = -11.76. flyStep adds 0.49 before each move, so the
        // rises and falls cancel out on step 47 if he lands at the height he left.
        moveY = -FALL_ACCELERATION * FLIGHT_STEPS / 2;
        return;
    case S::FADE_OUT:
        xFadeBmp.picture = reactionBds[1];
        xFadeBmp.alpha = 0;
        myBmp.picture = walkBmp[2];
        fade_wait_cnt = 0;
        return;
    default: return;
    }
}

void ActorMC::walkToward(Point goal) {
    stopPoint = goal;
    const double steps = Utility::_absXY(position(), goal) / WALK_SPEED * Stage::DESIGN_RATE;
    // Both speeds share one step count, so the axes arrive together: 30 across and 40 down in 10
    // steps give 3 and 4. At distance 0 the speeds are 0, which avoids dividing by zero.
    moveX = steps > 0 ? (goal.x - x) / steps : 0;
    moveY = steps > 0 ? (goal.y - y) / steps : 0;
}

void ActorMC::playScenerio() {
    startScenerioFlg = Status::Acting;
    playEmotion(registEmotionNo);
}

void ActorMC::stepMotion() {
    switch (playMotionNo) {
    // The fade leaves before the shared end test, which would see a figure at rest and end the act
    // at once.
    case S::FADE_OUT: return fadeStep();
    case S::FLY_TO_RIGHT:
        flyStep();
        // While the one-time picture plays, play_loop calls oneTimeStep instead, so the flight
        // hangs in the air and goes on afterwards.
        beginOneTime();
        break;
    case S::STANDING: beginOneTime(); break;
    case S::WALK_TO_MAN:
        walkStep();
        // Once her reaction has begun, the walking pictures must not replace it.
        if (oneTimePlayFlg == OneTime::NotBegun && isTimeForNextPicture())
            alternate(walkBmp);
        break;
    default:
        walkStep();
        if (isTimeForNextPicture())
            changeActPicture();
    }
    // In flight the figure keeps the side it faced, instead of turning with moveX.
    if (playMotionNo != S::FLY_TO_RIGHT)
        face();
    // The act ends only when the figure is at rest and no one-time picture is running; a standing
    // figure therefore ends after its picture.
    if (oneTimePlayFlg != OneTime::Playing && !isMoving())
        startScenerioFlg = Status::Over;
}

void ActorMC::walkStep() {
    if (!isMoving())
        return;
    approach(x, moveX, stopPoint.x);
    approach(y, moveY, stopPoint.y);
    // Her reaction begins in the very step that brings her to the goal, so the end test in
    // stepMotion finds it playing and does not close the act.
    if (!isMoving() && interactiveFlg)
        beginOneTime();
}

void ActorMC::flyStep() {
    if (!isMoving())
        return;
    moveY += FALL_ACCELERATION;
    x += moveX;
    y += moveY;
    // Forty-seven additions of a fraction may fall a hair short of the ground.
    if (y >= stopPoint.y - 1e-6) {
        y = stopPoint.y;
        moveX = moveY = 0;
    }
}

void ActorMC::fadeStep() {
    xFadeBmp.alpha += FADE_STEP;
    myBmp.alpha -= FADE_STEP;
    // A figure that has turned white has nothing more to say: its balloon fades with it.
    emotionMC.alpha = std::max(myBmp.alpha, 0.0);
    // Ten steps of 0.1 need not end at exactly 0, so less than half a step counts as gone.
    if (myBmp.alpha < FADE_STEP / 2)
        emotionMC._stop();
    face();
    // The new picture is held once it is opaque; the act ends on the 21st such call.
    if (xFadeBmp.alpha >= 1 && ++fade_wait_cnt > FADE_HOLD)
        startScenerioFlg = Status::Over;
}

void ActorMC::beginOneTime() {
    // The guard allows one reaction per act, as callers may come here on every step.
    if (oneTimePlayFlg != OneTime::NotBegun)
        return;
    oneTimePlayFlg = OneTime::Playing;
    oneTime_cnt = 0;
    myBmp.picture = reactionBds[1];
    if (role == Role::Man && plusEffectNo == S::PLUS_EFFECT_PIE) {
        pieMC.visible = true;
        pieMC.gotoAndPlay(1);
    }
}

void ActorMC::oneTimeStep() {
    // The first picture stays for six calls; the sixth puts up the second, or keeps the first if
    // there is none.
    if (++oneTime_cnt < ONE_TIME_STEPS)
        return;
    oneTimePlayFlg = OneTime::Done;
    if (reactionBds[2])
        myBmp.picture = reactionBds[2];
    if (role == Role::Woman && plusEffectNo == S::PLUS_SHUTTER_SE)
        soundMaster.playSE(SoundMaster::SE_CAMERA_SHUTTER);
}

// Each call counts as a step, so ask only once per step: the answer is true on every 10th call, or
// every 5th in quick mode.
bool ActorMC::isTimeForNextPicture() {
    if (++pakapakaItr < (isQuickMode ? DASH_PAKA_FRAME : WALK_PAKA_FRAME))
        return false;
    pakapakaItr = 0;
    return true;
}

void ActorMC::alternate(const Frames& pair) {
    // Without a second picture this stays false and the first is shown again.
    showsSecond = !showsSecond && pair[2];
    myBmp.picture = pair[showsSecond ? 2 : 1];
}

void ActorMC::changeActPicture() {
    // While the drag is still at Approaching the walking pictures are used, although the drag
    // pictures are already loaded.
    alternate(hikizuruFlg == Drag::Approaching || reactionBds.size() == 0 ? walkBmp : reactionBds);
    sunaMC.visible = role == Role::Man && hikizuruFlg == Drag::Dragging;
}

void ActorMC::face() {
    // While Dragging, the woman keeps her side and the man turns only when he moves sideways.
    // Otherwise the direction of travel decides; at rest a man faces left and a woman right, and a
    // caller on the phone faces right.
    if (hikizuruFlg != Drag::Dragging || (role == Role::Man && moveX != 0)) {
        const bool facesRight = phoneFlg || (moveX != 0 ? moveX > 0 : role == Role::Woman);
        scaleX = facesRight ? 1 : -1;
    }
    emotionMC.setMirrored(scaleX < 0);
}

} // namespace vumo
