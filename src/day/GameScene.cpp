/*
 * Runs one day in the club, from the opening clip to the result and the save. Each step of
 * play_loop first serves the dialogs, and only when none holds the day up does time pass on the
 * floor. A man who is introduced is sent on a date, which waits in todaySchedule until the clock
 * reaches it and datePanel shows it. The counters nowNorma and live_cnt decide when the quota is
 * met, and playCloseFlg leads from the open club through the closing clip to the result.
 */
#include "day/GameScene.h"

#include "data/BitmapDataMaster.h"
#include "data/Pro.h"
#include "data/Savedata.h"
#include "day/HeaderMC.h"
#include "day/claim/Claim_pop.h"
#include "day/intro/Shoukai_pop.h"
#include "day/live/DatePanel.h"
#include "day/lobby/Elevator.h"
#include "day/lobby/Lobby.h"
#include "day/result/Result_pop.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SceneController.h"
#include "frame/SoundMaster.h"
#include "runtime/display/TextField.h"
#include "services/MyMovie.h"
#include "services/ads/AdManager.h"

#include <utility>

namespace vumo {

namespace {

// From 18:00 on the count toward the next man stands still, an hour before the clock stops.
constexpr int LAST_ARRIVAL_HOUR = 18;

} // namespace

GameScene::GameScene()
    : IFScene("GameScene"), _header(bind<HeaderMC>("tops._hd")), shoukai_pop(bind<Shoukai_pop>("shoukai_pop", *this)),
      claim_pop(bind<Claim_pop>("claim_pop", *this)), result_pop(bind<Result_pop>("result_pop", *this)),
      lobby(std::make_unique<Lobby>(*this)), datePanel(std::make_unique<DatePanel>(*this, claim_pop)) {
    for (Clip* atBottom : {&skip_btn, &compMC, &maxxMC})
        atBottom->y += pro.displayDifferHeight;
    _header.setUser(*this);
    _header._reloadAll();
}

GameScene::~GameScene() = default;

void GameScene::_start() {
    main.myMovie->_get_movie_url(main.domain, Main::appID);
    comeAlive(SoundMaster::BGM_LOUNGE);
    lobby->customer_start();
    openMC.child<TextField>("daysMC.day_txt").setText(MyUtil::Han2Zen(savedata.days()));
    openMC.visible = true;
    openMC.gotoAndPlay(1);
    soundMaster.playSE(SoundMaster::SE_OPENMC);
}

// Resumes a day that _taiki has halted. Unlike _start it brings in no customers and plays no
// opening clip, and it picks the music by what is open, a battle before the result.
void GameScene::_fukki() {
    comeAlive(claim_pop.isBattleOpen() ? SoundMaster::BGM_BATTLE
              : result_pop.startFlg    ? SoundMaster::BGM_RESULT
                                       : SoundMaster::BGM_LOUNGE);
}

void GameScene::comeAlive(std::string_view music) {
    main.ad_fotter->_start();
    soundMaster.playBGM(music);
    _header._reloadAll();
    startLoop();
    datePanel->addEvents();
    myClickManager.addEventListener(skip_btn, [this] { _skip_btn(); });
    myClickManager.addEventListener(_header.setting_btn, [this] {
        soundMaster.playSE(SoundMaster::SE_CLICK);
        main._setting_btn();
    });
    myClickManager.addEventListener(jisha_btn, [this] {
        soundMaster.playSE(SoundMaster::SE_CLICK);
        main._jisha_btn();
    });
}

void GameScene::_taiki() {
    stopLoop();
    main.adManager->_adStopAll();
}

void GameScene::_remove() {
    _taiki();
    soundMaster.stopBGM();
    soundMaster.stopSEAll();
}

void GameScene::_delete() {
    shoukai_pop._remove();
    claim_pop._remove();
    result_pop._remove();
    datePanel->_remove();
    bitmapDataMaster.formatRealImages();
}

// An advertisement on display halts the whole day. While the closing clip plays, neither branch
// runs, so the wide advertisement stays as it was.
void GameScene::play_loop() {
    if (main.adManager->_is_disp_jishaWall() || main.adManager->_is_disp_interAdMC())
        return;
    if (stepDialogs())
        ad_wide_stop();
    else if (stepFloor())
        ad_wide_start();
}

/// Steps all that can hold the day up, and tells whether something does.
bool GameScene::stepDialogs() {
    // The order is a ranking: whatever holds the day up returns at once, and all below it waits.
    if (main.stepSettingPop())
        return true;
    // Stepped ahead of the introduction and the complaint, so that its pages can run on top of
    // them. Whether it holds up the rest is asked only further down.
    if (tutorial_pop)
        tutorial_pop->play_loop();
    if (shoukai_pop.startFlg) {
        shoukai_pop.play_loop();
        return true;
    }
    claim_pop.play_loop();
    if (claim_pop.startFlg || datePanel->handOverComplaint())
        return true;
    if (playCloseFlg == Closing::ClipPlaying && closeMC.isAtLastFrame())
        toResult();
    datePanel->jikkyo_loop();
    if (tutorial_pop && tutorial_pop->startFlg)
        return true;
    skip_btn_synchro_loop();
    lobby->elevator.play_loop(isQuickMode);
    result_pop.play_loop();
    return result_pop.startFlg;
}

/// Lets time pass in the club, and tells whether it is still open.
bool GameScene::stepFloor() {
    if (clock.hour() < LAST_ARRIVAL_HOUR && isBetweenDates())
        lobby->countTowardNextMan();
    // The clock moves before the bookings are checked, so a date starts in the same step in which
    // its minute comes.
    clock.clock_loop(isQuickMode);
    schedule_check_loop();
    datePanel->toYell();
    closeIfOver();
    _header.play_loop();
    lobby->pickthrow_loop(isQuickMode);
    if (playCloseFlg != Closing::Open)
        return false;
    if (!datePanel->isLiveRunning())
        lobby->stepCustomer(isQuickMode);
    datePanel->stepPhoneIcon();
    lobby->sort_loop();
    return true;
}

bool GameScene::isBetweenDates() const {
    return todaySchedule.empty() && !datePanel->isLiveRunning();
}

// Both counters are needed: nowNorma already rises when a couple is sent off, before their date
// has been shown.
bool GameScene::hasFinishedDates(int count) const {
    return nowNorma >= count && datePanel->live_cnt >= count;
}

void GameScene::expectCustomer(const ManDataMasta& man) {
    shoukai_pop.prepare(man);
}

// False tells the caller that the day's maximum is reached. The count itself rises only in
// shokaiEnd.
bool GameScene::beginIntroduction(const ManDataMasta& man) {
    if (nowNorma >= DAY_OF_SHOKAI_MAX)
        return false;
    shoukai_pop._start(man);
    return true;
}

void GameScene::shokaiEnd(int womanNo, int plan) {
    lobby->sendOnDate(pro.getWomanTableData(womanNo), plan);
    ++nowNorma;
    // Only a 0 is replaced, so the 99 of a finished tutorial is kept.
    if (savedata.getTutorialFlg(8) == 0)
        savedata.setTutorialFlg(8, 1);
}

void GameScene::toPickThrow() {
    lobby->toPickThrow();
}

void GameScene::bookDate(const ManDataMasta& man, const WomanDataMasta& woman, int plan) {
    // A start past closing time is moved to 19:00. The clock stops there, so a later booking would
    // never come due and closeIfOver would wait for it forever.
    const DayClock start = clock.later(BOOKING_DELAY_MINUTES);
    todaySchedule.emplace_back(man, woman, start.hour(), start.minute(), man.getDateSpotNo(), plan);
}

void GameScene::schedule_check_loop() {
    const auto due = std::ranges::find_if(todaySchedule, [this](const ScheduleData& date) {
        return clock.hasReached(date.getStartHour(), date.getStartMinute());
    });
    // One date is shown at a time. Others that are due stay booked and are tried again at each
    // step.
    if (datePanel->isShowingDate() || due == todaySchedule.end())
        return;
    // The call comes before the erase, which ends the booking that due points to.
    datePanel->call_Jikkyo(*due);
    todaySchedule.erase(due);
}

void GameScene::recordResult(const ResultData& result) {
    result_pop.setDateKekka(result);
}

// Acts only on a change of count or speed. Short of the quota memento_norma_num is left alone,
// because live_cnt may catch up after nowNorma and an early return would then miss it.
void GameScene::skip_btn_synchro_loop() {
    if (nowNorma == memento_norma_num && isQuickMode == memento_skipFlg)
        return;
    if (hasFinishedDates(DAY_OF_SHOKAI_MAX)) {
        soundMaster.playSE(SoundMaster::SE_ALERT);
        memento_norma_num = nowNorma;
        maxxMC.visible = true;
        maxxMC.gotoAndPlay(2);
    }
    memento_skipFlg = isQuickMode;
    if (!hasFinishedDates(DAY_OF_NORMA)) {
        skip_btn.gotoAndStop(isQuickMode ? "onFrame" : "offFrame");
    } else if (!std::exchange(compMcFlg, true)) {
        // The exchange sets compMcFlg while testing it, so this runs once in the scene's life.
        // toResult reads the flag to know whether there is a clip to close.
        memento_norma_num = nowNorma;
        compMC.visible = true;
        compMC.gotoAndPlay("openFrame");
        skip_btn.gotoAndStop("skipFrame");
    }
}

// Short of the quota the button switches quick mode on and off. Once the quota is met it jumps
// ahead, from 14:20 to 18:59 for example, and quick mode stays on.
void GameScene::_skip_btn() {
    soundMaster.playSE(SoundMaster::SE_CLICK);
    const bool quotaMet = hasFinishedDates(DAY_OF_NORMA);
    if (quotaMet)
        clock.skipToEnd();
    isQuickMode = quotaMet || !isQuickMode;
}

// Closing time alone doesn't end the day: booked dates, a running one and an introduced man still
// on his way are waited for.
void GameScene::closeIfOver() {
    if (playCloseFlg != Closing::Open || !clock.isClosingTime() || !isBetweenDates() ||
        lobby->isIntroducedManOnHisWay())
        return;
    playCloseFlg = Closing::ClipPlaying;
    closeMC.visible = true;
    closeMC.gotoAndPlay(1);
    soundMaster.playSE(SoundMaster::SE_CLOSEMC);
}

void GameScene::toResult() {
    playCloseFlg = Closing::ResultShown;
    if (compMcFlg)
        compMC.gotoAndPlay("closeFrame");
    result_pop._start();
}

void GameScene::notifyCloseResult() {
    main.dayBairitsu = 1;
    savedata.setDays(savedata.days() + 1);
    savedata.setScratchCount(savedata.getScratchCount() + 1);
    // The new day and the extra scratch must be set before this, since it commits what is in
    // memory. It leaves out the tutorial's flags, hence the separate save below.
    savedata._save("営業日が終了しました");
    if (hasPlayedTutorial())
        savedata.tutorial_save();
    main.sceneController->toScene(SceneId::StandbyScene, false);
}

void GameScene::callTutorial(int labelNo, int offset, int delay) {
    tutorial_pop = &main.getTutorialPop(*this);
    tutorial_pop->_start(tutorial_pop->getFrameNo(labelNo) + offset, delay);
    ad_wide_stop();
}

// Frames 16, 21 and 23 leave through their own cases, so the range in the default covers 17 to 20,
// 22 and 24 to 26.
TutorialPage GameScene::tutorialPage(int frame) {
    switch (frame) {
    case 16: return {.target = shoukai_pop.find("shoukai_interface._book.list1")};
    case 21: return {.target = &datePanel->tel_icon};
    case 23: return {.beforeClosing = [this] { claim_pop.tutorialSpIkasama(); }};
    default: return {.advances = frame >= 17 && frame <= 26};
    }
}

// Called at every open step but acts only on the first after a stop. The flag is set even if
// sinsaCheck refuses, so the question isn't repeated until ad_wide_stop clears it.
void GameScene::ad_wide_start() {
    if (!std::exchange(adWideStartFlg, true) && main.adManager->sinsaCheck())
        main.ad_wide->_start(&native_icon);
}

void GameScene::ad_wide_stop() {
    if (std::exchange(adWideStartFlg, false))
        main.ad_wide->_stop();
}

} // namespace vumo
