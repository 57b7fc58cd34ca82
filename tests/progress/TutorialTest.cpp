#include "data/Savedata.h"
#include "frame/Main.h"
#include "frame/SceneController.h"
#include "frame/TutorialOverlay.h"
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
    /// Waits out the guard of a page that points at the smartphone, and the smartphone's opening.
    void waitForPhone() {
        step(GUARD);
        stepUntil([&] { return clip("mySmartphone").isAtLastFrame(); });
        step();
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
