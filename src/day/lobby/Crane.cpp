/*
 * Picks up a man, carries him to the box and drops him in, one state after another. toPickThrow
 * starts the run, and pickthrow_loop must then be called step by step until finish sets Idle. The
 * man is held by a plain pointer, so he has to stay alive until reportDropped is called; nothing
 * after that uses him. Quick mode doubles the distances moved, but not the frames of grip and
 * release.
 */
#include "day/lobby/Crane.h"

#include "day/lobby/Customer.h"
#include "frame/SoundMaster.h"

namespace vumo {

namespace {

constexpr double ARM_SPEEDX = 10;
constexpr double ARM_SPEEDY = 15;
/// Where the claws are, from the arm's own position.
constexpr Point CLAWS{57, 653};
constexpr double GRIP_REACH = 30;
/// The arm's y out of sight, and while it carries.
constexpr double RAISED = -780;
constexpr double CARRYING = -380;
/// How far into the box a man falls before his picture begins to be cut off.
constexpr double RIM_DEPTH = 20;

} // namespace

Crane::Crane(Clip& layout, SoundMaster& sounds, std::function<void()> onDropped)
    : scene(layout), soundMaster(sounds), reportDropped(std::move(onDropped)) {}

// Takes one man at a time: a second call before finish would replace pickThrowUser midway.
void Crane::toPickThrow(Customer& man) {
    man.toPickThrowMode();
    pickThrowUser = &man;
    pickThrowFlg = State::Down;
    // He passes in front of the furniture, and falls between the back of the box and its front.
    scene.addChildAt(man.shared_from_this(), scene.getChildIndex(dustbox) - 1);
    shuMC.gotoAndStop("ufoFrame");
    leverMC.gotoAndStop("onFrame");
    arms.visible = true;
    arms.gotoAndStop(1);
    arms.moveTo({man.x - CLAWS.x, RAISED});
    goal_kanban.play();
    soundMaster.playSE(SoundMaster::SE_ARM);
}

void Crane::pickthrow_loop(bool quick) {
    const int moves = quick ? 2 : 1;
    switch (pickThrowFlg) {
    case State::Down: return lower(moves);
    case State::Grip: return grip();
    case State::Up: return lift(moves);
    case State::Across: return carry(moves);
    case State::Done: return finish();
    default: break;
    }
    // These three flow into one another within a step.
    if (pickThrowFlg == State::Release)
        release();
    if (pickThrowFlg == State::Drop)
        drop(moves);
    if (pickThrowFlg == State::Back)
        withdraw(moves);
}

void Crane::lower(int moves) {
    const Customer& man = *pickThrowUser;
    arms.y += ARM_SPEEDY * moves;
    // For a man at y 500 and 200 tall, the arm comes down until its y is at least -383, then is
    // set to -283, level with his middle.
    if (arms.y + CLAWS.y + GRIP_REACH < man.y - man.height())
        return;
    arms.y = man.y - man.height() / 2 - CLAWS.y - GRIP_REACH;
    pickThrowFlg = State::Grip;
    dustbox.gotoAndPlay("openFrame");
    dustbox_ura.gotoAndPlay("openFrame");
}

void Crane::grip() {
    if (!arms.isAtLastFrame()) {
        arms.nextFrame();
        return;
    }
    pickThrowFlg = State::Up;
    soundMaster.playSE(SoundMaster::SE_ARM);
}

void Crane::lift(int moves) {
    // max returns CARRYING itself at the end, so the exact comparison below holds. carry relies on
    // the same.
    arms.y = std::max(CARRYING, arms.y - ARM_SPEEDY * moves);
    if (arms.y == CARRYING) {
        pickThrowFlg = State::Across;
        soundMaster.playSE(SoundMaster::SE_ARM);
    }
    hangLoad();
}

void Crane::carry(int moves) {
    const double overTheBox = dustbox.x - CLAWS.x;
    // The arm only travels towards smaller x. If it already stands past the box, it is put over it
    // in one step.
    arms.x = std::max(overTheBox, arms.x - ARM_SPEEDX * moves);
    if (arms.x == overTheBox)
        pickThrowFlg = State::Release;
    hangLoad();
}

void Crane::hangLoad() {
    pickThrowUser->moveTo({arms.x + CLAWS.x, arms.y + CLAWS.y + pickThrowUser->height() / 2});
}

void Crane::release() {
    if (arms.currentFrame() > 1) {
        arms.prevFrame();
        return;
    }
    pickThrowFlg = State::Drop;
    soundMaster.playSE(SoundMaster::SE_FALLEN);
}

void Crane::drop(int moves) {
    Customer& man = *pickThrowUser;
    man.y += ARM_SPEEDY * moves;
    // With the box's upper edge at 500 and a man 180 tall, y 430 still gives 0, and y 460 gives
    // 30.
    man.sinkBy(std::max(0.0, man.y + man.height() / 2 - (dustbox.y - dustbox.height() / 2) - RIM_DEPTH));
    if (man.y - man.height() < dustbox.y + dustbox.height() / 2)
        return;
    man.visible = false;
    pickThrowFlg = State::Back;
    dustbox.gotoAndPlay("closeFrame");
    dustbox_ura.gotoAndPlay("closeFrame");
    // Called before the arm has gone back up, so the crane is still busy at this moment.
    reportDropped();
}

void Crane::withdraw(int moves) {
    arms.y -= ARM_SPEEDY * moves;
    // From -380 at 15 a step, the 27th step reaches -785, and the arm is put back to -780.
    if (arms.y < RAISED) {
        arms.y = RAISED;
        pickThrowFlg = State::Done;
    }
}

void Crane::finish() {
    pickThrowFlg = State::Idle;
    pickThrowUser = nullptr;
    arms.visible = false;
    goal_kanban.gotoAndStop(1);
    leverMC.gotoAndStop("offFrame");
    shuMC.gotoAndStop("normalFrame");
}

} // namespace vumo
