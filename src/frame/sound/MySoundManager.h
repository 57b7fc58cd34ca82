#pragma once

#include "frame/sound/MySound.h"
#include "runtime/Owner.h"

#include <vector>

namespace vumo {

/// Keeps effects and music by id, and knows which music is current. An id that is not registered is an error.
class MySoundManager : public Owner {
public:
    /// Factors of an asset's own loudness.
    static constexpr double VOLME_0 = 0, VOLME_10 = 0.1, VOLME_20 = 0.2, VOLME_30 = 0.3, VOLME_40 = 0.4, VOLME_50 = 0.5,
                            VOLME_60 = 0.6, VOLME_70 = 0.7, VOLME_80 = 0.8, VOLME_90 = 0.9, VOLME_100 = 1,
                            VOLME_110 = 1.1, VOLME_120 = 1.2, VOLME_130 = 1.3, VOLME_140 = 1.4, VOLME_150 = 1.5,
                            VOLME_160 = 1.6, VOLME_170 = 1.7, VOLME_180 = 1.8, VOLME_190 = 1.9, VOLME_200 = 2,
                            VOLME_210 = 2.1, VOLME_220 = 2.2, VOLME_230 = 2.3, VOLME_240 = 2.4, VOLME_250 = 2.5;

    MySoundManager();

    /// The first registration of an id stands.
    void addSE(std::string_view id, std::string asset, double startMs, int passes, double volume, bool makeNow = false);
    void addBGM(std::string_view id, std::string asset, double startMs, int passes, double volume,
                bool makeNow = false);

    /// The assets of everything that is registered.
    std::vector<std::string> assetNames() const;

    /// Asking for the current music changes nothing, even while it is paused.
    void playBGM(std::string_view id);
    void stopBGM();
    void chudanBGM();
    void rePlayBGM();

    /// An effect that is playing restarts.
    void playSE(std::string_view id) { effect(id)._play(); }
    void stopSE(std::string_view id) { effect(id)._stop(); }
    void stopSEAll();
    void chudanSEAll();
    void rePlaySEAll();

    void volOffBGM() { setMuted(mySoundBGMArr, true); }
    void volOnBGM() { setMuted(mySoundBGMArr, false); }
    void volOffSE() { setMuted(mySoundSEArr, true); }
    void volOnSE() { setMuted(mySoundSEArr, false); }

    /// Volume envelopes.
    void startVolSE(std::string_view id, double volume) { effect(id)._start_vol(volume); }
    void endVolSE(std::string_view id, double volume) { effect(id)._end_vol(volume); }
    void insertVolSE(std::string_view id, int ms, double volume) { effect(id)._insert_vol(ms, volume); }
    void resetSE(std::string_view id) { effect(id)._reset_vol(); }
    void startVolBGM(std::string_view id, double volume) { music(id)._start_vol(volume); }
    void endVolBGM(std::string_view id, double volume) { music(id)._end_vol(volume); }
    void insertVolBGM(std::string_view id, int ms, double volume) { music(id)._insert_vol(ms, volume); }
    void resetBGM(std::string_view id) { music(id)._reset_vol(); }

private:
    using Registry = std::map<std::string, MySound, std::less<>>;

    static MySound& lookUp(Registry& registry, std::string_view id);
    static void setMuted(Registry& registry, bool muted);
    MySound& effect(std::string_view id) { return lookUp(mySoundSEArr, id); }
    MySound& music(std::string_view id) { return lookUp(mySoundBGMArr, id); }

    Registry mySoundSEArr;
    Registry mySoundBGMArr;
    std::string nowBGM;
};

} // namespace vumo
