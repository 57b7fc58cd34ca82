/*
 * Binds each scene id to a function that builds the scene of that name. Registration only hands
 * over the functions, so no scene is constructed here.
 */
#include "app/Scenes.h"

#include "app/StartScene.h"
#include "app/TitleScene.h"
#include "day/GameScene.h"
#include "frame/SceneController.h"
#include "progress/catalogue/ListScene.h"
#include "progress/chat/HensaiScene.h"
#include "progress/fame/SendenScene.h"
#include "progress/map/MapScene.h"
#include "progress/movie/MovieScene.h"
#include "scouting/hub/StandbyScene.h"
#include "scouting/street/ScoutScene.h"

namespace vumo {

namespace {

// Each instance returns the base pointer, which gives all the builders one signature. A scene
// class therefore has to derive from IFScene and have a constructor without arguments.
template <class Scene>
std::shared_ptr<IFScene> build() {
    return std::make_shared<Scene>();
}

} // namespace

// A new scene needs its line here, or the controller has no builder for its id.
void registerScenes(SceneController& scenes) {
    scenes.registScence(SceneId::StartScene, build<StartScene>);
    scenes.registScence(SceneId::TitleScene, build<TitleScene>);
    scenes.registScence(SceneId::GameScene, build<GameScene>);
    scenes.registScence(SceneId::ScoutScene, build<ScoutScene>);
    scenes.registScence(SceneId::HensaiScene, build<HensaiScene>);
    scenes.registScence(SceneId::ListScene, build<ListScene>);
    scenes.registScence(SceneId::MapScene, build<MapScene>);
    scenes.registScence(SceneId::SendenScene, build<SendenScene>);
    scenes.registScence(SceneId::StandbyScene, build<StandbyScene>);
    scenes.registScence(SceneId::MovieScene, build<MovieScene>);
}

} // namespace vumo
