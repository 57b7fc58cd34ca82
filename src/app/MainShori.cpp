/*
 * Fits the game to the device and carries it through pause and return. _chudan halts ads, sound
 * and scene, stamps the time into lastAppData and stops the frame rate; _active restores the rate
 * and, by the age of that stamp, either restarts at the title or resumes what was halted. The flag
 * chudanFlg pairs the two, so a repeated call neither pauses nor resumes twice.
 */
#include "app/MainShori.h"

#include "data/Savedata.h"
#include "frame/Main.h"
#include "frame/SceneController.h"
#include "frame/Setting_pop.h"
#include "frame/SoundMaster.h"
#include "frame/TutorialOverlay.h"
#include "runtime/Stage.h"
#include "runtime/ports/Clock.h"
#include "runtime/ports/Device.h"
#include "runtime/ports/Store.h"
#include "services/ads/AdManager.h"
#include "services/ads/InterAdMC.h"

#include <utility>

namespace vumo::MainShori {

namespace {

double nowSeconds() {
    return static_cast<double>(stage().ports.clock.nowSeconds());
}

void stampLastUse(Main& main) {
    main.so.set("lastAppData", nowSeconds());
    main.so.flush();
}

void measureVisibleArea(Main& main) {
    const DeviceFacts& facts = stage().ports.device.facts();
    const std::int64_t width = facts.screenWidth, height = facts.screenHeight;
    if (main.isWindows())
        return;
    // One side keeps the stage's size and the other grows to the screen's proportions. Were the
    // stage 640 by 960, a screen of 1080 by 1920 would give max(640, 540) = 640 and max(960, 1137)
    // = 1137, the fraction being dropped.
    main.displayWidth = std::max(Main::stageWidth, static_cast<int>(width * Main::stageHeight / height));
    main.displaynHeight = std::max(Main::stageHeight, static_cast<int>(height * Main::stageWidth / width));
}

void chooseAudioMode(const Main& main) {
    if (main.isOS() == Main::OS::iOS)
        stage().ports.device.useAmbientAudio();
}

void restartAtTitle(Main& main) {
    main.adManager->interAdMC->clear();
    main.soundMaster->stopBGM();
    main.soundMaster->stopSEAll();
    // These belong to no scene, and would otherwise stay open beneath the next ones.
    if (main.setting_pop)
        main.setting_pop->_stop();
    if (main.tutorial_pop)
        main.tutorial_pop->_stop();
    main.adManager->stopBigAds();
    main.adManager->_adStopAll();
    // TitleScene starts its jishaZengamen only when this count is 0, so it does so again after a
    // restart.
    main.adManager->zengamenCnt = 0;
    main.sceneController->toScene(SceneId::TitleScene);
}

void carryOn(Main& main) {
    main.soundMaster->rePlayBGM();
    main.soundMaster->rePlaySEAll();
    main.sceneController->_active();
    // Reads and clears the count in one step. If it was above 0, sound and scene resume but the
    // ads below are left alone this time.
    if (std::exchange(main.sceneController->pushCnt, 0) > 0)
        return;
    AdManager& ads = *main.adManager;
    ads.resumeSlotsUnlessCovered();
    if (!ads._is_disp_jishaZengamen() && ads.interAdMC->getChudanFukkiOn())
        ads._start_interAdMC();
}

} // namespace

void _constract(Main& main) {
    main.fps = stage().frameRate;
    stage().ports.device.keepScreenAwake();
    measureVisibleArea(main);
    chooseAudioMode(main);
}

void _chudan(Main& main) {
    // A second deactivation would save the rate 0 as the one to come back to.
    if (std::exchange(main.chudanFlg, true))
        return;
    main.adManager->_adChudanAll();
    main.soundMaster->chudanBGM();
    main.soundMaster->chudanSEAll();
    main.sceneController->_chudan();
    stampLastUse(main);
    // Saves the running rate in main.fps and stops the frames; _active puts it back from there.
    main.fps = std::exchange(stage().frameRate, 0);
    main.reserveLocalPush(main.savedata->getPushSendenCarReturnMAXTIME(), "宣伝カーが帰ってきました");
}

void _active(Main& main, int chudan_sec) {
    // Comes before the check of the flag, so the reminder is cancelled even when no pause was
    // recorded.
    main.cancelLocalPush();
    if (!std::exchange(main.chudanFlg, false))
        return;
    stage().frameRate = main.fps;
    chooseAudioMode(main);
    const double leftAt = main.so.number("lastAppData");
    // A stamp of 0 counts as no stamp. With the default of 900, a game left at second 1000 carries
    // on at 1899 and restarts at 1900.
    if (leftAt != 0 && nowSeconds() - leftAt >= chudan_sec)
        restartAtTitle(main);
    else
        carryOn(main);
}

void _exit(Main& main) {
    stampLastUse(main);
    stage().ports.device.exit(0);
}

} // namespace vumo::MainShori
