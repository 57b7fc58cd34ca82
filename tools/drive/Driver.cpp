/*
 * Runs the game headless and acts on it as a finger would, between frames. Each step moves the
 * stage once, after the virtual clock has been moved or the real one waited for. A path is
 * resolved to an object by find(), reach() looks for a point where a touch would land on that
 * object, and the pointer calls hand such points to the System. Nothing here steps by itself, so
 * the game's frames go on only when the caller asks for them.
 */
#include "drive/Driver.h"

#include "app/Application.h"
#include "frame/Main.h"
#include "frame/SceneController.h"
#include "host/System.h"
#include "runtime/Pointer.h"

#include <algorithm>
#include <fstream>
#include <thread>

namespace vumo {

namespace {

/// Whether a touch that starts at `target` concerns `object`.
bool concerns(const DisplayObject& target, const DisplayObject& object, Point at) {
    if (&target == &object || target.isInside(object))
        return true;
    // A part of a button that is touched as a whole, or a picture that is only its parent's drawing.
    const auto* holder = dynamic_cast<const Container*>(&target);
    const bool isLeaf = !dynamic_cast<const Container*>(&object);
    // Without mouseChildren the holder receives the touch for everything inside it, at any depth.
    // Otherwise it stands only for a leaf that is its direct child.
    const bool standsFor = holder && (!holder->mouseChildren || (isLeaf && object.parent() == holder));
    // The point must also lie on the object itself, or a touch on any other part of the holder
    // would count as reaching it.
    return standsFor && object.isInside(target) && object.hitTestPoint(at);
}

} // namespace

// The pace and both clocks are declared before the machine, because clock() reads the pace and
// returns a reference to one of them while the machine is being built.
Driver::Driver(const Options& options, Random* luck, Pace pace)
    : pace(pace), virtualClock(options.nowMs),
      machine(std::make_unique<System>(options, System::Mode::Headless, clock(), luck)),
      application(&launch(machine->stage, {options.server, options.pushServer, options.adNetwork})) {
    // Where every frame is drawn, as in the window, pictures are worth decoding before they are needed.
    machine->renderer.decodesAhead = pace == Pace::RealTime;
}

// Emitted in the destructor's body, while the machine and its stage still exist for the listeners.
Driver::~Driver() {
    machine->stage.onExiting.emit();
}

const Clock& Driver::clock() const {
    return pace == Pace::RealTime ? static_cast<const Clock&>(realClock) : virtualClock;
}

Clock& Driver::clock() {
    return pace == Pace::RealTime ? static_cast<Clock&>(realClock) : virtualClock;
}

void Driver::wait(std::int64_t ms) {
    if (pace == Pace::RealTime)
        throw Refusal("in real time the clock is the machine's");
    virtualClock.wait(ms);
}

void Driver::step(int frames) {
    for (; frames > 0; --frames) {
        ++framesRun;
        if (pace == Pace::RealTime) {
            stepInRealTime();
        } else {
            // The clock moves first, so that the frame runs at its own time.
            virtualClock.passFrame();
            machine->stage.step();
        }
    }
}

void Driver::stepInRealTime() {
    // As in the window: a late frame is late, and the next one does not come any sooner for it. Whatever the caller
    // does between frames is done in the time that the frame would have waited anyway.
    std::this_thread::sleep_until(due);
    machine->stage.step();
    draw();
    // If a frame ends 100 ms after it was due, the next is due at once, but the frames missed in
    // between are not made up in a burst.
    due = std::max(due + std::chrono::microseconds(1'000'000 / Stage::DESIGN_RATE), Time::now());
}

void Driver::suspend() {
    machine->deactivate();
}

void Driver::resume() {
    machine->activate();
}

// The limit is in real time even on the virtual clock, and no frame runs meanwhile. Reaching it is
// no error.
void Driver::settle() {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (machine->browser.pump() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
}

std::string_view Driver::sceneName() const {
    return main().sceneController->currentSceneName();
}

bool Driver::sceneStarted() const {
    return main().sceneController->isStarted();
}

DisplayObject* Driver::find(std::string_view path) const {
    Container* from = main().sceneController->currentScene();
    if (path.starts_with('/')) {
        from = application;
        path.remove_prefix(1);
    }
    // An empty path gives the starting object itself: the current scene, or the application for
    // "/". Before there is a scene, the result is null.
    return from && !path.empty() ? from->find(path) : from;
}

DisplayObject& Driver::get(std::string_view path) const {
    DisplayObject* object = find(path);
    if (!object)
        throw Refusal("there is no " + std::string(path));
    return *object;
}

std::optional<Point> Driver::reach(const DisplayObject& object) const {
    if (!object.isShown())
        return std::nullopt;
    // A container's hit box may extend beyond its drawing, so both are searched, but only within
    // the visible area.
    Rect area = object.stageBounds();
    if (const auto* holder = dynamic_cast<const Container*>(&object))
        area = area.united(object.stageMatrix().apply(holder->hitBox));
    area = area.intersected(machine->visibleArea);
    const auto views = machine->browser.viewsOn(machine->visibleArea);
    const auto reaches = [&](Point at) {
        // A browser view lies over the stage, so a point within its bounds does not reach the
        // game.
        return std::ranges::none_of(views, [at](const auto& view) { return view.bounds.contains(at); }) &&
               concerns(machine->stage.pointer().targetAt(at), object, at);
    };
    // The middle first, then ever finer grids.
    for (const int cells : {1, 3, 11}) {
        // Points are the centres of the cells, row by row. In the grid of 3, cell 5 is column 2,
        // row 1, at 2.5/3 of the width and 1.5/3 of the height. After 1 + 9 + 121 misses the
        // object counts as covered.
        for (int cell = 0; cell < cells * cells && !area.isEmpty(); ++cell) {
            const Point at{area.x + area.width * (cell % cells + 0.5) / cells,
                           area.y + area.height * (cell / cells + 0.5) / cells};
            if (reaches(at))
                return at;
        }
    }
    return std::nullopt;
}

bool Driver::canTap(std::string_view path) const {
    const DisplayObject* object = find(path);
    return object && reach(*object);
}

void Driver::tap(std::string_view path) {
    const DisplayObject& object = get(path);
    const std::optional<Point> at = reach(object);
    if (!at)
        throw Refusal(std::string(path) + (object.isShown() ? " is covered" : " is hidden"));
    tap(*at);
}

// No frame runs between press and release. For a touch that lasts, call down(), step() and up().
void Driver::tap(Point at) {
    down(at);
    up(at);
}

void Driver::down(Point at) {
    machine->pointerDown(at);
}

void Driver::move(Point at) {
    machine->pointerMove(at);
}

void Driver::up(Point at) {
    machine->pointerUp(at);
}

std::deque<OutsideEvent> Driver::events() {
    return machine->events.take();
}

Pixels Driver::draw() {
    machine->draw();
    return machine->renderer.readFrame();
}

// Draws afresh, so it also works at the virtual pace, where step() draws nothing.
void Driver::shot(const std::string& file) {
    writePng(draw(), file);
}

void writePng(const Pixels& pixels, const std::string& file) {
    const auto bytes = pixels.encodePng();
    std::ofstream out(file, std::ios::binary);
    // Flushed within the test, so that a failure to write out the buffer is noticed here and not
    // lost in the stream's destructor.
    if (!out.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush())
        throw Driver::Refusal("cannot write " + file);
}

} // namespace vumo
