#pragma once

#include "runtime/display/Clip.h"
#include "scouting/street/Muki.h"

#include <optional>

namespace vumo {

/// Moves and poses the player's figure in the street: he idles, walks where he is sent, hands out a tissue and talks.
class ShuManager {
public:
    enum Action { SHU_TISSUE = 1, SHU_STANDING, SHU_GUMMING, SHU_TALKING, SHU_WALKING, SHU_TISSUE_WALKING };
    enum Direction { isLeft = 1, isRight = 2 };

    /// He begins standing.
    explicit ShuManager(Clip& figure);

    void setTissueNo(int pack);
    void _start(Action action);
    void play_loop();
    void setGoal(Point goal, bool withTissue);
    void setForceMuki(Muki muki);

    Action getStatus() const { return _playNo; }
    /// The way of his last step; left also when it had no horizontal part.
    Direction getMuki() const { return vx > 0 ? isRight : isLeft; }
    bool isTissueWalking() const { return _playNo == SHU_TISSUE_WALKING; }
    bool isGiving() const { return _playNo == SHU_TISSUE || _playNo == SHU_TALKING; }

private:
    /// Points a frame, on each axis by itself.
    static constexpr double STEP = 5;
    static constexpr int HAND_OUT_FRAMES = 12;

    void begin(Action action);
    Clip& partFor(Action action) const;
    bool isWalking() const { return _playNo == SHU_WALKING || _playNo == SHU_TISSUE_WALKING; }
    void endTimedAction();
    static int stepToward(double& position, std::optional<double>& goal);
    void face();

    Clip& shuMC;
    Clip& standMC = shuMC.child("standMC");
    Clip& gumMC = shuMC.child("gumMC");
    Clip& talkMC = shuMC.child("talkMC");
    Clip& walkMC = shuMC.child("walkMC");
    Clip& tissueMC = shuMC.child("tissueMC");

    Action _playNo = SHU_STANDING;
    int playingTime = 0;
    int standingFrames = 0;
    std::optional<double> goalX, goalY;
    int vx = 0;
    Muki forceMukiFlg = MUKI_FREE;
};

} // namespace vumo
