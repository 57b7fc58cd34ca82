#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vumo {

/// What to play. Positions are in milliseconds from the beginning of the asset.
struct Playback {
    std::string asset;
    double startMs = 0;
    double volume = 1;
    /// The mixer joins the passes itself, since waiting for a frame would leave a gap in a loop.
    int passes = 1;
    double repeatFromMs = 0;
    /// Called from Audio::deliver, once for each pass that has ended.
    std::function<void()> onPassEnd;
};

/// One sound that is playing. Destroying it stops it and its callbacks, also from inside one of them.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    virtual void setVolume(double volume) = 0;
    virtual double positionMs() const = 0;
};

/// Plays the baked sounds, by asset class name. An asset that does not exist is an error that names it.
class Audio {
public:
    virtual ~Audio() = default;

    virtual double lengthMs(const std::string& asset) = 0;
    virtual std::unique_ptr<SoundChannel> play(Playback playback) = 0;
    virtual void deliver() = 0;
};

} // namespace vumo
