/*
 * Opens the settings from the standby scene and checks their switches, their closing and their
 * links against the stored values and the recorded events.
 */
#include "frame/Main.h"
#include "frame/Setting_pop.h"
#include "support/GameTest.h"

namespace vumo {
namespace {

class SettingsTest : public GameTest {
protected:
    static std::string control(const std::string& name) { return "/setting_pop.my_pop._in." + name; }

    // Returns to the standby scene each time, so it also works after a restart. The 30 frames let
    // the popup finish opening.
    void open() {
        goTo(SceneId::StandbyScene);
        main()._setting_btn();
        step(30);
    }
};

TEST_F(SettingsTest, TheSwitchesAreStoredAtOnceAndShownAfterARestart) {
    start(VETERAN);
    open();
    // The stored keys are negative: 1 means switched off. The second tap sets each back to 0.
    for (const auto& [button, key] : {std::pair{"sound_btn", "soundNg"}, {"push_btn", "pushNg"}}) {
        EXPECT_EQ(clip(control(button)).currentLabel(), "onFrame");
        tap(control(button));
        EXPECT_EQ(stored(key), 1);
        restart();
        open();
        EXPECT_EQ(clip(control(button)).currentLabel(), "offFrame");
        tap(control(button));
        EXPECT_EQ(stored(key), 0);
    }
}

TEST_F(SettingsTest, ItClosesBackwardsAndOpensAgainWithWorkingButtons) {
    start(VETERAN);
    open();
    EXPECT_DOUBLE_EQ(game->get("/setting_pop._bg").alpha, 0.5);
    tap(control("close_btn"));
    // Closing takes as many frames as the animation of the popup has, since it is played backwards
    // to its beginning.
    EXPECT_EQ(stepUntil([&] { return !isShown("/setting_pop"); }), clip("/setting_pop.my_pop").totalFrames());
    open();
    tap(control("review_btn"));
    EXPECT_THAT(events("browser"), testing::ElementsAre("http://127.0.0.1:1/api_v1/review.php?app_id=95"));
    EXPECT_EQ(stored("review"), 1);
}

TEST_F(SettingsTest, TheNotificationSwitchIsLeftToTheSystemOnIOS) {
    options.device = Options::DeviceKind::iOS;
    start(VETERAN);
    open();
    // Shows that the popup is open, so that the missing switch below is not just a popup that
    // failed to appear.
    EXPECT_TRUE(isShown(control("sound_btn")));
    EXPECT_FALSE(isShown(control("push_btn")));
}

} // namespace
} // namespace vumo
