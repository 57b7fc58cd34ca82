/*
 * Plays the opening and the ending as a player would and compares where they wait and what they
 * sound with fixed lists. The tests reach the movie by a new game, a jump from the title or a
 * replay button; for a first viewing, watch() then alternates waitForPage() and tapMovie() until
 * the clip stands on its last frame or is gone. The other tests cover early taps, the date on the
 * contract and skipping a replay.
 */
#include "data/Savedata.h"
#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "runtime/Stage.h"
#include "runtime/ports/Clock.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace vumo {
namespace {

using testing::ElementsAre;

class MovieSceneTest : public GameTest {
protected:
    /// Where a movie waited, and the effects that it played, as "FRAME:CUE".
    struct Viewing {
        std::vector<int> pages;
        std::vector<std::string> effects;
    };

    Clip& movie() { return clip("screen.movieMC"); }
    void tapMovie() { game->tap(Point{320, 400}); }

    /// False when the movie ends instead.
    bool waitForPage() {
        // The look-up comes first, so that movie() is asked only while the clip exists. A stop on
        // the last frame counts as the end, not as a page.
        const auto isOver = [this] { return !game->find("screen.movieMC") || movie().isAtLastFrame(); };
        stepUntil([&] { return isOver() || !movie().isPlaying(); });
        if (isOver())
            return false;
        step(2);
        return true;
    }

    Viewing watch() {
        Viewing viewing;
        Clip& watched = movie();
        // Connected before the first tap, so that no cue after the first page is missed. Cue 2
        // sent on frame 57 becomes "57:2".
        watched.onHook.connect(watched, [&](const std::string& hook, const std::string& cue) {
            if (hook == "playSE")
                viewing.effects.push_back(std::to_string(watched.currentFrame()) + ":" + cue);
        });
        while (waitForPage()) {
            viewing.pages.push_back(movie().currentFrame());
            // Holds for a first viewing only: a replay shows the button.
            EXPECT_FALSE(isShown("skip_btn"));
            tapMovie();
        }
        return viewing;
    }

    void startNewGame() {
        start();
        waitForScene("MovieScene");
    }

    void replay(const std::string& button) {
        waitAndTap("titleMC." + button + "._in");
        waitForScene("MovieScene");
    }
};

TEST_F(MovieSceneTest, TheFirstOpeningIsReadPageByPageAndRecorded) {
    startNewGame();
    EXPECT_NE(stored("opPlayFlg"), 1);
    const Viewing viewing = watch();
    EXPECT_THAT(viewing.pages,
                ElementsAre(49, 105, 106, 107, 310, 311, 312, 313, 314, 341, 442, 452, 453, 454, 455, 456, 457, 458,
                            459, 477, 478, 567, 568, 569, 570, 634, 635, 678, 679, 680, 681));
    EXPECT_THAT(viewing.effects, ElementsAre("57:2", "77:8", "107:14", "139:3", "327:4", "342:9", "369:10", "424:4",
                                             "567:1", "585:4", "604:5", "635:1", "681:7"));
    // The cues above sound in the same order, cue 2 as E2Sound. The two further entries are
    // E6Sound at the start and ShachoThemeSound between the cues of frames 567 and 585.
    EXPECT_THAT(events("sound"),
                ElementsAre("E6Sound", "E2Sound", "E8Sound", "E14Sound", "E3Sound", "E4Sound", "E9Sound", "E10Sound",
                            "E4Sound", "E1Sound", "ShachoThemeSound", "E4Sound", "E5Sound", "E1Sound", "E7Sound"));
    waitForScene("TitleScene");
    EXPECT_EQ(stored("opPlayFlg"), 1);
    EXPECT_NE(stored("edPlayFlg"), 1);
}

TEST_F(MovieSceneTest, TheFirstEndingCannotBeSkippedAndIsRecorded) {
    startAt(SceneId::TitleScene);
    main().playMovieNo = Main::Movie::Ending;
    goTo(SceneId::MovieScene);
    const Viewing viewing = watch();
    EXPECT_THAT(viewing.pages, ElementsAre(48, 49, 50, 54, 55, 81, 82, 83, 84, 85, 146, 197, 198));
    EXPECT_THAT(viewing.effects, ElementsAre("51:15", "84:1", "94:4", "113:5", "197:1", "239:7"));
    waitForScene("TitleScene");
    EXPECT_EQ(stored("edPlayFlg"), 1);
}

TEST_F(MovieSceneTest, ATapCountsOnlyOnAPageThatHasStood) {
    startNewGame();
    waitForPage();
    tapMovie();
    while (movie().isPlaying()) {
        const int frame = movie().currentFrame();
        tapMovie();
        // Read before the next step, so a tap that cut the way from page 49 to page 105 short
        // would show here as a jump.
        ASSERT_LE(movie().currentFrame(), frame + 1);
        step();
    }
    waitForPage();
    ASSERT_EQ(movie().currentFrame(), 105);
    tapMovie();
    // This tap falls on a page that has only just come. If it counted too, the movie would go on
    // to 107.
    tapMovie();
    waitForPage();
    EXPECT_EQ(movie().currentFrame(), 106);
}

TEST_F(MovieSceneTest, TheContractKeepsTheDateOfTheFirstStart) {
    startNewGame();
    const Date first = stage().ports.clock.today();
    // 400 days always change the year, so a date taken anew could not pass. They make
    // 34,560,000,000 milliseconds, too many for 32 bits, hence the 64-bit first factor.
    restart(std::int64_t{400} * 24 * 60 * 60 * 1000);
    waitForScene("MovieScene");
    const std::string date =
        MyUtil::Han2Zen(first.year) + "年" + MyUtil::Han2Zen(first.month) + "月" + MyUtil::Han2Zen(first.day) + "日";
    EXPECT_EQ(text("screen.movieMC.keiyakushoMC.date_txt"), date);
    EXPECT_EQ(text("screen.movieMC.keiyakushoMiniMC.date_txt"), date);
}

TEST_F(MovieSceneTest, AReplayCanBeSkippedAndReturnsToTheTitleThatWaited) {
    startAt(SceneId::TitleScene, R"("edPlayFlg":1,"op_year":2031,"op_month":3,"op_day":7)");
    const DisplayObject* title = game->find("titleMC");
    for (const char* button : {"op_btn", "ed_btn"}) {
        replay(button);
        EXPECT_EQ(text("screen.movieMC.keiyakushoMC.date_txt"), "２０３１年３月７日");
        waitAndTap("skip_btn");
        waitForScene("TitleScene");
        EXPECT_EQ(game->find("titleMC"), title);
    }
}

} // namespace
} // namespace vumo
