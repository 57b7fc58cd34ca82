#pragma once

#include "day/GameScene.h"
#include "day/Judgement.h"
#include "day/live/DatePanel.h"

namespace vumo {

/// STAND-IN: the phone rings after two seconds, and the date fails if nobody answers.
class LiveMC : public GameClip {
public:
    LiveMC(ClipSource source, GameScene&, DatePanel& owner) : GameClip(source), panel(owner) {}

    bool startFlg = false;
    bool tutorialFlg = false;
    Judgement afterBattleFlg = JUDGE_NONE;

    void setData(const ScheduleData&, int /*telPercent*/) {}
    void _start() {
        startFlg = true;
        afterBattleFlg = JUDGE_NONE;
        steps = 0;
    }
    void play_loop() {
        if (++steps == 48)
            panel.call_telephone();
        if (steps < 150 && afterBattleFlg == JUDGE_NONE)
            return;
        startFlg = false;
        panel.hangUp();
        const bool won = afterBattleFlg == JUDGE_WIN || afterBattleFlg == JUDGE_ZORO_WIN;
        panel.notifyEndJikkyo(50, won ? ResultData::RESULT_BATTLE_WIN : ResultData::RESULT_FAILED);
    }
    bool willTelling() const { return true; }
    bool isDecided() const { return false; }
    void pushYellBtn() {}
    void _remove() {}

private:
    DatePanel& panel;
    int steps = 0;
};

} // namespace vumo
