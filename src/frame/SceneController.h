#pragma once

#include "frame/IFScene.h"

#include <map>

namespace vumo {

class BigAds;

/// Switches scenes under the loading cover, and starts the new one only once the device keeps up with the frame rate
/// and no interstitial is in the way.
class SceneController : public Owner {
public:
    using Factory = std::function<std::shared_ptr<IFScene>()>;

    SceneController(Main& application, BigAds& ads);

    void registScence(SceneId id, Factory build);
    /// The gate: this percentage of the frames due in so many seconds must come within those seconds.
    void set_fps_ok_per(int per = 80) { defaultGate.fraction = per / 100.0; }
    void set_fps_ok_sec(double sec = 0.5) { defaultGate.seconds = sec; }
    void onetime_set_fps_ok_per(int per = 80) { onetimeGate.fraction = per / 100.0; }
    void onetime_set_fps_ok_sec(double sec = 0.5) { onetimeGate.seconds = sec; }

    /// Replaces the current scene and drops the waiting ones. Without `interAD_display` a switch neither counts toward
    /// the interstitial nor shows it.
    void toScene(SceneId target, bool interAD_display = true);
    /// Opens a scene over the current one, which waits.
    void addScene(SceneId target, bool interAD_display = true);
    /// Leaves the current scene and returns to the one that waits.
    void toTaikiFukki(bool interAD_display = true);
    /// Returns to the waiting scene if there is one, and goes to `otherwise` if not.
    void goBack(SceneId otherwise);
    std::optional<SceneId> getTaikiClass() const;

    /// Null from the request for a new scene until it is built.
    IFScene* currentScene() const { return target.scene.get(); }
    /// Empty while there is no current scene.
    std::string_view currentSceneName() const { return target.scene ? sceneName(target.id) : ""; }
    bool isStarted() const { return is_start; }
    /// The gate's windows begun in the switch under way, or in the last one: 1 where the device kept up at once.
    int gateWindows() const { return windowsBegun; }

    void _chudan();
    void _active();

    /// Registers for remote push, once in an installation.
    void push_display();
    std::function<void()> registerForPush;
    /// Whether the tutorial may show a page in the next scene, whose overlay is then prepared under the cover.
    std::function<bool()> tutorialUnderWay;
    /// Push steps since the last resume. The system's question suspends the game, and no ad should greet that resume.
    int pushCnt = 0;

private:
    enum class Change { Replace = 0, Stack = 1, Return = 2 };

    struct Slot {
        SceneId id = SceneId::StartScene;
        std::shared_ptr<IFScene> scene;
    };

    struct Gate {
        double fraction = 0;
        double seconds = 0;
    };

    bool involvesAds() const;
    void leave(Slot slot);
    void beginSwitch();
    void beginGateWindow();
    void checkFrame();
    void swapScenes();
    bool passesGate();
    void startScene();

    Main& main;
    BigAds& adManager;
    std::map<SceneId, Factory> sceneArr;
    std::shared_ptr<Clip> loading;

    Slot target;
    /// The waiting scenes, the last on top.
    std::vector<Slot> taikiScenes;
    /// Scenes that have been left and are deleted when the cover has closed.
    std::vector<std::shared_ptr<IFScene>> beforeScenes;
    Weak<IFScene> chudanScene;

    Change changeDiv = Change::Replace;
    bool mayShowAd = true;
    bool swapped = false;
    bool is_start = false;

    Gate defaultGate{0.8, 0.5};
    Gate onetimeGate;
    Gate gate;
    int fpsCnt = 0;
    std::int64_t fpsCheckTime = 0;
    int windowsBegun = 0;
    int unseenFrames = 0;
};

} // namespace vumo
