/*
 * Steps the lobby's single figure along a route and tells the lobby when he arrives. Call _reset,
 * then setUserData, then _start, since his pictures must be loaded before play_loop changes them.
 * A step of play_loop waits for the doors or moves him, then swaps his picture when it is due and
 * scales him by depth.
 */
#include "day/lobby/Customer.h"

#include "data/ManDataMasta.h"
#include "day/lobby/Elevator.h"
#include "day/lobby/Lobby.h"
#include "frame/SoundMaster.h"

#include <cmath>

namespace vumo {

namespace {

/// The first picture of each pair, and the one in which he is held.
constexpr int WALKING_DOWN = 1, WALKING_UP = 3, HELD = 5;
constexpr double SCALE_IN_ELEVATOR = 0.9;

} // namespace

Customer::Customer(Lobby& owner) : MyWalker("Customer"), lobby(owner) {}

void Customer::_reset() {
    muki = Muki::Down;
    showsSecond = pickThrowFlg = startFlg = false;
    pakapakaItr = 0;
    scaleX = 1;
    moveX = moveY = 0;
    mokutekichiMC = nullptr;
    sinkBy(0);
}

void Customer::setUserData(const ManDataMasta& man) {
    myData = &man;
    walkBmp = bitmapDataMaster.getManLargeWalkImage(man.getSkinNo());
    changePicture();
}

void Customer::_start(Route route) {
    startFlg = visible = true;
    pickThrowFlg = false;
    MyWalker::_start(std::move(route));
    scaleX = -std::abs(scaleX);
    if (routeList.front() == &lobby.inEV_pt) {
        soundMaster.playSE(SoundMaster::SE_ELEVATOR_OPEN);
        lobby.elevator.toOpen();
        normal_loop();
    }
    scaleByDepth();
}

void Customer::play_loop(bool quick) {
    if (!startFlg || pickThrowFlg || walkEndFlg)
        return;
    // A change of pace spends the whole step on rebuilding the tween; he moves on with the next
    // one.
    if (quick != memento_quickMode) {
        memento_quickMode = quick;
        notifyChangeQuickMode();
        return;
    }
    if (!waitsForDoors()) {
        quick ? quick_loop() : normal_loop();
        face();
    }
    if (++pakapakaItr >= (quick ? DASH_PAKA_FRAME : WALK_PAKA_FRAME)) {
        pakapakaItr = 0;
        changePicture();
    }
    scaleByDepth();
}

void Customer::toPickThrowMode() {
    pickThrowFlg = true;
    myBmp.picture = walkBmp[HELD];
}

void Customer::sinkBy(double depth) {
    // A depth of a quarter of MASK_HEIGHT leaves a scale of 0.75, and anything deeper than the
    // mask leaves 0 instead of a negative scale.
    _masker.scaleY = std::max(0.0, MASK_HEIGHT - depth) / MASK_HEIGHT;
}

void Customer::walkEnd() {
    if (mokutekichiMC == &lobby.front_pt) {
        lobby.toShoukai();
    } else if (mokutekichiMC == &lobby.inEV_pt) {
        lobby.elevator.toClose();
        lobby.notifyKaetta();
    }
}

void Customer::notifyChangeQuickMode() {
    if (!isMoving())
        return;
    memento_quickMode ? makeQuickTween() : makeWalkTween();
    face();
}

// Repeats the request while the doors are not open, so doors that closed by themselves before he
// reached them open again.
bool Customer::waitsForDoors() {
    const bool needsDoors = mokutekichiMC == &lobby.inEV_pt || mokutekichiMC == &lobby.frEV_pt;
    if (!needsDoors || lobby.elevator.isOpen())
        return false;
    lobby.elevator.toOpen();
    return true;
}

void Customer::changePicture() {
    showsSecond = !showsSecond;
    // The bool counts as 0 or 1: facing down uses pictures 1 and 2, facing up 3 and 4, and 5 stays
    // free for the held pose.
    myBmp.picture = walkBmp[(muki == Muki::Down ? WALKING_DOWN : WALKING_UP) + showsSecond];
}

void Customer::face() {
    if (!mokutekichiMC || moveX == 0 || moveY == 0 || y == mokutekichiMC->y)
        return;
    muki = y < mokutekichiMC->y ? Muki::Down : Muki::Up;
    scaleX = std::copysign(scaleX, x <= mokutekichiMC->x ? 1 : -1);
}

void Customer::scaleByDepth() {
    // Needs front_pt lower on the stage than inEV_pt, as their distance is the divisor. Halfway
    // between them he is scaled to 0.95.
    const double wayOut = std::max(0.0, y - lobby.inEV_pt.y) / (lobby.front_pt.y - lobby.inEV_pt.y);
    scaleY = std::lerp(SCALE_IN_ELEVATOR, 1, wayOut);
    // Takes the size from scaleY but keeps the sign, which holds the side he faces.
    scaleX = std::copysign(scaleY, scaleX);
}

} // namespace vumo
