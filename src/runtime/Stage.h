#pragma once

#include "runtime/Geometry.h"
#include "runtime/Signal.h"
#include "runtime/ports/Ports.h"

#include <cstdint>
#include <string>

namespace vumo {

class Clip;
class Container;
class DisplayObject;
class Library;
class Pointer;

/// The running world: the display tree, the library that it is built from, and the frame that moves it.
/// There is one at a time, so that a clip can be made anywhere from its name alone.
class Stage {
public:
    static constexpr int WIDTH = 640;
    static constexpr int HEIGHT = 960;
    static constexpr int DESIGN_RATE = 24;

    Stage(Ports machine, const std::string& assetDirectory);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    const Ports ports;
    /// Frames a second that the host aims for; at 0 no frame runs.
    int frameRate = DESIGN_RATE;

    /// The game's frame steps, in the order of their registration.
    Signal<> onFrame;
    Signal<> onActivate;
    Signal<> onDeactivate;
    Signal<> onExiting;
    /// The moments of a frame that timers and tweens use.
    Signal<> onDeliver;
    Signal<> onTween;

    Container& root() { return *tree; }
    Library& library() { return *assets; }
    Pointer& pointer() { return *touch; }
    std::int64_t frameCount() const { return frames; }

    /// One frame, without its drawing: finished work is delivered, clips move on, frame steps run, tweens advance.
    void step();
    void draw();

    /// Keeps an object alive until the next frame begins, so that it may be removed from inside its own code.
    void releaseLater(std::shared_ptr<DisplayObject> object);

private:
    friend class Clip;

    void deliver();
    void advanceClips();

    std::unique_ptr<Library> assets;
    std::shared_ptr<Container> tree;
    std::unique_ptr<Pointer> touch;
    std::vector<Weak<Clip>> playingClips;
    std::vector<std::shared_ptr<DisplayObject>> leaving;
    std::int64_t frames = 0;
};

/// The stage that exists now.
Stage& stage();

} // namespace vumo
