/*
 * Loads pages from a server inside the test and checks what a web view reports to the game. The
 * server answers on its own thread, whereas the browser hands over its results only when the test
 * calls `deliver`. `settle` waits until nothing is under way, delivers, and gives back the reports
 * in `heard`. Requests and views may be dropped at any time, and must then stay silent.
 */
#include "host/web/Browser.h"

#include "adserver/AdServer.h"

#include <future>
#include <gmock/gmock.h>

namespace vumo {
namespace {

using testing::ElementsAre;

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

class BrowserTest : public testing::Test {
protected:
    // The view covers x from 100 to 400 and y from 200 to 300 of the stage, which the taps below
    // rely on. The game agrees only to addresses that end in "inside".
    BrowserTest() {
        view->setViewport({100, 200, 300, 100});
        view->onComplete = [this] { heard.push_back("complete " + view->title()); };
        view->onError = [this] { heard.emplace_back("error"); };
        view->onLocationChanging = [this](const std::string& target) {
            heard.push_back(target);
            return target.ends_with("inside");
        };
    }

    std::string at(const std::string& path) const { return "http://" + server.host() + path; }

    /// Everything that the view has reported since the last call, once nothing is under way.
    std::vector<std::string> settle() {
        // `pump` says whether work is still under way. The short sleep leaves time to the other
        // threads.
        while (browser.pump())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        browser.deliver();
        return std::exchange(heard, {});
    }

    std::string serve(AdServer::Answer answer, const std::string& path = "/dir/page") {
        // The server reads the answers on its own thread, so they may only be changed under the
        // lock.
        const std::scoped_lock lock(mutex);
        answers[path] = std::move(answer);
        return at(path);
    }

    std::vector<std::string> show(const std::string& html) {
        view->load(serve({200, html}));
        return settle();
    }

    // Both ends are stage coordinates. The press must fall on the view, or the check fails.
    std::vector<std::string> drag(Point from, Point to) {
        EXPECT_TRUE(browser.pointerDown(from));
        browser.pointerUp(to);
        return settle();
    }

    std::vector<std::string> tap(Point place) { return drag(place, place); }

    // The lock and the answers are declared before the server and so outlive it, as its handler
    // uses both.
    std::mutex mutex;
    std::map<std::string, AdServer::Answer> answers;
    AdServer server{0, [this](const std::string& target) -> std::optional<AdServer::Answer> {
                        const std::scoped_lock lock(mutex);
                        return answers.contains(target) ? std::optional(answers[target]) : std::nullopt;
                    }};
    Browser browser;
    // Declared after the browser that made it, so the view is destroyed first.
    std::unique_ptr<WebView> view = browser.createView();
    std::vector<std::string> heard;
};

TEST_F(BrowserTest, OnlyAGoodAnswerOfBoundedSizeOverHttpHasABody) {
    // The huge body has 8 << 20 = 8388608 bytes, which is already too many. An address of a local
    // file is refused like a server that cannot be reached.
    const std::pair<std::string, std::string> cases[] = {{serve({200, "yes"}, "/good"), "yes"},
                                                         {serve({404, "no"}, "/missing"), "error"},
                                                         {serve({500, "no"}, "/broken"), "error"},
                                                         {serve({200, std::string(8 << 20, 'x')}, "/huge"), "error"},
                                                         {"file:///etc/passwd", "error"},
                                                         {"http://127.0.0.1:1/", "error"},
                                                         {"", "error"}};
    for (const auto& [url, expected] : cases) {
        // The request is kept in a variable because dropping it would cancel the answer.
        const auto request = browser.get(url, [&](const auto& body) { heard.push_back(body.value_or("error")); });
        EXPECT_THAT(settle(), ElementsAre(expected)) << url;
    }
}

TEST_F(BrowserTest, FramesGoOnWhileAServerIsSilentAndADroppedRequestIsNeverAnswered) {
    std::promise<void> release;
    // The handler blocks until the promise is kept. A shared future can be copied along with the
    // lambda.
    const AdServer slow(0, [released = release.get_future().share()](const std::string&) {
        released.wait();
        return std::nullopt;
    });
    auto request = browser.get("http://" + slow.host() + "/", [&](const auto&) { heard.emplace_back("answer"); });
    // None of these calls may wait for the server, or the test would hang here, since the answer
    // is released only afterwards.
    for (int frame = 0; frame < 1000; ++frame)
        browser.deliver();
    EXPECT_TRUE(browser.pump());
    // Dropped before the release, so an answer that comes in later finds nobody to tell.
    request.reset();
    release.set_value();
    EXPECT_THAT(settle(), ElementsAre());
}

TEST_F(BrowserTest, ATappedLinkIsFollowedOnlyIfTheGameAgreesAndADragScrolls) {
    serve({200, "<title>中</title>"}, "/dir/inside");
    EXPECT_THAT(show("<title>表</title><style>body{margin:0}a{display:block;height:100px}</style>"
                     "<a href='/outside'></a><a href='inside'></a>"),
                ElementsAre("complete 表"));
    EXPECT_FALSE(browser.pointerDown({50, 250}));
    EXPECT_THAT(tap({150, 250}), ElementsAre(at("/outside")));
    // Two links of 100 each stand in a view 100 high. The drag moves the page up by 80, so the
    // same tap that met the first link at 50 now meets the second at 130. Its address is relative
    // and leads to /dir/inside.
    EXPECT_THAT(drag({150, 290}, {150, 210}), ElementsAre());
    EXPECT_THAT(tap({150, 250}), ElementsAre(at("/dir/inside"), "complete 中"));
    EXPECT_EQ(view->location(), at("/dir/inside"));
}

TEST_F(BrowserTest, AHostilePageIsThatLoadsErrorAndTheNextLoadWorks) {
    const std::string hugeLink = "<a style='display:block;height:2400px' href='/" + std::string(50000, 'x') + "'></a>";
    // Deeply nested tables, a huge number of open elements, and a tall link with a very long
    // address. Each must end as an error of its own load and leave the view usable.
    for (const std::string& html : {repeated("<table><tr><td>", 40) + "x", repeated("<div>", 200000), hugeLink}) {
        SCOPED_TRACE(html.substr(0, 30));
        EXPECT_THAT(show(html), ElementsAre("error"));
        EXPECT_THAT(show("<title>ok</title>"), ElementsAre("complete ok"));
    }
}

TEST_F(BrowserTest, AStoppedLoadReportsNothingAndAViewMayEndItself) {
    view->load(serve({200, "<title>ok</title>"}));
    // Waits until the answer is there but does not deliver it, so `stop` has to discard a finished
    // result.
    while (browser.pump())
        std::this_thread::yield();
    view->stop();
    EXPECT_THAT(settle(), ElementsAre());

    // The view is destroyed from within its own callback and must not be touched after that.
    view->onComplete = [this] { view.reset(); };
    show("<title>ok</title>");
    EXPECT_TRUE(browser.viewsOn({0, 0, 640, 960}).empty());
}

TEST_F(BrowserTest, EveryAdOfTheStandInServerHasATitleAndALink) {
    for (const char* path : {"/ad/vumo/vumo_fotter.php", "/ad/vumo/vumo_header.php", "/ad/vumo/vumo_feed.php",
                             "/ad/vumo/vumo_600_500.php?width=300", "/ad/vumo/vumo_300_180.php",
                             "/ad/vumo/vumo_icon.php", "/app_cm/300x250_disp_ver2.php", "/prof/index.php"}) {
        SCOPED_TRACE(path);
        // No answers are set here, so the handler gives nothing and the server falls back on its
        // own pages.
        view->load(at(path));
        EXPECT_THAT(settle(), ElementsAre(testing::MatchesRegex("complete .+")));
        // The tap must meet a link whatever the page looks like. The game declines the address, so
        // no second "complete" follows.
        EXPECT_THAT(tap({250, 240}), ElementsAre(testing::StartsWith(at("/shop/"))));
    }
}

} // namespace
} // namespace vumo
