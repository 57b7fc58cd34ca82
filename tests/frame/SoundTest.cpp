/*
 * Checks the sound manager against speakers that play nothing but keep a list of what would be
 * heard. A channel enters itself in `playing` when it is made and leaves it when it is destroyed,
 * so the map shows what sounds at any moment. Tests set `position` by hand to pretend that time
 * has passed within a sound.
 */
#include "frame/sound/MySoundManager.h"
#include "runtime/RuntimeTest.h"

#include <gmock/gmock.h>

namespace vumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

/// Speakers that show what plays, by asset. Every asset lasts a second.
struct Speakers : Audio {
    struct Channel : SoundChannel {
        // The map points at the copy inside the channel, so later volume changes can be seen
        // through it. An asset that is already in the map makes the test fail.
        Channel(Speakers& owner, Playback asked) : speakers(owner), playback(std::move(asked)) {
            EXPECT_TRUE(speakers.playing.emplace(playback.asset, &playback).second) << "plays twice at once";
        }
        ~Channel() override { speakers.playing.erase(playback.asset); }
        void setVolume(double volume) override { playback.volume = volume; }
        double positionMs() const override { return speakers.position; }

        Speakers& speakers;
        Playback playback;
    };

    double lengthMs(const std::string&) override { return 1000; }
    std::unique_ptr<SoundChannel> play(Playback playback) override {
        return std::make_unique<Channel>(*this, std::move(playback));
    }
    void deliver() override {}

    // Holds only pointers into living channels, so an entry must not be kept beyond its channel.
    std::map<std::string, const Playback*> playing;
    // One position for all channels.
    double position = 0;
};

class SoundTest : public RuntimeTest {
protected:
    // The world with these speakers in it has to exist before the manager is made.
    SoundTest() {
        load("");
        world.emplace(Ports{machine, machine, machine, machine, machine, speakers, machine, machine, machine}, assets);
        sounds.emplace();
        sounds->addBGM("waltz", "Waltz", 50, 1000, 0.7);
        sounds->addBGM("march", "March", 0, 1000, 0.7);
        sounds->addSE("bell", "Bell", 0, 2, 9);
        sounds->addSE("knock", "Knock", 0, 1, 0.5);
    }

    const Playback& heard(const std::string& asset) const { return *speakers.playing.at(asset); }

    Speakers speakers;
    // Declared after the speakers and so destroyed before them: channels that it still holds can
    // then take themselves off the map.
    std::optional<MySoundManager> sounds;
};

TEST_F(SoundTest, OneMusicPlaysAndAskingForItAgainChangesNothing) {
    sounds->playBGM("march");
    sounds->playBGM("waltz");
    EXPECT_THAT(speakers.playing, ElementsAre(Key("Waltz")));
    speakers.position = 400;
    // Paused at 400, the waltz is still the current music, so asking for it plays nothing. Only
    // `rePlayBGM` continues it, from 400, though it still loops back to 50. After a real stop it
    // begins at 50 again.
    sounds->chudanBGM();
    sounds->playBGM("waltz");
    EXPECT_THAT(speakers.playing, IsEmpty());
    sounds->rePlayBGM();
    EXPECT_EQ(heard("Waltz").startMs, 400);
    EXPECT_EQ(heard("Waltz").repeatFromMs, 50);
    sounds->stopBGM();
    sounds->playBGM("waltz");
    EXPECT_EQ(heard("Waltz").startMs, 50);
}

TEST_F(SoundTest, OnlyEffectsThatWerePlayingComeBackFromAPause) {
    sounds->playSE("bell");
    sounds->playSE("bell");
    sounds->playSE("knock");
    // Each callback is copied before it is called, because the call may destroy the channel that
    // holds it. One pass ends the knock, but the bell has a second to go and so comes back after
    // the pause.
    for (const char* asset : {"Bell", "Knock"})
        std::function(heard(asset).onPassEnd)();
    sounds->chudanSEAll();
    EXPECT_THAT(speakers.playing, IsEmpty());
    sounds->rePlaySEAll();
    EXPECT_THAT(speakers.playing, ElementsAre(Key("Bell")));
}

TEST_F(SoundTest, MutedSoundsPlayOnSilentlyAndGetTheirVolumeBack) {
    sounds->playBGM("waltz");
    sounds->volOffBGM();
    sounds->volOffSE();
    // Started while muted, the bell must be silent from its first moment and still learn its
    // proper volume later.
    sounds->playSE("bell");
    EXPECT_EQ(heard("Waltz").volume, 0);
    EXPECT_EQ(heard("Bell").volume, 0);
    sounds->volOnBGM();
    sounds->volOnSE();
    EXPECT_EQ(heard("Waltz").volume, 0.7);
    EXPECT_EQ(heard("Bell").volume, MySoundManager::VOLME_250);
}

TEST_F(SoundTest, AnEnvelopeGlidesBetweenItsKeysAndRespectsTheMute) {
    sounds->startVolSE("knock", 0);
    sounds->insertVolSE("knock", 400, 1);
    sounds->endVolSE("knock", 0.4);
    sounds->playSE("knock");
    // The asset lasts 1000, so position 700 is halfway from the key at 400 to the end, and its
    // volume 0.7 is halfway between 1 and 0.4.
    for (const auto& [position, volume] : {std::pair{0, 0.0}, {150, 0.5}, {700, 0.7}}) {
        speakers.position = position;
        step();
        EXPECT_DOUBLE_EQ(heard("Knock").volume, volume);
    }
    // The mute outweighs the envelope, which would otherwise set a volume again in the next frame.
    sounds->volOffSE();
    step();
    EXPECT_EQ(heard("Knock").volume, 0);
}

} // namespace
} // namespace vumo
