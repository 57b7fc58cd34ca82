/*
 * Walks a figure along its route leg by leg. A call either advances the current leg, sets up the
 * next one without moving yet, or finds the route used up and reports the end.
 */
#include "day/MyWalker.h"

#include "frame/Utility.h"
#include "runtime/Stage.h"

namespace vumo {

namespace {

/// An axis stops once it is beyond its goal, and is not pulled back onto it.
void advanceAxis(double& position, double& movement, double goal) {
    position += movement;
    // From 0 to 10 by 4 an axis goes 4, 8, 12 and stays at 12; the next leg is measured from
    // there, so overshoot does not add up.
    if (movement > 0 ? position > goal : position < goal)
        movement = 0;
}

} // namespace

void MyWalker::_start(Route route) {
    routeList = std::move(route);
    // The route must hold at least one point.
    moveTo(routeList.front()->position());
    walkEndFlg = false;
}

void MyWalker::_remove() {
    routeList.clear();
    mokutekichiMC = nullptr;
}

void MyWalker::normal_loop() {
    walk(&MyWalker::makeWalkTween);
}

void MyWalker::quick_loop() {
    walk(&MyWalker::makeQuickTween);
}

void MyWalker::walk(void (MyWalker::*beginLeg)()) {
    if (isMoving() && mokutekichiMC) {
        advanceAxis(x, moveX, mokutekichiMC->x);
        advanceAxis(y, moveY, mokutekichiMC->y);
    } else if (routeList.empty()) {
        if (!walkEndFlg) {
            walkEndFlg = true;
            walkEnd();
        }
        mokutekichiMC = nullptr;
    } else {
        mokutekichiMC = routeList.front();
        routeList.pop_front();
        (this->*beginLeg)();
    }
}

void MyWalker::makeTween(double speed) {
    // A figure already on its goal gets 0 steps, which must not be divided by.
    const double steps = Utility::_absXY(position(), mokutekichiMC->position()) / speed * Stage::DESIGN_RATE;
    moveX = steps > 0 ? (mokutekichiMC->x - x) / steps : 0;
    moveY = steps > 0 ? (mokutekichiMC->y - y) / steps : 0;
}

} // namespace vumo
