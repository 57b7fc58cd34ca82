/*
 * Plays whole dates in the club and checks how they end, what they pay or cost, and what the
 * player sees on the way. Each test opens the club, begins a date with a woman, a plan and a flag,
 * and then steps the game until something shows or the outcome is reached. With the flag set the
 * phone rings, and answering it leads to the battle with three dice; without it the test rigs the
 * luck to make the date fail. The rig is shared by the whole game, so it is lifted once it has
 * done its work.
 */
#include "data/ScenerioData.h"
#include "day/DayTest.h"
#include "day/live/ActorMC.h"
#include "day/live/LiveMC.h"
#include "runtime/display/CubeView.h"

#include <map>

namespace vumo {
namespace {

using testing::Contains;

TEST_F(DayTest, EveryFailureScenarioEndsItsDateAtBothSpeeds) {
    start();
    std::map<std::string, int> womanByKey;
    for (int index = 1; index <= Pro::WOMAN_TABLE_NUMS; ++index)
        womanByKey.emplace(main().pro->getWomanTableData(index).getFailureScenerio(), index);
    EXPECT_EQ(womanByKey.size(), 11u);

    for (const auto& [key, index] : womanByKey) {
        for (const bool quick : {false, true}) {
            SCOPED_TRACE(key + (quick ? ", quick" : ""));
            openClub();
            if (quick)
                tap("skip_btn");
            beginDate(index, 3, false);
            // The highest roll makes the date fail. It is set only after the date has begun, so
            // that the beginning still has ordinary luck.
            luck.always = RiggedRandom::HIGHEST;
            waitForOutcome();
            luck.always.reset();
            EXPECT_TRUE(isShown("tops.liveMC.failureMC"));
            // Plan 3 costs 45 points, multiplied by the woman's own factor; the unanswered phone
            // in plan 2 costs 30.
            EXPECT_EQ(savedata().getStressPt(index), 45 * main().pro->getWomanTableData(index).getStressMultipler());
        }
    }
}

TEST_F(DayTest, TheScenarioThatNoWomanUsesEndsToo) {
    openClub();
    for (const bool quick : {false, true}) {
        for (const auto role : {ActorMC::Role::Man, ActorMC::Role::Woman}) {
            const auto actor = std::make_shared<ActorMC>("ActorMC", role);
            actor->setData(main().pro->getManTableData(1));
            actor->_start({actor.get()});
            actor->isQuickMode = quick;
            // The actor plays alone here, outside of any date, and must come to its end within
            // eight loops at either speed and in either role.
            actor->setScenerio({"", "ダミー"}, ActorMC::Act::Failure, {});
            actor->playScenerio();
            for (int i = 0; i < 8; ++i)
                actor->play_loop();
            EXPECT_EQ(actor->getPlayMotionStatus(), ActorMC::Status::Over);
        }
    }
}

TEST_F(DayTest, FiguresThatTurnWhiteTakeTheirBalloonsWithThem) {
    openClub();
    int blanched = 1;
    while (main().pro->getWomanTableData(blanched).getFailureScenerio() != "白くなる")
        ++blanched;
    const std::string LIVE = "tops.liveMC.";
    beginDate(blanched, 3, false);
    // Both balloons have to be up before the luck is rigged, otherwise there would be nothing to
    // fade along with the figures.
    stepUntil([&] { return isShown(LIVE + "myActor.emotionMC") && isShown(LIVE + "myActress.emotionMC"); });
    luck.always = RiggedRandom::HIGHEST;
    stepUntil([&] { return game->get(LIVE + "myActor._container.myBmp").alpha < 1; });
    luck.always.reset();
    // A few steps into the fade, each balloon must have the same alpha as its figure, not just
    // some value below 1.
    step(4);
    for (const char* actor : {"myActor", "myActress"}) {
        SCOPED_TRACE(actor);
        EXPECT_NEAR(game->get(LIVE + actor + ".emotionMC").alpha, game->get(LIVE + actor + "._container.myBmp").alpha,
                    1e-9)
            << "the balloon fades as the figure does";
    }
    waitForOutcome();
    EXPECT_TRUE(isShown(LIVE + "failureMC"));
    EXPECT_FALSE(isShown(LIVE + "myActor.emotionMC"));
    EXPECT_FALSE(isShown(LIVE + "myActress.emotionMC"));

    // Another woman and plan follow on the same stage, which shows whether the faded alpha was put
    // back to 1.
    beginDate(blanched == 1 ? 2 : 1, 1, false);
    stepUntil([&] { return isShown(LIVE + "myActor.emotionMC"); });
    EXPECT_EQ(game->get(LIVE + "myActor.emotionMC").alpha, 1) << "the next couple's balloons show in full";
}

TEST_F(DayTest, AManWhoWillBeSentFlyingTurnsTheWayHeWillFly) {
    openClub();
    int slapper = 1;
    while (main().pro->getWomanTableData(slapper).getFailureScenerio() != "ビンタ")
        ++slapper;
    beginDate(slapper, 3, false);
    const auto& live = dynamic_cast<const LiveMC&>(game->get("tops.liveMC"));
    const DisplayObject& man = game->get("tops.liveMC.myActor");
    // The sign of scaleX tells which way he looks; below zero he is turned towards her.
    EXPECT_LT(man.scaleX, 0) << "he faces her while they talk";
    luck.always = RiggedRandom::HIGHEST;
    stepUntil([&] { return live.isDecided(); });
    luck.always.reset();
    EXPECT_GT(man.scaleX, 0) << "he turns his back as she walks up to him";
    const double takeOff = man.y;
    // The y axis points down, so a smaller y means that he has left the ground.
    stepUntil([&] { return man.y < takeOff; });
    step(12);
    EXPECT_GT(man.scaleX, 0) << "and flies the way he faces";
    waitForOutcome();
    EXPECT_LT(man.scaleX, 0) << "on the ground again he faces the way he came";
}

TEST_F(DayTest, TheDiceDecideBetweenMoneyAndStress) {
    const struct {
        std::array<int, 3> pips;
        bool rigged;
        std::string sum;
        int fees;
    } cases[] = {
        {{3, 3, 4}, false, "１０", 1},
        {{3, 2, 4}, false, "９", 0},
        {{2, 2, 2}, false, "ゾロ目勝利", 2},
        {{1, 6, 5}, true, "ピンゾロ勝利", 2},
    };
    // A sum of 10 wins one fee and a sum of 9 loses. Three equal dice pay two fees even with a sum
    // of 6. With the rigged die the result is ピンゾロ whatever the dice are stopped at, here 1, 6 and
    // 5, and it also pays two.
    for (const auto& [pips, rigged, sum, fees] : cases) {
        SCOPED_TRACE(sum);
        openClub();
        beginDate(1, 3, true);
        // The money is read after the date has begun, so that charges up to this point do not
        // count.
        const double before = savedata().money();
        const std::string fee = text("tops.liveMC.hoshuMC.reward_txt");
        beginBattle(rigged);
        stopDice(pips);
        EXPECT_EQ(text(BATTLE + "kekkaMC.sikiMC._in.sum_txt"), sum);
        EXPECT_EQ(hangUp(), fees > 0 ? 1 : 2);
        waitForOutcome();
        EXPECT_EQ(savedata().getStressPt(1), fees > 0 ? 0 : 45);
        // The gain is divided by the number of fees to compare it with the one fee on display.
        // After a loss the divisor is 1 instead of 0, and the gain must be nothing.
        EXPECT_EQ(MyUtil::yen((savedata().money() - before) / std::max(fees, 1)), fees > 0 ? fee : "0円");
    }
}

TEST_F(DayTest, EachStoppedDieShowsTheFaceThatCountsInFullLight) {
    const auto brightness = [](const ColorTransform& light) {
        // The weights add up to 1, so a face in unchanged light has a brightness of exactly 1.
        return 0.3 * light.red + 0.59 * light.green + 0.11 * light.blue;
    };
    // The two throws together have each number from 1 to 6 counted once.
    for (const std::array<int, 3> pips : {std::array{1, 4, 5}, std::array{2, 6, 3}}) {
        openClub();
        beginDate(1, 3, true);
        beginBattle();
        stopDice(pips);
        const auto& view = dynamic_cast<const CubeView&>(game->get(BATTLE + "view"));
        for (int die = 0; die < 3; ++die) {
            SCOPED_TRACE(pips[die]);
            const Cube& cube = *view.cubes[die];
            for (int face = Cube::Front; face <= Cube::Bottom; ++face) {
                const double light = brightness(view.lightOn(cube, static_cast<Cube::Face>(face)));
                if (cube.faces[face] == main().bitmapDataMaster->getDiceImage(pips[die])) {
                    EXPECT_DOUBLE_EQ(light, 1) << "the counted face is shown as printed";
                } else {
                    EXPECT_LT(light, 0.7) << "face " << face << " must not draw the eye";
                    EXPECT_GT(light, 0.4) << "face " << face << " keeps its pips readable";
                }
            }
        }
    }
}

TEST_F(DayTest, TheComplaintsFeeBarHidesTheLivesTagsWholeOnEveryScreen) {
    for (const auto& [width, height] : {std::pair{640, 960}, {720, 1560}, {768, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        options.screenWidth = width;
        options.screenHeight = height;
        openClub();
        beginDate(1, 3, true);
        waitAndTap("tel_icon");
        // The bar is still moving until its last frame, and its bounds are only worth comparing
        // after that.
        stepUntil([&] { return clip("claim_pop.hoshuMC").isAtLastFrame(); });
        const Rect bar = game->get("claim_pop.hoshuMC._in").stageBounds();
        for (const char* tag : {"tops.liveMC.seikouritsuMC", "tops.liveMC.hoshuMC"}) {
            const Rect under = game->get(tag).stageBounds();
            // The overlap equals the tag only if the tag lies wholly within the bar.
            EXPECT_EQ(bar.intersected(under), under) << tag;
        }
    }
}

TEST_F(DayTest, APhoneThatRingsForTenSecondsFailsTheDate) {
    openClub();
    beginDate(1, 2, true);
    const double before = savedata().money();
    stepUntil([&] { return isShown("tel_icon"); });
    // Ten seconds are 240 frames at 24 a second, and the first of them has passed when the icon is
    // seen.
    EXPECT_EQ(stepUntil([&] { return !isShown("tel_icon"); }), 239);
    waitForOutcome();
    EXPECT_EQ(savedata().getStressPt(1), 30);
    EXPECT_EQ(savedata().money(), before);
}

TEST_F(DayTest, TheCheatDieWinsOnceInFifteenMinutes) {
    openClub();
    beginDate(1, 3, true);
    beginBattle();
    tap(BATTLE + "ikasama_btn");
    // The recharge runs from the first start, so this early tap finds over 14 minutes left and
    // must do nothing.
    EXPECT_THAT(text(BATTLE + "ikasama_btn.time_txt"), testing::StartsWith("あと14:"));
    EXPECT_THAT(events("sound"), testing::Not(Contains("IkasamaSound")));

    game->wait(900'000);
    step(24);
    EXPECT_EQ(text(BATTLE + "ikasama_btn.time_txt"), "使用できます");
    tap(BATTLE + "ikasama_btn");
    // These dice would lose with a sum of 9, so the win below comes from the cheat die alone.
    stopDice({2, 3, 4});
    EXPECT_EQ(text(BATTLE + "kekkaMC.sikiMC._in.sum_txt"), "ピンゾロ勝利");
    EXPECT_EQ(savedata().getIkasamaRecastSec(), 900);
}

TEST_F(DayTest, SixYellsInSixFramesAddOnePercent) {
    openClub();
    beginDate(1, 3, false);
    stepUntil([&] { return game->canTap("yell_btn"); });
    const std::string percent = "tops.liveMC.seikouritsuMC.per_txt";
    const std::string before = text(percent);
    // Each round taps twice, and the percentage is checked before the taps. If both counted, six
    // yells would be reached in the third round and the check in the fourth would fail.
    for (int frame = 1; frame <= 6; ++frame) {
        EXPECT_EQ(text(percent), before) << "taps within one frame count once";
        tap("yell_btn");
        tap("yell_btn");
        step(2);
    }
    EXPECT_GT(text(percent), before);
}

} // namespace
} // namespace vumo
