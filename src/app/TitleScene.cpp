/*
 * Runs the title screen, with its ways into the hub and to the movies already seen. _start and
 * _fukki share comeAlive, which brings back music, frame loop and buttons, while play_loop holds
 * the push dialog back until no ad is in its way.
 */
#include "app/TitleScene.h"

#include "data/Savedata.h"
#include "frame/MyClickManager.h"
#include "frame/SceneController.h"
#include "frame/SoundMaster.h"
#include "runtime/ports/Store.h"
#include "services/ads/AdManager.h"

namespace vumo {

TitleScene::TitleScene() : IFScene("TitleScene") {
    soundMaster.stopBGM();
    titleMC.gotoAndStop(1);
    op_btn.visible = savedata.isOpenningPlayed();
    ed_btn.visible = savedata.isEndingPlayed();
    // Without the ending button, the opening button lines up with the start button.
    if (!ed_btn.visible)
        op_btn.x = start_btn.x;
}

void TitleScene::_start() {
    comeAlive();
    // On iOS push_display waits until the dialog is closed, and the dialog is due only while
    // pushFlg is 0; elsewhere it is called at once.
    if (main.isOS() == Main::OS::iOS)
        willPushDialogFlg = main.so.number("pushFlg") == 0;
    else
        main.sceneController->push_display();
    if (main.adManager->zengamenCnt == 0)
        main.adManager->_start_jishaZengamen();
    titleMC.gotoAndPlay(1);
}

void TitleScene::_fukki() {
    comeAlive();
    // A dialog that was open when the scene was suspended needs its events again.
    if (push_pop.startFlg)
        push_pop.addEvents();
}

void TitleScene::comeAlive() {
    soundMaster.playBGM(SoundMaster::BGM_TITLE);
    startLoop();
    myClickManager.addEventListener(start_btn.child("_in"), [this] {
        soundMaster.playSE(SoundMaster::SE_CLICK);
        main.sceneController->toScene(SceneId::StandbyScene);
    });
    myClickManager.addEventListener(op_btn.child("_in"), [this] { replay(Main::Movie::Opening); });
    myClickManager.addEventListener(ed_btn.child("_in"), [this] { replay(Main::Movie::Ending); });
}

void TitleScene::play_loop() {
    const AdManager& ads = *main.adManager;
    if (!willPushDialogFlg || push_pop.startFlg || ads._is_disp_interAdMC() || ads._is_disp_jishaZengamen())
        return;
    // Cleared before the dialog starts, so that it opens at most once for each _start.
    willPushDialogFlg = false;
    push_pop._start([this] { close_push_pop(); });
}

void TitleScene::_remove() {
    stopLoop();
    main.adManager->_adStopAll();
    soundMaster.stopBGM();
    push_pop._remove();
    push_pop.removeFromParent();
}

void TitleScene::replay(Main::Movie movie) {
    soundMaster.playSE(SoundMaster::SE_CLICK);
    main.playMovieNo = movie;
    main.sceneController->addScene(SceneId::MovieScene);
}

void TitleScene::close_push_pop() {
    main.sceneController->push_display();
}

} // namespace vumo
