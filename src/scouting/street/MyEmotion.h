#pragma once

#include "runtime/display/Clip.h"

namespace vumo {

/// The balloon over a walker: it opens, shows an emotion while counting frames, and closes on request.
class MyEmotion : public Clip {
public:
    enum Emotion { EMOTION_SUCCESS = 1, EMOTION_TALKING = 2, EMOTION_FAILURE = 3 };

    MyEmotion() : Clip("MyEmotion") {}

    /// Opens from the frame on which the balloon stands.
    void _start(Emotion emotion);
    void play_loop();
    void _stop();
    int getPlayingDurationFrame() const { return play_frame; }

private:
    enum class State { Closed = 0, Opening, Showing, Closing };

    void stopComplete();

    Clip& _fukidashi = child("_fukidashi");
    Container& holder = child<Container>("holder");
    std::shared_ptr<Clip> emoMC;
    State startFlg = State::Closed;
    int play_frame = 0;
};

} // namespace vumo
