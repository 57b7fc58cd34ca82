/*
 * Holds the application object that other code reaches through getInstance, with its shared
 * pop-ups, platform checks and local notifications. The settings and tutorial pop-ups are built on
 * first use and then kept. Reserving and cancelling notifications share a running id and the same
 * check of the platform.
 */
#include "frame/Main.h"

#include "frame/BigAds.h"
#include "frame/Setting_pop.h"
#include "frame/TutorialOverlay.h"
#include "runtime/Stage.h"
#include "runtime/ports/Device.h"
#include "runtime/ports/Store.h"

#include <stdexcept>

namespace vumo {

namespace {

Main* instance = nullptr;

Device& device() {
    return stage().ports.device;
}

bool isMadeBy(std::string_view word) {
    return device().facts().manufacturer.find(word) != std::string::npos;
}

} // namespace

Main::Main(const Settings& settings)
    : domain(settings.domain), push_domain(settings.pushDomain), adNetworkHost(settings.adNetworkHost),
      so(stage().ports.stores.open(appPrefix)) {
    // The first object built becomes the shared one; a second one built beside it neither replaces
    // it nor clears it when destroyed.
    if (!instance)
        instance = this;
}

Main::~Main() {
    if (instance == this)
        instance = nullptr;
}

bool Main::exists() {
    return instance != nullptr;
}

Main& Main::getInstance() {
    if (!instance)
        throw std::logic_error("the application has not been launched");
    return *instance;
}

void Main::_setting_btn() {
    if (!setting_pop)
        setting_pop = addNew<Setting_pop>("setting_pop");
    addChild(setting_pop);
    setting_pop->_start();
}

// True tells the caller that the settings are in view and have taken this step.
bool Main::stepSettingPop() {
    if (!setting_pop || !setting_pop->isViewing())
        return false;
    setting_pop->play_loop();
    return true;
}

void Main::prepareTutorialPop() {
    if (!tutorial_pop) {
        tutorial_pop = makeTutorialPop();
        tutorial_pop->name = "tutorial_pop";
    }
    tutorial_pop->preload();
}

TutorialOverlay& Main::getTutorialPop(TutorialObserver& user) {
    if (!tutorial_pop)
        prepareTutorialPop();
    // It shows itself when a run starts; shown any earlier, its backdrop would swallow the scene's taps.
    addChild(tutorial_pop);
    tutorial_pop->observe(user);
    return *tutorial_pop;
}

void Main::_jisha_btn() {
    bigAds->_start_jishaWall();
}

Main::OS Main::isOS() const {
    return isMadeBy("iOS") ? OS::iOS : isMadeBy("Android") ? OS::Android : OS::Unknown;
}

bool Main::isWindows() const {
    return device().facts().operatingSystem.find("Windows") != std::string::npos;
}

Rect Main::visibleArea() const {
    const double width = displayWidth, height = displaynHeight;
    // Centres the display on the stage: a width of 540 on a stage of 640 starts at x 50, and a
    // display wider than the stage starts below 0.
    return {(stageWidth - width) / 2, (stageHeight - height) / 2, width, height};
}

void Main::setPushNg(bool off) {
    // Holds back later reservations only; those already scheduled remain until cancelLocalPush.
    notificationsOff = off;
    so.set("pushNg", off ? 1.0 : 0.0);
    so.flush();
}

bool Main::hasLocalNotifications() const {
    // isOS reports Linux as Unknown, so it is admitted here by name, and the device must still
    // support notifications.
    return (isOS() != OS::Unknown || isMadeBy("Linux")) && device().supportsLocalNotifications();
}

void Main::reserveLocalPush(std::int64_t sec, const std::string& _msg) {
    // Nothing is kept for later: a delay of 0 or less, muted notifications or a device without
    // support drops the message.
    if (sec <= 0 || pushNg() || !hasLocalNotifications())
        return;
    LocalNotification notification{.id = nextNotificationsID++, .playsSound = true, .delaySeconds = sec};
    if (isOS() == OS::iOS) {
        notification.title = _msg;
        notification.badge = 1;
    } else {
        notification.title = appName;
        notification.body = notification.tickerText = _msg;
    }
    device().scheduleNotification(notification);
}

void Main::cancelLocalPush() {
    // Ids start again from 0, even where the device has no notifications to cancel.
    nextNotificationsID = 0;
    if (!hasLocalNotifications())
        return;
    device().cancelNotifications();
    // Reservations set a badge on iOS alone, so only there is one to clear.
    if (isOS() == OS::iOS)
        device().setBadgeNumber(0);
}

} // namespace vumo
