#pragma once

#include "frame/Settings.h"
#include "runtime/display/Container.h"

#include <cstdint>

namespace vumo {

class Ad;
class AdManager;
class BigAds;
class BitmapDataMaster;
class MyClickManager;
class MyDB;
class MyMovie;
class MyTweet;
class Pro;
class Savedata;
class SceneController;
class Setting_pop;
class SoundMaster;
class Store;
class TutorialObserver;
class TutorialOverlay;

/// The one application object: the parent of the scenes, and the holder of the configuration and the services.
/// app/ builds the services. They go before the display tree does, so no destructor may use them.
class Main : public Container {
public:
    enum class OS { iOS, Android, Unknown };
    enum class Movie { Opening = 1, Ending = 2 };

    static constexpr double GameBairitsu = 1;
    static constexpr double MONEY_INFINITY = 999'999'999'999;
    static constexpr int appID = 95;
    static constexpr int stageWidth = 640;
    static constexpr int stageHeight = 960;

    explicit Main(const Settings& settings);
    ~Main() override;
    static bool exists();
    static Main& getInstance();

    const std::string appName = "ミラベルカ";
    const std::string appPrefix = "vumo";
    const std::string vNo = "1.0.0";
    const std::string domain;
    const std::string push_domain;
    const std::string push_client_id = "1";
    const std::string push_app_id = "kv-" + appPrefix;
    const std::string adNetworkHost;

    /// The size of the visible area in stage units; it is centred on the stage.
    int displayWidth = stageWidth;
    int displaynHeight = stageHeight;
    int fps = 24;
    /// True while the game is in the background.
    bool chudanFlg = false;

    /// Values that travel between scenes: the movie to play, and the day's multiplier of rewards.
    Movie playMovieNo = Movie::Opening;
    double dayBairitsu = 1;

    Store& so;
    std::shared_ptr<MyDB> myDB;
    std::shared_ptr<MyMovie> myMovie;
    std::shared_ptr<AdManager> adManager;
    /// The ad manager again, as the frame and the save state know it.
    BigAds* bigAds = nullptr;
    Ad* ad_fotter = nullptr;
    Ad* ad_rectan_540 = nullptr;
    Ad* ad_rectan_384 = nullptr;
    Ad* ad_icon = nullptr;
    Ad* ad_feed1 = nullptr;
    Ad* ad_feed2 = nullptr;
    Ad* ad_wide = nullptr;
    std::shared_ptr<SceneController> sceneController;
    std::shared_ptr<MyTweet> myTW;
    std::shared_ptr<MyClickManager> myClickManager;
    std::shared_ptr<Pro> pro;
    std::shared_ptr<SoundMaster> soundMaster;
    std::shared_ptr<BitmapDataMaster> bitmapDataMaster;
    std::shared_ptr<Savedata> savedata;

    /// The two overlays that every scene shares; each is made when it is first asked for.
    std::shared_ptr<Setting_pop> setting_pop;
    std::shared_ptr<TutorialOverlay> tutorial_pop;
    std::function<std::shared_ptr<TutorialOverlay>()> makeTutorialPop;

    void _setting_btn();
    /// Steps the settings pop-up if it is open, and tells whether it was: the scene then does nothing else.
    bool stepSettingPop();
    TutorialOverlay& getTutorialPop(TutorialObserver& user);
    /// Makes the tutorial's overlay, if need be, and announces its pictures: its first page comes with a scene's
    /// first frame, which has enough to draw already.
    void prepareTutorialPop();
    void _jisha_btn();

    OS isOS() const;
    bool isWindows() const;
    Rect visibleArea() const;

    /// True when the player has switched the advertising car's notification off.
    bool pushNg() const { return notificationsOff; }
    void setPushNg(bool off);
    void reserveLocalPush(std::int64_t sec, const std::string& _msg);
    void cancelLocalPush();

private:
    bool hasLocalNotifications() const;

    bool notificationsOff = false;
    int nextNotificationsID = 0;
};

} // namespace vumo
