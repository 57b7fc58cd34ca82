/*
 * Plays the ListScene through taps, drags and frame steps and checks its rows, cards, photos,
 * scrolling and way back. Every test starts from the one save made in SetUp, whose first three
 * rows are in three different states. Within a test the steps build on each other, since scroll
 * position and open pop-ups carry over. Reading the sound events empties them, so an empty list
 * later shows that the taps in between were refused.
 */
#include "data/BitmapDataMaster.h"
#include "data/Pro.h"
#include "frame/Main.h"
#include "frame/SceneController.h"
#include "runtime/display/Bitmap.h"
#include "support/GameTest.h"

namespace vumo {
namespace {

using testing::IsEmpty;

/// The woman of the first row is with the club, the second has left, and the third has never been met.
class CatalogueTest : public GameTest {
protected:
    void SetUp() override {
        // Woman 1 also gets a use count of 12, which the first test reads back from her row.
        startAt(SceneId::ListScene, listKey("girlKaihouArray", 40, {1}) + "," + listKey("girlHadArray", 40, {1, 2}) +
                                        "," + listKey("girlUseCount", 40, {1}, 12));
        // Rows and header must both be ready before a test taps. The sounds of entering are then
        // dropped, so that they are not taken for a tap's.
        stepUntil([this] { return game->canTap("_header.back_btn") && isShown("_container.row1"); });
        events("sound");
    }

    static std::string row(int number, const std::string& part) {
        return "_container.row" + std::to_string(number) + "." + part;
    }
    Bitmap& bitmap(const std::string& path) { return dynamic_cast<Bitmap&>(game->get(path)); }
    // Compares which picture is set, not its pixels. The tests expect kind 1 for the plain photo
    // and kind 2 for the retouched one.
    bool showsPhoto(int woman, int kind) {
        return bitmap("real_pop._container.bmpContainer.photo").picture ==
               main().bitmapDataMaster->getWomanRealImage(woman)[kind];
    }
    void tapAndStep(const std::string& path, int frames = 1) {
        tap(path);
        step(frames);
    }
    double listY() const { return clip("_container").y; }
    // The distance is split evenly, so -120 over 6 frames moves 20 a frame, which is also the
    // speed at release. No frame follows the release, so the caller sees the list before it
    // glides. A distance of 0 makes a press held for that many frames.
    void drag(Point from, double distance, int frames) {
        game->down(from);
        for (int frame = 1; frame <= frames; ++frame) {
            game->move({from.x, from.y + distance * frame / frames});
            step();
        }
        game->up({from.x, from.y + distance});
    }
};

TEST_F(CatalogueTest, RowsAndHeaderTellWhoIsHeldWhoHasLeftAndWhoIsUnknown) {
    EXPECT_EQ(text("_header.have_txt"), "１");
    EXPECT_EQ(text("_header.all_txt"), "４０");
    EXPECT_EQ(text(row(1, "num_txt")), "紹介 12 回");
    const std::tuple<std::string, int> looks[] = {{main().pro->getWomanTableData(1).getName(), 255},
                                                  {main().pro->getWomanTableData(2).getName(), 128},
                                                  {"？？？？", 0}};
    for (int number = 1; const auto& [name, light] : looks) {
        EXPECT_EQ(text(row(number, "name_txt")), name);
        EXPECT_EQ(bitmap(row(number, "photoContainer.figure")).tint.red, light);
        EXPECT_EQ(isShown(row(number, "hatenaMC")), number == 3);
        ++number;
    }
}

TEST_F(CatalogueTest, OnlyAQuickTapOnSomeoneKnownOpensACard) {
    for (const auto& refused : {row(2, "prof_btn"), row(3, "prof_btn"), row(3, "_bgWaku")})
        tapAndStep(refused);
    // Five frames of holding are too long for a tap, while the four below still open the card.
    drag(clip(row(1, "prof_btn")).localToGlobal(), 0, 5);
    step();
    EXPECT_THAT(events("sound"), IsEmpty());
    EXPECT_FALSE(isShown("shousai_pop") || isShown("real_pop"));

    drag(clip(row(1, "prof_btn")).localToGlobal(), 0, 4);
    step();
    EXPECT_TRUE(isShown("shousai_pop"));
}

TEST_F(CatalogueTest, ThePhotoClosesOnlyOnceItHasArrivedAndIsRetouchedOnlyForAWomanHeld) {
    const std::string photo = "real_pop._container._photoWaku", close = "real_pop._container.close_btn";
    // The close button is tapped four frames after opening and must be ignored. Two frames later
    // the photo has arrived at 422.
    tapAndStep(row(1, "_bgWaku"), 4);
    tapAndStep(close, 2);
    ASSERT_TRUE(isShown("real_pop"));
    EXPECT_EQ(clip("real_pop._container").y, 422);
    tapAndStep(photo);
    EXPECT_TRUE(showsPhoto(1, 2));
    EXPECT_TRUE(isShown("real_pop._container.frameMC"));
    tapAndStep(close);
    EXPECT_FALSE(isShown("real_pop"));

    // Six frames let the photo arrive first, so the silence below comes from the woman having left
    // and not from the tap being early.
    tapAndStep(row(2, "_bgWaku"), 6);
    events("sound");
    tapAndStep(photo);
    EXPECT_TRUE(showsPhoto(2, 1));
    EXPECT_FALSE(isShown("real_pop._container.kirikae_txt"));
    EXPECT_THAT(events("sound"), IsEmpty());
}

TEST_F(CatalogueTest, TheListFollowsTheFingerGlidesAndSpringsBackFromBothEnds) {
    const double top = listY();
    // A move of 10 leaves the list in place, yet a drag of 120 moves it by the full 120, with
    // nothing lost to that threshold.
    drag({200, 700}, -10, 1);
    EXPECT_EQ(listY(), top);
    drag({200, 700}, -120, 6);
    EXPECT_DOUBLE_EQ(listY(), top - 120);
    step();
    // The release speed of 20 is slowed once by 0.92, so the first gliding frame adds 18.4.
    EXPECT_DOUBLE_EQ(listY(), top - 120 - 20 * 0.92);

    // At 80 a frame the list runs past its end, and 60 frames give it time to settle with row 8 on
    // the mask's lower edge.
    drag({200, 700}, -560, 7);
    step(60);
    EXPECT_NEAR(clip(row(8, "_bgWaku")).stageBounds().bottom(), clip("_masker").stageBounds().bottom(), 0.01);
    EXPECT_TRUE(isShown("_container.row8"));
    EXPECT_FALSE(isShown("_container.row1"));

    drag({200, 150}, 560, 7);
    step(60);
    EXPECT_EQ(listY(), top);
    EXPECT_TRUE(isShown("_container.row1"));
}

TEST_F(CatalogueTest, TheBarScrollsAndOnlyAnotherTabStartsAtTheTopAgain) {
    const double top = listY();
    drag(clip("_bar").localToGlobal(), 430, 2);
    const double end = listY();
    ASSERT_LT(end, top);
    // This tab is already chosen, so the offset stays. The arrow then goes back by 5% of the
    // scroll range, 50 for a range of 1000.
    tapAndStep("mytabs.rank1");
    tapAndStep("depth_ue");
    EXPECT_NEAR(listY(), end + (top - end) * 0.05, 0.01);

    tapAndStep("mytabs.rank4");
    EXPECT_EQ(listY(), top);
    EXPECT_EQ(clip("_container.row1").parent()->numChildren(), main().pro->getWomanList(4).size() + 1);
    EXPECT_EQ(text(row(1, "name_txt")), "？？？？");
    EXPECT_EQ(clip("mytabs.rank4").currentLabel(), "onFrame");
    EXPECT_EQ(clip("mytabs.rank1").currentLabel(), "offFrame");
    // The range was measured under the first tab, so this holds only while both tabs scroll
    // equally far.
    tapAndStep("depth_shita");
    EXPECT_NEAR(listY(), top - (top - end) * 0.05, 0.01);
}

TEST_F(CatalogueTest, BackReturnsToTheStreetIfItWaitsAndOtherwiseToTheHub) {
    waitAndTap("_header.back_btn");
    waitForScene("StandbyScene");
    goTo(SceneId::ScoutScene);
    // Adding the scene leaves the street waiting beneath it, whereas the list in the first half
    // was started alone.
    main().sceneController->addScene(SceneId::ListScene);
    waitForScene("ListScene");
    waitAndTap("_header.back_btn");
    waitForScene("ScoutScene");
}

} // namespace
} // namespace vumo
