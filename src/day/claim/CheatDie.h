#pragma once

#include "runtime/display/Clip.h"

namespace vumo {

class Main;

/// The cheat that turns all three dice into ones: its button, its wait between two uses, and its effect.
class CheatDie {
public:
    /// `onSwap` hears of the moment at which the dice are to be exchanged.
    CheatDie(Clip& battle, std::function<void()> onSwap);

    /// A battle begins, and its last die has stopped.
    void offer();
    void withdraw();
    void play_loop();
    /// Puts it in use without asking and without starting the wait.
    void use();
    bool isInUse() const { return effect != Effect::Unused; }

private:
    enum class Effect { Unused, Due, Playing, Swapped, Done };

    void ikasama_stats_check();
    void _ikasama_btn();

    Main& main;
    Clip& ikasama_btn;
    Clip& ikasamaEffectMC;
    std::function<void()> swapDice;
    Effect effect = Effect::Unused;
    bool canIkasamaFlg = false;
    int ika_ch_frCnt = 0;
};

} // namespace vumo
