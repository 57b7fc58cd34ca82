/*
 * Plays the tissue shop and the car menu of the scouting street through the game's own buttons.
 * Each test starts the street from chosen saved keys, taps its way through a menu, and then
 * compares what is on screen with what is stored. Restarts in between show that a purchase or a
 * reward is kept, and that it is not charged or credited a second time.
 */
#include "data/Savedata.h"
#include "support/GameTest.h"

namespace vumo {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// These prefixes end in a dot, so the name of a part can be appended directly.
const std::string SHOP = "tissue_menu._dialog._in.";
const std::string CAR_MENU = "sendencarMenu._dialog._in.";
const std::string SEND = CAR_MENU + "menuMC.car_btn";

class ShopAndCarTest : public GameTest {
protected:
    // The extra keys are appended to the saved data as they are, so they must begin with a comma.
    void enterStreet(int money, const std::string& moreKeys = "") {
        startAt(SceneId::ScoutScene, holding({1}) + ",\"money\":" + std::to_string(money) + moreKeys);
        step(30);
    }

    void openShop() {
        tap("levelMC._in.tissue_btn");
        stepUntil([&] { return isShown(SHOP + "decide_btn"); }, 20);
    }

    // Expects the shop to close, so it suits only a choice that is accepted; a refused one is
    // tapped directly.
    void decide() {
        tap(SHOP + "decide_btn");
        stepUntil([&] { return !isShown("tissue_menu"); }, 20);
        step(20);
    }

    void openCarMenu() {
        tap("car_btn");
        stepUntil([&] { return isShown(CAR_MENU + "close_btn"); }, 20);
    }
};

TEST_F(ShopAndCarTest, ATissueIsPaidForOnceAndCanBeTakenUpAgainForNothing) {
    enterStreet(4000);
    openShop();
    EXPECT_FALSE(isShown(SHOP + "penMC"));
    tap(SHOP + "tissueMC2");
    EXPECT_TRUE(isShown(SHOP + "penMC"));
    // The second pack costs exactly the 4000 held, which tests the border: the purchase goes
    // through and leaves 0.
    EXPECT_EQ(text(SHOP + "costMC.cost_txt"), "4000円");
    decide();
    EXPECT_EQ(stored("money"), 0);
    EXPECT_EQ(text("_hd.moneyMC.val_txt"), "0円");
    EXPECT_EQ(text("levelMC._in.exp_txt"), "+２");

    restart();
    goTo(SceneId::ScoutScene);
    step(30);
    EXPECT_EQ(savedata().selectTissueNo(), 2);
    // With no money left, both packs can still be chosen. No price is shown, and only the selected
    // number changes.
    for (const int pack : {1, 2}) {
        openShop();
        tap(SHOP + "tissueMC" + std::to_string(pack));
        EXPECT_FALSE(isShown(SHOP + "costMC"));
        decide();
        EXPECT_EQ(stored("selectTissueNo"), pack);
        EXPECT_EQ(stored("money"), 0);
    }
}

TEST_F(ShopAndCarTest, OneYenShortBuysNoTissue) {
    enterStreet(3999);
    openShop();
    tap(SHOP + "tissueMC2");
    EXPECT_DOUBLE_EQ(clip(SHOP + "decide_btn").brightness, -0.3);
    // Empties the list of sounds so far, so that the check below sees only what the refused tap
    // caused.
    events("sound");
    tap(SHOP + "decide_btn");
    step(20);
    EXPECT_THAT(events("sound"), IsEmpty());

    tap(SHOP + "tissueMC1");
    EXPECT_DOUBLE_EQ(clip(SHOP + "decide_btn").brightness, 0);
    decide();
    EXPECT_EQ(stored("money"), 3999);
    EXPECT_FALSE(savedata().getTissueKaihou(2));
}

TEST_F(ShopAndCarTest, ACarIsPaidForOnceAndCreditedOnceAcrossRestarts) {
    enterStreet(5000, R"(,"sendenCarKaihouLv":1,"scoutLvs":[null,2,1,1,1,1,1,1,1])");
    openCarMenu();
    // The place is looked up once beforehand, because the second of two taps in one frame may find
    // the button already out of reach.
    const Point button = *game->reach(clip(SEND));
    stepUntil([&] {
        game->tap(button);
        game->tap(button);
        return !isShown("sendencarMenu");
    });
    // One fare of 800 was taken from 5000; a second would have left 3400.
    EXPECT_EQ(stored("money"), 4200);
    EXPECT_EQ(text("_hd.moneyMC.val_txt"), "4200円");
    EXPECT_FALSE(isShown("car_btn"));

    // After 200 seconds away, 30 to 39 seconds of the trip remain, so the next 40 bring the car
    // back. The last restart waits longer than a whole trip and must credit nothing more.
    restart(200'000);
    goTo(SceneId::ScoutScene);
    EXPECT_FALSE(isShown("sendencar_back_pop"));
    EXPECT_THAT(text("nokoriMC.time_txt"), HasSubstr("００:００:３"));

    restart(40'000);
    goTo(SceneId::ScoutScene);
    EXPECT_TRUE(isShown("sendencar_back_pop"));
    EXPECT_EQ(stored("scoutExps", 1), 6);

    restart(240'000);
    goTo(SceneId::ScoutScene);
    step(60);
    EXPECT_FALSE(isShown("sendencar_back_pop"));
    EXPECT_EQ(savedata().getScoutExp(1), 6);
    EXPECT_TRUE(isShown("car_btn"));
}

TEST_F(ShopAndCarTest, TheCarMenuSaysWhyNoCarCanGo) {
    struct Case {
        int money;
        const char* keys;
        // A string_view, so that comparing it with a part's name compares letters and not
        // addresses.
        std::string_view reason;
    };
    // 500 is just enough, so only the lock is left as a reason. At 499 the shortage is shown
    // whether or not the car is unlocked. At level 5 no amount of money helps.
    for (const auto& [money, keys, reason] : {
             Case{500, "", "lockMC"},
             {499, "", "yotei_txt"},
             {499, R"(,"sendenCarKaihouLv":1)", "yotei_txt"},
             {9999, R"(,"sendenCarKaihouLv":1,"scoutLvs":[null,5,1,1,1,1,1,1,1])", "maxx_txt"},
         }) {
        SCOPED_TRACE(std::to_string(money) + keys);
        enterStreet(money, keys);
        openCarMenu();
        for (const char* part : {"lockMC", "yotei_txt", "time_txt", "maxx_txt"})
            EXPECT_EQ(isShown(CAR_MENU + part), part == reason) << part;
        if (reason != "lockMC") {
            EXPECT_DOUBLE_EQ(clip(SEND).brightness, -0.3);
            tap(SEND);
        }
        tap(CAR_MENU + "close_btn");
        stepUntil([&] { return !isShown("sendencarMenu"); }, 20);
        EXPECT_EQ(savedata().money(), money);
        // A time stamp of 0 means that no car is on its way.
        EXPECT_EQ(savedata().getSendenCarTimeStamp(1), 0);
    }
}

} // namespace
} // namespace vumo
