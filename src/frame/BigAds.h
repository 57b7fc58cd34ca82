#pragma once

namespace vumo {

/// The ads that cover the stage (interstitial, full-screen ad, own-apps wall), as far as the frame has to know them.
class BigAds {
public:
    virtual ~BigAds() = default;

    /// The number of starts of the full-screen ad in this run; the title starts it only while this is 0.
    int zengamenCnt = 0;

    virtual void _start_jishaWall() = 0;
    virtual bool _is_disp_interAdMC() const = 0;
    virtual void stopBigAds() = 0;
    /// Switches the interstitial's three triggers: scene change, idling and resume.
    virtual void setInterstitialOn(bool on) = 0;

    virtual bool getSceneChangeOn() const = 0;
    virtual void interAdCntAdd() = 0;
    virtual void raiseInterstitial() = 0;
    /// Asked when a new scene could start: shows the interstitial if it is due, and tells whether it did.
    virtual bool interAdCheck(bool interAD_display) = 0;
};

} // namespace vumo
