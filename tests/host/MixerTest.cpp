#include "host/audio/Mixer.h"

#include "host/Clocks.h"
#include "host/EventLog.h"
#include "host/Options.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>

namespace vumo {
namespace {

class MixerTest : public testing::Test {
protected:
    static constexpr const char* SOUND = "CashSound";

    std::vector<float> listen(std::size_t frames) {
        std::vector<float> stereo(2 * frames);
        mixer.mix(stereo);
        return stereo;
    }

    std::size_t framesInAPass() { return std::lround(mixer.lengthMs(SOUND) * Mixer::SAMPLE_RATE / 1000); }
    static float peak(const std::vector<float>& samples) {
        return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    }

    VirtualClock clock{0};
    EventLog log;
    Mixer mixer{assetDirectory() + "/sounds", clock, log, Mixer::Output::Manual};
};

TEST_F(MixerTest, PassesFollowOneAnotherWithoutAGap) {
    const auto channel = mixer.play({.asset = SOUND, .volume = 0.5, .passes = 2});
    const auto both = listen(2 * framesInAPass());
    const auto middle = both.begin() + std::ssize(both) / 2;
    EXPECT_GT(peak(both), 0.01);
    EXPECT_TRUE(std::equal(both.begin(), middle, middle));
    EXPECT_EQ(peak(listen(1024)), 0);
}

TEST_F(MixerTest, LoudSoundsTogetherDoNotClip) {
    const auto first = mixer.play({.asset = SOUND, .volume = 20});
    const auto second = mixer.play({.asset = SOUND, .volume = 20});
    EXPECT_THAT(peak(listen(framesInAPass())), testing::AllOf(testing::Gt(0.9f), testing::Le(1.f)));
}

TEST_F(MixerTest, AStoppedSoundFadesAtOnceAndOneThatNeverBeganIsNotHeard) {
    auto channel = mixer.play({.asset = SOUND, .passes = 100});
    listen(256);
    channel.reset();
    EXPECT_GT(peak(listen(1024)), 0);
    EXPECT_EQ(peak(listen(framesInAPass())), 0);

    mixer.play({.asset = SOUND}).reset();
    EXPECT_EQ(peak(listen(1024)), 0);
}

TEST_F(MixerTest, WithoutADevicePassesEndOnTimeAndAChannelMayEndItself) {
    Mixer silent(assetDirectory() + "/sounds", clock, log, Mixer::Output::Silent);
    const double length = silent.lengthMs(SOUND);
    std::vector<double> ends;
    std::unique_ptr<SoundChannel> channel;
    channel = silent.play({.asset = SOUND, .startMs = length / 2, .passes = 5, .onPassEnd = [&] {
                               ends.push_back(static_cast<double>(clock.ticksMs()));
                               if (ends.size() == 2)
                                   channel.reset();
                           }});
    for (; static_cast<double>(clock.ticksMs()) < 6 * length; clock.passFrame())
        silent.deliver();
    const auto inTheFrameAfter = [](double ms) { return testing::DoubleNear(ms + 21, 22); };
    EXPECT_THAT(ends, testing::ElementsAre(inTheFrameAfter(0.5 * length), inTheFrameAfter(1.5 * length)));
}

TEST_F(MixerTest, AMissingSoundIsAnErrorThatNamesIt) {
    EXPECT_THAT([&] { mixer.play({.asset = "Nowhere"}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Nowhere")));
}

} // namespace
} // namespace vumo
