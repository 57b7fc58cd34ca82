#pragma once

#include "runtime/display/Clip.h"

namespace vumo {

/// The pin on the map: it drops onto an area and then hops there.
class MapSelectIcon : public Clip {
public:
    using Clip::Clip;

    void _start() {
        visible = fallMC.visible = true;
        fallMC.gotoAndPlay(1);
        loopMC.visible = false;
    }

    void play_loop() {
        if (!fallMC.visible || !fallMC.isAtLastFrame())
            return;
        fallMC.visible = false;
        loopMC.visible = true;
        loopMC.gotoAndPlay(1);
    }

private:
    Clip& fallMC = child("fallMC");
    Clip& loopMC = child("loopMC");
};

} // namespace vumo
