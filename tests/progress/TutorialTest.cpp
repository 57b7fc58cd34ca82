#include "data/Pro.h"
#include "data/Savedata.h"
#include "data/WomanDataMasta.h"
#include "frame/Main.h"
#include "frame/SceneController.h"
#include "frame/TutorialOverlay.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "support/GameTest.h"

namespace vumo {
namespace {

using testing::Contains;
using testing::Each;
using testing::IsEmpty;

const std::string PHONE = "mySmartphone.menuBox.";
const std::string DIALOG = "/tutorial_pop._dialog";
const std::string FINGER = "/tutorial_pop.fingerMC";
const std::string DELTA = DIALOG + ".deltaMC";
const std::string ANSWER = "/tutorial_pop.answerMC";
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

    /// From the office's start button, in the first day's tutorial, up to the page that points at the first woman.
    void openTheFirstIntroduction() {
        tap(PHONE + "start_btn");
        waitForScene("GameScene");
        stepUntil([&] { return isShown(DIALOG) && page() == 15; });
        turnPage();
        waitAndTap("shoukai_pop._animation.touchArea");
        stepUntil([&] { return isShown(DIALOG) && page() == 16; });
    }
    /// Introduces the first woman with an honest photo, up to the page that points at the first date's ringing phone.
    void introduceTheFirstWoman() {
        tap("shoukai_pop.shoukai_interface._book.list1");
        for (const int text : {17, 18, 19, 20}) {
            stepUntil([&] { return isShown(DIALOG) && page() == text; });
            turnPage();
        }
        waitAndTap("shoukai_pop.kakou_menu._dialog._in.underMenu.btn1.btnMC");
        stepUntil([&] { return isShown("shoukai_pop._animation.produceWomanMC"); });
        tap("shoukai_pop._animation.touchArea");
        stepUntil([&] { return isShown(DIALOG) && page() == 21; });
    }

    /// Back in the office from the map, where the first visit's way to the street has brought the player.
    void comeBackFromTheMap() {
        enterHub();
        turnPage();
        turnPage();
        waitForPhone();
        tap(PHONE + "scout_icon.in_icon");
        waitForScene("MapScene");
        waitForPage();
        turnPage();
        waitAndTap("_header.back_btn");
        waitForScene("StandbyScene");
        waitForPage();
    }

    /// The first woman of the first day's street, up to the first frame on which her first answers slide in.
    void openFirstAnswers() {
        startAt(SceneId::ScoutScene, R"("days":1,"op":0)");
        meet(true);
        stepUntil([&] { return isShown(LINE); });
        tap(TALK_AREA);
        stepUntil([&] { return isShown(ANSWERS); });
    }
    /// Past the page that explains the answers, up to the first frame of the page that a wrong answer brings.
    void pointAtTheRightAnswer() {
        openFirstAnswers();
        stepUntil([&] { return isShown(DELTA); });
        tap(DIALOG);
        step();
        tap(answerButton(2));
        waitForPage();
    }
    /// The only woman whom the first level lets walk there.
    const WomanDataMasta& firstWoman() const { return *main().pro->getWomanAreaList(1)[1]; }
    std::string answerButton(int code) const {
        for (const char* box : {"1", "2", "3"})
            if (text(ANSWERS + ".answer" + box + "._in.naiyo_txt") == firstWoman().getSentakushi(1)[code])
                return ANSWERS + ".answer" + box + "._in";
        return "";
    }

    /// Taps the control where it stands, whether or not a finger can reach it there.
    void tapWhereItStands(const std::string& path) {
        const DisplayObject& control = game->get(path);
        game->tap(game->reach(control).value_or(control.stageBounds().centre()));
    }

    static inline const std::string ANSWERS = "scout_pop.selectBox";
    static inline const std::string TALK_AREA = "scout_pop._animation.tapArea";
    static inline const std::string LINE = "scout_pop._animation._in.talkBox.naiyo_txt";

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
    /// screen but for the edge of its cuff, over its whole tapping motion.
    void expectFingerBeside(const std::string& target) {
        const std::string buttons[] = {"hensai_icon", "kokyaku_icon", "scout_icon", "list_btn", "start_btn"};
        for (const Rect& hand : handOverItsMotion()) {
            for (const std::string& button : buttons) {
                if (button != target) {
                    EXPECT_TRUE(hand.intersected(game->get(PHONE + button).stageBounds()).isEmpty()) << button;
                }
            }
            const Rect seen = hand.intersected(main().visibleArea());
            EXPECT_GT(seen.width * seen.height, 0.9 * hand.width * hand.height);
            const Rect reach{hand.x - 20, hand.y - 20, hand.width + 40, hand.height + 40};
            EXPECT_FALSE(reach.intersected(game->get(PHONE + target).stageBounds()).isEmpty());
        }
    }

    /// Where the hand lies in each frame of its tapping motion, from the frame that it shows.
    std::vector<Rect> handOverItsMotion() {
        std::vector<Rect> hands;
        for (int frame = 0; frame < clip(FINGER).totalFrames(); ++frame, step())
            hands.push_back(game->get(FINGER).stageBounds());
        return hands;
    }

    /// Where the letters of a text lie on the screen.
    Rect letters(const std::string& path) const {
        const auto& field = dynamic_cast<const TextField&>(game->get(path));
        return field.stageMatrix().apply(field.textBounds());
    }

    /// Shows the page again while its target stands still: the finger must point from the side that it took when
    /// the target came to rest after sliding in, not from one that suited the target on its way.
    void expectTheSideOfTheTargetAtRest() {
        const double side = game->get(FINGER).rotation;
        main().tutorial_pop->_start(page());
        stepUntil([&] { return isShown(FINGER); });
        EXPECT_EQ(game->get(FINGER).rotation, side);
    }

    /// Watches a page for five seconds, as a player who reads it before tapping: once the finger shows, it keeps
    /// the side it points from, and its tip stays on the target as the target slides in, pulses or rings. Gives
    /// where the tip was at each step that it showed.
    std::vector<Point> expectFingerSteady(const std::string& target) {
        std::optional<double> turn;
        std::vector<Point> tips;
        int turns = 0, strays = 0;
        for (int frame = 0; frame < 120; ++frame, step()) {
            const DisplayObject& finger = game->get(FINGER);
            if (!finger.isShown()) {
                EXPECT_FALSE(turn) << "the finger went away at step " << frame;
                continue;
            }
            tips.push_back(finger.localToGlobal());
            turns += turn && *turn != finger.rotation;
            turn = finger.rotation;
            const Rect box = game->get(target).stageBounds();
            strays += !Rect{box.x - 2, box.y - 2, box.width + 4, box.height + 4}.contains(tips.back());
        }
        EXPECT_EQ(turns, 0) << target;
        EXPECT_EQ(strays, 0) << target;
        EXPECT_GT(tips.size(), 96) << target;
        return tips;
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
    for (const auto& [width, height] : {std::pair{640, 960}, {720, 1560}, {768, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        options.screenWidth = width;
        options.screenHeight = height;
        enterHub(holding({1}));
        ASSERT_EQ(page(), 13);
        // The smartphone slides in under the page, and then its start button pulses.
        expectFingerSteady(PHONE + "start_btn");
        expectFingerBeside("start_btn");
        expectTheSideOfTheTargetAtRest();
        openTheFirstIntroduction();
        const std::string book = "shoukai_pop.shoukai_interface._book.list1";
        expectFingerSteady(book);
        // The page teaches matching the woman to the man's wishes: the line leaves them whole, and the hand, over
        // its whole tapping motion, leaves them and the first tab's star and number whole, and the woman's match
        // readable but for what the corner of its box may graze.
        const auto& pages = clip(DIALOG).children();
        const auto line = std::ranges::find_if(pages, [](const auto& each) { return each->isShown(); });
        ASSERT_NE(line, pages.end());
        const std::string wishes = "shoukai_pop._animation.typeBox.type_txt";
        const std::string tab = "shoukai_pop.shoukai_interface._book.mytabs.rank1.";
        const Rect whole[] = {letters(wishes + "1"), letters(wishes + "2"), letters(wishes + "3"),
                              game->get(tab + "#4").stageBounds(), letters(tab + "rank_txt")};
        for (const Rect& said : whole)
            EXPECT_TRUE((*line)->stageBounds().intersected(said).isEmpty());
        const Rect match = letters(book + ".feels.per_txt");
        for (const Rect& hand : handOverItsMotion()) {
            for (const Rect& said : whole)
                EXPECT_TRUE(hand.intersected(said).isEmpty());
            const Rect hidden = hand.intersected(match);
            EXPECT_LT(hidden.width * hidden.height, 0.1 * match.width * match.height);
        }
        introduceTheFirstWoman();

        // The first date's phone pops up and rings. The tip holds still on its round button, of radius 80 about its
        // origin, whatever the rings and the shake draw around it.
        const Point phone = game->get("tel_icon").localToGlobal();
        const std::vector<Point> tips = expectFingerSteady("tel_icon");
        for (const Point& tip : tips) {
            EXPECT_LE(std::hypot(tip.x - phone.x, tip.y - phone.y), 84);
            EXPECT_LE(std::hypot(tip.x - tips.front().x, tip.y - tips.front().y), 0.01);
        }
    }
}

TEST_F(TutorialTest, TheHandIsJudgedOverItsWholeTappingMotionWhereverItStandsInIt) {
    // A page that points at a plain button alone on the screen, with nothing but the page's own line about it.
    startAt(SceneId::StandbyScene);
    for (const auto& child : main().children())
        child->visible = false;
    struct Rules : TutorialObserver {
        DisplayObject* button = nullptr;
        TutorialPage tutorialPage(int) override { return {.target = button}; }
    } rules;
    auto& fixture = *main().addNew<Container>("fixture");
    rules.button = fixture.addNew<Shape>("button", Rect{-100, -30, 200, 60}).get();
    rules.button->moveTo({320, 630});
    TutorialOverlay& overlay = main().getTutorialPop(rules);
    const auto showFinger = [&] {
        overlay._start(4);
        stepUntil([&] {
            overlay.play_loop();
            return isShown(FINGER);
        });
    };

    // With nothing in the way, the hand lifts from the button and presses in by turns.
    showFinger();
    const Point tip = game->get(FINGER).localToGlobal();
    const std::vector<Rect> hands = handOverItsMotion();
    Rect reach = hands.front(), always = hands.front();
    for (const Rect& hand : hands) {
        reach = reach.united(hand);
        always = always.intersected(hand);
    }
    // A line at the far end of the hand, which it covers only while it lifts: the finger must point from elsewhere,
    // and from the same side whatever frame of its motion it stands at when it comes.
    Rect lifting = always;
    if (reach.height > always.height) {
        lifting.height = always.y - reach.y - 1;
        lifting.y = always.centre().y < tip.y ? reach.y : always.bottom() + 1;
    } else {
        lifting.width = always.x - reach.x - 1;
        lifting.x = always.centre().x < tip.x ? reach.x : always.right() + 1;
    }
    ASSERT_GT(lifting.width * lifting.height, 0);
    auto line = fixture.addNew<TextField>("line", lifting, TextStyle{});
    line->setText("ここ");
    std::optional<double> side;
    for (int motion = 1; motion <= clip(FINGER).totalFrames(); ++motion) {
        clip(FINGER).gotoAndStop(motion);
        showFinger();
        side = side.value_or(game->get(FINGER).rotation);
        EXPECT_EQ(game->get(FINGER).rotation, *side) << "from frame " << motion;
        for (const Rect& hand : handOverItsMotion())
            EXPECT_TRUE(hand.intersected(line->stageBounds()).isEmpty()) << "from frame " << motion;
    }
    overlay._stop();
}

TEST_F(TutorialTest, AfterTheFirstDaysTripleOneTheBossSpeaksOverTheCustomersLastWordsWhole) {
    enterHub(holding({1}));
    waitForPhone();
    openTheFirstIntroduction();
    step(20);
    introduceTheFirstWoman();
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

/// A player who taps at what the page is about to point at, wherever it stands, on any frame from the page's first
/// until its hand shows: each tap does what the page asks, or nothing at all, and then the hand comes as it would have.
TEST_F(TutorialTest, ATapBeforeTheHandDoesWhatThePageAsksOrNothing) {
    struct Case {
        const char* name;
        std::function<void()> arrive;
        std::function<std::string()> control;
        /// The one page that may show meanwhile, and the mark that it shows once it is ready.
        int page;
        std::string hand;
        /// What the page asks for has been done.
        std::function<bool()> asked;
        /// What a tap that does nothing leaves as it was.
        std::function<std::string()> state;
    };
    const auto scene = [&] { return std::string(game->sceneName()); };
    const auto line = [&] { return text(LINE); };
    // The answers slide in before the page that explains them, and only a tap on that page closes it.
    const auto explained = [&] { return !isRunning() && page() == 10 && line() == firstWoman().getFirstTalk(); };
    const Case cases[] = {
        {"the day's start", [&] { enterHub(holding({1})); }, [] { return PHONE + "start_btn"; }, 13, FINGER,
         [&] { return scene() == "GameScene" && !isRunning(); }, scene},
        {"the way to the map, once more", [&] { comeBackFromTheMap(); }, [] { return PHONE + "scout_icon.in_icon"; }, 4,
         FINGER, [&] { return scene() == "MapScene"; }, scene},
        {"a wrong answer", [&] { openFirstAnswers(); }, [&] { return answerButton(2); }, 10, DELTA, explained, line},
        {"the right answer", [&] { openFirstAnswers(); }, [&] { return answerButton(1); }, 10, DELTA, explained, line},
        {"the right answer, pointed at", [&] { pointAtTheRightAnswer(); }, [&] { return answerButton(1); }, 11, ANSWER,
         [&] { return !isRunning() && line() == firstWoman().getScoutReactions(1)[1]; }, line},
    };
    for (const Case& each : cases) {
        each.arrive();
        const int handAt = stepUntil([&] { return isShown(each.hand); });
        const std::string untouched = each.state();
        for (int frame = 0; frame <= handAt; ++frame) {
            each.arrive();
            step(frame);
            const std::string home = scene();
            tapWhereItStands(each.control());
            std::vector<int> pages;
            bool handAsBefore = false;
            for (int later = frame + 1; later <= handAt + 30; ++later) {
                step();
                if (scene() == home && isRunning() && isShown(DIALOG))
                    pages.push_back(page());
                if (later == std::max(handAt, frame + 1))
                    handAsBefore = isShown(each.hand) && each.state() == untouched;
            }
            EXPECT_THAT(pages, Each(each.page)) << each.name << ", tapped on frame " << frame;
            EXPECT_TRUE(each.asked() || handAsBefore) << each.name << ", tapped on frame " << frame;
        }
    }
}

} // namespace
} // namespace vumo
