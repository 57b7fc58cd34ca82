#pragma once

namespace vumo {

class SceneController;

/// Tells the switcher which class each scene id stands for.
void registerScenes(SceneController& scenes);

} // namespace vumo
