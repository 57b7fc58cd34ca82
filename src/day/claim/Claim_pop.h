#pragma once

#include "day/GameScene.h"
#include "day/Judgement.h"
#include "frame/Base_pop.h"

namespace vumo {

/// STAND-IN: wins at once.
class Claim_pop : public Base_pop {
public:
    Claim_pop(ClipSource source, GameScene&) : Base_pop(source) {}

    void _start(const ManDataMasta&, const WomanDataMasta&, int /*plan*/) { to_start(); }
    void play_loop() override { to_stop(); }
    Judgement getResult() const { return JUDGE_WIN; }
    void resetResult() {}
    bool isBattleOpen() const { return false; }
    void tutorialSpIkasama() {}
};

} // namespace vumo
