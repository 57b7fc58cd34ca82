#include "frame/SceneController.h"

#include "frame/BigAds.h"
#include "frame/Main.h"
#include "runtime/Numbers.h"
#include "runtime/Stage.h"
#include "runtime/ports/Clock.h"
#include "runtime/ports/Store.h"

#include <stdexcept>
#include <utility>

namespace vumo {

namespace {

constexpr std::size_t MOST_WAITING = 2;
constexpr int COVER_FIRST_FRAME = 2;
constexpr int COVER_SWAP_FRAME = 10;
constexpr int COVER_HOLD_FRAME = 11;
/// The held frames in which a new scene stays out of sight, and its pictures decode on other threads.
constexpr int UNSEEN_FRAMES = 4;

/// A scene that stumbles must not keep the game from saving its time stamp or from coming back.
void tell(IFScene& scene, void (IFScene::*news)()) {
    try {
        (scene.*news)();
    } catch (const std::exception&) {
    }
}

} // namespace

SceneController::SceneController(Main& application, BigAds& ads)
    : main(application), adManager(ads), loading(std::make_shared<Clip>("Loading")) {
    loading->name = "loading";
}

void SceneController::registScence(SceneId id, Factory build) {
    sceneArr[id] = std::move(build);
}

void SceneController::toScene(SceneId id, bool interAD_display) {
    changeDiv = Change::Replace;
    mayShowAd = interAD_display;
    if (target.scene && involvesAds())
        adManager.interAdCntAdd();
    leave(std::exchange(target, {id, nullptr}));
    for (; !taikiScenes.empty(); taikiScenes.pop_back())
        leave(taikiScenes.back());
    beginSwitch();
}

void SceneController::addScene(SceneId id, bool interAD_display) {
    if (taikiScenes.size() == MOST_WAITING)
        throw std::logic_error("★ERROR:addSceneは二回まで！！！");
    changeDiv = Change::Stack;
    mayShowAd = interAD_display;
    if (involvesAds())
        adManager.interAdCntAdd();
    if (const Slot current = std::exchange(target, {id, nullptr}); current.scene) {
        taikiScenes.push_back(current);
        current.scene->_taiki();
    }
    beginSwitch();
}

void SceneController::toTaikiFukki(bool interAD_display) {
    if (taikiScenes.empty())
        throw std::logic_error("★ERROR:待機中のシーンがありません");
    changeDiv = Change::Return;
    mayShowAd = interAD_display;
    if (involvesAds())
        adManager.interAdCntAdd();
    leave(std::exchange(target, taikiScenes.back()));
    taikiScenes.pop_back();
    beginSwitch();
}

void SceneController::goBack(SceneId otherwise) {
    if (getTaikiClass())
        toTaikiFukki();
    else
        toScene(otherwise);
}

std::optional<SceneId> SceneController::getTaikiClass() const {
    return taikiScenes.empty() ? std::nullopt : std::optional(taikiScenes.back().id);
}

bool SceneController::involvesAds() const {
    return mayShowAd && adManager.getSceneChangeOn();
}

void SceneController::leave(Slot slot) {
    if (!slot.scene)
        return;
    beforeScenes.push_back(slot.scene);
    slot.scene->_remove();
}

void SceneController::beginSwitch() {
    is_start = false;
    swapped = false;
    if (involvesAds())
        adManager.stopBigAds();
    gate = {onetimeGate.fraction > 0 ? onetimeGate.fraction : defaultGate.fraction,
            onetimeGate.seconds > 0 ? onetimeGate.seconds : defaultGate.seconds};
    windowsBegun = 0;
    beginGateWindow();
    stage().onFrame.connect(*this, [this] { checkFrame(); });
    main.addChild(loading);
    loading->moveTo({Main::stageWidth / 2.0, Main::stageHeight / 2.0});
    loading->visible = loading->mouseEnabled = loading->mouseChildren = true;
    loading->gotoAndPlay(COVER_FIRST_FRAME);
}

void SceneController::beginGateWindow() {
    ++windowsBegun;
    fpsCnt = 0;
    fpsCheckTime = stage().ports.clock.ticksMs();
}

void SceneController::checkFrame() {
    ++fpsCnt;
    if (loading->currentFrame() < COVER_SWAP_FRAME)
        return;
    if (!std::exchange(swapped, true))
        swapScenes();
    else if (unseenFrames > 0 && --unseenFrames == 0)
        target.scene->visible = true;
    // Even where the gate would let it, the cover does not open on a scene that has not yet been drawn.
    if (unseenFrames == 0 && passesGate() && !adManager._is_disp_interAdMC() && !adManager.interAdCheck(mayShowAd))
        startScene();
}

void SceneController::swapScenes() {
    for (const auto& scene : std::exchange(beforeScenes, {})) {
        scene->_delete();
        scene->removeFromParent();
    }
    for (const Slot& waiting : taikiScenes)
        waiting.scene->removeFromParent();

    if (!target.scene) {
        const auto factory = sceneArr.find(target.id);
        if (factory == sceneArr.end())
            throw std::logic_error("★ERROR:" + std::string(sceneName(target.id)) +
                                   "はシーンコントローラーに登録されていません！！");
        target.scene = factory->second();
    }
    main.addChild(target.scene);
    // Drawn at once, the scene would wait for all its pictures in this one frame. Its first drawing still comes under
    // the shut cover, where the gate sees it and the player does not.
    target.scene->visible = false;
    unseenFrames = UNSEEN_FRAMES;
    target.scene->preload();
    if (tutorialUnderWay && tutorialUnderWay())
        main.prepareTutorialPop();
    main.addChild(loading);
    loading->gotoAndStop(COVER_HOLD_FRAME);
    adManager.raiseInterstitial();
}

bool SceneController::passesGate() {
    if (fpsCnt < toWhole(main.fps * gate.seconds) * gate.fraction)
        return false;
    if (stage().ports.clock.ticksMs() - fpsCheckTime <= toWhole(1000 * gate.seconds))
        return true;
    beginGateWindow();
    return false;
}

void SceneController::startScene() {
    loading->play();
    // The scene is alive from here on, and an eager finger should not be lost on the opening cover.
    loading->mouseEnabled = loading->mouseChildren = false;
    stage().onFrame.disconnect(*this);
    is_start = true;
    onetimeGate = {};
    if (changeDiv == Change::Return)
        target.scene->_fukki();
    else
        target.scene->_start();
}

void SceneController::_chudan() {
    chudanScene = is_start ? target.scene.get() : nullptr;
    if (chudanScene)
        tell(*chudanScene, &IFScene::_chudan);
}

void SceneController::_active() {
    if (is_start && chudanScene.get() == target.scene.get())
        tell(*target.scene, &IFScene::_active);
}

void SceneController::push_display() {
    if (main.so.number("pushFlg") != 0)
        return;
    registerForPush();
    main.so.set("pushFlg", 1.0);
    main.so.flush();
    ++adManager.zengamenCnt;
    ++pushCnt;
}

} // namespace vumo
