/*
 * Runs the map on which the player picks an area. Tapping an open area starts its dialog, and
 * tapping a locked one shows how much must still be repaid to open it. play_loop() works by
 * priority: a full-screen advertisement stops everything, then come the tutorial, the news popups
 * and the area dialog, and only when these allow it do the icon, the condition panel and the
 * regular checks run. Choosing to move leads to the scouting scene once the dialog has closed.
 */
#include "progress/map/MapScene.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/MyUtil.h"
#include "frame/SceneController.h"
#include "frame/SoundMaster.h"
#include "services/ads/AdManager.h"

#include <utility>

namespace vumo {

namespace {

// The counter must exceed this, so the checks come on every 25th loop that gets that far.
constexpr int CHECK_SPAN = 24;
constexpr int MAP_TUTORIAL = 2;
enum TutorialFrame { ABOUT_THE_MAP = 5, TAP_THE_AREA = 6, TAP_MOVE = 7 };

} // namespace

MapScene::MapScene() : IFScene("MapScene") {
    _header.y -= pro.displayDifferHeight;
    jokenMC.y -= pro.displayDifferHeight;
    reloadHeader();
    reloadMAP();
    reloadSendenCarStatus();
}

void MapScene::_start() {
    soundMaster.playBGM(SoundMaster::BGM_MAP);
    main.ad_fotter->_start();
    addEvents();
    setSelectIcon(savedata.nowStageNo());
    if (savedata.getTutorialFlg(MAP_TUTORIAL) == 0) {
        tutorial_pop = &main.getTutorialPop(*this);
        tutorial_pop->_start(tutorial_pop->getFrameNo(MAP_TUTORIAL));
    }
    // Comes after the tutorial is set up, because ad_wide_start() looks at tutorial_pop.
    autoViewPopCheck();
}

void MapScene::_remove() {
    stopLoop();
    main.adManager->_adStopAll();
    soundMaster.stopBGM();
}

void MapScene::addEvents() {
    startLoop();
    // Areas count from 1. The lambda copies the number, as the loop variable is gone by the time
    // of a tap.
    for (int area = 1; area <= Pro::STAGE_NUMS; ++area)
        myClickManager.addTapArea(part("area", area), [this, area] { tapArea(area); });
    myClickManager.addEventListener(_header.child("back_btn"), [this] {
        soundMaster.playSE(SoundMaster::SE_CLICK);
        main.sceneController->goBack(SceneId::StandbyScene);
    });
    myClickManager.addEventListener(joken_close_btn, [this] {
        // Taps are ignored while the panel is still opening or already closing.
        if (viewJokenFlg != Joken::Open)
            return;
        soundMaster.playSE(SoundMaster::SE_CLICK);
        viewJokenFlg = Joken::Closing;
    });
}

void MapScene::play_loop() {
    if (main.adManager->_is_disp_interAdMC())
        return;
    tutorial_loop();
    if (levelup_pop.holdsScene() || sendencar_back_pop.holdsScene())
        return;
    henkou_pop.play_loop();
    // Has to come before the isDriving() test: the car's popup is already running when the flag is
    // raised, and returning first would delay the new balance until it ends.
    if (std::exchange(henkou_pop.useMoneyFlg, false)) {
        Clip& billMC = _header.child("billMC");
        billMC.visible = true;
        billMC.gotoAndPlay(1);
        reloadHeader();
    }
    if (henkou_pop.isDriving())
        return;
    selectIcon.play_loop();
    // Both conditions are needed: startFlg alone is also false before a dialog is opened or after
    // one is cancelled.
    if (!henkou_pop.startFlg && henkou_pop.stageChengeFlg)
        return main.sceneController->toScene(SceneId::ScoutScene);
    joken_loop();
    if (++update_cnt > CHECK_SPAN) {
        update_cnt = 0;
        autoViewPopCheck();
        reloadSendenCarStatus();
    }
}

void MapScene::tutorial_loop() {
    if (!tutorial_pop)
        return;
    tutorial_pop->play_loop();
    // The move page waits until the previous page has ended and the dialog's buttons respond, so
    // that its target can be tapped.
    if (!tutorial_pop->startFlg && henkou_pop.hasLiveButtons()) {
        tutorial_pop->_start(TAP_MOVE);
        henkou_pop.seigenFlg = true;
    }
}

TutorialPage MapScene::tutorialPage(int frame) {
    TutorialPage page;
    page.advances = frame == ABOUT_THE_MAP || frame == TAP_MOVE;
    if (frame == TAP_THE_AREA)
        page.target = &part("area", 1);
    else if (frame == TAP_MOVE)
        page.target = &henkou_pop.idou_btn;
    return page;
}

void MapScene::autoViewPopCheck() {
    // A car that has come back is dealt with first. If there is one, the level check is skipped
    // until a later round, so one call brings up one piece of news at most.
    const bool hasNews = sendencar_back_pop.creditReturnedCar() || levelup_pop.raiseDueLevel();
    hasNews || henkou_pop.startFlg ? ad_wide_stop() : ad_wide_start();
}

void MapScene::tapArea(int area) {
    soundMaster.playSE(SoundMaster::SE_CLICK);
    if (area <= savedata.getAreaKaihouLimit()) {
        henkou_pop._start(area);
        ad_wide_stop();
    } else {
        toViewJoken(area);
    }
    // The marker moves to a locked area too, while the stored current area stays as it was.
    setSelectIcon(area);
}

void MapScene::setSelectIcon(int area) {
    const Point house = part("houseMC", area).position();
    Clip& waveMC = mapMC.child("waveMC");
    waveMC.moveTo(house);
    waveMC.visible = true;
    selectIcon.moveTo({house.x, house.y - 15});
    selectIcon._start();
}

std::string MapScene::amountToOpen(int area) const {
    const DebtMasta& debt = pro.debtMasta;
    // The difference between two running totals. If the step that opens the area stands at 900 and
    // the current step at 400, 500 is still due.
    const double due = debt.getPaySUM(debt.getKaihouStepLv(area)) - debt.getPaySUM(savedata.debt_step());
    return MyUtil::numberFormatJP(due);
}

void MapScene::toViewJoken(int area) {
    jokenMC.gotoAndStop(1);
    jokenMC.visible = true;
    jokenRp.replace({{"XXXX", amountToOpen(area)}});
    viewJokenFlg = Joken::Opening;
}

void MapScene::joken_loop() {
    if (viewJokenFlg == Joken::Opening) {
        // The panel plays forward to open and backward to close, one frame per call; the early
        // returns hold the state until the end frame is reached.
        if (!jokenMC.isAtLastFrame())
            return jokenMC.nextFrame();
        joken_close_btn.visible = true;
        viewJokenFlg = Joken::Open;
    } else if (viewJokenFlg == Joken::Closing) {
        joken_close_btn.visible = false;
        if (jokenMC.currentFrame() > 1)
            return jokenMC.prevFrame();
        jokenMC.visible = false;
        viewJokenFlg = Joken::Hidden;
    }
}

void MapScene::reloadHeader() {
    _header.child<TextField>("zandaka_txt").setText(MyUtil::yen(pro.debtMasta.getZandaka(savedata.debt_step())));
    _header.child<TextField>("money_txt").setText(MyUtil::yen(savedata.money()));
}

void MapScene::reloadMAP() {
    const int limit = savedata.getAreaKaihouLimit();
    for (int area = 1; area <= Pro::STAGE_NUMS; ++area) {
        // The limit itself is included: with a limit of 3, areas 1 to 3 are open.
        const bool isOpen = area <= limit;
        part("area", area).gotoAndStop(isOpen ? "onFrame" : "offFrame");
        part("houseMC", area).gotoAndStop(isOpen ? "onFrame" : "offFrame");
        part("nameMC", area).visible = isOpen;
    }
    kaihouMC.visible = limit < Pro::STAGE_NUMS;
    nextRp.replace({{"XXX", amountToOpen(limit + 1)}});
    child<TextField>("nowMC.kaihou_txt").setText(MyUtil::Han2Zen(limit) + "／" + MyUtil::Han2Zen(Pro::STAGE_NUMS));
}

void MapScene::reloadSendenCarStatus() {
    for (int area = 1; area <= Pro::STAGE_NUMS; ++area)
        part("houseMC", area).child("sendencarIcon").visible = AreaCar(area).isOut();
}

void MapScene::ad_wide_start() {
    // The tutorial is tested first, so during it adStartFlg stays down. Otherwise the flag goes up
    // at the first call, and the repeated calls from autoViewPopCheck() do not start the
    // advertisement again.
    if (!tutorial_pop && !std::exchange(adStartFlg, true) && main.adManager->sinsaCheck())
        main.ad_wide->_start(&child<DisplayObject>("nowMC.wide_icon"));
}

void MapScene::ad_wide_stop() {
    // Does nothing unless a start came before, so it can be called at every check.
    if (std::exchange(adStartFlg, false))
        main.ad_wide->_stop();
}

} // namespace vumo
