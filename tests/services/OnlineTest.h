#pragma once

#include "adserver/AdServer.h"
#include "frame/Main.h"
#include "frame/SceneController.h"
#include "host/System.h"
#include "services/ads/AdManager.h"
#include "support/GameTest.h"

#include <condition_variable>
#include <map>
#include <mutex>

namespace vumo {

/// Plays the game against the stand-in server, on each kind of device.
class OnlineTest : public GameTest, public testing::WithParamInterface<Options::DeviceKind> {
protected:
    static constexpr int SECOND = 24;
    /// Pieces of the requests' addresses.
    static constexpr const char *FOOTER = "_fotter.php", *INTERSTITIAL = "_600_500.php?app_id=95&v_no",
                                *FULL_SCREEN = "/app_cm/", *WALL = "/prof/", *LINK_LIST = "ad_ng_list",
                                *SHARE_LINK = "get_movie_url", *INSTALL = "/install/";

    OnlineTest();
    ~OnlineTest() override;

    bool isIos() const { return GetParam() == Options::DeviceKind::iOS; }
    std::string at(const std::string& path) const { return "http://" + server.host() + path; }
    AdManager& ads() const { return *main().adManager; }

    /// Requests that contain `piece` get this answer from now on; without one, the usual again.
    void serve(const std::string& piece, std::optional<AdServer::Answer> answer);
    /// A page that is one large link.
    static AdServer::Answer page(const std::string& title, const std::string& link = "/shop/1");
    /// Requests that contain `piece` go unanswered until the release.
    void hold(const std::string& piece);
    void release();
    /// The requests so far that contain `piece`, with "N" for their random numbers.
    std::vector<std::string> requests(const std::string& piece = "");
    /// For requests that are being held, which would keep `settle` waiting.
    void waitForRequests(const std::string& piece, std::size_t count);

    /// Lets every answer arrive, however long that takes, and runs the frame that delivers them.
    void settle();
    /// Starts as a veteran, takes in the first answers, and goes to a scene.
    void startOnline(SceneId scene, const std::string& moreKeys = "");

    /// Where the page whose address contains `piece` lies, if it is on the screen.
    std::optional<Rect> viewOf(const std::string& piece) const;
    std::size_t viewCount() const;
    void tapView(const std::string& piece);

private:
    std::optional<AdServer::Answer> hear(const std::string& target);

    std::mutex mutex;
    std::condition_variable released;
    std::optional<std::string> held;
    std::map<std::string, AdServer::Answer> answers;
    std::vector<std::string> heard;
    AdServer server{0, [this](const std::string& target) { return hear(target); }};
};

inline void PrintTo(const Rect& area, std::ostream* out) {
    *out << area.width << "x" << area.height << " at " << area.x << "," << area.y;
}

std::string deviceName(const testing::TestParamInfo<Options::DeviceKind>& device);

#define ON_EVERY_DEVICE(Suite)                                                                                         \
    INSTANTIATE_TEST_SUITE_P(                                                                                          \
        , Suite, testing::Values(Options::DeviceKind::Linux, Options::DeviceKind::Android, Options::DeviceKind::iOS),  \
        deviceName)

} // namespace vumo
