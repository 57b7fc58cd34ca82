#pragma once

#include "host/Clocks.h"
#include "host/EventLog.h"
#include "host/Options.h"
#include "runtime/Pixels.h"
#include "runtime/display/Clip.h"

#include <chrono>
#include <stdexcept>

namespace vumo {

class Main;
class Random;
class System;

/// The real game without a window or a sound device, on a virtual clock or in real time. Its end is the application's
/// exit.
///
/// A path is instance names joined by dots, counted from the current scene, or with a leading "/" from the application
/// object; "#N" is the child at position N. What cannot be done throws a Refusal.
class Driver {
public:
    struct Refusal : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// How the frames follow one another. Virtual: as fast as they can, undrawn, each moving a clock of the driver's
    /// own by 1/24 s. Real time: on the machine's clocks, 24 a second at most, each drawn as in the window and read
    /// back.
    enum class Pace { Virtual, RealTime };

    /// With `luck`, the game draws from that in place of the seed.
    explicit Driver(const Options& options, Random* luck = nullptr, Pace pace = Pace::Virtual);
    ~Driver();

    Main& main() const { return *application; }
    System& system() const { return *machine; }

    void step(int frames = 1);
    std::int64_t frameCount() const { return framesRun; }
    /// Moves the wall clock on, or back, without running a frame. Not in real time.
    void wait(std::int64_t ms);
    std::int64_t nowMs() const { return clock().nowMs(); }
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
    using Time = std::chrono::steady_clock;

    const Clock& clock() const;
    Clock& clock();
    void stepInRealTime();

    Pace pace;
    VirtualClock virtualClock;
    RealClock realClock;
    /// When the next frame is due, in real time.
    Time::time_point due = Time::now();
    std::unique_ptr<System> machine;
    Main* application;
    std::int64_t framesRun = 0;
};

/// Writes an image as a PNG file, or throws a Driver::Refusal.
void writePng(const Pixels& pixels, const std::string& file);

} // namespace vumo
