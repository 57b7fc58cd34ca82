/*
 * Runs a game against an in-process server whose answers the test can script. Each request passes
 * through `hear` on a server thread, which records it, waits while it is held, and then looks for
 * a scripted answer. The test thread reads and changes the same record, answers and hold, so one
 * mutex guards them. The helpers that pump the browser need a started game.
 */
#include "OnlineTest.h"

#include <regex>

namespace vumo {

OnlineTest::OnlineTest() {
    options.device = GetParam();
    options.server = options.pushServer = server.host();
}

OnlineTest::~OnlineTest() {
    // A server thread may still be waiting in `hear`, and the server's destructor, which runs
    // after this body, would then wait for it without end.
    release();
    game.reset();
}

std::optional<AdServer::Answer> OnlineTest::hear(const std::string& target) {
    std::unique_lock lock(mutex);
    // Recorded before the wait, so that `waitForRequests` can see a request that is still being
    // held.
    heard.push_back(target);
    released.wait(lock, [&] { return !held || target.find(*held) == std::string::npos; });
    // The map is sorted, so when several pieces match, the first in byte order wins, not the
    // longest or newest: "/ad/" comes before "_fotter.php".
    for (const auto& [piece, answer] : answers)
        if (target.find(piece) != std::string::npos)
            return answer;
    return std::nullopt;
}

void OnlineTest::serve(const std::string& piece, std::optional<AdServer::Answer> answer) {
    const std::scoped_lock lock(mutex);
    answers.erase(piece);
    if (answer)
        answers[piece] = *answer;
}

AdServer::Answer OnlineTest::page(const std::string& title, const std::string& link) {
    return {200, "<title>" + title + "</title><body style='margin:0'><a style='display:block;height:900px' href='" +
                     link + "'>ad</a></body>"};
}

void OnlineTest::hold(const std::string& piece) {
    const std::scoped_lock lock(mutex);
    held = piece;
}

void OnlineTest::release() {
    const std::scoped_lock lock(mutex);
    held.reset();
    released.notify_all();
}

std::vector<std::string> OnlineTest::requests(const std::string& piece) {
    // Only numbers in the expected range become "N": `xram` from 1 to 1000, `ram` from 1 to 99999.
    // "xram=0" or "xram=1001" stays as it is and fails the comparison. One of the two groups is
    // empty in each match, so "$1$2" is the name that was found.
    static const std::regex RANDOM(R"(([?&]xram=)(?:1000|[1-9]\d{0,2})\b|([?&]ram=)[1-9]\d{0,4}\b)");
    const std::scoped_lock lock(mutex);
    std::vector<std::string> found;
    for (const std::string& target : heard)
        if (target.find(piece) != std::string::npos && !target.starts_with("/img/"))
            found.push_back(std::regex_replace(target, RANDOM, "$1$2N"));
    return found;
}

void OnlineTest::waitForRequests(const std::string& piece, std::size_t count) {
    while (game->system().browser.pump() && requests(piece).size() < count)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(requests(piece).size(), count);
}

void OnlineTest::settle() {
    while (game->system().browser.pump())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    step();
}

void OnlineTest::startOnline(SceneId scene, const std::string& moreKeys) {
    start(VETERAN + (moreKeys.empty() ? "" : "," + moreKeys));
    settle();
    waitForScene("StartScene");
    goTo(scene);
    settle();
}

std::optional<Rect> OnlineTest::viewOf(const std::string& piece) const {
    for (const auto& view : game->system().browser.viewsOn(game->system().visibleArea))
        if (view.url.find(piece) != std::string::npos)
            return view.bounds;
    return std::nullopt;
}

std::size_t OnlineTest::viewCount() const {
    return game->system().browser.viewsOn(game->system().visibleArea).size();
}

void OnlineTest::tapView(const std::string& piece) {
    const Rect area = viewOf(piece).value();
    game->tap(Point{area.x + area.width / 2, area.y + 40});
    // The link is offered to the game in one frame, and what it leads to is loaded after that.
    settle();
    settle();
}

std::string deviceName(const testing::TestParamInfo<Options::DeviceKind>& device) {
    constexpr const char* NAMES[] = {"linux", "android", "ios"};
    // Indexed by the enumerator's value, so the names must stand in the order of `DeviceKind`.
    return NAMES[static_cast<int>(device.param)];
}

} // namespace vumo
