/*
 * Moves the doors one frame a step and blinks the chosen floor lamp. toOpen and toClose just set a
 * status, which play_loop then carries out.
 */
#include "day/lobby/Elevator.h"

namespace vumo {

Elevator::Elevator(ClipSource source) : Clip(source) {
    gotoAndStop(1);
}

void Elevator::playLight(int lamp) {
    // Lamps count from 1, and at() throws for a number outside 1 to 4.
    blinking = lamps.at(lamp - 1);
    light_cnt = 0;
    updateLamps();
}

void Elevator::play_loop(bool quick) {
    moveDoors();
    closeWhenIdle();
    if (++light_pakapaka_itr >= (quick ? BLINK_STEPS / 2 : BLINK_STEPS))
        updateLamps();
}

void Elevator::moveDoors() {
    if (myStatus == Doors::Opening && isAtLastFrame()) {
        myStatus = Doors::Open;
        auto_close_cnt = 0;
    } else if (myStatus == Doors::Opening) {
        nextFrame();
    } else if (myStatus == Doors::Closing && currentFrame() == 1) {
        myStatus = Doors::Shut;
    } else if (myStatus == Doors::Closing) {
        prevFrame();
    }
}

void Elevator::closeWhenIdle() {
    if (isOpen() && ++auto_close_cnt >= AUTO_CLOSE_TIME)
        toClose();
}

void Elevator::updateLamps() {
    light_pakapaka_itr = 0;
    for (Clip* lamp : lamps)
        lamp->gotoAndStop(lamp == blinking && lamp->currentLabel() == "offFrame" ? "onFrame" : "offFrame");
    // For a dark lamp, the change made by playLight is the first: on, off, on, off, on, off, and
    // the sixth ends the blinking.
    if (++light_cnt >= BLINK_CHANGES) {
        light_cnt = 0;
        blinking = nullptr;
    }
}

} // namespace vumo
