/*
 * Checks the helpers for numbers, times, tables, chance and drawing order, mostly with pairs of
 * input and expected result. Only the last two tests start the game.
 */
#include "frame/MyUtil.h"
#include "frame/Utility.h"
#include "runtime/display/Shape.h"
#include "support/GameTest.h"

namespace vumo {
namespace {

using testing::ElementsAre;
using UtilitiesTest = GameTest;

TEST_F(UtilitiesTest, AmountsAreGroupedByFourDigits) {
    // Groups after the first are filled up to four digits, so 120000500 becomes 1億2000万0500. What
    // rounds to nothing loses its minus sign. Doubles of this size lie 2 apart, which is why the
    // largest case adds 2 and not 1.
    for (const auto& [amount, written] : {std::pair{0.0, "0"},
                                          {9999, "9999"},
                                          {10'000, "1万0000"},
                                          {12'345'678, "1234万5678"},
                                          {120'000'500, "1億2000万0500"},
                                          {999'999'999'999, "9999億9999万9999"},
                                          {1e16, "9999兆9999億9999万9999"},
                                          {1e16 + 2, "1京0000兆0000億0000万0002"},
                                          {-1234, "-1234"},
                                          {-12'345, "-1万2345"},
                                          {-0.5, "0"}})
        EXPECT_EQ(MyUtil::numberFormatJP(amount), written);
    EXPECT_EQ(MyUtil::Han2Zen(MyUtil::yen(10'090)), "１万００９０円");
}

TEST_F(UtilitiesTest, TimesHaveTwoDigitsAtLeastAndAreNeverNegative) {
    EXPECT_THAT(MyUtil::secToArray(-5), ElementsAre("00", "00", "00"));
    EXPECT_THAT(MyUtil::secToArray(3599), ElementsAre("00", "59", "59"));
    // 100 hours are 360000 seconds, and 61 more make 01 and 01. The hours may grow beyond two
    // digits.
    EXPECT_THAT(MyUtil::secToArray(360'061), ElementsAre("100", "01", "01"));
}

TEST_F(UtilitiesTest, ATableEndsAtAnEmptyLineAndARowAtAnEmptyCell) {
    using Table = OneBased<MyUtil::Row>;
    // The empty line in the first case hides "c,d". A line of blanks does not end the table but
    // gives an empty row. Blanks around a line are dropped, while the one after a comma stays, as
    // in " 2".
    for (const auto& [source, table] : {std::pair{"a,b\r\rc,d", Table{{"a", "b"}}},
                                        {"a\r   \r\nc", Table{{"a"}, {}, {"c"}}},
                                        {"1,,3\r 1, 2 ", Table{{"1"}, {"1", " 2"}}},
                                        {" \r\n ", Table{}}})
        EXPECT_EQ(MyUtil::textFieldToArrayArray(source), table) << source;
}

TEST_F(UtilitiesTest, DrawsReachBothEndsOfTheirRange) {
    start();
    // The first three draws serve the range, the other three the shuffle: 0.5 takes the middle of
    // 1, 2, 3, the highest the last of the remaining 1, 3, and 0 what is left, which gives 2, 3,
    // 1.
    luck.queued = {RiggedRandom::LOWEST, RiggedRandom::HIGHEST, 0.5, 0.5, RiggedRandom::HIGHEST, 0};
    EXPECT_EQ(MyUtil::xGetRandom(-10, 10), -10);
    EXPECT_EQ(MyUtil::xGetRandom(-10, 10), 10);
    EXPECT_EQ(MyUtil::xGetRandom(-10, 10), 0);
    EXPECT_THAT(Utility::shuffle<int>({1, 2, 3}), ElementsAre(2, 3, 1));
}

TEST_F(UtilitiesTest, FiguresTradePlacesByHeightAroundTheFurniture) {
    start();
    const auto room = std::make_shared<Container>();
    std::vector<DisplayObject*> figures;
    for (const char letter : std::string("3-14=2")) {
        const auto thing = room->addNew<Shape>(std::string(1, letter), Rect{});
        // The character code serves as the height, so the digits sort by their value. The two
        // signs are furniture, not among the figures, and must keep the second and fifth place.
        thing->y = letter;
        if (std::isdigit(letter))
            figures.push_back(thing.get());
    }
    Utility::sortY(figures, *room);
    std::string order;
    for (const auto& child : room->children())
        order += child->name;
    EXPECT_EQ(order, "1-23=4");
}

} // namespace
} // namespace vumo
