/*
 * Plays the SendenScene, where money buys the next level of fame. Expected prices and rewards are
 * read from the game's own table, so the tests survive a change of its values. Frame numbers of
 * the celebration's sounds, however, are fixed here.
 */
#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "frame/SceneController.h"
#include "support/GameTest.h"

namespace vumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class FameTest : public GameTest {
protected:
    static constexpr const char* RAISE = "_dialog.senden_btn";
    static constexpr const char* CLOSE = "sendenchu_pop._dialog._in.close_btn";

    /// Opens the screen with the price of the next level in hand, and `spare` yen more.
    void open(int level, double spare) {
        // Level and money are set after the start but before the scene is entered, so that it is
        // built from them. A spare of -1 leaves the player one yen short.
        startAt(SceneId::StandbyScene);
        savedata().setChimeidoLv(level);
        savedata().setMoney(table().getStepUpCost(level) + spare);
        goTo(SceneId::SendenScene);
        stepUntil([this] { return game->canTap(RAISE); });
        events("sound");
    }
    const ChimeidoMasta& table() const { return main().pro->getChimeidoMasta(); }
};

TEST_F(FameTest, TheExactPriceBuysALevelWhichIsSavedAtOnceAndThenReported) {
    open(3, 0);
    EXPECT_EQ(clip(RAISE).brightness, 0);
    tap(RAISE);
    // Checked before any frame is stepped, so quitting during the celebration cannot lose the
    // purchase.
    EXPECT_EQ(stored("money"), 0);
    EXPECT_EQ(stored("chimeidoLv"), 4);

    const std::string types = MyUtil::Han2Zen(static_cast<int>(main().pro->getCustomerListNoArray(4).size()));
    // The celebration's last sound comes in frame 206, so after 230 its report can be read and
    // closed.
    step(230);
    EXPECT_THAT(text("sendenchu_pop._dialog._in._in.num_txt"), StartsWith(types));
    EXPECT_EQ(text("sendenchu_pop._dialog._in._in.before_txt"), MyUtil::yen(table().getRewardAverage(3)));
    EXPECT_EQ(text("sendenchu_pop._dialog._in._in.after_txt"), MyUtil::yen(table().getRewardAverage(4)));
    EXPECT_FALSE(isShown("sendenchu_pop._dialog._in._waku"));
    EXPECT_EQ(clip(CLOSE).y, 575);

    tap(CLOSE);
    step(10);
    EXPECT_FALSE(isShown("sendenchu_pop"));
    EXPECT_EQ(text("_header.money_txt"), "0円");
    EXPECT_EQ(text("_dialog.cost_txt"), MyUtil::yen(table().getStepUpCost(4)));
    EXPECT_THAT(text("_dialog.num_txt"), StartsWith(types));
    EXPECT_EQ(clip("town").currentFrame(), 4);
    // With 0 yen left the next level is out of reach, so the button is dimmed.
    EXPECT_DOUBLE_EQ(clip(RAISE).brightness, -0.3);
    tap("_header.back_btn");
    waitForScene("StandbyScene");
}

TEST_F(FameTest, ARaiseIsRefusedSilentlyWhenAYenIsMissingOrAtTheTopLevel) {
    open(3, -1);
    tap(RAISE);
    EXPECT_THAT(events("sound"), IsEmpty());
    EXPECT_EQ(savedata().chimeidoLv(), 3);

    savedata().setChimeidoLv(table().getMaxLv());
    // Entered again so that the screen shows the top level, which has no next price and gives
    // dashes instead.
    goTo(SceneId::SendenScene);
    stepUntil([this] { return game->canTap(RAISE); });
    events("sound");
    tap(RAISE);
    EXPECT_THAT(events("sound"), IsEmpty());
    EXPECT_EQ(text("_dialog.cost_txt"), "---------円");
    EXPECT_DOUBLE_EQ(clip(RAISE).brightness, -0.3);
    // The town has one frame for each level, which is why level 4 stands at frame 4 above.
    EXPECT_EQ(clip("town").totalFrames(), table().getMaxLv());
}

TEST_F(FameTest, EveryCelebrationKeepsItsCuesAndLocksTheScreen) {
    open(1, 1e6);
    // Positions are taken beforehand, so the taps land on the same spots whatever covers the
    // buttons later.
    const Point raise = clip(RAISE).localToGlobal(), back = clip("_header.back_btn").localToGlobal();
    for (const int level : {2, 3}) {
        tap(RAISE);
        // Also empties the tap's own two sounds, which would otherwise be counted in frame 1.
        EXPECT_EQ(events("sound").size(), 2u);
        std::vector<int> cues;
        for (int frame = 1; frame <= 230; ++frame) {
            game->tap(raise);
            game->tap(back);
            step();
            // Enters the frame once for each new sound. A tap that got through would add a sound
            // and break the expected list, and two rounds show that the second celebration keeps
            // the same times.
            cues.insert(cues.end(), events("sound").size(), frame);
        }
        EXPECT_THAT(cues, ElementsAre(11, 129, 206));
        EXPECT_EQ(savedata().chimeidoLv(), level);
        tap(CLOSE);
        step(10);
        events("sound");
    }
}

} // namespace
} // namespace vumo
