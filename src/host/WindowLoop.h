#pragma once

#include "host/System.h"

namespace vumo {

class Clip;

/// Runs the stage in its window, in real time, until the game exits. Minimising is going to the background.
class WindowLoop {
public:
    explicit WindowLoop(System& machine);

    /// Gives the game's exit status.
    int run();

private:
    void handle(const SDL_Event& event);
    void handleFinger(const SDL_TouchFingerEvent& finger);
    void sleepInBackground();
    void showNotice(const std::string& text);

    System& system;
    std::optional<SDL_FingerID> primaryFinger;
    Weak<Clip> notice;
};

} // namespace vumo
