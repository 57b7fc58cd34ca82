#pragma once

#include "runtime/display/Clip.h"

namespace vumo {

/// The balloon over an actor's head.
class LiveEmotion : public Clip {
public:
    using Clip::Clip;

    /// A number below 1 leaves it as it is.
    void playEmotion(int emotion);
    void _stop();
    /// The balloon turns with a mirrored actor; what it shows must not.
    void setMirrored(bool mirrored) { _in.scaleX = mirrored ? -1 : 1; }

private:
    Clip& _fukidashi = child("_fukidashi");
    Clip& _in = child("_fukidashi._in");
};

} // namespace vumo
