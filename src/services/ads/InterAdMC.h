#pragma once

#include "runtime/display/Clip.h"
#include "services/ads/Ad.h"

namespace vumo {

/// The interstitial: an ad that covers the stage between scenes, after idling and on the return from the background.
/// It has two slots, so that one can be shown while the other is refreshed.
class InterAdMC : public Clip {
public:
    /// Frames after it appears in which it takes no tap: a tap that comes sooner was meant for what it now covers.
    static constexpr int HURRIED_FRAMES = 7;

    InterAdMC(Main& application, AdManager& owner, const std::string& url);

    /// A scene change shows it after so many changes, or so many seconds; idling after so many seconds.
    void setSceneChangeDispCnt(int changes) { kirikaeCntMax = changes; }
    void setSceneChangeDispSec(int seconds) { dispSec = seconds; }
    void setHouchiDispSec(int seconds);

    void setSceneChangeOn(bool on);
    void setHouchiOn(bool on);
    void setChudanFukkiOn(bool on) { chudanFukkiOn = on; }
    bool getSceneChangeOn() const { return sceneChangeOn; }
    bool getHouchiOn() const { return houchiOn; }
    bool getChudanFukkiOn() const { return chudanFukkiOn; }

    void interAdCntAdd() { ++kirikaeCntNow; }
    /// Shows it if a scene change makes it due, and tells whether it did.
    bool checkAtSceneChange(bool interAD_display);
    /// Starts every trigger's wait anew.
    void clear();
    /// Refreshes the older page, unless that was done a short while ago.
    void ad_reload();

    /// Tells whether it shows; it cannot without a loaded page.
    bool _start();
    void _stop();
    void _stop_and_ad_active();
    bool isShowing() const { return dispFlg; }

private:
    void countFrame();
    void takeTaps();
    void _start_houchi();
    void _tap();

    Main& main;
    AdManager& adManager;
    DisplayObject& ad_dummy = child<DisplayObject>("ad_dummy");
    DisplayObject& close_btn = child<DisplayObject>("close_btn");
    Ad ad1;
    Ad ad2;
    Ad* ad = &ad1;

    bool dispFlg = false;
    /// Until it reaches 0, the page and the close button wait.
    int hurriedFramesLeft = 0;
    /// Shown for idling, with the music paused.
    bool houtiDisp = false;
    bool sceneChangeOn = true;
    bool houchiOn = true;
    bool chudanFukkiOn = true;

    std::int64_t lastCMTime = 0;
    int dispSec = 30;
    int kirikaeCntNow = 0;
    int kirikaeCntMax = 5;
    int houchiFPSCntNow = 0;
    int houchiFPSCntMax = 0;
    std::int64_t adChangeCntNow = 0;
    int adChangeCntMax;
};

} // namespace vumo
