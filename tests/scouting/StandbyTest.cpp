#include "data/Pro.h"
#include "data/Savedata.h"
#include "frame/Main.h"
#include "frame/SceneController.h"
#include "scouting/hub/Scratch_pop.h"
#include "support/GameTest.h"

namespace vumo {
namespace {

const std::string PHONE = "mySmartphone.menuBox.";

class StandbyTest : public GameTest {
protected:
    void enterHub(const std::string& keys) {
        startAt(SceneId::StandbyScene, keys);
        step(40);
    }

    void expectOnly(std::string_view open) {
        step(2);
        for (const char* notice : {"kaihou_pop", "sendencar_back_pop", "levelup_pop", "vanish_pop"})
            EXPECT_EQ(isShown(notice), notice == open) << notice << " while waiting for " << open;
    }

    ScratchMC& panel(int number) const {
        return dynamic_cast<ScratchMC&>(clip("_scratch_pop.sheetMC._in.scrMC" + std::to_string(number)));
    }

    /// Draws the finger across a panel, at a share of its height.
    void stroke(int number, double height) {
        const Rect disc = panel(number).stageBounds();
        Point finger{disc.x + 1, disc.y + 1 + disc.height * height};
        game->down(finger);
        for (; finger.x < disc.x + disc.width - 12; finger.x += 12) {
            game->move(finger);
            step();
        }
        game->up(finger);
    }
};

TEST_F(StandbyTest, EachAppLeadsToItsScene) {
    const std::pair<const char*, const char*> apps[] = {{"hensai_icon.in_icon", "HensaiScene"},
                                                        {"kokyaku_icon.in_icon", "SendenScene"},
                                                        {"list_btn", "ListScene"},
                                                        {"start_btn", "GameScene"}};
    enterHub(holding({1}));
    for (const auto& [button, scene] : apps) {
        waitAndTap(PHONE + button);
        waitForScene(scene);
        step(40);
        goTo(SceneId::StandbyScene);
        step(40);
    }
}

TEST_F(StandbyTest, AnEmptyClubIsSentScoutingEvenWhenACardIsDue) {
    enterHub(R"("scratchCnt":4)");
    tap(PHONE + "start_btn");
    step(15);
    EXPECT_FALSE(isShown("_scratch_pop"));
    tap("nohave_pop._dialog._in.scout_btn");
    waitForScene("ScoutScene");
}

TEST_F(StandbyTest, NoticesComeOneAtATimeInTheirOrder) {
    enterHub(holding({1}) + R"(,"debt_step":20,"scoutExps":[null,9999,0,0,0,0,0,0,0],)" +
             listKey("sendenCarTimeStampArray", 8, {1}) + "," + listKey("sendenCarStartLvArray", 8, {1}) + "," +
             listKey("girlStressArray", 40, {1}, 9999));
    expectOnly("kaihou_pop");
    EXPECT_EQ(savedata().getAreaKaihouLimit(), 1);
    waitAndTap("kaihou_pop._dialog._in.close_btn");
    EXPECT_GT(stored("mapKaihouLv"), 1);

    expectOnly("kaihou_pop");
    EXPECT_THAT(text("kaihou_pop._dialog._in.kaihou_txt"), testing::HasSubstr("地方の宣伝カー"));
    waitAndTap("kaihou_pop._dialog._in.close_btn");

    expectOnly("sendencar_back_pop");
    waitAndTap("sendencar_back_pop._dialog._in.close_btn");

    expectOnly("levelup_pop");
    EXPECT_EQ(stored("scoutLvs", 1), 2);
    EXPECT_EQ(stored("scoutExps", 1), 0);
    waitAndTap("levelup_pop._dialog._in.close_btn");

    expectOnly("vanish_pop");
    EXPECT_EQ(stored("girlKaihouArray", 1), 0);
    waitAndTap("vanish_pop.talkBox.tapArea");
    waitAndTap("vanish_pop._window._dialog.close_btn");
    expectOnly("none");
}

TEST_F(StandbyTest, ACarThatCameBackWhileTheGameWasClosedIsCreditedOnce) {
    enterHub(R"("scoutLvs":[null,4,1,1,1,1,1,1,1])");
    const ScoutStageMasta& levels = main().pro->getStageMasta(1);
    const int experience = levels.getSendenCarExp(4);
    const std::int64_t tripMs = levels.getHouchiTime(4) * 1000LL;
    savedata().setSendenCarTimeStamp(1, static_cast<double>(game->nowMs()));
    savedata()._save("the car has left");

    restart(tripMs);
    goTo(SceneId::StandbyScene);
    expectOnly("sendencar_back_pop");
    EXPECT_EQ(stored("scoutExps", 1), experience);

    restart(tripMs);
    goTo(SceneId::StandbyScene);
    EXPECT_FALSE(isShown("sendencar_back_pop"));
}

TEST_F(StandbyTest, TheFirstPanelScratchedMultipliesTheDay) {
    enterHub(holding({1}) + R"(,"scratchCnt":4)");
    tap(PHONE + "start_btn");
    step(30);
    stroke(2, 0.4);
    stroke(1, 0.4);
    EXPECT_EQ(panel(1).scratched_percent(), 0);
    EXPECT_EQ(savedata().getScratchCount(), 4);

    for (const double height : {0.0, 0.2, 0.6})
        stroke(2, height);
    const int answer = dynamic_cast<Scratch_pop&>(clip("_scratch_pop")).myAnswer;
    ASSERT_THAT(answer, testing::AnyOf(2, 3));
    EXPECT_EQ(stored("scratchCnt"), 0);

    step(60);
    game->tap(Point{320, 480});
    waitForScene("GameScene");
    EXPECT_EQ(main().dayBairitsu, answer);
}

} // namespace
} // namespace vumo
