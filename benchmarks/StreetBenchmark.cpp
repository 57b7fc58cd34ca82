#include "support/GameTest.h"

#include <benchmark/benchmark.h>

namespace vumo {
namespace {

/// The street with all the coins that may lie in it. Its woman is in the club, so nothing halts the walkers.
class LitteredStreet : public GameTest {
public:
    LitteredStreet() {
        startAt(SceneId::ScoutScene, holding({1}));
        waitAndTap("machineTouchArea");
        for (int hit = 0; hit < 400; ++hit)
            tap("machineTouchArea");
    }

    using GameTest::step;

private:
    void TestBody() override {}
};

void streetStep(benchmark::State& state) {
    LitteredStreet street;
    for (auto _ : state)
        street.step();
}
BENCHMARK(streetStep)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vumo
