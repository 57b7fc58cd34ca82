#pragma once

#include "frame/IFScene.h"

namespace vumo {

/// The first two seconds of every run.
class StartScene : public IFScene {
public:
    StartScene();

    void _start() override { startLoop(); }
    void play_loop() override;
    void _remove() override { stopLoop(); }

private:
    static constexpr int SECONDS = 2;

    int cnt = 0;
};

} // namespace vumo
