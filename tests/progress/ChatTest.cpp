/*
 * Plays the HensaiScene, where the player talks with the boss and pays off a debt in steps. Tests
 * open the chat at a chosen debt step and amount of money, pick a line from the footer's menu, and
 * record which message arrives in which frame. Those timelines are compared whole, so an extra,
 * missing or late message fails the test. The remaining tests check saving, the ending, the boss's
 * card and the layout of the messages.
 */
#include "data/BitmapDataMaster.h"
#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "progress/chat/FitTalkBox.h"
#include "support/GameTest.h"

namespace vumo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string TALK = "_fotter._in.kaiwa_btn";
const std::string MONEY_READY = "_fotter._in.btn1";
const std::string SMALL_TALK = "_fotter._in.btn2";
const std::string PAY = "hensai_pop._in._dialog.done_btn";
const std::string CANCEL = "hensai_pop._in._dialog.cancel_btn";

class ChatTest : public GameTest {
protected:
    using Timeline = std::vector<std::pair<int, std::string>>;
    // The step reached by the last payment, so the step before it, 49, is the last with something
    // to pay.
    static constexpr int PAID_OFF = 50;

    // The extra keys are appended as they are, so they must begin with a comma.
    void openChat(int debtStep, int money = 0, const std::string& moreKeys = "") {
        startAt(SceneId::HensaiScene,
                "\"debt_step\":" + std::to_string(debtStep) + ",\"money\":" + std::to_string(money) + moreKeys);
    }

    // Running the footer's whole timeline lets the menu finish opening before the choice is
    // tapped.
    void choose(const std::string& choice) {
        waitAndTap(TALK);
        step(clip("_fotter").totalFrames());
        tap(choice);
    }

    // The dialog counts as shown while it is still moving in, so its last frame is awaited too
    // before the buttons are used.
    void openDialog() {
        choose(MONEY_READY);
        stepUntil([&] { return isShown("hensai_pop") && clip("hensai_pop._in").isAtLastFrame(); });
    }

    Clip& log() const { return clip("_talkContainer"); }
    // Needs at least one message in the log.
    Clip& newest() const { return dynamic_cast<Clip&>(*log().children().back()); }

    // An entry with a text field is described by its words. Otherwise its picture is matched
    // against the seven stamps, and "?" stands for an entry that matches none, so that it shows up
    // in a failed comparison.
    std::string describe(const Clip& entry) const {
        if (const auto* words = dynamic_cast<TextField*>(entry.find("talk_txt")))
            return withoutPhraseEnds(words->htmlText());
        for (int stamp = 1; stamp <= 7; ++stamp)
            if (entry.child<Bitmap>("stampContainer.stamp").picture == main().bitmapDataMaster->getStampImage(stamp))
                return "stamp " + std::to_string(stamp);
        return "?";
    }

    /// What happens in which of the next frames, up to the dialog's opening or the scene's end.
    Timeline watch(int frames = 250) {
        Timeline seen;
        for (int frame = 1; frame <= frames; ++frame) {
            // Counted before the step, so that growth belongs to this frame. Frames are numbered
            // from the call of watch, not from the scene's start, and two messages in one frame
            // would be recorded as the newest alone.
            const int before = log().numChildren();
            step();
            // Checked before the log is read again, because the log belongs to the chat and cannot
            // be looked up once the scene has changed.
            if (game->sceneName() != "HensaiScene" || isShown("hensai_pop")) {
                seen.emplace_back(frame, game->sceneName() == "HensaiScene" ? "dialog" : "leaves");
                break;
            }
            if (log().numChildren() > before)
                seen.emplace_back(frame, describe(newest()));
        }
        return seen;
    }

    static std::string green(std::string_view word) { return MyUtil::colored(word, "#66FF33"); }
};

TEST_F(ChatTest, OfferingMoneyBringsTheQuestionAndThenTheDialog) {
    openChat(1);
    EXPECT_TRUE(isShown("letMC"));
    choose(MONEY_READY);
    EXPECT_FALSE(isShown("letMC"));
    EXPECT_EQ(
        watch(),
        (Timeline{{5, "社長ぉ～、お金の準備ができやした～！"}, {69, "なんだ？金が用意できたのか？"}, {109, "dialog"}}));
    EXPECT_EQ(text("hensai_pop._in._dialog.cost_txt"), "6000円");
    // The boss leans out of the dialog below the header, whose remaining debt then reads whole at its longest.
    stepUntil([&] { return clip("hensai_pop._in").isAtLastFrame(); });
    EXPECT_EQ(text("_header.debt_txt"), "10億0000万0000円");
    EXPECT_FALSE(overlap("hensai_pop._in._dialog.bossMC", "_header.debt_txt"));
}

// The sizes are set before the chat is opened, since the game starts with them. The hand is then
// checked in each frame of its motion: it must touch the talk button but neither the hero's icon
// nor its own balloon.
TEST_F(ChatTest, TheHintPointsAtTheTalkButtonAndLeavesTheHerosIconInSight) {
    for (const auto& [width, height] : {std::pair{640, 960}, {720, 1560}, {768, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        options.screenWidth = width;
        options.screenHeight = height;
        openChat(1);
        ASSERT_TRUE(isShown("letMC"));
        const Rect talk = game->get(TALK).stageBounds(), hero = game->get("_fotter._in.#5").stageBounds();
        for (int frame = 0; frame < clip("letMC").totalFrames(); ++frame, step()) {
            const Rect hand = game->get("letMC.#1").stageBounds(), balloon = game->get("letMC.#0").stageBounds();
            EXPECT_TRUE(hand.intersected(hero).isEmpty()) << "at frame " << frame;
            EXPECT_TRUE(hand.intersected(balloon).isEmpty()) << "at frame " << frame;
            EXPECT_FALSE(hand.intersected(talk).isEmpty()) << "at frame " << frame;
        }
    }
}

TEST_F(ChatTest, APaymentIsAnsweredWithWhatItOpens) {
    // Each case is keyed by the step before the payment and lists only what follows the two
    // messages common to them all.
    const std::pair<int, Timeline> cases[] = {
        {1,
         {{99, green("北海道") + "地方に" + green("宣伝カー") + "を用意してやったぞ！これを使ってもっと稼ぐんだぞ"},
          {129, "stamp 5"}}},
        {2, {{99, "stamp 6"}}},
        {3, {{99, "どうだ？" + green("東北") + "地方へ進出してみねぇか？"}, {129, "stamp 4"}}},
    };
    // Taken by copy, because the common messages are inserted in front and the table itself is
    // constant.
    for (auto [debtStep, expected] : cases) {
        openChat(debtStep, 100000);
        openDialog();
        tap(PAY);
        expected.insert(expected.begin(), {{6, "社長ぉー！お金を振込みましたよ～！"},
                                           {69, "おう、最近頑張ってるな！この調子で頑張るんだぞ"}});
        EXPECT_EQ(watch(), expected) << "from step " << debtStep;
    }
}

// 6000 yen against a price of 6000 leaves 0, and the debt falls from 1,000,000,000 to 999,994,000.
TEST_F(ChatTest, TheExactAmountPaysAndIsSavedAtOnce) {
    openChat(1, 6000);
    openDialog();
    events("sound");
    tap(PAY);
    // No frame is stepped between the tap and this check, so the payment must be stored while the
    // tap is handled and not when its animation ends.
    EXPECT_EQ(stored("money"), 0);
    EXPECT_EQ(stored("debt_step"), 2);
    step();
    EXPECT_EQ(events("sound").size(), 2u);
    EXPECT_TRUE(isShown("_header.payEffect"));
    EXPECT_EQ(text("_header.money_txt"), "0円");
    EXPECT_EQ(text("_header.debt_txt"), "9億9999万4000円");
    tap("_header.back_btn");
    waitForScene("StandbyScene");
}

TEST_F(ChatTest, OneYenShortCanOnlyApologise) {
    openChat(1, 5999);
    openDialog();
    // The pay button is dimmed and silent, but it stays on screen; only cancelling carries the
    // conversation on.
    EXPECT_DOUBLE_EQ(clip(PAY).brightness, -0.3);
    events("sound");
    tap(PAY);
    EXPECT_THAT(events("sound"), IsEmpty());
    tap(CANCEL);
    EXPECT_EQ(watch(), (Timeline{{6, "すんませぇ～ん、お金無かったっす～"},
                                 {59, "テメェ！病院に送られテェのか！！"},
                                 {79, "stamp 1"}}));
    EXPECT_EQ(savedata().money(), 5999);
    EXPECT_EQ(savedata().debt_step(), 1);
}

TEST_F(ChatTest, TheTalkButtonWaitsForTheBossToFinish) {
    openChat(1);
    choose(SMALL_TALK);
    // The loop covers 78 frames and taps in each of them, so no early frame can let the menu open.
    // The boss's last line comes in frame 79, and from then on the button works.
    for (int frame = 1; frame < 79; ++frame) {
        step();

        tap(TALK);
        ASSERT_FALSE(isShown(SMALL_TALK)) << "in frame " << frame;
    }
    EXPECT_EQ(describe(newest()), "stamp 3");
    EXPECT_EQ(watch(1), (Timeline{{1, "暇してるならスカウトにいってこい！！"}}));
    tap(TALK);
    EXPECT_TRUE(isShown(SMALL_TALK));
}

TEST_F(ChatTest, TheLastPaymentLeadsThroughTheEndingToTheTitle) {
    // This is exactly the price of the last step, as the stored 0 below confirms.
    openChat(PAID_OFF - 1, 55613000);
    openDialog();
    tap(PAY);
    EXPECT_EQ(watch(), (Timeline{{6, "社長ぉー！お金を振込みましたよ～！"},
                                 {69, "よく頑張ったな、10億完済だ"},
                                 {99, "stamp 6"},
                                 {129, "やるじゃねぇか！10億きっちり払ったな！"},
                                 {158, "leaves"}}));
    waitForScene("MovieScene");
    EXPECT_EQ(main().playMovieNo, Main::Movie::Ending);

    // Taps on every check while the movie runs, to get through it, and stops once the title is
    // there so that nothing on the title is pressed.
    stepUntil([&] {
        if (game->sceneName() == "MovieScene")
            game->tap(Point{320, 400});
        return game->sceneName() == "TitleScene";
    });
    EXPECT_EQ(stored("debt_step"), PAID_OFF);
    EXPECT_EQ(stored("money"), 0);
    // This flag keeps the ending from starting again on entry to the chat.
    EXPECT_EQ(stored("edPlayFlg"), 1);
    waitAndTap("titleMC.ed_btn._in");
    waitForScene("MovieScene");
}

// The save has everything paid but no ending flag, so the boss speaks in frame 30 without a tap
// and the scene leaves in frame 59.
TEST_F(ChatTest, AnUnseenEndingStartsOnEntry) {
    openChat(PAID_OFF);
    EXPECT_EQ(watch(), (Timeline{{30, "やるじゃねぇか！10億きっちり払ったな！"}, {59, "leaves"}}));
}

TEST_F(ChatTest, AfterTheEndingThereIsNothingToPay) {
    openChat(PAID_OFF, 1000, R"(,"edPlayFlg":1)");
    EXPECT_FALSE(isShown("letMC"));
    EXPECT_EQ(text(MONEY_READY + ".in_txt"), "社長ぉ～、女の子紹介しましょうかぁ～？");
    choose(MONEY_READY);
    // If the dialog still opened, watch would have ended with "dialog", so these two lines also
    // prove that it does not.
    EXPECT_EQ(watch(), (Timeline{{5, "社長ぉ～、女の子紹介しましょうかぁ～？"},
                                 {69, "てめぇ！この前もそんな事言って写真と違うヤツよこしやがったじゃねぇか！！"}}));
}

TEST_F(ChatTest, TheBossCardHoldsTheConversationStill) {
    openChat(5);
    choose(SMALL_TALK);
    // Sixty frames are long enough for the boss's first answer, the second entry of the log, whose
    // icon opens his card.
    step(60);
    tap("_talkContainer.#1.shacho_icon");
    step();
    EXPECT_FALSE(isShown("prof_pop.close_btn"));
    EXPECT_THAT(watch(), IsEmpty());

    const std::string comment = main().pro->debtMasta.getHitokoto(5);
    EXPECT_EQ(text("prof_pop._dialog.hitokoto_txt"), comment);
    tap("prof_pop.tw_btn");
    EXPECT_THAT(events("share"), ElementsAre(HasSubstr("社長：｢" + comment + "｣")));
    tap("prof_pop.close_btn");
    // The 60 frames before the tap and the one after it are spent, so 18 of the 79 remain. The 250
    // frames watched with the card open do not count.
    EXPECT_EQ(watch(), (Timeline{{79 - 61, "暇してるならスカウトにいってこい！！"}}));
}

TEST_F(ChatTest, TheBossCardSharesHisCommentWithoutWhereItsPhrasesEnd) {
    openChat(14);
    const std::string comment = main().pro->debtMasta.getHitokoto(14);
    // Makes sure that this step's comment has phrase ends at all; without them the checks below
    // would prove nothing.
    ASSERT_NE(withoutPhraseEnds(comment), comment);
    choose(SMALL_TALK);
    step(60);
    tap("_talkContainer.#1.shacho_icon");
    waitAndTap("prof_pop.tw_btn");
    EXPECT_EQ(text("prof_pop._dialog.hitokoto_txt"), withoutPhraseEnds(comment));
    EXPECT_THAT(events("share"), ElementsAre(HasSubstr("社長：｢" + withoutPhraseEnds(comment) + "｣")));
}

TEST_F(ChatTest, ALongConversationKeepsItsNewestMessageAboveTheFooter) {
    openChat(1);
    for (int round = 0; round < 4; ++round) {
        choose(SMALL_TALK);
        // Ninety frames outlast the 79 a conversation takes, so the talk button is free again for
        // the next round.
        step(90);
    }
    // The bubble's lower edge may lie between 10 and 70 above the footer.
    EXPECT_NEAR(newest().child("_fukidashi").stageBounds().bottom(), clip("_fotter").y - 40, 30);
    goTo(SceneId::HensaiScene);
    EXPECT_EQ(log().numChildren(), 0);
}

TEST_F(ChatTest, ABubbleFitsItsTextAndWrapsALongOne) {
    openChat(1);
    for (const std::string line : {"おう", "この前もそんな事言って写真と違うヤツよこしやがったな"}) {
        const auto entry = std::make_shared<FitTalkBoxR>();
        entry->writeText(line, 0);
        const Rect words = entry->child<TextField>("talk_txt").bounds();
        const Rect bubble = entry->child("_fukidashi").bounds();
        // Both directions are checked: the long line is held to 310 and the short one must not be
        // that wide.
        EXPECT_EQ(words.width == 310, line != "おう");
        // At 310 the bubble is 370 wide. With the text 20 from its left edge, 40 remain on the
        // right. Its top at minus half its height centres it on the entry's origin.
        EXPECT_DOUBLE_EQ(bubble.width, words.width + 60);
        EXPECT_DOUBLE_EQ(bubble.height, words.height + 20);
        EXPECT_DOUBLE_EQ(words.x, bubble.x + 20);
        EXPECT_DOUBLE_EQ(bubble.y, -bubble.height / 2);
    }
}

} // namespace
} // namespace vumo
