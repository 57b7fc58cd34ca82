#include "frame/SceneController.h"
#include "support/GameTest.h"

#include <benchmark/benchmark.h>

namespace vumo {
namespace {

/// A finger that rubs one spot of the scratch card, so that every step erases and counts but none reveals.
class RubbedCard : public GameTest {
public:
    RubbedCard() {
        startAt(SceneId::StandbyScene, holding({1}) + R"(,"scratchCnt":4)");
        step(40);
        tap("mySmartphone.menuBox.start_btn");
        step(30);
        const Rect disc = clip("_scratch_pop.sheetMC._in.scrMC2").stageBounds();
        finger = {disc.x + disc.width / 2, disc.y + disc.height / 2};
        game->down(finger);
    }

    void rub() {
        sway = -sway;
        game->move({finger.x + sway, finger.y});
        step();
    }

private:
    void TestBody() override {}

    Point finger;
    double sway = 4;
};

void scratchStep(benchmark::State& state) {
    RubbedCard card;
    for (auto _ : state)
        card.rub();
}
BENCHMARK(scratchStep)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vumo
