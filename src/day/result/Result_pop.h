#pragma once

#include "day/GameScene.h"
#include "frame/Base_pop.h"

namespace vumo {

/// STAND-IN: closes the day at once.
class Result_pop : public Base_pop {
public:
    Result_pop(ClipSource source, GameScene& day) : Base_pop(source), scene(day) {}

    void setDateKekka(const ResultData&) {}
    void _start() { to_start(); }
    void play_loop() override {
        if (startFlg)
            scene.notifyCloseResult();
    }

private:
    GameScene& scene;
};

} // namespace vumo
