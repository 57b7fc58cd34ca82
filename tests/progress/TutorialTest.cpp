#include "data/Savedata.h"
#include "frame/Main.h"
#include "frame/SceneController.h"
#include "frame/TutorialOverlay.h"
#include "runtime/display/TextField.h"
#include "support/GameTest.h"

namespace vumo {
namespace {

using testing::Contains;
using testing::IsEmpty;

const std::string PHONE = "mySmartphone.menuBox.";
const std::string DIALOG = "/tutorial_pop._dialog";
const std::string FINGER = "/tutorial_pop.fingerMC";
/// The steps for which a fresh page takes no tap.
constexpr int GUARD = 7;

/// The first day in the office, where the tutorial shows the player the way to the street and to the day.
class TutorialTest : public GameTest {
protected:
    /// A player on the first day, with the tutorial under way; later keys win.
    void enterHub(const std::string& keys = "") {
        startAt(SceneId::StandbyScene, R"("days":1,"op":0)" + (keys.empty() ? "" : "," + keys));
        waitForPage();
    }
    void visitHubAgain() {
        goTo(SceneId::StandbyScene);
        waitForPage();
    }
    void waitForPage() {
        stepUntil([&] { return isShown(DIALOG); });
    }
    /// Waits out the guard of a page that points at the smartphone, the smartphone's opening, and the finger's
    /// choice of where to point from once the phone stands still.
    void waitForPhone() {
        step(GUARD);
        stepUntil([&] { return clip("mySmartphone").isAtLastFrame(); });
        stepUntil([&] { return isShown(FINGER); });
    }

    int page() const { return clip(DIALOG).currentFrame(); }
    bool isRunning() const { return main().tutorial_pop && main().tutorial_pop->startFlg; }

    /// Taps the page once its guard is over, and lets the overlay take the tap.
    void turnPage() {
        step(GUARD);
        tap(DIALOG);
        step();
    }

    /// Taps a button of the smartphone, which must not answer.
    void expectLocked(const std::string& button) {
        events("sound");
        tap(PHONE + button);
        step(3);
        EXPECT_THAT(events("sound"), IsEmpty()) << button;
        EXPECT_EQ(game->sceneName(), "StandbyScene") << button;
    }

    /// The finger reaches its target but leaves the smartphone's other buttons readable, and its hand stays on the
    /// screen but for the edge of its cuff.
    void expectFingerBeside(const std::string& target) {
        const std::string buttons[] = {"hensai_icon", "kokyaku_icon", "scout_icon", "list_btn", "start_btn"};
        for (const std::string& button : buttons) {
            if (button != target) {
                EXPECT_FALSE(overlap(FINGER, PHONE + button)) << button;
            }
        }
        const Rect hand = game->get(FINGER).stageBounds();
        const Rect seen = hand.intersected(main().visibleArea());
        EXPECT_GT(seen.width * seen.height, 0.9 * hand.width * hand.height);
        const Rect reach{hand.x - 20, hand.y - 20, hand.width + 40, hand.height + 40};
        EXPECT_FALSE(reach.intersected(game->get(PHONE + target).stageBounds()).isEmpty());
    }

    /// Watches a page for five seconds, as a player who reads it before tapping: once the finger shows, it keeps
    /// the side it points from, and its tip stays on the target as the target slides in, pulses or rings.
    void expectFingerSteady(const std::string& target) {
        std::optional<double> turn;
        int shown = 0, turns = 0, strays = 0;
        for (int frame = 0; frame < 120; ++frame, step()) {
            const DisplayObject& finger = game->get(FINGER);
            if (!finger.isShown()) {
                EXPECT_FALSE(turn) << "the finger went away at step " << frame;
                continue;
            }
            ++shown;
            turns += turn && *turn != finger.rotation;
            turn = finger.rotation;
            const Rect box = game->get(target).stageBounds();
            strays += !Rect{box.x - 2, box.y - 2, box.width + 4, box.height + 4}.contains(finger.localToGlobal());
        }
        EXPECT_EQ(turns, 0) << target;
        EXPECT_EQ(strays, 0) << target;
        EXPECT_GT(shown, 96) << target;
    }
};

TEST_F(TutorialTest, APageTakesNoHurriedTapAndTheOfficeThenLeadsOnlyToTheMap) {
    enterHub();
    ASSERT_EQ(page(), 2);
    events("sound");
    tap(DIALOG);
    step();
    EXPECT_EQ(page(), 2);
    EXPECT_THAT(events("sound"), IsEmpty());

    turnPage();
    EXPECT_EQ(page(), 3);
    EXPECT_THAT(events("sound"), Contains("ClickSound"));
    // A turned page is guarded again, without the delay.
    tap(DIALOG);
    step();
    EXPECT_EQ(page(), 3);

    turnPage();
    ASSERT_EQ(page(), 4);
    waitForPhone();
    expectFingerBeside("scout_icon");
    for (const char* button : {"list_btn", "hensai_icon.in_icon", "kokyaku_icon.in_icon", "start_btn"})
        expectLocked(button);
    tap(PHONE + "scout_icon.in_icon");
    waitForScene("MapScene");
    waitForPage();
    EXPECT_EQ(page(), 5);
}

TEST_F(TutorialTest, ALaterVisitPointsAtOnceAndTheSecondDayEndsTheTutorial) {
    enterHub();
    ASSERT_EQ(page(), 2);
    visitHubAgain();
    EXPECT_EQ(page(), 4);

    enterHub(holding({1}));
    ASSERT_EQ(page(), 13);
    waitForPhone();
    expectFingerBeside("start_btn");
    expectLocked("scout_icon.in_icon");
    tap(PHONE + "start_btn");
    step();
    EXPECT_FALSE(isRunning());
    waitForScene("GameScene");

    // A woman in the club brings the way to the day back on every visit of the first day.
    enterHub(holding({1}));
    EXPECT_EQ(page(), 13);

    enterHub(holding({1}) + R"(,"days":2)");
    EXPECT_EQ(page(), 27);
    EXPECT_EQ(stored("op"), 1);
    EXPECT_TRUE(main().savedata->getTutorialFinishFlg());
}

TEST_F(TutorialTest, TheFingerKeepsItsSideWhileTheFirstDaysTargetsSlideInPulseAndRing) {
    enterHub(holding({1}));
    ASSERT_EQ(page(), 13);
    // The smartphone slides in under the page, and then its start button pulses.
    expectFingerSteady(PHONE + "start_btn");
    tap(PHONE + "start_btn");
    waitForScene("GameScene");

    stepUntil([&] { return isShown(DIALOG) && page() == 15; });
    turnPage();
    waitAndTap("shoukai_pop._animation.touchArea");
    stepUntil([&] { return isShown(DIALOG) && page() == 16; });
    const std::string book = "shoukai_pop.shoukai_interface._book.list1";
    expectFingerSteady(book);
    tap(book);
    for (const int text : {17, 18, 19, 20}) {
        stepUntil([&] { return isShown(DIALOG) && page() == text; });
        turnPage();
    }
    waitAndTap("shoukai_pop.kakou_menu._dialog._in.underMenu.btn1.btnMC");
    stepUntil([&] { return isShown("shoukai_pop._animation.produceWomanMC"); });
    tap("shoukai_pop._animation.touchArea");

    // The first date's phone pops up and rings.
    stepUntil([&] { return isShown(DIALOG) && page() == 21; });
    expectFingerSteady("tel_icon");
}

TEST_F(TutorialTest, AfterTheFirstDaysTripleOneTheBossSpeaksOverTheCustomersLastWordsWhole) {
    enterHub(holding({1}));
    waitForPhone();
    tap(PHONE + "start_btn");
    waitForScene("GameScene");
    stepUntil([&] { return isShown(DIALOG) && page() == 15; });
    turnPage();
    waitAndTap("shoukai_pop._animation.touchArea");
    stepUntil([&] { return isShown(DIALOG) && page() == 16; });
    step(20);
    tap("shoukai_pop.shoukai_interface._book.list1");
    for (const int text : {17, 18, 19, 20}) {
        stepUntil([&] { return isShown(DIALOG) && page() == text; });
        turnPage();
    }
    waitAndTap("shoukai_pop.kakou_menu._dialog._in.underMenu.btn1.btnMC");
    stepUntil([&] { return isShown("shoukai_pop._animation.produceWomanMC"); });
    tap("shoukai_pop._animation.touchArea");
    stepUntil([&] { return isShown(DIALOG) && page() == 21; });
    step(20);
    tap("tel_icon");
    stepUntil([&] { return isShown("claim_pop.talkBoxies.forMan"); });
    tap("claim_pop.talkBoxies.tapArea");
    for (const int text : {22, 23}) {
        stepUntil([&] { return isShown(DIALOG) && page() == text; });
        turnPage();
    }
    for (int die = 0; die < 3; ++die) {
        stepUntil([&] { return isShown("claim_pop.battle_pop.stMC" + std::to_string(die + 1)); });
        game->tap(Point{320 + (die - 1) * 208.0, 540});
        step();
    }
    waitAndTap("claim_pop.battle_pop.closeTapArea");
    // His last words come with the boss's laugh, which lies over them whole rather than leaving a line under it.
    const std::string WORDS = "claim_pop.talkBoxies.forMan.";
    for (const int text : {24, 25, 26}) {
        stepUntil([&] { return isShown(DIALOG) && page() == text; });
        step(8);
        ASSERT_TRUE(isShown(WORDS + "talk_txt")) << text;
        const auto& pages = clip(DIALOG).children();
        const auto shown = std::ranges::find_if(pages, [](const auto& each) { return each->isShown(); });
        const Rect box = dynamic_cast<const Container&>(**shown).find("box")->stageBounds();
        const auto covers = [&](const Rect& under) {
            return box.x <= under.x && box.y <= under.y && box.right() >= under.right() &&
                   box.bottom() >= under.bottom();
        };
        for (const char* said : {"name_txt", "talk_txt"}) {
            const auto& field = dynamic_cast<const TextField&>(game->get(WORDS + said));
            EXPECT_TRUE(covers(field.stageMatrix().apply(field.textBounds()))) << text << " " << said;
        }
        EXPECT_TRUE(covers(game->get(WORDS + "#0.tap_mark").stageBounds())) << text;
        turnPage();
    }
}

TEST_F(TutorialTest, ABoxAtTheTopHoldsItsBossAndStaysOnTheScreen) {
    enterHub();
    // The street, the scouting talk, the photo plans and the dice.
    for (const int frame : {9, 10, 17, 22}) {
        main().tutorial_pop->_start(frame);
        step(10);
        const auto& pages = clip(DIALOG).children();
        const auto page = std::ranges::find_if(pages, [](const auto& each) { return each->isShown(); });
        ASSERT_NE(page, pages.end()) << frame;
        const auto& shown = dynamic_cast<const Container&>(**page);
        const Rect box = shown.find("box")->stageBounds(), boss = shown.find("boss")->stageBounds();
        EXPECT_EQ(boss.intersected(box), boss) << frame;
        EXPECT_EQ(box.intersected(main().visibleArea()), box) << frame;
    }
}

} // namespace
} // namespace vumo
