#pragma once

#include "autoplay/Playthrough.h"

namespace vumo {

/// Does everything that a finger and an owner can do to the game, in no order.
class Monkey {
public:
    explicit Monkey(Playthrough& playthrough) : play(playthrough) {}

    void turn();

private:
    Point anywhere();
    void tapControl();
    void drag();
    void goAway();

    Playthrough& play;
};

} // namespace vumo
