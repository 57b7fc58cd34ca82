/*
 * Steps the hub by a fixed order of precedence: the review popup, settings and full-screen ad, the
 * tutorial, the notice of an opening, the scratch card, the other notices and last the smartphone.
 * Whatever holds the frame ends it early, so requests from the menu wait in their flags. Entering
 * the scene decides whether a card is due and makes the first check for news, and further checks
 * follow as notices close. The scene is left through toScene, either for a business day or for the
 * page that the menu asked for.
 */
#include "scouting/hub/StandbyScene.h"

#include "data/BitmapDataMaster.h"
#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SceneController.h"
#include "frame/SoundMaster.h"
#include "services/MyMovie.h"
#include "services/Review_pop.h"
#include "services/ads/AdManager.h"

#include <utility>

namespace vumo {

namespace {

// These numbers serve both as labels for getFrameNo and as indexes of the tutorial flags in
// savedata. The frames below are compared directly with the frame passed to tutorialPage.
enum TutorialLabel { GO_SCOUTING = 1, FIRST_DAY = 7, SECOND_DAY = 11 };
enum TutorialFrame { TAP_SCOUT_ICON = 4, TAP_START = 13 };

} // namespace

StandbyScene::StandbyScene() : IFScene("StandbyScene") {
    _header.y -= pro.displayDifferHeight;
    child("_bg").y += pro.displayDifferHeight;
    mySmartphone.y += pro.displayDifferHeight;
    _header._reloadAll();
}

void StandbyScene::_start() {
    soundMaster.playBGM(SoundMaster::BGM_STANDBY);
    startLoop();
    myClickManager.addEventListener(_header.setting_btn, [this] {
        soundMaster.playSE(SoundMaster::SE_CLICK);
        main._setting_btn();
    });
    main.ad_fotter->_start();
    main.myMovie->_get_movie_url(main.domain, Main::appID);
    if (main.adManager->sinsaCheck() && savedata.willReviewYudo() && savedata.days() > 2) {
        review_pop = addNew<Review_pop>("review_pop");
        review_pop->_start();
    }
    // Decided once on entry and used when the player starts the day. Equal counts are enough: a
    // card due after 5 is ready at 5.
    scratchFlg = savedata.getScratchCount() >= savedata.getScratchMustCount();
    mySmartphone._start();
    auto_pop_viewFlg = autoViewPopCheck();
    tutorialCheck();
}

void StandbyScene::_remove() {
    stopLoop();
    main.adManager->_adStopAll();
    soundMaster.stopBGM();
}

void StandbyScene::_delete() {
    mySmartphone._remove();
    scratch_pop._remove();
    bitmapDataMaster.formatRealImages();
}

void StandbyScene::play_loop() {
    if (review_pop) {
        review_pop->play_loop();
        if (review_pop->startFlg)
            return;
    }
    if (main.stepSettingPop() || main.adManager->_is_disp_interAdMC())
        return;
    // Comes before the menu is stepped, so that seigenFlg already matches the button the tutorial
    // points at.
    tutorial_loop();
    if (kaihou_pop.holdsScene() || scratch_loop() || notices_loop())
        return;
    // The exchange clears the request as it is read. Left set, it would start the day again on the
    // next free frame.
    if (std::exchange(mySmartphone.toGameSceneFlg, false))
        return startBusinessDay();
    mySmartphone.play_loop();
    followMenu();
}

bool StandbyScene::scratch_loop() {
    scratch_pop.play_loop();
    // Tested after the step, because the step that ends the card also clears startFlg. Looking at
    // startFlg alone would pass the frame on without starting the day.
    if (!scratch_pop.isFinish())
        return scratch_pop.startFlg;
    startDay(scratch_pop.myAnswer);
    return true;
}

void StandbyScene::startDay(double bairitsu) {
    // A plain day too: a day that was left unclosed, for the title after a long absence, kept its card's value.
    main.dayBairitsu = bairitsu;
    main.sceneController->toScene(SceneId::GameScene);
}

bool StandbyScene::notices_loop() {
    if (sendencar_back_pop.holdsScene() || vanish_pop.holdsScene())
        return true;
    // Read before the step, so the frame in which this popup closes still counts as held.
    const bool wasSentScouting = nohave_pop.startFlg;
    nohave_pop.play_loop();
    if (wasSentScouting || levelup_pop.holdsScene())
        return true;
    // Reached only when no notice is open. With two returned cars and no other news, _start
    // credits the first, this check credits the second once the first notice is closed, and the
    // check after that finds nothing. The flag then stays false until the scene starts again.
    auto_pop_viewFlg = auto_pop_viewFlg && autoViewPopCheck();
    return auto_pop_viewFlg;
}

bool StandbyScene::autoViewPopCheck() {
    if (const int area = savedata.newMapKaihouCheck())
        kaihou_pop._start(AreaKaihou_pop::KAIHOU_AREA, area);
    else if (const int carArea = savedata.sendenCarKaihouCheck())
        kaihou_pop._start(AreaKaihou_pop::KAIHOU_SENDEN_CAR, carArea);
    // The chain stops at the first news found. This matters because the later calls change and
    // save data as well as opening a notice, so one call raises one notice. A returned car comes
    // before the level check, as its experience may be what earns the level.
    return kaihou_pop.startFlg || sendencar_back_pop.creditReturnedCar() || levelup_pop.raiseDueLevel() ||
           announceQuitter();
}

bool StandbyScene::announceQuitter() {
    const int girl = savedata.girlStressMaxCheck();
    if (girl == 0)
        return false;
    // Reset and saved before the notice opens, so the outcome does not depend on its being closed,
    // and the next check does not find the same woman again.
    savedata.setStressPt(girl, 0);
    savedata.setGirlKaihouFlg(girl, false);
    savedata._save("不満度MAXの女性がいたのでリセットしてセーブ");
    vanish_pop._start(girl);
    return true;
}

void StandbyScene::startBusinessDay() {
    // Tested before the card, so that a due card is not played for a day that cannot begin.
    if (!savedata.checkHaveGirl())
        nohave_pop._start();
    else if (scratchFlg)
        scratch_pop._start();
    else
        startDay(1);
}

void StandbyScene::followMenu() {
    // The pairs hold references, so the exchange below clears the menu's own flags. If several are
    // set, the order here decides, and the rest are left untouched by this call.
    const std::pair<bool&, SceneId> requests[] = {{mySmartphone.viewHensaiFlg, SceneId::HensaiScene},
                                                  {mySmartphone.viewListFlg, SceneId::ListScene},
                                                  {mySmartphone.viewAreaFlg, SceneId::MapScene},
                                                  {mySmartphone.viewSendenFlg, SceneId::SendenScene}};
    for (const auto& [requested, scene] : requests) {
        if (std::exchange(requested, false))
            return main.sceneController->toScene(scene);
    }
}

void StandbyScene::tutorialCheck() {
    if (savedata.getTutorialFinishFlg())
        return;
    // From day 2 the tutorial is marked finished and saved as soon as its last part has been
    // called, without waiting for the player to read it.
    if (savedata.days() > 1) {
        if (savedata.getTutorialFlg(SECOND_DAY) == 0) {
            callTutorial(SECOND_DAY);
            savedata.setTutorialFlg(SECOND_DAY, 1);
        }
        savedata.toTutorialFinish();
        savedata.tutorial_save();
        return;
    }
    const bool hasGirl = savedata.checkHaveGirl();
    // The flag holds 0 before the first visit, 1 after a visit without a girl and 2 once there is
    // one. A player without a girl sees the page at offset 0 first and at offset 2 on each later
    // visit, until the value becomes 2.
    if (const int visits = savedata.getTutorialFlg(GO_SCOUTING); visits < 2) {
        savedata.setTutorialFlg(GO_SCOUTING, hasGirl ? 2 : 1);
        if (!hasGirl)
            return callTutorial(GO_SCOUTING, visits == 0 ? 0 : 2);
    }
    if (savedata.getTutorialFlg(FIRST_DAY) == 0)
        hasGirl ? callTutorial(FIRST_DAY) : savedata.setTutorialFlg(FIRST_DAY, 1);
}

void StandbyScene::callTutorial(int label, int offset) {
    tutorial_pop = &main.getTutorialPop(*this);
    tutorial_pop->_start(tutorial_pop->getFrameNo(label) + offset);
}

void StandbyScene::tutorial_loop() {
    if (!tutorial_pop)
        return;
    tutorial_pop->play_loop();
    // Targets are compared by address. Any target other than these two buttons, or none at all,
    // lifts the restriction.
    const DisplayObject* target = tutorial_pop->target_button.get();
    mySmartphone.seigenFlg = target == &mySmartphone.scout_icon  ? ScoutMenu::TO_MAP_ONLY
                             : target == &mySmartphone.start_btn ? ScoutMenu::TO_GAME_START_ONLY
                                                                 : ScoutMenu::NO_RESTRICTION;
}

TutorialPage StandbyScene::tutorialPage(int frame) {
    TutorialPage page;
    page.advances = true;
    if (frame == TAP_SCOUT_ICON)
        page.target = &mySmartphone.scout_icon;
    else if (frame == TAP_START)
        page.target = &mySmartphone.start_btn;
    return page;
}

} // namespace vumo
