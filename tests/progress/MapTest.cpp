/*
 * Plays the MapScene, where a tap on a house opens its area's dialog, or a message on what is
 * still to repay if the area is locked. From the dialog the player moves there or sends out a car
 * that earns experience. Each test builds its state from save keys and then follows it through
 * pop-ups that must come in a certain order. Layout checks run at three screen sizes, set before
 * the game starts.
 */
#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/Main.h"
#include "runtime/display/TextField.h"
#include "support/GameTest.h"

namespace vumo {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Ends with a dot, so that part names can be appended directly.
const std::string DIALOG = "henkou_pop._dialog._in.";
const std::string SEND = DIALOG + "menuMC._menu.car_btn";
const std::string ARRIVE = "henkou_pop.idou_pop._dialog._in.close_btn";

class MapTest : public GameTest {
protected:
    // The 30 frames give the map time to settle before the first tap.
    void openMap(const std::string& keys) {
        startAt(SceneId::MapScene, keys);
        step(30);
    }

    /// Where a player aims: at the house that stands on the area.
    void tapArea(int area) {
        game->tap(clip("mapMC.houseMC" + std::to_string(area)).localToGlobal());
        step(12);
    }
};

TEST_F(MapTest, EachHouseOpensItsOwnArea) {
    openMap(R"("debt_step":50,"mapKaihouLv":8)");
    EXPECT_FALSE(isShown("kaihouMC"));
    EXPECT_EQ(text("nowMC.kaihou_txt"), "８／８");
    for (int area = 1; area <= Pro::STAGE_NUMS; ++area) {
        tapArea(area);
        EXPECT_EQ(text(DIALOG + "area_txt"), Pro::getAreaName(area) + "地方");
        tap(DIALOG + "cancel_btn");
        // The dialog must be gone before the next house is tapped. The limit of 20 frames makes a
        // dialog that stays open fail.
        stepUntil([&] { return !isShown("henkou_pop"); }, 20);
    }
    // Opening and cancelling all the dialogs must not move the player.
    EXPECT_EQ(savedata().nowStageNo(), 1);
}

TEST_F(MapTest, ALockedAreaTellsWhatIsStillToRepayAndLeavesTheWayToTheNextAreaReadable) {
    for (const auto& [width, height] : {std::pair{640, 960}, {720, 1560}, {768, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        options.screenWidth = width;
        options.screenHeight = height;
        openMap(R"("debt_step":2)");
        EXPECT_EQ(text("kaihouMC.next_txt"), "2万9000円");
        // The first area's message is not closed before the second is tapped, so its text has to
        // be replaced in place. The board names the amount for the nearest locked area only.
        for (const auto& [area, amount] : {std::pair{2, "2万9000円"}, {3, "31万1000円"}}) {
            tapArea(area);
            EXPECT_THAT(text("jokenMC._in.joken_txt"), HasSubstr(amount));
            EXPECT_FALSE(isShown("henkou_pop"));
            for (const char* neighbour : {"kaihouMC", "_header"})
                EXPECT_FALSE(overlap("jokenMC._in", neighbour)) << neighbour;
        }
        tap("jokenMC._in.close_btn");
        stepUntil([&] { return !isShown("jokenMC"); }, 20);
        tap("_header.back_btn");
        waitForScene("StandbyScene");
    }
}

TEST_F(MapTest, OnlyAnotherAreaTakesADrive) {
    openMap(R"("mapKaihouLv":2)");
    tapArea(2);
    tap(DIALOG + "idou_btn");
    // Sixty frames into the drive there is no way out yet: the arrival button is missing and the
    // header's back button is blocked.
    step(60);
    EXPECT_THAT(text("henkou_pop.idou_pop._dialog._in.area_txt"), HasSubstr("東北地方"));
    EXPECT_FALSE(isShown(ARRIVE));
    EXPECT_FALSE(game->canTap("_header.back_btn"));
    step(200);
    tap(ARRIVE);
    waitForScene("ScoutScene");

    // Restarting shows that the new area was saved. The player now stands in area 2, so choosing
    // it again closes the dialog within one frame and goes straight to the street.
    restart();
    EXPECT_EQ(savedata().nowStageNo(), 2);
    goTo(SceneId::MapScene);
    step(30);
    tapArea(2);
    tap(DIALOG + "idou_btn");
    step();
    EXPECT_FALSE(isShown("henkou_pop"));
    waitForScene("ScoutScene");
}

TEST_F(MapTest, ACarGoesOncePerTripAndItsReturnIsFollowedByTheLevel) {
    openMap(R"("money":5000,"mapKaihouLv":2,"sendenCarKaihouLv":2)");
    tapArea(2);
    // The position is looked up once, so the taps go on hitting the same spot after the button has
    // changed.
    const Point button = *game->reach(clip(SEND));
    for (int frame = 0; frame < 120; ++frame, step()) {
        game->tap(button);
        game->tap(button);
    }
    // Of the 240 taps just one is paid for: 5000 less 2000 leaves 3000.
    EXPECT_EQ(stored("money"), 3000);
    EXPECT_EQ(text("_header.money_txt"), "3000円");
    // The pattern stops at the tens of seconds, so 1:10 to 1:19 all match and a few frames more or
    // less do not matter.
    EXPECT_THAT(text(DIALOG + "menuMC.time_txt"), HasSubstr("００:０１:１"));
    EXPECT_TRUE(isShown("mapMC.houseMC2.sendencarIcon"));
    EXPECT_FALSE(isShown("mapMC.houseMC1.sendencarIcon"));

    game->wait(75'000);
    stepUntil([&] { return isShown("sendencar_back_pop"); }, 25);
    step(200);
    // The experience is already stored while the return is still on show, but the level's own
    // pop-up must wait until that is closed.
    EXPECT_EQ(stored("scoutExps", 2), 10);
    EXPECT_FALSE(isShown("levelup_pop"));
    tap("sendencar_back_pop._dialog._in.close_btn");

    stepUntil([&] { return isShown("levelup_pop"); }, 25);
    EXPECT_EQ(stored("scoutLvs", 2), 2);
    waitAndTap("levelup_pop._dialog._in.close_btn");
    step(24);
    EXPECT_EQ(text(DIALOG + "lv_txt"), "２");
    EXPECT_FALSE(isShown("mapMC.houseMC2.sendencarIcon"));
    tap(SEND);
    // A trip at level 2 costs the whole remaining 3000, which also shows that the car can be sent
    // again after its return.
    EXPECT_EQ(stored("money"), 0);
}

TEST_F(MapTest, NoCarGoesWithoutTheMoneyOrAtTheTopLevel) {
    // The first save has too little money. The second has plenty, but area 1 is at the top level,
    // 5. Slot 0 of the levels is null because areas count from 1.
    for (const std::string keys : {R"("money":499)", R"("money":9999,"scoutLvs":[null,5,1,1,1,1,1,1,1])"}) {
        openMap(keys + R"(,"sendenCarKaihouLv":1)");
        tapArea(1);
        events("sound");
        tap(SEND);
        EXPECT_THAT(events("sound"), IsEmpty()) << keys;
        // A time stamp of 0 means that no car is out.
        EXPECT_EQ(savedata().getSendenCarTimeStamp(1), 0) << keys;
    }
}

TEST_F(MapTest, TheTutorialLeavesTheAreaDialogOnlyItsWayToTheStreet) {
    const std::string PAGE = "/tutorial_pop._dialog", FINGER = "/tutorial_pop.fingerMC", MOVE = DIALOG + "idou_btn";
    for (const auto& [width, height] : {std::pair{640, 960}, {720, 1560}, {768, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        options.screenWidth = width;
        options.screenHeight = height;
        openMap(R"("days":1,"op":0,"money":5000,"sendenCarKaihouLv":1)");
        // The page number tells how far the tutorial is: 5 on entry, 6 after the tap on it, and 7
        // once the area dialog is open.
        ASSERT_EQ(clip(PAGE).currentFrame(), 5);
        tap(PAGE);
        step();
        ASSERT_EQ(clip(PAGE).currentFrame(), 6);
        // The finger on the area leaves the way to the next area readable, and the line cuts nothing of the board
        // of areas reached and its frame.
        stepUntil([&] { return isShown(FINGER); }, 20);
        EXPECT_FALSE(overlap(FINGER, "kaihouMC"));
        const auto& pages = clip(PAGE).children();
        // Finds the one line of the page that is on show; the assertion below must pass before it
        // is dereferenced.
        const auto line = std::ranges::find_if(pages, [](const auto& each) { return each->isShown(); });
        ASSERT_NE(line, pages.end());
        EXPECT_TRUE((*line)->stageBounds().intersected(game->get("nowMC").stageBounds()).isEmpty());
        tapArea(1);
        ASSERT_TRUE(isShown("henkou_pop"));
        stepUntil([&] { return isShown(PAGE) && clip(PAGE).currentFrame() == 7; }, 20);

        stepUntil([&] { return isShown(FINGER); }, 20);
        // Over its whole tapping motion, the finger on the move button leaves the car's line, the other button and
        // its own label readable, keeps its tip on the button, and its hand on the screen and off the strip where
        // an ad may lie.
        Rect open = main().visibleArea();
        // Only the height shrinks, so the strip kept free lies along the bottom.
        open.height -= 100;
        const auto& label = dynamic_cast<const TextField&>(game->get(MOVE + ".label_txt"));
        for (int frame = 0; frame < clip(FINGER).totalFrames(); ++frame, step()) {
            for (const std::string& neighbour : {DIALOG + "menuMC", DIALOG + "cancel_btn"})
                EXPECT_FALSE(overlap(FINGER, neighbour)) << neighbour;
            // Measures the words themselves and not their field, which may be larger, and brings
            // them into stage coordinates to compare with the finger.
            const Rect said = label.stageMatrix().apply(label.textBounds());
            EXPECT_TRUE(game->get(FINGER).stageBounds().intersected(said).isEmpty()) << "at frame " << frame;
            const Rect hand = game->get(FINGER).stageBounds(), button = game->get(MOVE).stageBounds();
            // Grown by 1 on each side, so that a tip exactly on the button's edge still counts as
            // on it.
            const Rect reach{button.x - 1, button.y - 1, button.width + 2, button.height + 2};
            EXPECT_TRUE(reach.contains(game->get(FINGER).localToGlobal()));
            // The largest overhang of the four sides, negative while the hand is wholly inside. A
            // hand whose right edge is at 643 in an area ending at 640 gives 3 and passes.
            const double outside = std::max(
                {open.x - hand.x, open.y - hand.y, hand.right() - open.right(), hand.bottom() - open.bottom()});
            // The cuff may touch the edge.
            EXPECT_LE(outside, 4) << "at frame " << frame;
        }
        // Both buttons are on screen but must stay silent, close nothing and send no car, so that
        // moving on is the only step left.
        for (const std::string& refused : {DIALOG + "cancel_btn", SEND}) {
            events("sound");
            tap(refused);
            step();
            EXPECT_THAT(events("sound"), IsEmpty()) << refused;
        }
        EXPECT_TRUE(isShown("henkou_pop"));
        EXPECT_EQ(savedata().getSendenCarTimeStamp(1), 0);
        tap(MOVE);
        waitForScene("ScoutScene");
    }
}

} // namespace
} // namespace vumo
