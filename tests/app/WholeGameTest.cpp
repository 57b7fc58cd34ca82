/*
 * Lets an automatic player play whole stretches of the game and checks where it gets to. A
 * Playthrough holds the running game and its save, and Player acts until a condition holds, which
 * is also where the tests observe each turn. Tests that need a prepared save write it with start
 * and then drop that game before the Playthrough opens its own.
 */
#include "autoplay/Player.h"
#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/Main.h"
#include "frame/TutorialOverlay.h"
#include "support/GameTest.h"

#include <set>

namespace vumo {

namespace {

/// The pages that a player who makes no mistake is shown.
constexpr int PAGES[] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 13, 15, 16,
                         17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};

class WholeGameTest : public GameTest {
protected:
    // everyTurn runs before the end is judged, so the last turn is observed too. The finish flag
    // alone is not enough: the last page must also have closed.
    void playToSecondMorning(Playthrough& play, const std::function<void()>& everyTurn) {
        Player(play, {}).playUntil([&] {
            everyTurn();
            return play.savedata().getTutorialFinishFlg() && tutorialPage(play) == 0;
        });
    }

    /// 0 when none shows.
    static int tutorialPage(Playthrough& play) {
        // The overlay can be null, so it is tested first. The page number is the current frame of
        // its dialog.
        const auto& overlay = play.game().main().tutorial_pop;
        return overlay && overlay->startFlg ? overlay->child("_dialog").currentFrame() : 0;
    }
};

TEST_F(WholeGameTest, ANewPlayerIsLedFromTheOpeningToTheSecondMorning) {
    Playthrough play(options);
    std::vector<std::string> scenes;
    std::set<int> pages;
    playToSecondMorning(play, [&] {
        const std::string scene(play.game().sceneName());
        // Turns without a scene name are skipped and a scene that lasts many turns is noted once.
        // A later return to it is noted again, which is why StandbyScene appears three times
        // below.
        if (!scene.empty() && (scenes.empty() || scenes.back() != scene))
            scenes.push_back(scene);
        // The set also gathers the 0 of turns without a page, so the check below asks for a
        // superset and not for equality.
        pages.insert(tutorialPage(play));
    });
    EXPECT_THAT(scenes, testing::ElementsAre("StartScene", "MovieScene", "TitleScene", "StandbyScene", "MapScene",
                                             "ScoutScene", "StandbyScene", "GameScene", "StandbyScene"));
    // 21 is the forced call, and 23 the cheat die.
    EXPECT_THAT(pages, testing::IsSupersetOf(PAGES));
    EXPECT_EQ(stored("op"), 1);
    EXPECT_EQ(stored("days"), 2);
}

class TutorialRestartTest : public WholeGameTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialRestartTest, TheTutorialCanBeFinishedAfterQuitting) {
    Playthrough play(options);
    bool hasQuit = false;
    playToSecondMorning(play, [&] {
        // The exchange is reached only on the wanted page, so the game is restarted the first time
        // that page shows and not on later turns.
        if (tutorialPage(play) == GetParam() && !std::exchange(hasQuit, true))
            play.restart(60'000);
    });
    // Without this, a page that never came up would pass without any restart.
    EXPECT_TRUE(hasQuit);
    EXPECT_EQ(stored("op"), 1);
}

// Makes a separate test for each of the 26 pages.
INSTANTIATE_TEST_SUITE_P(AtPage, TutorialRestartTest, testing::ValuesIn(PAGES));

TEST_F(WholeGameTest, APlayerWithNoMoneyAndNoWomanCanStillRepay) {
    start(std::string(VETERAN) + R"(,"money":0,"debt_step":3,"days":9)");
    game.reset();
    Playthrough play(options);
    Player(play, {.fame = false, .tissues = false, .cars = false}).playUntil([&] {
        // The limit of 20 days ends a game that gets nowhere. The check after it then tells which
        // of the two conditions stopped the play.
        return play.savedata().debt_step() > 3 || play.savedata().days() > 20;
    });
    EXPECT_GT(play.savedata().debt_step(), 3);
}

TEST_F(WholeGameTest, APlayerGoesScoutingAndOpensTheClubWhateverTheStoreSaysIsOpen) {
    // The stored levels are far out of range: 1e9 still fits a 32-bit int, while 1e308 is beyond
    // every built-in integer type.
    for (const char* kept : {R"("mapKaihouLv":1e9)", R"("mapKaihouLv":1e308,"sendenCarKaihouLv":1e308)"}) {
        SCOPED_TRACE(kept);
        start(std::string(VETERAN) + "," + holding({1}) + "," + kept);
        game.reset();
        Playthrough play(options);
        bool hasScouted = false;
        Player(play, {}).playUntil([&] {
            // Remembered once seen, because the player has left the scouting scene again by the
            // time the day count passes 2.
            hasScouted = hasScouted || play.game().sceneName() == "ScoutScene";
            return hasScouted && play.savedata().days() > 2;
        });
    }
}

TEST_F(WholeGameTest, EveryPhotoPlanIsTheBestForSomeCouple) {
    start(VETERAN);
    const Pro& pro = *main().pro;
    std::set<int> best;
    for (int man = 1; man <= Pro::MAN_TABLE_NUMS; ++man) {
        for (int woman = 1; woman <= Pro::WOMAN_TABLE_NUMS; ++woman) {
            // On a tie max returns the first, so plan 3 is counted only where it is worth more
            // than both others, and plan 2 only where it beats plan 1.
            best.insert(std::ranges::max({1, 2, 3}, {}, [&](int plan) {
                return Player::worthOf(savedata(), pro.getManTableData(man), pro.getWomanTableData(woman), plan);
            }));
        }
    }
    EXPECT_THAT(best, testing::ElementsAre(1, 2, 3));
}

} // namespace

} // namespace vumo
