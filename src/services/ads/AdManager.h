#pragma once

#include "frame/BigAds.h"
#include "services/ads/AD_NG.h"
#include "services/ads/Ad.h"

#include <list>

namespace vumo {

class Appjisha;
class InterAdMC;
class Zengamen;

/// Owns every ad. It keeps the three that cover the stage apart, and pauses the banner slots under them.
class AdManager : public BigAds {
public:
    explicit AdManager(Main& application);

    void useJishaZengamen(double dimAlpha = 0.6);
    void useJishaWall();
    void useInterAdMC();

    /// The makers of banner slots. Colours are six hexadecimal digits.
    Ad& addFotter();
    Ad& addHeader();
    Ad& addRectangle(int width = 600);
    Ad& addInFeed(int allWidth = 420, int iconWidth = 100, const std::string& background = "FFFFFF",
                  const std::string& text = "000000");
    Ad& addNativeWide(int width = 150, const std::string& background = "000000", const std::string& text = "FFFFFF");
    Ad& addIcon(int width = 100, const std::string& background = "000000");

    /// Whether any page has been accepted in this run. Until then screens show a picture in each ad's place.
    bool sinsaCheck() const { return checkOKFlg; }

    bool _is_disp_jishaZengamen() const;
    bool _is_disp_jishaWall() const;
    bool _is_disp_interAdMC() const override;
    void _start_jishaZengamen();
    void _start_jishaWall() override;
    bool _start_interAdMC();
    void _stop_jishaZengamen();
    void _stop_jishaWall();
    void _stop_interAdMC();
    void stopBigAds() override;

    /// Pause, resume and stop all banner slots.
    void _adChudanAll();
    void _adActiveAll();
    void _adStopAll();
    void resumeSlotsUnlessCovered();

    void setInterstitialOn(bool on) override;
    bool getSceneChangeOn() const override;
    void interAdCntAdd() override;
    void raiseInterstitial() override;
    bool interAdCheck(bool interAD_display) override;

    AD_NG adNG;
    bool checkOKFlg = false;
    std::shared_ptr<InterAdMC> interAdMC;

private:
    static constexpr int reload_sec = 60;

    std::string pageAddress(std::string_view kind, const std::string& query = "") const;
    Ad& addSlot(const std::string& url, int width, int height);

    Main& main;
    std::shared_ptr<Zengamen> jishaZengamen;
    std::shared_ptr<Appjisha> jishaWall;
    std::list<Ad> adArr;
};

} // namespace vumo
