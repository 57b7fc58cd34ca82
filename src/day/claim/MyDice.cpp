/*
 * Turns a cube by its spin on each call until setAnswer fixes the rotation; _reset clears the
 * answer, and so the turning starts again.
 */
#include "day/claim/MyDice.h"

#include <cmath>

namespace vumo {

MyDice::MyDice(CubeView& view, double x) {
    myCube->edge = 120;
    myCube->position.x = x;
    view.cubes.push_back(myCube);
}

void MyDice::_reset(Vector3 speeds) {
    answer = 0;
    spin = speeds;
}

void MyDice::play_loop() {
    if (answer != 0)
        return;
    Vector3& angles = myCube->rotation;
    angles = {std::fmod(angles.x + spin.x, 360), std::fmod(angles.y + spin.y, 360), std::fmod(angles.z + spin.z, 360)};
}

void MyDice::setAnswer(int number) {
    constexpr Vector3 FACE_UP[] = {{270, 0, 0}, {0, 0, 270}, {0, 0, 0}, {180, 0, 0}, {0, 0, 90}, {90, 0, 0}};
    // The clamp keeps the table index within 0 to 5: a 9 lies as 6, a 0 as 1.
    answer = std::clamp(number, 1, 6);
    myCube->rotation = FACE_UP[answer - 1];
}

} // namespace vumo
