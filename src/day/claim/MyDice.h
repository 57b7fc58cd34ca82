#pragma once

#include "data/Pro.h"
#include "runtime/display/CubeView.h"

namespace vumo {

/// A die of the battle: it spins until it is given its number, which then lies on top.
class MyDice {
public:
    MyDice(CubeView& view, double x);

    /// Sets it spinning again, by so many degrees a frame.
    void _reset(Vector3 speeds);
    void play_loop();
    void setAnswer(int number);
    void setFaces(const Pro::MaterialList& faces) { myCube->faces = faces; }

    const std::shared_ptr<Cube> myCube = std::make_shared<Cube>();
    /// 0 while it spins.
    int answer = 0;

private:
    Vector3 spin;
};

} // namespace vumo
