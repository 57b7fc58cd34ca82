/*
 * Plays one asset through a single channel that is replaced on every start. Pausing is a stop that
 * remembers the position, and resuming opens a new channel there. Every volume goes through
 * volume(), which combines the mute flag, the default and the envelope at nowPos, the slot that
 * sound_loop updates.
 */
#include "frame/sound/MySound.h"

#include "runtime/Numbers.h"
#include "runtime/Stage.h"

#include <algorithm>
#include <cmath>

namespace vumo {

MySound::MySound(std::string asset, double startMs, int passes, double volume, bool makeNow)
    : SoundClass(std::move(asset)), startTime(startMs), loops(std::max(1, passes)), defVol(volume) {
    if (makeNow)
        stage().ports.audio.lengthMs(SoundClass);
}

void MySound::_play() {
    nowPos = 0;
    playFrom(startTime);
}

void MySound::playFrom(double positionMs) {
    soundChannel.reset();
    // A resumed sound starts at its paused position, but later passes repeat from the start
    // offset.
    soundChannel = stage().ports.audio.play({.asset = SoundClass,
                                             .startMs = positionMs,
                                             .volume = volume(),
                                             .passes = std::max(1, loops - loop_cnt),
                                             .repeatFromMs = startTime,
                                             .onPassEnd = [this] { onPlaybackComplete(); }});
    playFlg = true;
}

void MySound::onPlaybackComplete() {
    loop_cnt = std::min(loops, loop_cnt + 1);
    if (loop_cnt < loops)
        return;
    playFlg = false;
    soundChannel.reset();
}

void MySound::_stop() {
    playFlg = chudanFlg = false;
    loop_cnt = 0;
    if (soundChannel)
        chudan_position = toWhole(soundChannel->positionMs());
    soundChannel.reset();
}

void MySound::_chudan() {
    _stop();
    // Set after _stop, which clears the flag.
    chudanFlg = true;
}

void MySound::_rePlay() {
    if (!chudanFlg)
        return;
    chudanFlg = false;
    if (chudan_position)
        playFrom(*chudan_position);
    else
        _play();
}

void MySound::setMuted(bool muted) {
    offFlg = muted;
    if (soundChannel)
        soundChannel->setVolume(volume());
}

int MySound::soundLen() const {
    return toWhole((stage().ports.audio.lengthMs(SoundClass) - startTime) / SLOT_MS);
}

void MySound::_insert_vol(int milliseconds, double volume) {
    // Times under 100 ms go to slot 1, leaving slot 0 to _start_vol; 250 ms gives slot 2, and
    // times past the end fall on the last slot.
    setKey(std::min(std::max(milliseconds, SLOT_MS) / SLOT_MS, soundLen()), volume);
}

void MySound::setKey(int slot, double volume) {
    keys[slot] = std::max(0.0, volume);
}

void MySound::_reset_vol() {
    _stop();
    keys.clear();
}

void MySound::sound_loop() {
    if (!soundChannel || keys.empty())
        return;
    nowPos = toWhole(std::ceil(soundChannel->positionMs() / SLOT_MS));
    soundChannel->setVolume(volume());
}

double MySound::volume() const {
    if (offFlg || keys.empty())
        return offFlg ? 0 : defVol;
    // The first key holds before it, and the last one after it.
    const auto after = keys.upper_bound(nowPos);
    if (after == keys.begin())
        return after->second;
    const auto [slot, level] = *std::prev(after);
    // With keys 0 at 1.0 and 10 at 0.0, slot 4 gives 0.6. upper_bound finds a strictly later key,
    // so the divisor is never 0.
    return after == keys.end() ? level : std::lerp(level, after->second, double(nowPos - slot) / (after->first - slot));
}

} // namespace vumo
