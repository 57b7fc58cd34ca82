#pragma once

#include "runtime/ports/Audio.h"

#include <map>
#include <optional>

namespace vumo {

/// One sound asset with its one playback channel, and an optional volume envelope in steps of 100 ms.
class MySound {
public:
    MySound(std::string asset, double startMs, int passes, double volume, bool makeNow);

    /// Plays from the start offset; a sound that is playing restarts.
    void _play();
    void _stop();
    /// Pauses, and resumes if paused.
    void _chudan();
    void _rePlay();
    /// A muted sound plays on at volume 0.
    void setMuted(bool muted);
    const std::string& asset() const { return SoundClass; }
    bool isPlaying() const { return playFlg; }

    void _start_vol(double volume) { setKey(0, volume); }
    void _end_vol(double volume) { setKey(soundLen(), volume); }
    void _insert_vol(int milliseconds, double volume);
    void _reset_vol();
    /// The envelope's step, once a frame.
    void sound_loop();

private:
    static constexpr int SLOT_MS = 100;

    void playFrom(double positionMs);
    void onPlaybackComplete();
    int soundLen() const;
    void setKey(int slot, double volume);
    double volume() const;

    const std::string SoundClass;
    const double startTime;
    const int loops;
    const double defVol;

    std::unique_ptr<SoundChannel> soundChannel;
    int loop_cnt = 0;
    bool playFlg = false;
    bool chudanFlg = false;
    bool offFlg = false;
    std::optional<int> chudan_position;
    /// The envelope's volumes by slot, and the slot last applied.
    std::map<int, double> keys;
    int nowPos = 0;
};

} // namespace vumo
