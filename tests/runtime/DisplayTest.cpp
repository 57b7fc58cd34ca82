/*
 * Checks number conversion, markup, text fitting, nine-slice drawing, timers and tweens. The first
 * two tests call plain functions; the others build a stage from clip XML, change something, and
 * read the result or what the fake machine recorded. Expected text widths rest on that machine's
 * rule that a letter is as wide as its size.
 */
#include "runtime/Numbers.h"
#include "runtime/RuntimeTest.h"
#include "runtime/Timer.h"
#include "runtime/Tween.h"
#include "runtime/display/Markup.h"
#include "runtime/display/TextField.h"

#include <cmath>

namespace vumo {
namespace {

using DisplayTest = RuntimeTest;

// Fractions are cut towards zero, NaN becomes 0, and a real out of range stops at the type's
// limit, where a plain cast would be undefined.
TEST(Numbers, RealsBecomeWholeWhateverTheyAre) {
    EXPECT_EQ(toWhole(-2.9), -2);
    EXPECT_EQ(toWhole(std::nan("")), 0);
    EXPECT_EQ(toWhole(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(toWhole<std::int64_t>(-1e300), std::numeric_limits<std::int64_t>::min());
}

TEST(Markup, ColoursNestAndStrayMarksAreShown) {
    // The inner font tag changes the size and keeps the outer colour. The entity, the unknown tag
    // and the unclosed tag all end up as text in the last run.
    const auto runs = parseMarkup("a<font color='#F00'>b<font size=\"9\">c</font></font>&lt;<b><font ", {});
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[2].color, (Color{255, 0, 0}));
    EXPECT_EQ(runs[2].size, 9);
    EXPECT_EQ(runs[3].text, "<<b><font ");
    EXPECT_EQ(runs[3].color, TextStyle().color);
}

TEST_F(DisplayTest, TextShrinksIntoItsBoxOrGrowsFromItsFixedEdgeAndIsSetOnlyWhenItChanges) {
    auto& field =
        show(R"(<clip name="Main"><text name="t" x="100" width="100" size="20"/></clip>)").child<TextField>("t");
    field.setText("<12345>");
    EXPECT_EQ(field.text(), "<12345>");
    EXPECT_THAT(field.textWidth(), testing::DoubleNear(95, 5));

    // Seven letters of size 20 are 140 wide, and the right edge stays at 100 + 100 = 200, so x
    // becomes 60.
    field.setAutoSize(Align::End);
    EXPECT_EQ(field.bounds(), (Rect{60, 0, 140, 20}));
    machine.layouts = 0;
    field.setText("<12345>");
    world->draw();
    EXPECT_EQ(machine.layouts, 0);

    field.setAutoSize(Align::End, 120);
    EXPECT_LE(field.bounds().width, 120);
    EXPECT_GT(field.bounds().width, 110) << "set only as much smaller as it must";
    EXPECT_EQ(field.bounds().x + field.bounds().width, 200);
    field.setText("<1>");
    EXPECT_EQ(field.bounds(), (Rect{140, 0, 60, 20})) << "a short text is set at its own size again";
}

TEST_F(DisplayTest, ANineSliceKeepsItsBordersWhenItsSizeIsSet) {
    auto& frame = show(R"(<clip name="Main"><picture name="f" src="frame"/></clip>)").child<DisplayObject>("f");
    frame.setWidth(200);
    world->draw();
    // Nine quads of four vertices. The second spans the stretched middle, from 10 to 200 - 10 =
    // 190.
    ASSERT_EQ(machine.drawn.size(), 36u);
    EXPECT_EQ(machine.drawn[4].position.x, 10);
    EXPECT_EQ(machine.drawn[5].position.x, 190);
    EXPECT_EQ(frame.width(), 200);
}

TEST_F(DisplayTest, TimersKeepRealTimeWithoutCatchingUpAndTweensKeepFrames) {
    load("");
    int ticks = 0;
    Timer timer;
    timer.start(1000, 3, [&] { ++ticks; });
    // At 9000 a single tick comes for the eight periods gone by; the third comes at 10000 and is
    // the last.
    for (const auto& [now, expected] : {std::pair{999, 0}, {1000, 1}, {9000, 2}, {9001, 2}, {10000, 3}, {20000, 3}}) {
        machine.ticks = now;
        step();
        EXPECT_EQ(ticks, expected) << now;
    }

    double value = -1;
    bool done = false;
    Tween tween;
    // Half a second at 24 frames a second is 12 frames, so the value gains 1 a frame and holds at
    // 3 while the rate is 0.
    tween.start(
        0, 12, 0.5, Ease::Linear, [&](double now) { value = now; }, [&] { done = true; });
    step(3);
    world->frameRate = 0;
    step(20);
    EXPECT_EQ(value, 3);
    world->frameRate = 24;
    step(9);
    EXPECT_EQ(value, 12);
    EXPECT_TRUE(done);
}

} // namespace
} // namespace vumo
