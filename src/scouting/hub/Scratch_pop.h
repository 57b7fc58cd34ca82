#pragma once

#include "frame/OneBased.h"
#include "scouting/hub/ScratchMC.h"

namespace vumo {

/// The scratch card that doubles or trebles a day's rewards. Once open, it is played to its end.
class Scratch_pop : public GameClip {
public:
    explicit Scratch_pop(ClipSource source);

    void _start();
    void play_loop();
    void _remove();
    bool isFinish() const { return finishFlg == Phase::Finished; }

    bool startFlg = false;
    /// The value won, from the reveal on.
    int myAnswer = 0;

private:
    enum class Phase { Scratching = 0, Revealed, Result, Fireworks, Finished };

    void onDrag(Point finger);
    void scratch_loop();
    void reveal();

    Clip& coinMC = child("coinMC");
    Clip& swipeMeMC = child("swipeMeMC");
    Clip& kekkaMC = child("kekkaMC");
    OneBased<ScratchMC*> panels;

    Phase finishFlg = Phase::Scratching;
    OneBased<int> answerArray;
    /// The chosen panel, or 0.
    int deadLockNo = 0;
    /// Steps until the scratching may sound again.
    int se_wait_cnt = 0;
    int wait_cnt = 0;
};

} // namespace vumo
