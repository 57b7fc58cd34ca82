/*
 * Drives a real game from a test: writes its store, steps its frames, taps its objects and reads
 * back what it shows or saves. `start` must come before the helpers that use `game`, and `start`
 * and `restart` both build a new driver on the same options, luck and data directory. Waiting is
 * counted in frames, not in time, and most of it goes through `stepUntil`.
 */
#include "support/GameTest.h"

#include "frame/Main.h"
#include "frame/SceneController.h"
#include "runtime/display/TextField.h"
#include "scouting/street/ScoutWalker.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace vumo {

double RiggedRandom::next() {
    // Draws taken from the queue or from `always` do not advance the seeded generator, so its
    // sequence goes on afterwards where it stopped.
    if (queued.empty())
        return always ? *always : seeded.next();
    const double draw = queued.front();
    queued.pop_front();
    return draw;
}

GameTest::GameTest() {
    options.dataDir = testing::TempDir() + "vumo-XXXXXX";
    // `mkdtemp` writes the directory's final name over the X's in place, so `dataDir` holds the
    // real path from here on.
    if (!mkdtemp(options.dataDir.data()))
        throw std::runtime_error("cannot make " + options.dataDir);
    options.server = options.pushServer = "127.0.0.1:1";
}

GameTest::~GameTest() {
    // The game must be gone before the directory it works in is removed.
    game.reset();
    std::filesystem::remove_all(options.dataDir);
}

void GameTest::start(const std::string& keys) {
    // The old game goes first, so that nothing it does while closing can touch the store written
    // next.
    game.reset();
    std::ofstream(options.dataDir + "/vumo.json") << "{" << keys << "}";
    game.emplace(options, &luck);
}

void GameTest::startAt(SceneId scene, const std::string& moreKeys) {
    start(VETERAN + (moreKeys.empty() ? "" : "," + moreKeys));
    waitForScene("StartScene");
    goTo(scene);
}

void GameTest::restart(std::int64_t awayMs) {
    // Read while the old game still exists. As it is kept in the options, a later restart counts
    // on from this time.
    options.nowMs = game->nowMs() + awayMs;
    game.reset();
    game.emplace(options, &luck);
}

void GameTest::goTo(SceneId scene) {
    main().sceneController->toScene(scene, false);
    waitForScene(sceneName(scene));
}

int GameTest::stepUntil(const std::function<bool()>& holds, int limit) {
    int frames = 0;
    // The condition is tested before each step, so one that already holds costs 0 frames.
    for (; !holds(); ++frames) {
        if (frames == limit)
            throw std::runtime_error("waited in vain, in " + std::string(game->sceneName()));
        step();
    }
    return frames;
}

int GameTest::waitForScene(std::string_view name) {
    return stepUntil([&] { return game->sceneName() == name && game->sceneStarted(); });
}

void GameTest::waitAndTap(std::string_view path) {
    for (int frames = 0; frames < 10000 && !game->canTap(path); ++frames)
        step();
    tap(path);
}

void GameTest::meet(bool woman) {
    Weak<ScoutWalker> chosen;
    // The condition does the work here: before each frame it picks a walker or taps the chosen
    // one. It returns true only at its top, so a hit is noticed at the next call.
    stepUntil([&] {
        if (chosen && chosen->hitFlg)
            return true;
        if (isShown("/tutorial_pop._dialog"))
            game->tap(Point{320, 480});
        for (const auto& child : clip("").children()) {
            auto* walker = dynamic_cast<ScoutWalker*>(child.get());
            if (walker && !chosen && !walker->hitFlg && (walker->woman() != nullptr) == woman && walker->x > 200 &&
                walker->x < 400)
                chosen = walker;
        }
        if (chosen)
            game->tap(chosen->position());
        return false;
    });
}

std::string GameTest::text(std::string_view path) const {
    return dynamic_cast<const TextField&>(game->get(path)).text();
}

bool GameTest::overlap(std::string_view path, std::string_view other) const {
    return !game->get(path).stageBounds().intersected(game->get(other).stageBounds()).isEmpty();
}

bool GameTest::isShown(std::string_view path) const {
    const DisplayObject* object = game->find(path);
    return object && object->isShown();
}

Savedata& GameTest::savedata() const {
    return *main().savedata;
}

double GameTest::stored(const std::string& key, int slot) const {
    auto value = nlohmann::json::parse(std::ifstream(options.dataDir + "/vumo.json"))[key];
    // The slot is copied into a new value first, because it lies inside the very list that the
    // assignment replaces.
    if (slot >= 0)
        value = nlohmann::json(value[slot]);
    // A missing key reads as null, which is no number and so gives NaN.
    return value.is_number() ? value.get<double>() : std::nan("");
}

std::vector<std::string> GameTest::events(std::string_view kind) {
    std::vector<std::string> values;
    for (const OutsideEvent& event : game->events())
        if (event.kind == kind)
            values.push_back(event.value);
    return values;
}

std::string GameTest::listKey(const std::string& key, int size, const std::vector<int>& slots, double value) {
    // One element more than `size`, because slot 0 is a null and counting starts at 1: size 3 with
    // slot 2 gives [null,0.0,1.0,0.0].
    nlohmann::json list = std::vector<double>(size + 1);
    list[0] = nullptr;
    for (const int slot : slots)
        list[slot] = value;
    return "\"" + key + "\":" + list.dump();
}

std::string GameTest::holding(const std::vector<int>& women) {
    return listKey("girlKaihouArray", 40, women) + "," + listKey("girlHadArray", 40, women);
}

} // namespace vumo
