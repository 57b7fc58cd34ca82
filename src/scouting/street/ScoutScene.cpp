/*
 * Runs the scouting street: it ties the avatar, the crowd, the coin machine, the level panel and
 * the dialogs together in one frame step. play_loop asks the layers in a fixed order, and a layer
 * that holds the scene ends the step early, so that everything behind it stands still. busyFlg
 * stays set after such a step and thereby locks buttons. Some buttons only leave a flag, which the
 * next step consumes at its proper place. Talks give experience and may win a woman, whose card
 * waits in a queue until the street is free to show it.
 */
#include "scouting/street/ScoutScene.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "day/HeaderMC.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SceneController.h"
#include "frame/SoundMaster.h"
#include "frame/Utility.h"
#include "scouting/car/SendenCarMenu.h"
#include "scouting/card/Get_pop.h"
#include "scouting/notices/Levelup_pop.h"
#include "scouting/notices/Sendencar_back_pop.h"
#include "scouting/shop/TissueMenu.h"
#include "scouting/street/LevelPanel.h"
#include "scouting/street/Scout_pop.h"
#include "services/ads/AdManager.h"

#include <utility>

namespace vumo {

namespace {

/// Counts a frame, and is true on every `span`th.
bool isDue(int& counter, int span) {
    // With a span of 3 and a counter at 0, the calls answer false, false, true. The span must not
    // be 0.
    counter = (counter + 1) % span;
    return counter == 0;
}

} // namespace

ScoutScene::ScoutScene()
    : IFScene("ScoutScene"), loadStageNo(savedata.nowStageNo()), _header(bind<HeaderMC>("_hd")),
      levelMC(bind<LevelPanel>("levelMC", loadStageNo)),
      scout_pop(bind<Scout_pop>("scout_pop", [this](int page) { callTutorial(Scout_pop::TUTORIAL_LABEL, page); })),
      get_pop(bind<Get_pop>("get_pop")), levelup_pop(bind<Levelup_pop>("levelup_pop")),
      sendencar_back_pop(bind<Sendencar_back_pop>("sendencar_back_pop")),
      sendencarMenu(bind<SendenCarMenu>("sendencarMenu")), tissue_menu(bind<TissueMenu>("tissue_menu", _header)) {
    _header.setStreetUser();
    // The top row moves up and the bottom row down by the same amount, so a difference of 40 sets
    // them 80 further apart.
    for (Clip* top : std::initializer_list<Clip*>{&_header, &levelMC, &nokoriMC, &car_btn})
        top->y -= pro.displayDifferHeight;
    for (Clip* bottom : {&open_btn, &noneMC})
        bottom->y += pro.displayDifferHeight;
    levelMC.gotoAndStop(2);
    child("bgContainer").addNew<Clip>("stageMC", Pro::getScoutStageClass(loadStageNo));
    _reloadAll();
}

void ScoutScene::_start() {
    toStandbyFlg = pushTissueBtnFlg = false;
    _reloadAll();
    main.ad_fotter->_start();
    playMusic();
    addEvents();
    start_walker();
    levelMC.gotoAndPlay(2);
    // The ad starts only if no notice was raised, since autoViewPopCheck stops it for a notice.
    if (!autoViewPopCheck())
        ad_native_start();
    callTutorialIfDue(STREET_TUTORIAL);
    checkExistNoHave();
    tutorialPlayFlg = NO_TUTORIAL;
}

void ScoutScene::_taiki() {
    stopLoop();
    main.adManager->_adStopAll();
}

void ScoutScene::_fukki() {
    main.ad_fotter->_start();
    _header._fukki();
    // Coming back registers the listeners again, for the street first and then for the dialogs.
    // The card is included only if it is open.
    addEvents();
    if (get_pop.startFlg)
        get_pop.addEvents();
    sendencar_back_pop.addEvents();
    levelup_pop.addEvents();
    sendencarMenu.addEvents();
    playMusic();
    toStandbyFlg = false;
}

void ScoutScene::_remove() {
    stopLoop();
    main.adManager->_adStopAll();
    soundMaster.stopBGM();
}

void ScoutScene::_delete() {
    // Coins still lying on the street are paid out here and not lost with the scene.
    coinMachine.collectAll();
    scout_pop._remove();
    get_pop._remove();
    sendencarMenu._remove();
    bitmapDataMaster.formatRealImages();
}

void ScoutScene::playMusic() {
    static const OneBased<SoundMaster::Id> MUSIC{SoundMaster::BGM_AREA1, SoundMaster::BGM_AREA2, SoundMaster::BGM_AREA3,
                                                 SoundMaster::BGM_AREA4, SoundMaster::BGM_AREA5, SoundMaster::BGM_AREA6,
                                                 SoundMaster::BGM_AREA7, SoundMaster::BGM_AREA8};
    soundMaster.playBGM(MUSIC.clamped(loadStageNo));
}

void ScoutScene::addEvents() {
    startLoop();
    // Wraps a button's action in its condition. A refused tap makes no sound and returns false.
    const auto addButton = [this](DisplayObject& button, auto accepts, auto act) {
        myClickManager.addEventListener(button, [=, this] {
            if (!accepts())
                return false;
            soundMaster.playSE(SoundMaster::SE_CLICK);
            act();
            return true;
        });
    };
    // seigenFlg is set once the player is told to go home. It shuts the tissue, list and car
    // buttons, while open_btn looks at busyFlg alone and so remains the way out.
    const auto isFree = [this] { return !busyFlg && !seigenFlg; };
    addButton(
        open_btn, [this] { return !busyFlg; }, [this] { toStandbyFlg = true; });
    addButton(levelMC.tissue_btn, isFree, [this] { pushTissueBtnFlg = true; });
    addButton(levelMC.list_btn, isFree, [this] { main.sceneController->addScene(SceneId::ListScene); });
    addButton(
        _header.setting_btn, [] { return true; },
        [this] {
            main._setting_btn();
            ad_native_stop();
        });
    addButton(
        car_btn, [this] { return !seigenFlg && !AreaCar(loadStageNo).isOut(); },
        [this] {
            sendencarMenu._start(loadStageNo);
            ad_native_stop();
        });

    // While a tissue is being handed over, a tap must not send the avatar elsewhere.
    myClickManager.addTapArea(child("bgTapArea"), [this](const PointerEvent& tap) {
        if (!shuManager.isGiving())
            shuManager.setGoal(tap.stagePosition, true);
    });
    coinMachine.addEvents();
}

void ScoutScene::play_loop() {
    // Assumed until the step proves otherwise: apart from the tutorial's exit, only a step that
    // runs to its end clears the flag.
    busyFlg = true;
    if (main.stepSettingPop() || main.adManager->_is_disp_interAdMC() || arrive_loop())
        return;
    if (tutorial_pop)
        tutorial_pop->play_loop();
    if (notices_loop() || leaveIfAsked() || dialogs_loop())
        return;
    if (tutorial_pop && tutorial_pop->startFlg) {
        // The street stands still under a tutorial, but open_btn must accept a tap because the
        // go-home page points to it.
        busyFlg = false;
        return;
    }
    // Comes before the test of scout_pop, so that a talk opened here can stop the street within
    // the same step.
    if (shuManager.isTissueWalking())
        lookForPartner();
    if (scout_pop.startFlg)
        return;

    levelMC.gauge_loop();
    _header.play_loop();
    if (cardQueue_loop())
        return;
    shuManager.play_loop();
    walkers_loop();
    if (isDue(auto_call_cnt, SPAWN_SPAN))
        start_walker();
    if (isDue(sort_cnt, SORT_SPAN))
        sortByDepth();
    if (isDue(update_cnt, NOTICE_SPAN)) {
        if (autoViewPopCheck())
            return;
        ad_native_start();
    }
    busyFlg = false;
}

bool ScoutScene::arrive_loop() {
    // The banner holds the whole scene while it plays. At its last frame it is hidden and put back
    // to frame 2, and the same step goes on.
    if (arriveMC.visible && arriveMC.isAtLastFrame()) {
        arriveMC.visible = false;
        arriveMC.gotoAndStop(2);
    }
    return arriveMC.visible;
}

bool ScoutScene::notices_loop() {
    if (levelup_pop.holdsScene() || sendencar_back_pop.holdsScene())
        return true;
    // Comparing the flag before and after the step catches the one moment at which the menu
    // closes, when the header and the car button may be out of date.
    const bool wasOpen = sendencarMenu.startFlg;
    sendencarMenu.play_loop();
    if (wasOpen && !sendencarMenu.startFlg) {
        _header._reloadAll();
        carBtn_reload();
    }
    return sendencarMenu.startFlg;
}

bool ScoutScene::leaveIfAsked() {
    // Reading and clearing the flag in one go makes a single tap lead to a single change of scene.
    if (!std::exchange(toStandbyFlg, false))
        return false;
    main.sceneController->toScene(SceneId::StandbyScene);
    return true;
}

bool ScoutScene::dialogs_loop() {
    get_pop.play_loop();
    // An open card comes first. The flag of the tissue button is left untouched until the card has
    // gone.
    if (get_pop.startFlg)
        return true;

    if (std::exchange(pushTissueBtnFlg, false)) {
        tissue_menu._start();
        ad_native_stop();
    }
    tissue_menu.play_loop();
    // endFlg is consumed here, so the panel takes over the chosen tissue once for each closing.
    if (std::exchange(tissue_menu.endFlg, false)) {
        levelMC_reload();
        levelMC.gotoAndPlay(2);
    }
    if (tissue_menu.startFlg)
        return true;

    scout_pop.play_loop();
    if (std::exchange(scout_pop.endFlg, false))
        endScoutingTalk();
    return false;
}

bool ScoutScene::cardQueue_loop() {
    // The empty queue is tested first, so the delay counts only frames in which a card is waiting.
    // One card opens at a time, in the order in which the women were won.
    if (get_womanIndexArrays.empty() || !isDue(get_delay_cnt, get_pop_delay_time))
        return false;
    get_pop._start(get_womanIndexArrays.front());
    get_womanIndexArrays.pop_front();
    ad_native_stop();
    return true;
}

void ScoutScene::walkers_loop() {
    if (!crowd.play_loop())
        return;
    // The banner would interrupt an avatar who is walking with a tissue, so it is left out then.
    // The tutorial is due in either case.
    if (!shuManager.isTissueWalking()) {
        arriveMC.visible = true;
        arriveMC.gotoAndPlay(2);
    }
    callTutorialIfDue(FIRST_WOMAN_TUTORIAL);
}

void ScoutScene::sortByDepth() {
    // The list is built anew each time, so collected coins and departed walkers drop out of the
    // order by themselves.
    std::vector<DisplayObject*> figures{&shuMC};
    coinMachine.listFigures(figures);
    crowd.listFigures(figures);
    Utility::sortY(std::move(figures), *this);
}

void ScoutScene::lookForPartner() {
    ScoutWalker* walker = crowd.findAhead(shuMC, shuManager.getMuki() == ShuManager::isRight);
    if (!walker)
        return;
    shuTalkAite = walker;
    // Keeps findAhead from returning the same walker again.
    walker->hitFlg = true;
    const WomanDataMasta* woman = walker->woman();
    // Only a woman not yet won opens the scouting talk. Passers-by and women already won just show
    // the talking balloon.
    if (woman && !savedata.getGirlKaihouFlg(woman->getIndex())) {
        scout_pop._start(woman->getIndex());
        ad_native_stop();
    } else {
        walker->setEmotion(MyEmotion::EMOTION_TALKING);
    }
    stepBeside(*walker);
    shuManager._start(ShuManager::SHU_TISSUE);
}

void ScoutScene::stepBeside(ScoutWalker& walker) {
    const bool fromRight = shuMC.x > walker.x;
    // Half of each width, less the overlap: figures 60 and 80 wide stand 70 minus TALK_OVERLAP
    // apart. The avatar keeps to the side from which he came, and the two are made to face each
    // other.
    const double distance = walker.width() / 2 + shuMC.width() / 2 - TALK_OVERLAP;
    shuMC.moveTo({walker.x + (fromRight ? distance : -distance), walker.y});
    walker.setForceMuki(fromRight ? MUKI_RIGHT : MUKI_LEFT);
    shuManager.setForceMuki(fromRight ? MUKI_LEFT : MUKI_RIGHT);
}

void ScoutScene::notifyTalkEnd(ScoutWalker& walker) {
    const int experience = pro.tissueMasta.getExp(savedata.selectTissueNo());
    walker.setForceMuki(MUKI_FREE);
    walker.setAfterEmotion();
    // Has to be stored before the gauge starts, because the panel takes its target from the save
    // data.
    savedata.setScoutExp(loadStageNo, savedata.getScoutExp(loadStageNo) + experience);
    levelMC.setGaugeAnimation();
    savedata._save("スカウトEXPを取得しました");
    Clip& popup = expAry.show("+" + std::to_string(experience), walker.position());
    // The text is raised above the walker's head: a walker 120 tall and a text box 30 high lift it
    // by 135.
    popup.y -= walker.myBmp.height() + popup.child("_in").localBounds().height / 2;

    // Only the present partner sends the avatar home. An earlier walker whose talk ends late must
    // not call him away from a new one.
    if (&walker == shuTalkAite.get() && shuManager.getStatus() == ShuManager::SHU_TALKING)
        shuManager.setGoal(home, false);
}

void ScoutScene::endScoutingTalk() {
    ScoutWalker& partner = *shuTalkAite;
    partner.setForceMuki(MUKI_FREE);
    partner.setEmotion(scout_pop.scoutSeikou ? MyEmotion::EMOTION_SUCCESS : MyEmotion::EMOTION_FAILURE);
    // The partner is a woman here, as lookForPartner opens this talk for nobody else, so woman()
    // can be used without a test.
    if (scout_pop.scoutSeikou)
        welcome(partner.woman()->getIndex());
    if (shuManager.isGiving()) {
        shuManager._start(ShuManager::SHU_STANDING);
        shuManager.setGoal(home, false);
    }
}

void ScoutScene::welcome(int womanIndex) {
    // She is unlocked and saved before her card is queued, so the card only shows a gain that is
    // already stored.
    savedata.setGirlKaihouFlg(womanIndex, true);
    savedata._save("新たな女の子をゲットしたのでセーブ");
    get_womanIndexArrays.push_back(womanIndex);
    if (savedata.getTutorialFlg(Scout_pop::TUTORIAL_LABEL) == 0)
        savedata.setTutorialFlg(Scout_pop::TUTORIAL_LABEL, 1);
    checkExistNoHave();
}

void ScoutScene::_reloadAll() {
    levelMC_reload();
    _header._reloadAll();
    carBtn_reload();
}

void ScoutScene::levelMC_reload() {
    // The avatar's manager and the panel are updated together, so that both go by the same tissue.
    shuManager.setTissueNo(savedata.selectTissueNo());
    levelMC.reload();
}

void ScoutScene::carBtn_reload() {
    // A time stamp of 0 means that no car is out. The button and the remaining time share this
    // test, so just one of them is visible.
    const bool isOut = savedata.getSendenCarTimeStamp(loadStageNo) != 0;
    car_btn.visible = !isOut;
    nokoriMC.visible = isOut;
    if (!isOut)
        return;
    // 3725 seconds left are shown as 1 hour, 2 minutes and 5 seconds. The display is renewed with
    // each check for notices, not on every frame.
    const auto [hours, minutes, seconds] = MyUtil::secToArray(savedata.getSendenCarNokoriSec(loadStageNo));
    nokoriRp.replace(
        {{"XX", MyUtil::Han2Zen(hours)}, {"VV", MyUtil::Han2Zen(minutes)}, {"RR", MyUtil::Han2Zen(seconds)}});
}

bool ScoutScene::autoViewPopCheck() {
    carBtn_reload();
    // Read before a level is raised, as the answer may differ afterwards.
    const int dueArea = savedata.scoutLvupCheck();
    if (sendencar_back_pop.creditReturnedCar()) {
        levelMC_reload();
    } else if ((dueArea != loadStageNo || !levelMC.isGaugeMoving()) && levelup_pop.raiseDueLevel()) {
        if (dueArea == loadStageNo)
            _reloadAll();
        checkExistNoHave();
    } else {
        return false;
    }
    ad_native_stop();
    return true;
}

void ScoutScene::checkExistNoHave() {
    _header.area_reload();
    // With five women able to come and five won, nobody is left to find here.
    const bool noneLeft =
        savedata.getCalcAreaArriveGirlNum(loadStageNo) <= savedata.getCalcAreaHaveGirlNum(loadStageNo);
    // Visibility is tested before it is set below, so the sign plays its entrance only when it
    // newly appears and not at every check.
    if (noneLeft && !noneMC.visible)
        noneMC.gotoAndPlay(2);
    noneMC.visible = noneLeft;
    if (noneLeft && savedata.getTutorialFlg(GO_HOME_TUTORIAL) == 0) {
        callTutorial(GO_HOME_TUTORIAL);
        seigenFlg = true;
    }
}

void ScoutScene::callTutorialIfDue(TutorialLabel label) {
    if (savedata.getTutorialFlg(label) == 0)
        callTutorial(label);
}

void ScoutScene::callTutorial(int label, int offset) {
    tutorialPlayFlg = label;
    tutorial_pop = &main.getTutorialPop(*this);
    // The label gives the first page and the offset counts on from it: a label on frame 10 with an
    // offset of 1 opens frame 11.
    tutorial_pop->_start(tutorial_pop->getFrameNo(label) + offset);
}

TutorialPage ScoutScene::tutorialPage(int frame) {
    enum Page { STREET = 8, FIRST_WOMAN = 9, RIGHT_ANSWER = 11, GO_HOME = 12 };
    TutorialPage page;
    page.advances = frame == STREET || frame == FIRST_WOMAN || frame == GO_HOME;
    // The answer page does not advance by itself. It marks the right choice in the talk and is
    // over once the talk has closed.
    if (frame == RIGHT_ANSWER) {
        page.target = scout_pop.getTrueSentakushi();
        page.mark = TutorialPage::Mark::Answer;
        page.isOver = !scout_pop.startFlg;
    } else if (frame == GO_HOME) {
        page.target = &open_btn;
    }
    return page;
}

void ScoutScene::ad_native_start() {
    // Calls repeat with every check for notices, but only the first after a stop has an effect.
    // Whether the ad may be seen is therefore decided once per start.
    if (std::exchange(native_startFlg, true))
        return;
    nativeMC.visible = main.adManager->sinsaCheck() && tutorialPlayFlg == NO_TUTORIAL;
    if (nativeMC.visible)
        main.ad_wide->_start(&nativeMC.child<DisplayObject>("native_icon"));
}

void ScoutScene::ad_native_stop() {
    if (std::exchange(native_startFlg, false))
        main.ad_wide->_stop();
}

} // namespace vumo
