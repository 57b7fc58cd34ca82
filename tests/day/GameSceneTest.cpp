/*
 * Plays business days tap by tap through the helpers of the fixture and compares the screen, the
 * savings in memory and the stored ones. Chance is steered through `luck`: queued draws are used
 * up one by one, while `always` holds for each draw until it is reset. A date therefore starts
 * with `beginDate`, which returns once its queued draw is spent, then `always` is set to decide
 * the outcome, and `waitForOutcome` runs the frames to it. The next man can only be picked after
 * that.
 */
#include "day/DayTest.h"
#include "day/HeaderMC.h"

namespace vumo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(DayTest, AWholeDayAddsUpAndIsSavedOnlyByTheLastButton) {
    openClub();
    // The factor lasts for this day only: it must be back at 1 once the last button has closed the
    // day.
    main().dayBairitsu = 2;
    double photos = 0;
    for (int date = 1; date <= GameScene::DAY_OF_NORMA; ++date) {
        EXPECT_FALSE(isShown("compMC"));
        const double before = savedata().money();
        beginDate(date, date, false);
        // The plan is the only thing paid for between the two readings, so the difference is its
        // price. The sum is compared with the result sheet later.
        photos += before - savedata().money();
        // The highest draw makes the second date fail and the lowest lets the others succeed, so
        // the shared text must speak of 2 pairs and only the second gondola shows a failure.
        luck.always = date == 2 ? RiggedRandom::HIGHEST : RiggedRandom::LOWEST;
        waitForOutcome();
        luck.always.reset();
        EXPECT_EQ(clip("tops._hd.normaMC.norma" + std::to_string(date)).currentLabel(), "onFrame");
    }
    step();
    EXPECT_TRUE(isShown("compMC"));
    // The skip button does nothing in the minute 59, so the tap has to wait until that minute is
    // over.
    stepUntil([&] { return day().clock.minute() != 59; });
    tap("skip_btn");
    EXPECT_EQ(day().clock.hour() * 100 + day().clock.minute(), 1859);

    waitAndTap("result_pop.tw_btn");
    // The club opened with 1000000, so whatever is above that was earned today.
    const std::string margin = MyUtil::yen(savedata().money() - 1000000);
    EXPECT_EQ(text(SHEET + "totalMC.in_txt"), margin);
    ASSERT_GT(photos, 0);
    EXPECT_EQ(text(SHEET + "seikouritsuMC.in_txt"), "−" + MyUtil::yen(photos)) << "the photos are taken off";
    EXPECT_THAT(events("share"), ElementsAre(HasSubstr("本日の売上げは" + margin + "で2組")));
    tap(SHEET + "shosai_btn");
    step(10);
    EXPECT_TRUE(isShown("result_pop.shosai_pop.gondora2._in._inin.hoshuMC._failure"));
    EXPECT_FALSE(isShown("result_pop.shosai_pop.gondora4._in._inin.costMC"));
    tap("result_pop.shosai_pop.back_btn");

    // The savings in memory have changed by now, but the store still holds the state of the
    // morning until the standby button is tapped.
    EXPECT_EQ(stored("money"), 1000000);
    EXPECT_EQ(stored("girlUseCount", 1), 0);
    waitAndTap(SHEET + "standby_btn");
    EXPECT_EQ(stored("money"), savedata().money());
    EXPECT_EQ(stored("days"), 3);
    EXPECT_EQ(stored("scratchCnt"), 1);
    EXPECT_EQ(stored("girlUseCount", 1), 1);
    EXPECT_GT(stored("girlStressArray", 2), 0);
    EXPECT_EQ(main().dayBairitsu, 1);
    waitForScene("StandbyScene");
}

TEST_F(DayTest, AfterTheFifthDateMenTurnBackAndTheLimitBannerComesTwice) {
    openClub();
    // The same woman may be introduced again and again, so the limit counts introductions and not
    // women.
    for (int date = 1; date <= GameScene::DAY_OF_SHOKAI_MAX; ++date) {
        beginDate(1, 1, false);
        luck.always = RiggedRandom::LOWEST;
        waitForOutcome();
        luck.always.reset();
    }
    step();
    EXPECT_TRUE(isShown("maxxMC"));
    // No man may be introduced in any of these frames. They also outlast the first banner, so that
    // the banner seen at the end is a second one.
    for (int frame = 0; frame < 300; ++frame, step())
        ASSERT_FALSE(isShown("shoukai_pop"));
    EXPECT_FALSE(isShown("maxxMC"));
    stepUntil([&] { return day().clock.minute() == 59; });
    const int hour = day().clock.hour();
    tap("skip_btn");
    EXPECT_EQ(day().clock.hour(), hour) << "in the last minute of an hour the button does not skip";
    step();
    EXPECT_TRUE(isShown("maxxMC"));
}

TEST_F(DayTest, ARefusedManGoesIntoTheDustBoxAndIsNotCounted) {
    openClub();
    waitAndTap("shoukai_pop._animation.touchArea");
    const std::string time = text("tops._hd.clock_bar.time_txt");
    step(100);
    EXPECT_EQ(text("tops._hd.clock_bar.time_txt"), time) << "the clock waits for the introduction";
    tap("shoukai_pop._animation.deny_btn._in");
    stepUntil([&] { return !isShown("customer"); });
    EXPECT_EQ(game->get("customer").x, game->get("dustbox").x);
    EXPECT_THAT(events("sound"), Contains("FallSound"));
    // `stepUntil` gives the number of frames it took, so the next man appears exactly 25 frames
    // after the refused one is gone.
    EXPECT_EQ(stepUntil([&] { return isShown("customer"); }), 25);
    EXPECT_EQ(day().nowNorma, 0);
    // Succeeds only if the man after the refused one can be introduced as usual.
    pick(1);
}

TEST_F(DayTest, APlanIsPaidAtOnceAndOnlyWithMoneyThatIsThere) {
    openClub();
    pick(1);
    // `std::stod` stops at the first character that is not part of a number, so a unit after the
    // price does no harm, but a price grouped as 1万2345 would be read as 1.
    const double cost = std::stod(text(planButton(2) + ".cost_txt"));
    ASSERT_GT(cost, 0);
    tap(MENU + "close_btn");
    stepUntil([&] { return game->canTap(BOOK + "list1"); });

    // With exactly the price of plan 2 in hand, that plan is just affordable and the dearer plan 3
    // is not: its button is dimmed and a tap on it costs nothing.
    savedata().setMoney(cost);
    tap(BOOK + "list1");
    step(40);
    EXPECT_EQ(game->get(planButton(3)).brightness, -0.3);
    tap(planButton(3));
    step(40);
    EXPECT_EQ(savedata().money(), cost);
    choose(2);
    EXPECT_EQ(savedata().money(), 0);
    // The savings drop at once, while the amount on the plate is read only after these frames.
    step(21);
    EXPECT_EQ(text("tops._hd.moneyMC.val_txt"), "0円");
}

/// The money plate hugs its amount, from nothing to the largest, with the coin on its left end where it stays.
TEST_F(DayTest, TheMoneyPlateFitsItsAmountAndKeepsTheCoinOnIt) {
    openClub("\"money\":0");
    step();
    HeaderMC& header = dynamic_cast<HeaderMC&>(game->get("tops._hd"));
    const auto bounds = [&](const std::string& part) { return game->get("tops._hd.moneyMC." + part).bounds(); };
    const Rect dayPlate = game->get("tops._hd.daysMC.#0").bounds();
    const std::tuple<double, std::string> amounts[] = {
        {0, "0円"}, {5000, "5000円"}, {890000, "89万0000円"}, {Main::MONEY_INFINITY, "9999億9999万9999円"}};
    // Empty for the first amount, which is then compared with itself. Each later amount must keep
    // the margin of the one before.
    std::optional<double> rightMargin;
    double lastWidth = 0;
    for (const auto& [amount, shown] : amounts) {
        SCOPED_TRACE(shown);
        savedata().setMoney(amount);
        header._reloadAll();
        const Rect plate = bounds("plate"), coin = bounds("money_icon"), amountBox = bounds("val_txt");
        EXPECT_EQ(text("tops._hd.moneyMC.val_txt"), shown);
        EXPECT_NEAR(plate.x, 4, 0.01);
        EXPECT_GE(coin.x, plate.x);
        EXPECT_LE(coin.x + coin.width, amountBox.x + 1);
        // The same margins around coin and amount at every width, so no empty gauge is left beside them.
        const std::array margins = {coin.x - plate.x, plate.x + plate.width - (amountBox.x + amountBox.width)};
        EXPECT_LT(margins[0], 8);
        EXPECT_NEAR(margins[1], rightMargin.value_or(margins[1]), 0.01);
        rightMargin = margins[1];
        EXPECT_GE(plate.width, lastWidth);
        // Even the largest amount may not push the plate into the one that shows the days.
        EXPECT_LT(plate.x + plate.width, dayPlate.x);
        lastWidth = plate.width;
    }

    // Counting up from 5000円 to 89万円, the plate only ever grows.
    savedata().setMoney(5000);
    // Draws the plate for 5000円 before the savings are raised, so the count starts from the narrow
    // plate.
    header._reloadAll();
    savedata().setMoney(890000);
    // The count takes 20 frames, as many as the loop below plays, so the last one must show the
    // full 89万0000円.
    header.setMoneyLoopProperty(5000, 890000, 20);
    lastWidth = bounds("plate").width;
    for (int frame = 0; frame < 20; ++frame) {
        header.play_loop();
        EXPECT_GE(bounds("plate").width, lastWidth - 0.01) << text("tops._hd.moneyMC.val_txt");
        lastWidth = bounds("plate").width;
    }
    EXPECT_EQ(text("tops._hd.moneyMC.val_txt"), "89万0000円");
}

} // namespace
} // namespace vumo
