/*
 * Plays one sound through mixers with different outputs and checks the samples or the times at
 * which passes end. With manual output the test draws the samples itself through listen; the
 * silent output and the one whose device is lacking follow the virtual clock, and report passes
 * when deliver is called after a frame. A sound lasts only as long as its channel is held, so the
 * tests keep what play returns.
 */
#include "host/audio/Mixer.h"

#include "host/Clocks.h"
#include "host/EventLog.h"
#include "host/Options.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <optional>
#include <unistd.h>

namespace vumo {
namespace {

class MixerTest : public testing::Test {
protected:
    static constexpr const char* SOUND = "CashSound";

    std::vector<float> listen(std::size_t frames) {
        // Two samples to a frame, left and right.
        std::vector<float> stereo(2 * frames);
        mixer.mix(stereo);
        return stereo;
    }

    std::size_t framesInAPass() { return std::lround(mixer.lengthMs(SOUND) * Mixer::SAMPLE_RATE / 1000); }
    static float peak(const std::vector<float>& samples) {
        // The projection finds the sample furthest from zero but returns it with its sign, hence
        // the outer abs. There must be at least one sample.
        return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    }

    // The clock and the log come before the mixer, which is built with them, and so they also
    // outlive it.
    VirtualClock clock{0};
    EventLog log;
    Mixer mixer{assetDirectory() + "/sounds", clock, log, Mixer::Output::Manual};
};

TEST_F(MixerTest, PassesFollowOneAnotherWithoutAGap) {
    const auto channel = mixer.play({.asset = SOUND, .volume = 0.5, .passes = 2});
    const auto both = listen(2 * framesInAPass());
    const auto middle = both.begin() + std::ssize(both) / 2;
    EXPECT_GT(peak(both), 0.01);
    // The halves are equal sample for sample; a gap of a single frame would shift the second.
    EXPECT_TRUE(std::equal(both.begin(), middle, middle));
    EXPECT_EQ(peak(listen(1024)), 0);
}

TEST_F(MixerTest, LoudSoundsTogetherDoNotClip) {
    const auto first = mixer.play({.asset = SOUND, .volume = 20});
    const auto second = mixer.play({.asset = SOUND, .volume = 20});
    // The lower bound matters too: the sum must be held back to full level, not merely turned down
    // until it is quiet.
    EXPECT_THAT(peak(listen(framesInAPass())), testing::AllOf(testing::Gt(0.9f), testing::Le(1.f)));
}

TEST_F(MixerTest, AStoppedSoundFadesAtOnceAndOneThatNeverBeganIsNotHeard) {
    // With 100 passes, the silence expected below cannot come from the sound having reached its
    // end.
    auto channel = mixer.play({.asset = SOUND, .passes = 100});
    listen(256);
    channel.reset();
    // The fade is still heard in the next 1024 frames and must be over within them.
    EXPECT_GT(peak(listen(1024)), 0);
    EXPECT_EQ(peak(listen(framesInAPass())), 0);

    // Dropped before anything was mixed, so there is nothing to fade.
    mixer.play({.asset = SOUND}).reset();
    EXPECT_EQ(peak(listen(1024)), 0);
}

TEST_F(MixerTest, WithoutADevicePassesEndOnTimeAndAChannelMayEndItself) {
    Mixer silent(assetDirectory() + "/sounds", clock, log, Mixer::Output::Silent);
    const double length = silent.lengthMs(SOUND);
    std::vector<double> ends;
    std::unique_ptr<SoundChannel> channel;
    // Begun halfway, the first pass ends after 0.5 lengths and the second after 1.5. The second
    // call drops the channel from within its own callback, so three of the five passes never end.
    channel = silent.play({.asset = SOUND, .startMs = length / 2, .passes = 5, .onPassEnd = [&] {
                               ends.push_back(static_cast<double>(clock.ticksMs()));
                               if (ends.size() == 2)
                                   channel.reset();
                           }});
    // Runs past 4.5 lengths, where the fifth pass would have ended, so that a further call would
    // be noticed.
    for (; static_cast<double>(clock.ticksMs()) < 6 * length; clock.passFrame())
        silent.deliver();
    // Accepts from ms - 1 to ms + 43, as an end is reported only at a deliver after it.
    const auto inTheFrameAfter = [](double ms) { return testing::DoubleNear(ms + 21, 22); };
    EXPECT_THAT(ends, testing::ElementsAre(inTheFrameAfter(0.5 * length), inTheFrameAfter(1.5 * length)));
}

/// The sound library with a configuration that names no device, whatever the machine has, and SDL made to use it.
TEST_F(MixerTest, WithNoSoundDeviceTheGameSaysOnceThatItPlaysWithoutSoundAndPlaysOn) {
    const auto empty = std::filesystem::temp_directory_path() / ("vumo-no-sound-" + std::to_string(getpid()));
    std::ofstream{empty};
    setenv("ALSA_CONFIG_PATH", empty.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    testing::internal::CaptureStderr();
    // Built in place after the environment is set, so that the constructor meets the missing
    // device and its message is captured.
    std::optional<Mixer> quiet;
    quiet.emplace(assetDirectory() + "/sounds", clock, log, Mixer::Output::Device);
    const std::string said = testing::internal::GetCapturedStderr();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("ALSA_CONFIG_PATH");
    std::filesystem::remove(empty);
    // The pattern must match the whole output and allows one line feed, so a second message would
    // fail it.
    EXPECT_THAT(said, testing::MatchesRegex("vumo plays without sound: [^\n]*\n"));

    int ends = 0;
    const auto channel = quiet->play({.asset = SOUND, .onPassEnd = [&] { ++ends; }});
    // Before the length is reached the position equals the clock and no pass ends; the first frame
    // at or past it brings the one call.
    for (clock.passFrame(); clock.ticksMs() < quiet->lengthMs(SOUND); clock.passFrame()) {
        quiet->deliver();
        EXPECT_EQ(ends, 0);
        EXPECT_EQ(channel->positionMs(), static_cast<double>(clock.ticksMs()));
    }
    quiet->deliver();
    EXPECT_EQ(ends, 1);
}

TEST_F(MixerTest, AMissingSoundIsAnErrorThatNamesIt) {
    EXPECT_THAT([&] { mixer.play({.asset = "Nowhere"}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Nowhere")));
}

} // namespace
} // namespace vumo
