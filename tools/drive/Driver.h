#pragma once

#include "host/Clocks.h"
#include "host/EventLog.h"
#include "host/Options.h"
#include "runtime/Pixels.h"
#include "runtime/display/Clip.h"

#include <stdexcept>

namespace vumo {

class Main;
class Random;
class System;

/// The real game without a window or a sound device, on a virtual clock. Its end is the application's exit.
///
/// A path is instance names joined by dots, counted from the current scene, or with a leading "/" from the application
/// object; "#N" is the child at position N. What cannot be done throws a Refusal.
class Driver {
public:
    struct Refusal : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// With `luck`, the game draws from that in place of the seed.
    explicit Driver(const Options& options, Random* luck = nullptr);
    ~Driver();

    Main& main() const { return *application; }
    System& system() const { return *machine; }

    void step(int frames = 1);
    std::int64_t frameCount() const { return framesRun; }
    /// Moves the wall clock on, or back, without running a frame.
    void wait(std::int64_t ms) { clock.wait(ms); }
    std::int64_t nowMs() const { return clock.nowMs(); }
    void suspend();
    void resume();
    /// Waits, three real seconds at most, until the network is quiet. The next frame delivers the answers.
    void settle();

    /// Empty before the scene is built.
    std::string_view sceneName() const;
    bool sceneStarted() const;

    /// Null when the path names nothing.
    DisplayObject* find(std::string_view path) const;
    DisplayObject& get(std::string_view path) const;
    /// A point at which a finger reaches the object, if it is neither hidden nor covered.
    std::optional<Point> reach(const DisplayObject& object) const;
    bool canTap(std::string_view path) const;

    void tap(std::string_view path);
    void tap(Point at);
    void down(Point at);
    void move(Point at);
    void up(Point at);

    /// What has left the game since the last call.
    std::deque<OutsideEvent> events();
    Pixels draw();
    void shot(const std::string& file);

private:
    VirtualClock clock;
    std::unique_ptr<System> machine;
    Main* application;
    std::int64_t framesRun = 0;
};

/// Writes an image as a PNG file, or throws a Driver::Refusal.
void writePng(const Pixels& pixels, const std::string& file);

} // namespace vumo
