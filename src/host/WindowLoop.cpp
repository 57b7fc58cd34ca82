/*
 * Runs the game in real time: each turn handles the waiting SDL events, steps the stage, draws,
 * presents and sleeps until the next frame is due. While the stage's frame rate is 0 it neither
 * steps nor draws, and blocks until an event or a due notification. The loop ends once the device
 * has an exit status, which becomes the result of run. Mouse and touch both end up as System's
 * pointer calls in stage coordinates.
 */
#include "host/WindowLoop.h"

#include "runtime/Numbers.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "runtime/ports/Clock.h"

#include <chrono>
#include <thread>

namespace vumo {

WindowLoop::WindowLoop(System& machine) : system(machine) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that focuses the window reach the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    system.renderer.window();
    // Both callbacks hold this, so the loop has to live for as long as they can be called.
    system.device.onNotice = [this](const std::string& text) { showNotice(text); };
    system.stores.onCannotWrite = [this] { showNotice("セーブできません。保存先を確認してください"); };
}

int WindowLoop::run() {
    using Time = std::chrono::steady_clock;
    // The first picture also tells the renderer where the stage lies, which a touch before any frame needs.
    system.draw();
    system.renderer.present();
    for (auto due = Time::now(); !system.device.exitStatus;) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        // Handling an event can set the exit status, and the stage must not step again after that.
        if (system.device.exitStatus)
            break;
        if (system.stage.frameRate == 0) {
            sleepInBackground();
            continue;
        }
        system.stage.step();
        // Only a notice that still has a parent is added again, so one that was taken off stays
        // off.
        if (notice && notice->parent())
            system.stage.root().addChild(*notice);
        system.draw();
        system.renderer.present();
        // A late frame is late: the next one does not come any sooner for it.
        due = std::max(due + std::chrono::microseconds(1'000'000 / Stage::DESIGN_RATE), Time::now());
        // Returns at once after a late frame, because due is then already past.
        std::this_thread::sleep_until(due);
    }
    return *system.device.exitStatus;
}

void WindowLoop::sleepInBackground() {
    const auto due = system.device.nextDueMs();
    // The null event leaves whatever arrives in the queue for run to poll. An overdue notification
    // waits 1 ms, since a negative timeout such as -1 would wait for an event without limit.
    SDL_WaitEventTimeout(nullptr, due ? toWhole(std::max(1.0, 1.0 * *due - system.stage.ports.clock.nowMs())) : -1);
    system.device.deliver();
}

void WindowLoop::handle(const SDL_Event& event) {
    const auto mouse = [&](int x, int y) { return system.renderer.toStage({1.0 * x, 1.0 * y}); };
    // Some drivers echo a touch as the mouse even when told not to; the finger has said it already.
    const bool echo = (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
                          ? event.button.which == SDL_TOUCH_MOUSEID
                          : event.type == SDL_MOUSEMOTION && event.motion.which == SDL_TOUCH_MOUSEID;
    if (echo)
        return;
    switch (event.type) {
    // Closing the window only tells the listeners; the loop goes on until the exit status is set.
    case SDL_QUIT: return system.stage.onExiting.emit();
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            system.pointerDown(mouse(event.button.x, event.button.y));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            system.pointerUp(mouse(event.button.x, event.button.y));
        return;
    case SDL_MOUSEMOTION: return system.pointerMove(mouse(event.motion.x, event.motion.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return handleFinger(event.tfinger);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_HIDDEN)
            system.deactivate();
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
                 event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
            system.activate();
        return;
    default: return;
    }
}

void WindowLoop::handleFinger(const SDL_TouchFingerEvent& finger) {
    // The first finger down becomes the pointer, and others are ignored until it lifts. A second
    // finger that is still down then does not take over: it has to touch anew.
    if (finger.type == SDL_FINGERDOWN && !primaryFinger)
        primaryFinger = finger.fingerId;
    if (primaryFinger != finger.fingerId)
        return;
    int width = 0, height = 0;
    // SDL gives finger positions as fractions of the window, so they are scaled to the units of
    // the mouse: 0.5 across a window 640 wide is 320.
    SDL_GetWindowSize(&system.renderer.window(), &width, &height);
    const Point at = system.renderer.toStage({1.0 * finger.x * width, 1.0 * finger.y * height});
    if (finger.type == SDL_FINGERDOWN) {
        system.pointerDown(at);
    } else if (finger.type == SDL_FINGERMOTION) {
        system.pointerMove(at);
    } else {
        // Cleared before the release is passed on, so the next touch can become the pointer.
        primaryFinger.reset();
        system.pointerUp(at);
    }
}

void WindowLoop::showNotice(const std::string& text) {
    // A new notice replaces the old one, so they never pile up. The Weak pointer does not keep the
    // clip alive, which is why it is tested before each use.
    if (notice)
        notice->removeFromParent();
    notice = system.stage.root().addNew<Clip>("notice", "SystemNotice").get();
    notice->child<TextField>("message_txt").setText(text);
}

} // namespace vumo
