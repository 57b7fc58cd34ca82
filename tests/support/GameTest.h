#pragma once

#include "drive/Driver.h"
#include "frame/IFScene.h"
#include "host/SeededRandom.h"

#include <gmock/gmock.h>

namespace vumo {

/// Luck that a test can take in hand. Each draw is a number from 0 up to 1: 0 gives the lowest of any range.
class RiggedRandom : public Random {
public:
    static constexpr double LOWEST = 0, HIGHEST = 0.999999;

    /// The next draws; after them `always`, if that is set, and otherwise the seed's.
    std::deque<double> queued;
    std::optional<double> always;
    SeededRandom seeded{1};

    double next() override;
};

/// Plays the real game, with its real assets, on a data directory of its own. No server answers unless a test says so.
class GameTest : public testing::Test {
protected:
    /// The keys of a player who has seen the opening and finished the tutorial.
    static constexpr const char* VETERAN = R"("ini":1,"op":1,"opPlayFlg":1,"pushFlg":1,"install":1,"days":2)";

    GameTest();
    ~GameTest() override;

    /// Starts the game on a store with these keys, written as the inside of a JSON object; a later key wins.
    void start(const std::string& keys = "");
    /// Starts as a veteran with further keys, and goes straight to a scene.
    void startAt(SceneId scene, const std::string& moreKeys = "");
    /// Quits, and starts again on what was stored, after some time.
    void restart(std::int64_t awayMs = 0);
    void goTo(SceneId scene);

    void step(int frames = 1) { game->step(frames); }
    /// These give the number of frames that it took, and end the test if it takes too long.
    int stepUntil(const std::function<bool()>& holds, int limit = 10000);
    int waitForScene(std::string_view name);
    void tap(std::string_view path) { game->tap(path); }
    /// Waits until a finger can reach it, and taps it.
    void waitAndTap(std::string_view path);
    /// On the street: keeps tapping on a woman, or on a passer-by, and on the tutorial's pages, until the avatar has
    /// met one.
    void meet(bool woman);

    std::string text(std::string_view path) const;
    bool isShown(std::string_view path) const;
    Clip& clip(std::string_view path) const { return dynamic_cast<Clip&>(game->get(path)); }
    Main& main() const { return game->main(); }
    /// Whether the two objects share some of the screen.
    bool overlap(std::string_view path, std::string_view other) const;
    Savedata& savedata() const;
    /// The number on the disk under a key, or in a slot of its list; NaN when there is none.
    double stored(const std::string& key, int slot = -1) const;
    /// The values of the events of one kind ("sound", "browser", "share", "notification") since the last call.
    std::vector<std::string> events(std::string_view kind);

    /// A store's list with `value` in the given slots, and 0 in the others up to `size`: "\"KEY\":[null,...]".
    static std::string listKey(const std::string& key, int size, const std::vector<int>& slots, double value = 1);
    /// The keys that make these women the club's.
    static std::string holding(const std::vector<int>& women);

    Options options;
    RiggedRandom luck;
    std::optional<Driver> game;
};

} // namespace vumo
