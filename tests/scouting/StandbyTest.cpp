/*
 * Plays the hub between the days: its phone buttons, the notices that wait there, and the scratch
 * card that multiplies a day's fees. Saved keys bring about each situation, and the tests then
 * tap, scratch, restart or suspend the game as a player would. The card tests build on each
 * other's helpers: a stroke scratches one panel, several strokes finish the card, and the fee in
 * the first customer's book shows which multiplier is in force.
 */
#include "data/Pro.h"
#include "data/Savedata.h"
#include "day/intro/Shoukai_pop.h"
#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "frame/SceneController.h"
#include "scouting/hub/Scratch_pop.h"
#include "support/GameTest.h"

namespace vumo {
namespace {

const std::string PHONE = "mySmartphone.menuBox.";

// Tests of the hub, with helpers for its notices and its card.
class StandbyTest : public GameTest {
protected:
    void enterHub(const std::string& keys) {
        startAt(SceneId::StandbyScene, keys);
        step(40);
    }

    // Checks all four notices each time, so a second one opening behind the first is caught. A
    // name that matches none of them, such as "none", demands that all are closed. The string_view
    // makes the comparison one of letters, not of addresses.
    void expectOnly(std::string_view open) {
        step(2);
        for (const char* notice : {"kaihou_pop", "sendencar_back_pop", "levelup_pop", "vanish_pop"})
            EXPECT_EQ(isShown(notice), notice == open) << notice << " while waiting for " << open;
    }

    // Throws std::bad_cast if the clip of that name is of another type, which fails the test at
    // once.
    ScratchMC& panel(int number) const {
        return dynamic_cast<ScratchMC&>(clip("_scratch_pop.sheetMC._in.scrMC" + std::to_string(number)));
    }

    /// Draws the finger across a panel, at a share of its height.
    void stroke(int number, double height) {
        // The bounds are taken once, before the finger goes down, so the stroke stays level. On a
        // panel 100 high, a height of 0.4 runs 41 below its top.
        const Rect disc = panel(number).stageBounds();
        Point finger{disc.x + 1, disc.y + 1 + disc.height * height};
        game->down(finger);
        // Moves 12 at a time with a frame for each move. The loop ends with the finger in the last
        // 12 of the panel's width, so it is also lifted inside the panel.
        for (; finger.x < disc.x + disc.width - 12; finger.x += 12) {
            game->move(finger);
            step();
        }
        game->up(finger);
    }

    /// Scratches the card that the start button opened, and gives its value once the last tap has ended it.
    int scratchCard() {
        // Four level strokes uncover enough of the second panel to settle the card; a single one
        // does not.
        for (const double height : {0.0, 0.2, 0.4, 0.6})
            stroke(2, height);
        // Read now, because the tap below ends the card and its clip may be gone afterwards.
        const int answer = dynamic_cast<Scratch_pop&>(clip("_scratch_pop")).myAnswer;
        step(60);
        game->tap(Point{320, 480});
        return answer;
    }

    /// Opens the day's first man's book, and checks the fee it offers against his reward under a day multiplier.
    void expectFirstFee(double bairitsu) {
        waitForScene("GameScene");
        waitAndTap("shoukai_pop._animation.touchArea");
        const std::string shown = "shoukai_pop.shoukai_interface._book.hoshuMC.reward_txt";
        stepUntil([&] { return isShown(shown); });
        const ManDataMasta& man = *dynamic_cast<Shoukai_pop&>(clip("shoukai_pop")).customer();
        // The expected fee is worked out by the game's own formula with the given multiplier put
        // in for a moment. The real one is put back at once, so the game goes on unchanged, and a
        // day running under another multiplier shows up as a different fee.
        const double kept = std::exchange(main().dayBairitsu, bairitsu);
        const std::string fee = MyUtil::yen(savedata().getCalcReward(man, 1));
        main().dayBairitsu = kept;
        EXPECT_EQ(text(shown), fee) << "under " << bairitsu;
    }
};

TEST_F(StandbyTest, EachAppLeadsToItsScene) {
    const std::pair<const char*, const char*> apps[] = {{"hensai_icon.in_icon", "HensaiScene"},
                                                        {"kokyaku_icon.in_icon", "SendenScene"},
                                                        {"list_btn", "ListScene"},
                                                        {"start_btn", "GameScene"}};
    enterHub(holding({1}));
    for (const auto& [button, scene] : apps) {
        waitAndTap(PHONE + button);
        waitForScene(scene);
        // The scene gets time to settle before the way back, and the hub before the next button is
        // tapped.
        step(40);
        goTo(SceneId::StandbyScene);
        step(40);
    }
}

TEST_F(StandbyTest, AnEmptyClubIsSentScoutingEvenWhenACardIsDue) {
    // No woman is held here, yet the card is due at a count of 4. The notice about the empty club
    // must win, and the card must not open.
    enterHub(R"("scratchCnt":4)");
    tap(PHONE + "start_btn");
    step(15);
    EXPECT_FALSE(isShown("_scratch_pop"));
    tap("nohave_pop._dialog._in.scout_btn");
    waitForScene("ScoutScene");
}

TEST_F(StandbyTest, NoticesComeOneAtATimeInTheirOrder) {
    // Sets up every notice at once: an area and a car to unlock, a car that has left, a full
    // gauge, and a woman under the highest strain. They must come in exactly this order, each only
    // after the one before it is closed.
    enterHub(holding({1}) + R"(,"debt_step":20,"scoutExps":[null,9999,0,0,0,0,0,0,0],)" +
             listKey("sendenCarTimeStampArray", 8, {1}) + "," + listKey("sendenCarStartLvArray", 8, {1}) + "," +
             listKey("girlStressArray", 40, {1}, 9999));
    expectOnly("kaihou_pop");
    EXPECT_EQ(savedata().getAreaKaihouLimit(), 1);
    waitAndTap("kaihou_pop._dialog._in.close_btn");
    EXPECT_GT(stored("mapKaihouLv"), 1);

    expectOnly("kaihou_pop");
    EXPECT_THAT(text("kaihou_pop._dialog._in.kaihou_txt"), testing::HasSubstr("地方の宣伝カー"));
    waitAndTap("kaihou_pop._dialog._in.close_btn");

    expectOnly("sendencar_back_pop");
    waitAndTap("sendencar_back_pop._dialog._in.close_btn");

    expectOnly("levelup_pop");
    EXPECT_EQ(stored("scoutLvs", 1), 2);
    // Experience starts again from 0 at the new level; the rest of the 9999 is not carried over.
    EXPECT_EQ(stored("scoutExps", 1), 0);
    waitAndTap("levelup_pop._dialog._in.close_btn");

    expectOnly("vanish_pop");
    EXPECT_EQ(stored("girlKaihouArray", 1), 0);
    waitAndTap("vanish_pop.talkBox.tapArea");
    waitAndTap("vanish_pop._window._dialog.close_btn");
    expectOnly("none");
}

TEST_F(StandbyTest, ACarThatCameBackWhileTheGameWasClosedIsCreditedOnce) {
    enterHub(R"("scoutLvs":[null,4,1,1,1,1,1,1,1])");
    const ScoutStageMasta& levels = main().pro->getStageMasta(1);
    const int experience = levels.getSendenCarExp(4);
    // The trip time is in seconds, and the LL suffix makes the product 64 bits wide.
    const std::int64_t tripMs = levels.getHouchiTime(4) * 1000LL;
    savedata().setSendenCarTimeStamp(1, static_cast<double>(game->nowMs()));
    // Puts the departure into the saved data that the restarted game reads.
    savedata()._save("the car has left");

    restart(tripMs);
    goTo(SceneId::StandbyScene);
    expectOnly("sendencar_back_pop");
    EXPECT_EQ(stored("scoutExps", 1), experience);

    // A whole trip's time passes again, so a car that was still counted as away would be credited
    // twice.
    restart(tripMs);
    goTo(SceneId::StandbyScene);
    EXPECT_FALSE(isShown("sendencar_back_pop"));
}

TEST_F(StandbyTest, TheFirstPanelScratchedMultipliesTheDay) {
    enterHub(holding({1}) + R"(,"scratchCnt":4)");
    tap(PHONE + "start_btn");
    step(30);
    // The first panel touched is the chosen one: after this stroke the other panel takes no
    // scratches. The count stays at 4 until the card is finished, so a card begun is not yet used
    // up.
    stroke(2, 0.4);
    stroke(1, 0.4);
    EXPECT_EQ(panel(1).scratched_percent(), 0);
    EXPECT_EQ(savedata().getScratchCount(), 4);

    const int answer = scratchCard();
    ASSERT_THAT(answer, testing::AnyOf(2, 3));
    EXPECT_EQ(stored("scratchCnt"), 0);
    waitForScene("GameScene");
    EXPECT_EQ(main().dayBairitsu, answer);
}

TEST_F(StandbyTest, TheCardsHintSwipesOverThePanelsAndLeavesTheFinePrintReadable) {
    enterHub(holding({1}) + R"(,"scratchCnt":4)");
    tap(PHONE + "start_btn");
    stepUntil([&] { return isShown("_scratch_pop.swipeMeMC"); });
    // The sheet's fine print stands on a plate from 344 to 398 below the sheet's top, across its middle 524.
    const Rect sheet = game->get("_scratch_pop.sheetMC._in.#0").stageBounds();
    // 262 is half of 524, and 54 is 398 - 344.
    const Rect finePrint{sheet.centre().x - 262, sheet.y + 344, 524, 54};
    // The box around the first and third panels also takes in what lies between them.
    const Rect panels = game->get("_scratch_pop.sheetMC._in.scrMC1")
                            .stageBounds()
                            .united(game->get("_scratch_pop.sheetMC._in.scrMC3").stageBounds());
    // Steps after each check, so the hint's first frame is checked too, and then each one of its
    // run. The hand's whole picture must keep off the fine print, while only its origin has to
    // stay over the panels.
    for (int frame = 0; frame < clip("_scratch_pop.swipeMeMC").totalFrames(); ++frame, step()) {
        const Rect hand = game->get("_scratch_pop.swipeMeMC.#0").stageBounds();
        EXPECT_TRUE(hand.intersected(finePrint).isEmpty()) << "at frame " << frame;
        EXPECT_TRUE(panels.contains(game->get("_scratch_pop.swipeMeMC.#0").localToGlobal())) << "at frame " << frame;
    }
}

TEST_F(StandbyTest, ACardMultipliesOnlyItsOwnDayHoweverThatDayIsLeft) {
    enum class Leaving { AwayFromTheDay, AwayFromTheCoverBeforeIt, Relaunched };
    for (const auto& [leaving, name] : {std::pair{Leaving::AwayFromTheDay, "a quarter of an hour away from the day"},
                                        {Leaving::AwayFromTheCoverBeforeIt, "a quarter of an hour away from the cover"},
                                        {Leaving::Relaunched, "a relaunch"}}) {
        SCOPED_TRACE(name);
        enterHub(holding({1}) + R"(,"scratchCnt":4)");
        tap(PHONE + "start_btn");
        step(30);
        const int answer = scratchCard();
        // The scene's name is empty while the cover is up before the day. The fee cannot be
        // checked in this case, as the day has not been seen yet.
        if (leaving == Leaving::AwayFromTheCoverBeforeIt)
            stepUntil([&] { return game->sceneName().empty(); });
        else
            expectFirstFee(answer);
        if (leaving == Leaving::Relaunched) {
            restart();
        } else {
            game->suspend();
            // 901 seconds, one more than a quarter of an hour. The game must then be back at its
            // title, just as after a relaunch.
            game->wait(901'000);
            game->resume();
        }
        // The card was used up, so the next day has none.
        waitAndTap("titleMC.start_btn._in");
        waitForScene("StandbyScene");
        step(40);
        tap(PHONE + "start_btn");
        // A multiplier of 1 is the plain fee, so nothing of the finished card may be left in the
        // new day.
        expectFirstFee(1);
    }
}

} // namespace
} // namespace vumo
