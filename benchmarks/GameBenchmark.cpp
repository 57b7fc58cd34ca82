#include "autoplay/Player.h"
#include "data/Savedata.h"
#include "frame/Main.h"
#include "frame/SceneController.h"
#include "host/System.h"
#include "runtime/display/Bitmap.h"
#include "runtime/library/Library.h"
#include "support/GameTest.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>

namespace vumo {

namespace {

using Time = std::chrono::steady_clock;

double msSince(Time::time_point begun) {
    return std::chrono::duration<double, std::milli>(Time::now() - begun).count();
}

/// A line of the kernel's account of this process, in megabytes.
double memory(const std::string& field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word && word != field;) {
    }
    status >> kilobytes;
    return kilobytes / 1024;
}

/// A new game on a data directory of its own.
class NewGame : private GameTest {
public:
    explicit NewGame(Driver::Pace pace = Driver::Pace::Virtual) : play(options, pace) {}

    Playthrough play;
    Player player{play, {}};

    void playUntilDay(int day) {
        player.playUntil([&] { return play.savedata().days() >= day || play.savedata().isEndingPlayed(); });
    }

    template <class Action>
    void everyFrame(Action action) {
        stage().onTween.connect(watcher, action);
    }

private:
    void TestBody() override {}

    Owner watcher;
};

void firstPicture(benchmark::State& state) {
    for (auto _ : state)
        NewGame().play.game().draw();
}
BENCHMARK(firstPicture)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Draws every 96th frame of a whole game.
void memoryOfAWholeGame(benchmark::State& state) {
    for (auto _ : state) {
        NewGame game;
        game.everyFrame([&] {
            if (game.play.frames() % 96 == 0)
                game.play.game().draw();
        });
        game.playUntilDay(10);
        state.counters["MB_day_10"] = memory("VmRSS:");
        game.playUntilDay(60);
        state.counters["MB_last_day"] = memory("VmRSS:");
        state.counters["MB_peak"] = memory("VmHWM:");
    }
}
BENCHMARK(memoryOfAWholeGame)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void wholeGameUndrawn(benchmark::State& state) {
    for (auto _ : state) {
        NewGame game;
        game.playUntilDay(200);
        state.counters["frames"] = {static_cast<double>(game.play.frames()), benchmark::Counter::kIsRate};
    }
}
BENCHMARK(wholeGameUndrawn)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The steps of business days alone, with the player's taps.
void dayStep(benchmark::State& state) {
    NewGame game;
    for (auto _ : state) {
        if (game.play.game().sceneName() != "GameScene") {
            state.PauseTiming();
            game.player.playUntil([&] { return game.play.game().sceneName() == "GameScene"; });
            state.ResumeTiming();
        }
        const std::int64_t before = game.play.frames();
        game.player.turn();
        state.counters["frames"] += static_cast<double>(game.play.frames() - before);
    }
    state.counters["frames"].flags = benchmark::Counter::kIsRate;
}
BENCHMARK(dayStep)->Iterations(20000)->Unit(benchmark::kMicrosecond);

/// The time of a frame that shows one picture over the whole screen.
double plainFrameMs(Driver& game) {
    game.main().visible = false;
    const auto picture = stage().root().addNew<Bitmap>("plain", stage().library().picture("hub_desk"));
    game.draw();
    const auto begun = Time::now();
    for (int frame = 0; frame < 100; ++frame)
        game.draw();
    picture->removeFromParent();
    game.main().visible = true;
    return msSince(begun) / 100;
}

/// Steps and draws every frame of the first two days. Each frame is read back, which waits for the drawing to end.
void everyFrameDrawn(benchmark::State& state) {
    for (auto _ : state) {
        NewGame game;
        Driver& driver = game.play.game();
        state.counters["plain_ms"] = plainFrameMs(driver);
        std::map<std::string_view, std::vector<double>> frames;
        auto last = Time::now();
        driver.system().renderer.decodesAhead = true; // as in the window, where every frame is drawn
        game.everyFrame([&] {
            driver.draw();
            if (driver.sceneStarted())
                frames[driver.sceneName()].push_back(msSince(last));
            last = Time::now();
        });
        game.playUntilDay(3);
        for (auto& [scene, times] : frames) {
            std::ranges::sort(times);
            state.counters[std::string(scene) + "_p95_ms"] = times[times.size() * 95 / 100];
            state.counters[std::string(scene) + "_worst_ms"] = times.back();
            state.counters["over_41_ms"] += static_cast<double>(times.end() - std::ranges::upper_bound(times, 41.0));
            state.counters["frames"] += static_cast<double>(times.size());
        }
    }
}
BENCHMARK(everyFrameDrawn)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// What one scene switch took, from the request to the start of the new scene, and in the opening of the cover.
struct Switch {
    std::string scene;
    int windows = 0;
    int frames = 0;
    double slowestMs = 0;
    int slowestFrame = 0;
    double openingMs = 0;
};

/// Plays a new game in real time, each frame drawn, from the launch through the opening movie, the tutorial and the
/// first business day to the hub after the first walk in the street; and tells of every scene switch how many of the
/// gate's windows it took, and its slowest frame.
void sceneSwitchesInRealTime(benchmark::State& state) {
    for (auto _ : state) {
        NewGame game(Driver::Pace::RealTime);
        Driver& driver = game.play.game();
        const SceneController& scenes = *driver.main().sceneController;
        const DisplayObject& cover = driver.get("/loading");
        std::vector<Switch> switches;
        std::optional<Switch> under;
        auto last = Time::now();
        game.everyFrame([&] {
            const double ms = msSince(last);
            last = Time::now();
            if (!under && scenes.isStarted()) {
                if (!switches.empty() && cover.isShown())
                    switches.back().openingMs = std::max(switches.back().openingMs, ms);
                return;
            }
            under = under.value_or(Switch{});
            // The first frame's time is the one before the request.
            if (++under->frames > 1 && ms > under->slowestMs)
                under->slowestMs = ms, under->slowestFrame = under->frames;
            if (scenes.isStarted()) {
                under->scene = scenes.currentSceneName();
                under->windows = scenes.gateWindows();
                switches.push_back(*std::exchange(under, std::nullopt));
            }
        });
        std::set<std::string> seen;
        game.player.playUntil([&] {
            seen.emplace(driver.sceneName());
            return seen.contains("ScoutScene") && seen.contains("GameScene") && driver.sceneName() == "StandbyScene" &&
                   driver.sceneStarted() && !cover.isShown();
        });

        std::printf("%-14s %7s %6s %11s %8s %11s\n", "switch to", "windows", "frames", "slowest ms", "at frame",
                    "opening ms");
        for (const Switch& each : switches)
            std::printf("%-14s %7d %6d %11.0f %8d %11.0f\n", each.scene.c_str(), each.windows, each.frames,
                        each.slowestMs, each.slowestFrame, each.openingMs);
        // The first switch has a window of a tenth of a second, which has always run out when its scene is built.
        const auto later = std::span(switches).subspan(1);
        state.counters["switches"] = static_cast<double>(later.size());
        state.counters["late_switches"] =
            static_cast<double>(std::ranges::count_if(later, [](const Switch& each) { return each.windows > 1; }));
        state.counters["slowest_ms"] = std::ranges::max(later, {}, &Switch::slowestMs).slowestMs;
        state.counters["slowest_opening_ms"] = std::ranges::max(later, {}, &Switch::openingMs).openingMs;
    }
}
BENCHMARK(sceneSwitchesInRealTime)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace

} // namespace vumo
