#pragma once

#include "data/Savedata.h"
#include "day/GameScene.h"
#include "frame/Base_pop.h"

namespace vumo {

/// STAND-IN: introduces the first woman at once.
class Shoukai_pop : public Base_pop {
public:
    Shoukai_pop(ClipSource source, GameScene& day) : Base_pop(source), scene(day) {}

    /// The man is on his way to the counter: his pictures can be got ready.
    void prepare(const ManDataMasta&) {}
    void _start(const ManDataMasta&) { to_start(); }
    void play_loop() override {
        to_stop();
        savedata.checkHaveGirl() ? scene.shokaiEnd(1, 1) : scene.toPickThrow();
    }

private:
    GameScene& scene;
};

} // namespace vumo
