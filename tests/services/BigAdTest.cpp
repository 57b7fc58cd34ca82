/*
 * Checks the ads that cover a large part of the screen: the page over the title, the wall opened
 * during a day, and the interstitial that comes at scene changes, after idle time or on a return.
 * Timing is the main subject, and the clock is moved in two ways: step runs frames, counted in
 * units of SECOND, while wait takes milliseconds. Besides the ad itself, the tests watch that the
 * footer's banner makes way and comes back, and that the game goes on behind or without the ad.
 */
#include "OnlineTest.h"
#include "data/Savedata.h"
#include "services/ads/InterAdMC.h"

namespace vumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using FullScreenAdTest = OnlineTest;
ON_EVERY_DEVICE(FullScreenAdTest);

constexpr const char* START = "titleMC.start_btn._in";

TEST_P(FullScreenAdTest, ItCoversTheTitleOnceARunAndAgainAfterALongAbsence) {
    startOnline(SceneId::TitleScene);
    step(5 * SECOND);
    EXPECT_EQ(viewOf(FULL_SCREEN), (Rect{80, 283, 480, 400}));
    EXPECT_FALSE(game->canTap(START));
    tap("/jishaZengamen.haikei.close_btn");
    EXPECT_EQ(viewCount(), 0);
    EXPECT_TRUE(game->canTap(START));
    goTo(SceneId::TitleScene);
    EXPECT_EQ(viewCount(), 0);

    game->suspend();
    // 900'000 milliseconds are fifteen minutes, after which the game returns to the title and the
    // ad may come again. The single request expected at the end shows that the page was kept for
    // the second showing.
    game->wait(900'000);
    game->resume();
    waitForScene("TitleScene");
    EXPECT_TRUE(viewOf(FULL_SCREEN));
    EXPECT_THAT(requests(FULL_SCREEN), ElementsAre("/app_cm/300x250_disp_ver2.php?app_id=95&v_no=1.0.0&xram=N"));
}

TEST_P(FullScreenAdTest, ASlowPageIsAwaitedForThreeSeconds) {
    for (const bool inTime : {true, false}) {
        hold(FULL_SCREEN);
        startAt(SceneId::TitleScene);
        step(2 * SECOND);
        EXPECT_TRUE(isShown("/jishaZengamen.loading"));
        // With the two seconds already stepped this makes three, and two more frames put the
        // release just past the limit. The late page must then stay away and leave the title free
        // to tap.
        if (!inTime)
            step(SECOND + 2);
        release();
        settle();
        step(2 * SECOND);
        EXPECT_EQ(viewOf(FULL_SCREEN).has_value(), inTime);
        EXPECT_EQ(game->canTap(START), !inTime);
        EXPECT_FALSE(isShown("/jishaZengamen.loading"));
    }
}

TEST_P(FullScreenAdTest, AnErrorPageIsNeverShown) {
    for (const AdServer::Answer& failure : {page("Not Found"), page("404"), {500, page("Sale").body}}) {
        serve(FULL_SCREEN, failure);
        startOnline(SceneId::TitleScene);
        EXPECT_FALSE(isShown("/jishaZengamen")) << failure.body;
        EXPECT_EQ(viewCount(), 0);
    }
}

TEST_P(FullScreenAdTest, OnlyTheAdNetworkLoadsInsideAndOnlyWebAddressesLeave) {
    // The game is started anew for each link, because this ad comes once a run. The last call
    // names the test server's own host as the ad network, so the link that went to the browser
    // before now loads in the view.
    const auto follow = [this](const std::string& link, const std::string& network = "") {
        options.adNetwork = network;
        serve(FULL_SCREEN, page("Sale", link));
        startOnline(SceneId::TitleScene);
        tapView(FULL_SCREEN);
        return events("browser");
    };
    EXPECT_THAT(follow("/shop/2"), ElementsAre(at("/shop/2")));
    EXPECT_TRUE(viewOf(FULL_SCREEN));
    EXPECT_THAT(follow("file:///etc/passwd"), IsEmpty());
    EXPECT_THAT(follow("/shop/2", "127.0.0.1"), IsEmpty());
    EXPECT_TRUE(viewOf("/shop/2"));
}

class WallTest : public OnlineTest {
protected:
    void open() {
        waitAndTap("wallMC.jisha_btn");
        settle();
    }
    void close() { tap("/jishaWall.close_btn"); }
};
ON_EVERY_DEVICE(WallTest);

TEST_P(WallTest, ItFillsATallScreenInTheBannersPlaceAndKeepsItsPage) {
    options.screenWidth = 1080;
    options.screenHeight = 1920;
    startOnline(SceneId::GameScene, holding({1}));
    EXPECT_THAT(requests(WALL), IsEmpty());
    // Two openings but one request at the end: the wall's page is kept after closing. A single
    // view while it is open means that the footer's banner has made way.
    for (int opening = 0; opening < 2; ++opening) {
        open();
        ASSERT_TRUE(viewOf(WALL));
        EXPECT_EQ(viewOf(WALL)->height, 1017);
        EXPECT_EQ(viewCount(), 1);
        tapView(WALL);
        EXPECT_THAT(events("browser"), ElementsAre(testing::StartsWith(at("/shop/"))));
        close();
        EXPECT_FALSE(viewOf(WALL));
        EXPECT_TRUE(viewOf(FOOTER));
    }
    EXPECT_THAT(requests(WALL), ElementsAre("/prof/index.php?app_id=95&v_no=1.0.0&width=620&height=1017&xram=N"));
}

TEST_P(WallTest, AfterAnErrorPageTheNextOpeningAsksAgain) {
    serve(WALL, page("Not Found"));
    startOnline(SceneId::GameScene, holding({1}));
    open();
    EXPECT_EQ(viewCount(), 0);
    EXPECT_TRUE(isShown("/jishaWall.loading"));
    close();

    serve(WALL, std::nullopt);
    open();
    EXPECT_TRUE(viewOf(WALL));
    EXPECT_FALSE(isShown("/jishaWall.loading"));
}

class InterstitialTest : public OnlineTest {
protected:
    /// Changes the scene as a player's tap does, and tells whether the interstitial came in between.
    bool interruptsAChange() {
        // False means that the change has finished; true means that the interstitial is up and the
        // new scene still waits, so the caller has to close it first.
        main().sceneController->toScene(SceneId::SendenScene);
        stepUntil([this] { return game->sceneStarted() || isUp(); });
        return isUp();
    }

    bool comesOnReturnAfter(int seconds) {
        game->suspend();
        game->wait(seconds * 1000);
        game->resume();
        step();
        return isUp();
    }

    bool isUp() const { return isShown("/interAdMC"); }
    /// Closes it as a player does who has seen it.
    void close() {
        // Taps during the first HURRIED_FRAMES frames have no effect, so closing at once would do
        // nothing.
        step(InterAdMC::HURRIED_FRAMES);
        tap("/interAdMC.close_btn");
    }
};
ON_EVERY_DEVICE(InterstitialTest);

TEST_P(InterstitialTest, ItComesAtTheFirstChangeAfterAMinuteAndHoldsTheNewSceneBack) {
    startOnline(SceneId::SendenScene);
    game->wait(50'000);
    EXPECT_FALSE(interruptsAChange());
    // 50 seconds and 10 make the minute; the uninterrupted change in between does not start it
    // again.
    game->wait(10'000);
    ASSERT_TRUE(interruptsAChange());
    step(5 * SECOND);
    EXPECT_FALSE(game->sceneStarted());
    EXPECT_TRUE(viewOf(INTERSTITIAL));
    EXPECT_EQ(viewCount(), 1);

    close();
    waitForScene("SendenScene");
    EXPECT_FALSE(viewOf(INTERSTITIAL));
    EXPECT_TRUE(viewOf(FOOTER));
    EXPECT_FALSE(interruptsAChange());
}

TEST_P(InterstitialTest, ItTakesNoHurriedTapAndTheHubNeedsNoSecondTapToStartTheDay) {
    const std::string startButton = "mySmartphone.menuBox.start_btn";
    startOnline(SceneId::StandbyScene, holding({1}));
    stepUntil([&] { return game->canTap(startButton); });
    // The office's スカウト lies under the page, and the foot of its 営業開始 under とじる.
    const auto tapInAHurry = [this] {
        const Point page = game->get("/interAdMC.ad_dummy").stageBounds().centre();
        const Point closer = game->get("/interAdMC.close_btn").stageBounds().centre();
        for (int frame = 0; frame < InterAdMC::HURRIED_FRAMES; ++frame, step()) {
            game->tap(page);
            game->tap(closer);
            ASSERT_TRUE(isUp()) << "at frame " << frame;
        }
        EXPECT_THAT(events("browser"), IsEmpty());
    };

    // Left alone, the office stays where it is under the interstitial.
    stepUntil([this] { return isUp(); }, 181 * SECOND);
    tapInAHurry();
    close();
    EXPECT_FALSE(isUp());
    EXPECT_EQ(game->sceneName(), "StandbyScene");

    // A change waits behind the cover, and goes on once the interstitial is closed.
    game->wait(61'000);
    tap(startButton);
    stepUntil([this] { return isUp(); });
    tapInAHurry();
    EXPECT_FALSE(game->sceneStarted());
    close();
    waitForScene("GameScene");
}

TEST_P(InterstitialTest, ItComesAtTheTenthChangeThatMayShowIt) {
    startOnline(SceneId::SendenScene);
    for (int change = 1; change < 10; ++change)
        ASSERT_FALSE(interruptsAChange()) << change;
    // A change made by goTo is not counted. Nine have gone before, so otherwise the ad would be
    // due here and not at the next one.
    goTo(SceneId::SendenScene);
    EXPECT_TRUE(interruptsAChange());
}

TEST_P(InterstitialTest, ItComesAfterThreeMinutesWithoutATouchOnAFreshPageAndPausesTheMusic) {
    startOnline(SceneId::SendenScene);
    step(30 * SECOND);
    // The touch restarts the three minutes. Without it the ad would come during the 178 seconds
    // below, since 30 + 178 = 208 is past 180; with it the ad is due 2 seconds after them, give or
    // take two frames.
    game->tap(Point{5, 500});
    serve(INTERSTITIAL, page("Fresh", "/shop/fresh"));
    step(178 * SECOND);
    settle();
    EXPECT_NEAR(stepUntil([this] { return isUp(); }), 2 * SECOND, 2);
    step(InterAdMC::HURRIED_FRAMES);
    EXPECT_EQ(viewCount(), 1);
    tapView(INTERSTITIAL);
    EXPECT_THAT(events("browser"), ElementsAre(at("/shop/fresh")));

    close();
    settle();
    EXPECT_THAT(events("sound"), testing::Contains("ChimeidoSound"));
    EXPECT_TRUE(viewOf(FOOTER));
}

TEST_P(InterstitialTest, ItComesOnEveryReturnWithinAQuarterOfAnHour) {
    startOnline(SceneId::SendenScene);
    // 899 seconds still bring the interstitial; at 900 the game goes to the title, where the
    // full-screen ad comes instead.
    for (const int seconds : {1, 899}) {
        ASSERT_TRUE(comesOnReturnAfter(seconds));
        EXPECT_FALSE(viewOf(FOOTER));
        close();
        EXPECT_TRUE(viewOf(FOOTER));
    }
    EXPECT_FALSE(comesOnReturnAfter(900));
    waitForScene("TitleScene");
    EXPECT_FALSE(comesOnReturnAfter(1)) << "the full-screen ad is up";
}

TEST_P(InterstitialTest, ItNeverComesBeforeTheTutorialIsOver) {
    startOnline(SceneId::SendenScene, R"("op":0)");
    // The idle time, the eleven changes and the return would each bring the interstitial in a game
    // whose tutorial is over.
    step(181 * SECOND);
    settle();
    EXPECT_FALSE(isUp());
    for (int change = 0; change < 11; ++change)
        ASSERT_FALSE(interruptsAChange());
    EXPECT_FALSE(comesOnReturnAfter(100));

    savedata().toTutorialFinish();
    EXPECT_TRUE(comesOnReturnAfter(1));
}

TEST_P(InterstitialTest, WithoutAPageTheGameGoesOnAndALaterPageIsUsed) {
    serve(INTERSTITIAL, {{503, "busy"}});
    startOnline(SceneId::SendenScene);
    EXPECT_FALSE(comesOnReturnAfter(1));
    EXPECT_TRUE(viewOf(FOOTER));

    step(61 * SECOND);
    hold(INTERSTITIAL);
    EXPECT_FALSE(interruptsAChange());
    // The normal answer is set before release, so the request being held gets a usable page. While
    // it was held, the change above went through although the minute was over.
    serve(INTERSTITIAL, std::nullopt);
    release();
    settle();
    EXPECT_THAT(requests(INTERSTITIAL), SizeIs(2));
    EXPECT_TRUE(comesOnReturnAfter(1));
}

} // namespace
} // namespace vumo
