#pragma once

#include "frame/Settings.h"

namespace vumo {

class Main;
class Stage;

/// Starts the game on a stage: builds the application object with its services and asks for the first scene.
/// With the game running already it does nothing.
Main& launch(Stage& stage, const Settings& settings);

} // namespace vumo
