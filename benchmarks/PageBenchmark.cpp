#include "adserver/Pages.h"
#include "host/web/Browser.h"

#include <benchmark/benchmark.h>
#include <regex>
#include <thread>

namespace vumo {
namespace {

constexpr const char* FOOTER = "/ad/vumo/vumo_fotter.php?app_id=95&v_no=1.0.0&xram=1";

/// The frames from a web view's request until it reports its page, at 24 frames a second: how long an ad's place
/// stays empty. The page is the stand-in server's footer, with its picture or without.
void framesFromTheRequestToThePage(benchmark::State& state, bool withPicture) {
    AdServer server(0, [](const std::string& target) -> std::optional<AdServer::Answer> {
        if (!target.starts_with("/plain"))
            return std::nullopt;
        AdServer::Answer page = answerFor("/ad/vumo/vumo_fotter.php", {{"xram", "1"}}, "127.0.0.1:1");
        page.body = std::regex_replace(page.body, std::regex("<img [^>]*>"), "");
        return page;
    });
    Browser browser;
    const std::unique_ptr<WebView> view = browser.createView();
    view->setViewport({0, 860, 640, 100});
    bool shown = false;
    view->onComplete = [&] { shown = !view->title().empty(); };
    view->onError = [&] { state.SkipWithError("the page did not come"); };
    const std::string url = "http://" + server.host() + (withPicture ? "" : "/plain") + FOOTER;
    constexpr auto FRAME = std::chrono::microseconds(1'000'000 / 24);
    double frames = 0;
    for (auto _ : state) {
        shown = false;
        // The request goes out from a frame's step, after that frame has delivered what had come.
        auto frameStart = std::chrono::steady_clock::now();
        view->load(url);
        for (int count = 1; !shown && !state.error_occurred(); ++count) {
            frameStart += FRAME;
            std::this_thread::sleep_until(frameStart);
            browser.deliver();
            if (shown)
                frames += count;
        }
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(framesFromTheRequestToThePage, withAPicture, true)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(framesFromTheRequestToThePage, withoutPictures, false)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
} // namespace vumo
