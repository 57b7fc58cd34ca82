#pragma once

#include "day/StressGauge.h"
#include "frame/Base_pop.h"
#include "frame/TextReplace.h"

namespace vumo {

class GameScene;
class ManDataMasta;

/// The menu of the three photo plans: the truer the photo, the surer the date and the smaller the fee.
class KakouMenu : public Base_pop {
public:
    KakouMenu(ClipSource source, GameScene& day);

    void _start(const WomanDataMasta& woman, const ManDataMasta& customer, bool inTutorial);
    void play_loop() override;
    void _stop();

    /// The plan that has just been chosen, or 0. The owner clears it.
    int kakouPushFlg = 0;
    const WomanDataMasta& woman() const { return *girl; }

private:
    enum class Phase { Opening = 1, Heading, Choosing, Closing, Closed };

    struct PlanRow {
        Clip& btnMC;
        TextField& reward_txt;
        TextReplace perRp;
    };

    void showPlans();
    void showStatus();
    bool canAfford(int plan) const;
    void choose(int plan);
    void toClose();
    void beginClosing();

    GameScene& scene;
    Clip& _dialog = child("_dialog");
    Clip& _in = child("_dialog._in");
    Clip& midashiMC = _in.child("midashiMC");
    Clip& underMenu = _in.child("underMenu");
    Clip& statusMC = _in.child("statusMC");
    StressGauge& gaugeMC = statusMC.bind<StressGauge>("gaugeMC");
    TextReplace profRp{statusMC.child<TextField>("prof_txt")};
    std::vector<PlanRow> rows;

    Phase mystats = Phase::Closed;
    const WomanDataMasta* girl = nullptr;
    const ManDataMasta* man = nullptr;
    bool tutorialFlg = false;
};

} // namespace vumo
