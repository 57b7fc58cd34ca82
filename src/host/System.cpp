/*
 * Builds the ports and the stage on top of them, and routes input and drawing between the stage
 * and the browser. Window mode uses a real window and the sound device; headless mode draws
 * offscreen and stays silent. Pointer events are offered to the browser first and reach the stage
 * only if it does not take them, while drawing runs the other way round, with the browser last.
 */
#include "host/System.h"

#include "runtime/Numbers.h"
#include "runtime/Pointer.h"

#include <algorithm>
#include <random>

namespace vumo {

namespace {

/// The whole stage always shows; a screen of another shape shows more beside it or above and below.
Rect visibleAreaOf(const Options& options) {
    // The smaller ratio makes the whole stage fit. A 640 by 960 stage on a 720 by 1560 screen gets
    // scale 1.125, so the area is 640 wide and about 1387 high, and starts about 213 above the
    // stage.
    const double scale = std::min(1.0 * options.screenWidth / Stage::WIDTH, 1.0 * options.screenHeight / Stage::HEIGHT);
    const double width = options.screenWidth / scale, height = options.screenHeight / scale;
    return {(Stage::WIDTH - width) / 2, (Stage::HEIGHT - height) / 2, width, height};
}

std::string dataDirectoryOf(const Options& options) {
    if (!options.dataDir.empty())
        return options.dataDir;
    const std::unique_ptr<char, void (*)(void*)> usual(SDL_GetPrefPath("", "vumo"), SDL_free);
    // Without a usual place the data goes to the current directory.
    return usual ? usual.get() : ".";
}

Sdl<SDL_Window> openWindow(int width, int height) {
    // SDL falls back on these by itself, and a game that nobody can see is no use.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in SDL_VIDEODRIVER is a deliberate choice and is let through.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw std::runtime_error("there is no display");
    SDL_Rect desktop{0, 0, width, height};
    SDL_GetDisplayUsableBounds(0, &desktop);
    constexpr int TITLE_BAR = 48;
    // Shrinks to fit but never enlarges. A 720 by 1560 window on a usable area of 1920 by 1080
    // gets 1032 / 1560, which makes it about 476 by 1032.
    const double scale = std::min({1.0, 1.0 * desktop.w / width, 1.0 * (desktop.h - TITLE_BAR) / height});
    return owned(SDL_CreateWindow("ミラベルカ", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, toWhole(width * scale),
                                  toWhole(height * scale),
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                 "cannot open a window");
}

std::function<Sdl<SDL_Window>()> windowOpener(const Options& options, System::Mode mode) {
    const int width = options.screenWidth, height = options.screenHeight;
    if (mode == System::Mode::Window)
        return [=] { return openWindow(width, height); };
    // Must be set before SDL starts its video. The override priority wins over an SDL_VIDEODRIVER
    // in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return [=] {
        return owned(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), "cannot draw");
    };
}

} // namespace

// Members are built in the order of their declaration, so the stage can take references to all the
// ports. With no seed given, a headless run uses 1 and repeats itself, while a window draws a new
// seed.
System::System(const Options& options, Mode mode, Clock& clock, Random* luck)
    : visibleArea(visibleAreaOf(options)),
      random(options.seed.value_or(mode == Mode::Window ? std::random_device()() : 1)),
      fonts(assetDirectory() + "/fonts"), renderer(fonts, windowOpener(options, mode)),
      mixer(assetDirectory() + "/sounds", clock, events,
            mode == Mode::Window ? Mixer::Output::Device : Mixer::Output::Silent),
      stores(dataDirectoryOf(options)), device(options, clock, events, mode == Mode::Window),
      stage({clock, luck ? *luck : random, images, fonts, renderer, mixer, stores, browser, device}, assetDirectory()) {
    renderer.decodesAhead = mode == Mode::Window;
}

void System::pointerDown(Point at) {
    // Only a press is checked against the visible area and the frame rate. Moves and releases pass
    // regardless, so a drag that leaves the area can still end.
    if (stage.frameRate > 0 && visibleArea.contains(at) && !browser.pointerDown(at))
        stage.pointer().down(at);
}

void System::pointerMove(Point at) {
    if (!browser.pointerMove(at))
        stage.pointer().move(at);
}

void System::pointerUp(Point at) {
    if (!browser.pointerUp(at))
        stage.pointer().up(at);
}

void System::deactivate() {
    // The press is cancelled before the listeners hear of the deactivation, and sound pauses after
    // them. activate resumes sound first, so its listeners run with the mixer going.
    stage.pointer().cancel();
    stage.onDeactivate.emit();
    mixer.setPaused(true);
}

void System::activate() {
    mixer.setPaused(false);
    stage.onActivate.emit();
}

void System::draw() {
    renderer.beginFrame(visibleArea);
    stage.draw();
    browser.draw(renderer, visibleArea);
}

} // namespace vumo
