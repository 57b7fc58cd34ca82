#include "host/audio/Mixer.h"

#include "host/EventLog.h"
#include "runtime/Numbers.h"
#include "runtime/ports/Clock.h"

#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <dlfcn.h>
#include <iostream>
#include <stdexcept>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace vumo {

namespace {

constexpr int BUFFER_FRAMES = 1024;
constexpr float CEILING = 0.98f;
/// The limiter lets go over about a tenth of a second.
constexpr float RELEASE = 1.f / 4096;

/// An open Ogg Vorbis file.
struct Stream : OggVorbis_File {
    explicit Stream(const std::string& path) {
        // Closed on exec, like every file of the game's. Once open, the file belongs to the stream.
        FILE* file = std::fopen(path.c_str(), "rbe");
        if (!file || ov_open(file, this, nullptr, 0) != 0) {
            if (file)
                std::fclose(file);
            throw std::runtime_error(path + ": there is no such sound, or it is damaged");
        }
    }
    ~Stream() { ov_clear(this); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    void seek(double ms) { ov_pcm_seek(this, toWhole<ogg_int64_t>(std::round(ms * Mixer::SAMPLE_RATE / 1000))); }
};

void ignoreSoundLibraryError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                             const char* /*format*/, ...) {}

/// SDL plays through libasound where there is no sound server, and the library prints each of its failures on the
/// terminal, eight lines on a machine with no sound card. The game says in one line what that means to the player.
void quietenTheSoundLibrary() {
    using Handler = decltype(&ignoreSoundLibraryError);
    // Never closed: SDL opens this same copy, which must keep the handler for the run.
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return;
    if (const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(ignoreSoundLibraryError);
}

} // namespace

/// The audible side of a channel, which the sound device's thread reads.
class Mixer::Voice {
public:
    Voice(const std::string& path, const Playback& playback)
        : volume(static_cast<float>(playback.volume)), stream(path), passesLeft(playback.passes),
          repeatFromMs(playback.repeatFromMs) {
        stream.seek(playback.startMs);
    }

    std::atomic<float> volume;
    std::atomic<bool> stopped = false;

    /// Adds its next samples, and tells whether it has more.
    bool addTo(std::span<float> stereo) {
        // A stop fades out over one buffer, which does not click.
        const bool last = stopped;
        if (!std::exchange(hasBegun, true) && last)
            return false;
        const float step = 1.f / static_cast<float>(stereo.size() / 2);
        float gain = volume;
        const float fade = last ? gain * step : 0;
        for (bool justRewound = false; !stereo.empty();) {
            float** samples = nullptr;
            const long count = ov_read_float(&stream, &samples, static_cast<int>(stereo.size() / 2), nullptr);
            if (count <= 0) {
                if (--passesLeft <= 0 || std::exchange(justRewound, true))
                    return false;
                stream.seek(repeatFromMs);
                continue;
            }
            const float* right = samples[ov_info(&stream, -1)->channels > 1];
            for (long i = 0; i < count; ++i, gain -= fade) {
                stereo[2 * i] += samples[0][i] * gain;
                stereo[2 * i + 1] += right[i] * gain;
            }
            stereo = stereo.subspan(2 * count);
            justRewound = false;
        }
        return !last;
    }

private:
    Stream stream;
    int passesLeft;
    double repeatFromMs;
    bool hasBegun = false;
};

class Mixer::Channel : public SoundChannel {
public:
    Channel(Mixer& owner, Playback what)
        : mixer(owner), playback(std::move(what)), length(mixer.lengthMs(playback.asset)),
          passBegan(static_cast<double>(mixer.clock.ticksMs()) - playback.startMs) {
        mixer.channels.push_back(this);
        if (!mixer.audible)
            return;
        voice = std::make_shared<Voice>(mixer.pathOf(playback.asset), playback);
        const std::scoped_lock lock(mixer.voicesMutex);
        mixer.voices.push_back(voice);
    }

    ~Channel() override {
        std::ranges::replace(mixer.channels, this, nullptr);
        // The device runs a little behind the clock: a sound that has ended may still have its last samples to give.
        if (voice && playback.passes > 0)
            voice->stopped = true;
    }

    void setVolume(double volume) override {
        if (voice)
            voice->volume = static_cast<float>(volume);
    }

    double positionMs() const override {
        return std::min(length, static_cast<double>(mixer.clock.ticksMs()) - passBegan);
    }

    /// May destroy this channel.
    void reportEndOfPass() {
        if (playback.passes <= 0 || positionMs() < length)
            return;
        if (--playback.passes > 0)
            passBegan += length - playback.repeatFromMs;
        if (const auto report = playback.onPassEnd)
            report();
    }

private:
    Mixer& mixer;
    Playback playback;
    double length;
    /// The tick at which this pass would have been at the very beginning of the asset.
    double passBegan;
    std::shared_ptr<Voice> voice;
};

Mixer::Mixer(std::string soundDirectory, const Clock& time, EventLog& events, Output wanted)
    : directory(std::move(soundDirectory)), clock(time), log(events), audible(wanted == Output::Manual) {
    if (wanted != Output::Device)
        return;
    quietenTheSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec format{.freq = SAMPLE_RATE, .format = AUDIO_F32SYS, .channels = 2, .samples = BUFFER_FRAMES};
        format.userdata = this;
        format.callback = [](void* mixer, Uint8* bytes, int size) {
            static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
        };
        device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    audible = device != 0;
    if (audible) {
        setPaused(false);
        return;
    }
    std::cerr << "vumo plays without sound: no sound device can be opened (" << SDL_GetError() << ")\n";
    // Does nothing where the subsystem did not start.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::~Mixer() {
    if (device == 0)
        return;
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::setPaused(bool paused) {
    if (device != 0)
        SDL_PauseAudioDevice(device, paused);
}

double Mixer::lengthMs(const std::string& asset) {
    if (const auto known = lengths.find(asset); known != lengths.end())
        return known->second;
    Stream stream(pathOf(asset));
    return lengths[asset] = ov_time_total(&stream, -1) * 1000;
}

std::unique_ptr<SoundChannel> Mixer::play(Playback playback) {
    log.add({"sound", playback.asset});
    return std::make_unique<Channel>(*this, std::move(playback));
}

void Mixer::deliver() {
    for (std::size_t i = 0; i < channels.size(); ++i)
        if (channels[i])
            channels[i]->reportEndOfPass();
    std::erase(channels, nullptr);
}

void Mixer::mix(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.f);
    {
        const std::scoped_lock lock(voicesMutex);
        std::erase_if(voices, [stereo](const auto& voice) { return !voice->addTo(stereo); });
    }
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        const float peak = std::max({std::abs(stereo[i]), std::abs(stereo[i + 1]), CEILING});
        limiterGain = std::min(limiterGain + RELEASE, CEILING / peak);
        stereo[i] *= limiterGain;
        stereo[i + 1] *= limiterGain;
    }
}

} // namespace vumo
