#include "data/Savedata.h"
#include "frame/SceneController.h"
#include "support/GameTest.h"

#include <benchmark/benchmark.h>

namespace vumo {
namespace {

/// A game whose store also holds 200,000 keys that it does not know, as much as a store may hold and still be read.
class CrowdedStore : public GameTest {
public:
    CrowdedStore() {
        std::string unknown = R"("days":7)";
        for (int key = 1'000'000; key < 1'200'000; ++key)
            unknown += ",\"x" + std::to_string(key) + "\":1e5";
        startAt(SceneId::StandbyScene, unknown);
    }

    using GameTest::savedata;

private:
    void TestBody() override {}
};

/// A commit of the game, with a change that the file has to take in.
void saveOfACrowdedStore(benchmark::State& state) {
    CrowdedStore game;
    Savedata& save = game.savedata();
    for (auto _ : state) {
        save.addMoney(1);
        save._save("benchmark");
    }
}
BENCHMARK(saveOfACrowdedStore)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vumo
