/*
 * Plays the scouting street: talking to women, handing out tissues, bashing the machine for coins,
 * and the look of every area on several screens. Helpers turn meetings and answers into single
 * calls, and the tests read the texts, positions and saved values that follow. Chance is steered
 * through the rigged random source where the result depends on it. Several tests count frames
 * exactly, so a change in the length of an animation shows up here.
 */
#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/Main.h"
#include "frame/SceneController.h"
#include "scouting/street/ScoutWalker.h"
#include "scouting/street/ShuManager.h"
#include "support/GameTest.h"

#include <set>

namespace vumo {
namespace {

using testing::Contains;
using testing::HasSubstr;

class StreetTest : public GameTest {
protected:
    // The keys replace the default, so a test that passes its own has to name the money if the
    // amount matters.
    void enterStreet(const std::string& keys = "\"money\":5000") {
        startAt(SceneId::ScoutScene, keys);
        waitForCover();
    }
    void waitForCover() {
        // The tutorial's window may stand where the settings button could otherwise be tapped, so
        // either one counts as the street being ready.
        stepUntil([&] { return game->canTap("_hd.setting_btn") || isShown("/tutorial_pop._dialog"); });
    }

    // The women of an area are counted from 1 in these lists.
    const WomanDataMasta& firstWoman() const { return *main().pro->getWomanAreaList(1)[1]; }

    template <class T = Clip>
    std::vector<T*> childrenNamed(std::string_view stem) const {
        std::vector<T*> found;
        for (const auto& child : clip("").children())
            if (child->name.starts_with(stem))
                found.push_back(dynamic_cast<T*>(child.get()));
        return found;
    }
    std::vector<ScoutWalker*> walkers() const { return childrenNamed<ScoutWalker>("walker"); }
    std::vector<Clip*> coins() const { return childrenNamed("coin"); }

    // Looks for the box that bears the answer's text, so tests can name an answer by its code
    // wherever it is placed. Code 1 is the right answer. The result is empty while no box shows
    // the text.
    std::string answerButton(int question, int code) const {
        for (const char* box : {"1", "2", "3"})
            if (text(BOX + box + "._in.naiyo_txt") == firstWoman().getSentakushi(question)[code])
                return BOX + box + "._in";
        return "";
    }

    void openAnswers() {
        stepUntil([&] { return isShown(LINE); });
        tap(TALK_AREA);
        step(15);
    }

    /// Answers as soon as a finger reaches the answer: after the tutorial, the answers need not have come to rest.
    void talk(int firstCode, int secondCode) {
        stepUntil([&] { return isShown(LINE); });
        tap(TALK_AREA);
        stepUntil([&] { return game->canTap(answerButton(1, firstCode)); });
        // Proves that the boxes are still moving in, so the tap below really comes before they
        // rest.
        EXPECT_FALSE(clip("scout_pop.selectBox").isAtLastFrame());
        tap(answerButton(1, firstCode));
        // The first reaction is read right after the tap, without a frame in between; the second
        // question then needs time to appear.
        EXPECT_EQ(text(LINE), firstWoman().getScoutReactions(1)[firstCode]);
        step(50);
        tap(answerButton(2, secondCode));
        step(15);
    }

    void finishTalk() {
        tap(TALK_AREA);
        stepUntil([&] { return !isShown("scout_pop"); });
    }

    // Taps without stepping, so many hits fall into a single frame.
    void bash(int times) {
        for (int hit = 0; hit < times; ++hit)
            tap("machineTouchArea");
    }

    static inline const std::string BOX = "scout_pop.selectBox.answer";
    static inline const std::string LINE = "scout_pop._animation._in.talkBox.naiyo_txt";
    static inline const std::string TALK_AREA = "scout_pop._animation.tapArea";
};

TEST_F(StreetTest, TwoRightAnswersWinHerAndBringHerCard) {
    enterStreet();
    meet(true);
    talk(1, 1);
    EXPECT_EQ(text(LINE), firstWoman().getScoutReactions(2)[1]);
    finishTalk();
    EXPECT_TRUE(isShown("noneMC"));
    // Winning her gives a card and no experience, unlike giving a tissue to a woman already held.
    EXPECT_EQ(savedata().getScoutExp(1), 0);

    // stepUntil returns the number of frames it took, which pins the pause before the card and,
    // below, its closing.
    EXPECT_EQ(stepUntil([&] { return isShown("get_pop"); }), 19);
    EXPECT_EQ(text("get_pop._paper._in.name_txt"), firstWoman().getName());
    EXPECT_FALSE(game->canTap("open_btn"));
    waitAndTap("get_pop.close_btn");
    EXPECT_EQ(stepUntil([&] { return !isShown("get_pop"); }), 10);

    // The game starts again from what was stored, so this fails if the card was shown but not
    // saved.
    restart();
    EXPECT_TRUE(savedata().getGirlKaihouFlg(firstWoman().getIndex()));
}

TEST_F(StreetTest, OneWrongAnswerLosesHerUntilSheComesByAgain) {
    enterStreet();
    // A wrong answer in either place must lose her: 2 then 1, and 1 then 3. Both end in her second
    // reaction of code 2. The second round needs her to come by again in the same street.
    for (const auto& [first, second] : {std::pair{2, 1}, {1, 3}}) {
        meet(true);
        talk(first, second);
        EXPECT_EQ(text(LINE), firstWoman().getScoutReactions(2)[2]);
        finishTalk();
        step(30);
        EXPECT_FALSE(savedata().checkHaveGirl());
        EXPECT_FALSE(isShown("get_pop"));
    }
}

TEST_F(StreetTest, TheShareButtonQuotesHerLine) {
    enterStreet();
    meet(true);
    waitAndTap("scout_pop._animation.tw_btn");
    EXPECT_THAT(events("share"),
                Contains(HasSubstr(firstWoman().getName() + "「" + firstWoman().getFirstTalk() + "」")));
}

TEST_F(StreetTest, TheTutorialTakesOnlyRightAnswersAndThenOnlyTheWayHome) {
    // These keys make it the first day with the tutorial still to be done, which the assertion
    // makes sure of before the rest relies on it.
    enterStreet("\"days\":1,\"op\":0");
    ASSERT_EQ(savedata().getTutorialFlg(5), 0);
    meet(true);
    openAnswers();
    step(8);
    EXPECT_EQ(clip("/tutorial_pop._dialog").currentFrame(), 10);
    tap("/tutorial_pop._dialog");
    for (const int question : {1, 2}) {
        step(50);
        const std::string line = text(LINE);
        // A wrong answer is tapped first. Her line must stay as it was, and the tutorial's pointer
        // must sit on the right answer, before the right one is given.
        tap(answerButton(question, 2));
        step(8);
        EXPECT_EQ(text(LINE), line);
        EXPECT_EQ(clip("/tutorial_pop.answerMC").localToGlobal(), clip(answerButton(question, 1)).localToGlobal());
        tap(answerButton(question, 1));
    }
    step(15);
    finishTalk();
    step(10);
    for (const char* locked : {"levelMC._in.list_btn", "levelMC._in.tissue_btn", "car_btn"}) {
        // Drops the sounds made so far, so that silence afterwards means that this button did not
        // respond.
        events("sound");
        tap(locked);
        EXPECT_THAT(events("sound"), testing::IsEmpty()) << locked;
    }
    tap("open_btn");
    waitForScene("StandbyScene");
}

TEST_F(StreetTest, AMarkedWomanHaltsTheStreetOnceWhenSheComesIntoView) {
    enterStreet();
    stepUntil([&] { return isShown("arriveMC"); });
    const auto present = walkers();
    // Finds the walker by the woman it carries; the iterator leads to a pointer, hence the two
    // stars.
    const ScoutWalker& woman = **std::ranges::find(present, &firstWoman(), &ScoutWalker::woman);
    const double x = woman.x;
    step(10);
    // Tapped during the halt. The scene is still the street at the end, so the tap was neither
    // obeyed nor put off until later.
    tap("open_btn");
    // Stops one frame before the last of the announcement, to show that she stood still nearly to
    // its end.
    stepUntil([&] { return clip("arriveMC").currentFrame() == clip("arriveMC").totalFrames() - 1; });
    EXPECT_EQ(woman.x, x);
    step(60);
    EXPECT_FALSE(isShown("arriveMC"));
    EXPECT_EQ(game->sceneName(), "ScoutScene");
}

TEST_F(StreetTest, OnlyWomenWithinTheLevelWalkAndNoneOfThemTwice) {
    // At level 2 only the first two women of the area may appear.
    enterStreet("\"scoutLvs\":[null,2,1,1,1,1,1,1,1]");
    std::set<const WomanDataMasta*> seen;
    // Sixty looks, 100 frames apart, give both women time to come by.
    for (int look = 0; look < 60; ++look, step(100)) {
        std::set<const WomanDataMasta*> present;
        for (const ScoutWalker* walker : walkers())
            EXPECT_TRUE(!walker->woman() || present.insert(walker->woman()).second);
        EXPECT_LE(walkers().size(), 3u);
        seen.merge(present);
    }
    const Pro::WomanList& locals = main().pro->getWomanAreaList(1);
    // Equal sets mean both that nobody above the level came and that neither of the two was
    // missed.
    EXPECT_EQ(seen, (std::set{locals[1], locals[2]}));
}

TEST_F(StreetTest, AHeldWomanTakesATissueForExperienceAndTheAvatarGoesHome) {
    enterStreet(holding({1}) + ",\"selectTissueNo\":2");
    const Point home = clip("shuMC").position();
    meet(true);
    const Point beside = clip("shuMC").position();
    // A tap elsewhere in the street, which must not draw the avatar away while the tissue is being
    // given.
    game->tap(Point{100, 600});
    EXPECT_EQ(stepUntil([&] { return savedata().getScoutExp(1) > 0; }), 56);
    EXPECT_EQ(clip("shuMC").position(), beside);
    EXPECT_EQ(text("ExpMC1._in.exp_txt"), "+2");
    step(100);
    EXPECT_EQ(clip("shuMC").position(), home);
    // The second pack gives 2 experience and the gauge is full at 4, so it stands at one half.
    EXPECT_DOUBLE_EQ(game->get("levelMC._in.gaugeMC._masker").scaleX, 0.5);
    restart();
    EXPECT_EQ(savedata().getScoutExp(1), 2);
}

TEST_F(StreetTest, TissuesRaiseTheLevelOnceTheGaugeHasFilledAndTheSurplusIsDropped) {
    enterStreet(holding({1}) + R"(,"selectTissueNo":2,"scoutExps":[null,1])");
    // From 1 the experience goes to 3 and then to 5, one more than the 4 that fill the gauge. The
    // surplus 1 is lost, and the new level starts at 0.
    for (const int experience : {3, 5}) {
        meet(false);
        stepUntil([&] { return savedata().getScoutExp(1) == experience; }, 200);
    }
    EXPECT_TRUE(isShown("noneMC"));
    // The notice must not come before the gauge has had its time to fill: at least 19 frames.
    EXPECT_GE(stepUntil([&] { return isShown("levelup_pop"); }, 60), 19);
    EXPECT_EQ(stored("scoutLvs", 1), 2);
    EXPECT_EQ(stored("scoutExps", 1), 0);

    waitAndTap("levelup_pop._dialog._in.close_btn");
    EXPECT_EQ(text("levelMC._in.lv_txt"), "２");
    EXPECT_FALSE(isShown("noneMC"));
}

TEST_F(StreetTest, TheAvatarMovesEachAxisByItselfAndEndsFacingRight) {
    enterStreet();
    Clip figure("ScoutShuMC");
    ShuManager avatar(figure);
    // From the origin the avatar covers 5 a frame sideways, so it is at -25 after five frames and
    // makes the last 3 in the sixth. The 10 downwards are done earlier, independently of the
    // sideways way.
    avatar.setGoal({-28, 10}, true);
    for (int frame = 0; frame < 5; ++frame)
        avatar.play_loop();
    EXPECT_EQ(figure.position(), (Point{-25, 10}));
    // Mirrored while it walks left; on arrival it is turned back to face right.
    EXPECT_EQ(figure.scaleX, -1);
    avatar.play_loop();
    EXPECT_EQ(figure.position(), (Point{-28, 10}));
    EXPECT_EQ(figure.scaleX, 1);
    EXPECT_EQ(avatar.getStatus(), ShuManager::SHU_STANDING);
}

TEST_F(StreetTest, EveryEleventhBashDropsCoinsThatASlidingFingerCollects) {
    enterStreet();
    struct Drop {
        double draw;
        std::size_t coins;
        double yen;
    };
    // The draws lie just below and just above 0.05 and 0.25, where the prize changes. The yen are
    // those of the whole drop, however many coins it is split into.
    for (const Drop drop : {Drop{0.045, 1, 1000}, {0.055, 2, 1000}, {0.245, 2, 1000}, {0.255, 3, 300}}) {
        const double before = savedata().money();
        bash(10);
        EXPECT_TRUE(coins().empty());
        // The first number decides the drop, and the lowest draw is queued behind it.
        luck.queued = {drop.draw, RiggedRandom::LOWEST};
        bash(1);
        ASSERT_EQ(coins().size(), drop.coins);
        game->down({20, 440});
        for (const Clip* coin : coins())
            game->move({coin->x, coin->y - 20});
        game->up({20, 440});
        // Picks up what the slide missed. The list is made anew each round, because a tap removes
        // coins from it.
        while (!coins().empty())
            tap(coins().back()->name);
        EXPECT_EQ(savedata().money() - before, drop.yen);
    }
    step(25);
    // 5000 + 1000 + 1000 + 1000 + 300. The header is read some frames later, not right after the
    // last coin.
    EXPECT_EQ(text("_hd.moneyMC.val_txt"), "8300円");
}

TEST_F(StreetTest, EveryStreetsNearestPropsStandWholeAboveTheFooterAndClearOfTheButtonsOnEveryScreen) {
    const std::string STAGE = "bgContainer.stageMC";
    // The screens differ in shape as well as size: one much taller in proportion than the first,
    // and one wider.
    for (const auto& [width, height] : {std::pair{640, 960}, {720, 1560}, {768, 1024}}) {
        // The screen size has to be set before startAt, which brings up the game on it.
        options.screenWidth = width;
        options.screenHeight = height;
        for (int area = 1; area <= Pro::STAGE_NUMS; ++area) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + ", " + Pro::getAreaName(area));
            startAt(SceneId::ScoutScene, "\"nowStageNo\":" + std::to_string(area));
            waitForCover();
            const Rect seen = main().visibleArea();
            // Where the footer's ad may lie, and what else keeps to the screen's lower edge.
            const Rect footer{seen.x, seen.bottom() - 100, seen.width, 100};
            // Measured from the stage and not from the screen, so on a taller screen the footer
            // lies lower than this line.
            constexpr double KERB = Main::stageHeight - 100;
            // Taken once for each area, while the props are measured afresh at every look.
            const Rect office = game->get("open_btn").stageBounds();
            // The sold-out sign as it stands once it has popped in.
            const Rect soldOut = game->get("noneMC").stageMatrix().apply(game->get("noneMC.#0.#0").localBounds());
            const auto& near = clip(STAGE + ".nearMC").children();
            ASSERT_FALSE(near.empty());
            // Over a few seconds, as the props move.
            for (int frame = 0; frame < 96; frame += 8, step(8)) {
                for (std::size_t i = 0; i < near.size(); ++i) {
                    const Rect prop = near[i]->stageBounds();
                    SCOPED_TRACE("prop " + std::to_string(i) + " at frame " + std::to_string(frame));
                    // Whole on the narrowest screen, above the footer, and standing on the kerb, which a screen
                    // no taller than the stage shows just above the footer.
                    EXPECT_GE(prop.x, std::max(seen.x, 0.0));
                    EXPECT_LE(prop.right(), std::min(seen.right(), 640.0));
                    EXPECT_LE(prop.bottom(), std::min(footer.y, KERB));
                    EXPECT_GE(prop.bottom(), KERB - 30);
                    EXPECT_TRUE(prop.intersected(office).isEmpty()) << "behind the office's button";
                    // The sold-out sign may hide a prop, or part of its height, but leaves no end of it beside it.
                    EXPECT_TRUE(prop.right() <= soldOut.x || prop.x >= soldOut.right() ||
                                (prop.x >= soldOut.x && prop.right() <= soldOut.right()));
                    // Starts after i, so each pair is compared once and no prop with itself.
                    for (std::size_t j = i + 1; j < near.size(); ++j)
                        EXPECT_TRUE(prop.intersected(near[j]->stageBounds()).isEmpty()) << "meets prop " << j;
                    // Named, such as Kanto's stairs, are what the row keeps clear of.
                    for (const auto& landmark : clip(STAGE).children())
                        if (!landmark->name.empty() && landmark.get() != &clip(STAGE + ".nearMC")) {
                            EXPECT_TRUE(prop.intersected(landmark->stageBounds()).isEmpty()) << landmark->name;
                        }
                }
                // The back aside, which reaches past every edge, what lies below the kerb stays wholly under the
                // footer of a screen no taller than the stage, and what moves there lies wholly above the footer or
                // wholly under it.
                for (const auto& other : clip(STAGE).children()) {
                    const Rect prop = other->stageBounds();
                    // Skips the near row, which was checked above, whatever starts at or above the
                    // visible top, and whatever ends at the kerb or higher. What is left reaches
                    // below the kerb and must therefore begin there.
                    if (other.get() == &clip(STAGE + ".nearMC") || prop.y <= seen.y ||
                        prop.bottom() <= Main::stageHeight - 100)
                        continue;
                    SCOPED_TRACE("a prop at " + std::to_string(prop.y));
                    EXPECT_GE(prop.y, Main::stageHeight - 100);
                    // Only clips are held to the footer's edge. On a taller screen a strip lies
                    // between kerb and footer, and a still picture may run from it into the
                    // footer.
                    if (dynamic_cast<const Clip*>(other.get())) {
                        EXPECT_TRUE(prop.bottom() <= footer.y || prop.y >= footer.y);
                    }
                }
            }
        }
    }
}

TEST_F(StreetTest, NoCoinIsLostToTheLimitTheCatalogueOrLeaving) {
    enterStreet(holding({1}));
    luck.always = RiggedRandom::HIGHEST;
    // Eight drops of four coins each, 100 yen apiece. Only 30 of the 32 fit in the street, and the
    // other two are paid out at once, hence 5200.
    bash(11 * 8);
    EXPECT_EQ(coins().size(), 30u);
    EXPECT_EQ(savedata().money(), 5200);
    events("sound");
    // With the street full, eleven more hits make no sound. The final sum shows that they brought
    // no coins either.
    bash(11);
    EXPECT_THAT(events("sound"), testing::IsEmpty());
    luck.always.reset();

    step();
    tap("levelMC._in.list_btn");
    waitForScene("ListScene");
    // Goes back from the list to the street, where the coins must still be lying.
    main().sceneController->toTaikiFukki();
    waitForScene("ScoutScene");
    waitForCover();
    tap(coins().back()->name);
    // One tap may take more than one coin, so only a smaller number is asked for.
    EXPECT_LT(coins().size(), 30u);

    step();
    tap("open_btn");
    waitForScene("StandbyScene");
    // All 32 coins count: those paid at the limit, those tapped, and those still lying there on
    // leaving, which makes 8200.
    EXPECT_EQ(savedata().money(), 5000 + 32 * 100);
}

} // namespace
} // namespace vumo
