#pragma once

#include "runtime/ports/Audio.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <span>
#include <vector>

namespace vumo {

class Clock;
class EventLog;

/// Plays the baked sounds, each streamed from its file and mixed under a limiter. Positions and ends follow the clock,
/// so the game runs the same whether or not anything can be heard.
class Mixer : public Audio {
public:
    static constexpr int SAMPLE_RATE = 44100;
    /// Silent decodes nothing. Device is silent too where there is none. Manual leaves calling `mix` to the owner.
    enum class Output { Silent, Device, Manual };

    Mixer(std::string soundDirectory, const Clock& time, EventLog& events, Output wanted);
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    double lengthMs(const std::string& asset) override;
    std::unique_ptr<SoundChannel> play(Playback playback) override;
    void deliver() override;

    /// Fills a buffer of stereo samples with what plays next.
    void mix(std::span<float> stereo);
    /// Lets the sound device rest while the game does.
    void setPaused(bool paused);

private:
    class Channel;
    class Voice;

    std::string pathOf(const std::string& asset) const { return directory + "/" + asset + ".ogg"; }

    std::string directory;
    const Clock& clock;
    EventLog& log;
    std::uint32_t device = 0;
    bool audible;
    std::map<std::string, double> lengths;
    std::vector<Channel*> channels;

    std::mutex voicesMutex;
    std::vector<std::shared_ptr<Voice>> voices;
    float limiterGain = 1;
};

} // namespace vumo
