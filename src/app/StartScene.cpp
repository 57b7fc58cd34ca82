/*
 * Counts frames for two seconds, then moves on to the title, or to the opening movie if it has not
 * been played.
 */
#include "app/StartScene.h"

#include "data/Savedata.h"
#include "frame/Main.h"
#include "frame/SceneController.h"
#include "frame/SoundMaster.h"

namespace vumo {

StartScene::StartScene() : IFScene("StartScene") {
    soundMaster.stopBGM();
}

void StartScene::play_loop() {
    // Equality lets this pass once: at 24 frames a second, on call 48.
    if (++cnt != SECONDS * main.fps)
        return;
    main.playMovieNo = Main::Movie::Opening;
    main.sceneController->toScene(savedata.isOpenningPlayed() ? SceneId::TitleScene : SceneId::MovieScene, false);
}

} // namespace vumo
