#pragma once

#include "frame/GameClip.h"

namespace vumo {

/// The scenes, by which they ask for one another.
enum class SceneId {
    StartScene,
    TitleScene,
    GameScene,
    ScoutScene,
    HensaiScene,
    ListScene,
    MapScene,
    SendenScene,
    StandbyScene,
    MovieScene,
};

std::string_view sceneName(SceneId id);

/// A screen that fills the stage. The scene switcher builds it under the cover and calls these operations.
class IFScene : public GameClip {
public:
    using GameClip::GameClip;

    /// The cover opens on the new scene.
    virtual void _start() = 0;
    /// The scene's own step, once a frame between startLoop and stopLoop.
    virtual void play_loop() = 0;
    /// The scene is being left. It may never have started, or be waiting.
    virtual void _remove() = 0;
    /// The cover has closed over it.
    virtual void _delete() {}
    /// Another scene is opened over it, and that scene is closed again.
    virtual void _taiki() {}
    virtual void _fukki() {}
    /// The game goes to the background, and comes back.
    virtual void _chudan() {}
    virtual void _active() {}

protected:
    void startLoop();
    /// Takes the step off the frame tick and drops every button under the scene.
    void stopLoop();
};

} // namespace vumo
