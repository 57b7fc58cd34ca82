/*
 * Gives a scene its name and ties its play_loop to the stage's frame tick between startLoop and
 * stopLoop.
 */
#include "frame/IFScene.h"

#include "frame/MyClickManager.h"
#include "runtime/Stage.h"

namespace vumo {

std::string_view sceneName(SceneId id) {
    constexpr std::string_view NAMES[] = {"StartScene", "TitleScene", "GameScene",   "ScoutScene",   "HensaiScene",
                                          "ListScene",  "MapScene",   "SendenScene", "StandbyScene", "MovieScene"};
    // The enum value is the index, so NAMES must keep the order of SceneId.
    return NAMES[static_cast<int>(id)];
}

void IFScene::startLoop() {
    stage().onFrame.connect(*this, [this] { play_loop(); });
}

void IFScene::stopLoop() {
    stage().onFrame.disconnect(*this);
    myClickManager.removeEventListenerAll(*this);
}

} // namespace vumo
