/*
 * Checks what the game does around its scenes: the first start, trips to the background, the shape
 * of the screen and the release of objects. Time is simulated, so frames are stepped and absences
 * waited out on the game's own clock. The helpers build on each other: bookedDelays makes a trip
 * with stayAway, and sendCar sets up the cars whose return it then finds booked.
 */
#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/Main.h"
#include "frame/SceneController.h"
#include "frame/Setting_pop.h"
#include "frame/TutorialOverlay.h"
#include "runtime/Stage.h"
#include "services/ads/AdManager.h"
#include "services/ads/InterAdMC.h"
#include "support/GameTest.h"

namespace vumo {
namespace {

using testing::IsEmpty;

class LifeCycleTest : public GameTest {
protected:
    // The wait lies between suspend and resume, so the game meets the whole absence at once on its
    // return. A negative number sets the clock back.
    void stayAway(std::int64_t seconds) {
        game->suspend();
        game->wait(seconds * 1000);
        game->resume();
    }

    /// The delays of the notifications that a trip to the background books.
    std::vector<std::int64_t> bookedDelays() {
        // No time passes on this trip, so the delays come out as the seconds that the cars still
        // have to go.
        stayAway(0);
        std::vector<std::int64_t> delays;
        for (const OutsideEvent& event : game->events()) {
            if (event.kind == "notification") {
                EXPECT_EQ(event.value, "宣伝カーが帰ってきました");
                delays.push_back(event.delay);
            }
        }
        return delays;
    }

    // Dates the departure back by the part of the trip already done: with a trip of 600 seconds
    // and 100 to go, the car left 500 seconds ago.
    void sendCar(int area, int secondsToGo) {
        const int trip = main().pro->getStageMasta(area).getHouchiTime(1);
        savedata().setSendenCarTimeStamp(area, static_cast<double>(game->nowMs()) - (trip - secondsToGo) * 1000.0);
    }
};

TEST_F(LifeCycleTest, TheStartScreenLastsTwoSecondsAndLeadsToTheOpeningOnlyUntilItIsSeen) {
    for (const auto& [keys, next] : {std::pair{"", "MovieScene"}, {VETERAN, "TitleScene"}}) {
        start(keys);
        waitForScene("StartScene");
        // 48 frames are two seconds at 24 frames a second. The 20 steps to the next scene are
        // counted apart from them.
        EXPECT_EQ(stepUntil([&] { return !game->sceneStarted(); }), 48);
        EXPECT_EQ(waitForScene(next), 20);
    }
}

TEST_F(LifeCycleTest, AFirstStartStoresItsKeysAtOnceAndKeepsTheInterstitialAwayUntilTheTutorialIsOver) {
    start();
    for (const auto& [key, value] : {std::pair{"ini", 1}, {"op", 0}, {"ed", 0}, {"review", 0}, {"pushNg", 0}})
        EXPECT_EQ(stored(key), value) << key;
    // The first pass looks at the fresh game started above, the second at a new start with a
    // veteran's keys. The three switches must follow the tutorial together.
    for (const bool finished : {false, true}) {
        if (finished)
            start(VETERAN);
        const InterAdMC& interstitial = *main().adManager->interAdMC;
        EXPECT_EQ(interstitial.getSceneChangeOn(), finished);
        EXPECT_EQ(interstitial.getHouchiOn(), finished);
        EXPECT_EQ(interstitial.getChudanFukkiOn(), finished);
    }
    EXPECT_EQ(stored("pushNg"), 0);
}

TEST_F(LifeCycleTest, ATapOnTheTitleStartsTheHubOnTheTwentiethFrame) {
    startAt(SceneId::TitleScene);
    waitAndTap("titleMC.start_btn._in");
    EXPECT_EQ(waitForScene("StandbyScene"), 20);
}

TEST_F(LifeCycleTest, AQuarterOfAnHourAwayRestartsAtTheTitleAndLessResumes) {
    constexpr std::int64_t YEAR = 365 * 24 * 3600;
    // 899 and 900 seconds lie on either side of the limit. A clock set back by an hour counts as a
    // short absence, and a hundred years are 3,153,600,000 seconds, more than a 32-bit int holds.
    for (const auto& [seconds, scene] : {std::pair<std::int64_t, const char*>{899, "MapScene"},
                                         {900, "TitleScene"},
                                         {-3600, "MapScene"},
                                         {100 * YEAR, "TitleScene"}}) {
        startAt(SceneId::MapScene);
        stayAway(seconds);
        step(30);
        EXPECT_EQ(game->sceneName(), scene) << seconds;
        EXPECT_TRUE(game->sceneStarted());
    }
}

TEST_F(LifeCycleTest, TheRestartClosesTheSettings) {
    startAt(SceneId::StandbyScene, holding({1}));
    main()._setting_btn();
    step(20);
    // The shorter absence comes first in the same game, which shows that it is the restart that
    // closes the settings and not the trip to the background.
    stayAway(899);
    EXPECT_TRUE(isShown("/setting_pop"));
    stayAway(900);
    waitForScene("TitleScene");
    EXPECT_FALSE(isShown("/setting_pop"));
    EXPECT_FALSE(main().stepSettingPop());
}

TEST_F(LifeCycleTest, TheRestartClosesTheTutorialWhichThenBeginsAgain) {
    // With op at 0 on the first day the tutorial is still to be done, so the hub opens it again
    // after the restart.
    startAt(SceneId::StandbyScene, R"("op":0,"days":1)");
    stepUntil([&] { return isShown("/tutorial_pop"); });
    stayAway(900);
    waitForScene("TitleScene");
    EXPECT_FALSE(isShown("/tutorial_pop"));
    waitAndTap("titleMC.start_btn._in");
    waitForScene("StandbyScene");
    stepUntil([&] { return isShown("/tutorial_pop"); });
}

TEST_F(LifeCycleTest, RepeatedDeactivationsKeepTheFrameRateAndTheMusicComesBackOnce) {
    startAt(SceneId::MapScene);
    // Takes the events so far out of the way, so that the count at the end holds only the sounds
    // of the return.
    game->events();
    stage().onDeactivate.emit();
    // If the second deactivation stored the current rate of 0 as the one to restore, the game
    // would stay still after activation.
    stage().onDeactivate.emit();
    EXPECT_EQ(stage().frameRate, 0);
    stage().onActivate.emit();
    stage().onActivate.emit();
    EXPECT_EQ(stage().frameRate, 24);
    EXPECT_THAT(events("sound"), testing::SizeIs(1));
}

TEST_F(LifeCycleTest, OneNotificationIsBookedForTheLastCarToComeBack) {
    for (const auto device : {Options::DeviceKind::Linux, Options::DeviceKind::Android, Options::DeviceKind::iOS}) {
        options.device = device;
        start(VETERAN);
        EXPECT_THAT(bookedDelays(), IsEmpty());
        // A car with no seconds to go is already back and books nothing. Of the next two, with 100
        // and 30 seconds left, only the later return is booked.
        sendCar(1, 0);
        EXPECT_THAT(bookedDelays(), IsEmpty());
        sendCar(2, 100);
        sendCar(3, 30);
        EXPECT_THAT(bookedDelays(), testing::ElementsAre(100));
        main().setPushNg(true);
        EXPECT_THAT(bookedDelays(), IsEmpty());
    }
}

TEST_F(LifeCycleTest, TheVisibleAreaFollowsTheShapeOfTheScreen) {
    struct Case {
        int screenWidth, screenHeight, width, height;
    };
    // The stage of 640 by 960 grows along one side to fit the screen. 360 by 640 gives 640 * 640 /
    // 360, cut to 1137 high, and 768 by 1024 gives 960 * 768 / 1024 = 720 wide. The height beyond
    // 960 is halved, so 1137 gives 88.5.
    for (const Case& shape : {Case{640, 960, 640, 960}, {360, 640, 640, 1137}, {768, 1024, 720, 960}}) {
        options.screenWidth = shape.screenWidth;
        options.screenHeight = shape.screenHeight;
        start();
        EXPECT_EQ(main().displayWidth, shape.width);
        EXPECT_EQ(main().displaynHeight, shape.height);
        EXPECT_EQ(main().pro->displayDifferHeight, (shape.height - 960) / 2.0);
    }
}

TEST_F(LifeCycleTest, RoundsThroughAllScenesLeaveNothingBehind) {
    startAt(SceneId::TitleScene, holding({1, 2, 3}));
    const auto aliveAfterARound = [&] {
        for (const SceneId scene : {SceneId::StandbyScene, SceneId::GameScene, SceneId::HensaiScene, SceneId::MapScene,
                                    SceneId::SendenScene, SceneId::MovieScene, SceneId::ScoutScene}) {
            goTo(scene);
            step(200);
        }
        main().sceneController->addScene(SceneId::ListScene, false);
        waitForScene("ListScene");
        // Each round ends in the same scene, so that the counts compare like with like.
        goTo(SceneId::StartScene);
        step(20);
        return DisplayObject::liveCount();
    };
    // The first round sets the measure, because objects made once and then kept are already in it.
    // Two more rounds must add nothing, and without the game not one object may be left.
    const int afterFirst = aliveAfterARound();
    aliveAfterARound();
    EXPECT_EQ(aliveAfterARound(), afterFirst);
    game.reset();
    EXPECT_EQ(DisplayObject::liveCount(), 0);
}

} // namespace
} // namespace vumo
