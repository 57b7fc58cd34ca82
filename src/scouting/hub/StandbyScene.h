#pragma once

#include "day/HeaderMC.h"
#include "frame/IFScene.h"
#include "frame/TutorialOverlay.h"
#include "scouting/hub/Nohave_pop.h"
#include "scouting/hub/ScoutMenu.h"
#include "scouting/hub/Scratch_pop.h"
#include "scouting/notices/AreaKaihou_pop.h"
#include "scouting/notices/Levelup_pop.h"
#include "scouting/notices/Sendencar_back_pop.h"
#include "scouting/notices/Vanish_pop.h"

namespace vumo {

class Review_pop;

/// The office between business days. Its smartphone leads everywhere, and the news that has piled up is told here.
class StandbyScene : public IFScene, public TutorialObserver {
public:
    StandbyScene();

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override;
    TutorialPage tutorialPage(int frame) override;

private:
    void tutorialCheck();
    void callTutorial(int label, int offset = 0);
    void tutorial_loop();

    // Each of these answers whether it holds the rest of the frame up.
    bool scratch_loop();
    bool notices_loop();
    bool autoViewPopCheck();
    bool announceQuitter();

    void startBusinessDay();
    /// Switches to the day, which multiplies its rewards by `bairitsu`: the card's value, or 1 without one.
    void startDay(double bairitsu);
    void followMenu();

    HeaderMC& _header = bind<HeaderMC>("_header");
    ScoutMenu& mySmartphone = bind<ScoutMenu>("mySmartphone");
    AreaKaihou_pop& kaihou_pop = bind<AreaKaihou_pop>("kaihou_pop");
    Levelup_pop& levelup_pop = bind<Levelup_pop>("levelup_pop");
    Sendencar_back_pop& sendencar_back_pop = bind<Sendencar_back_pop>("sendencar_back_pop");
    Vanish_pop& vanish_pop = bind<Vanish_pop>("vanish_pop");
    Nohave_pop& nohave_pop = bind<Nohave_pop>("nohave_pop");
    Scratch_pop& scratch_pop = bind<Scratch_pop>("_scratch_pop");
    std::shared_ptr<Review_pop> review_pop;
    Weak<TutorialOverlay> tutorial_pop;

    bool scratchFlg = false;
    /// The last check found news, so there may be more once that has been read.
    bool auto_pop_viewFlg = false;
};

} // namespace vumo
