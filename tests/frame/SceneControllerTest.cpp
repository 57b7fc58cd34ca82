/*
 * Checks the order in which the scene switcher builds, starts, parks and deletes scenes. Three
 * real scene ids are registered anew with scenes that only write each call into one common diary.
 * A test asks for a switch, runs frames, and compares the diary with the expected story. `finish`
 * runs the switch to its end and empties the diary, so each story covers only what came after the
 * last one.
 */
#include "frame/SceneController.h"

#include "frame/Main.h"
#include "support/GameTest.h"

namespace vumo {
namespace {

/// Writes down what the switcher does to it.
class DiaryScene : public IFScene {
public:
    DiaryScene(std::string letter, std::string& pages) : diary(pages) {
        name = std::move(letter);
        write("build");
    }

    void _start() override { write("start"); }
    void play_loop() override {}
    void _remove() override { write("remove"); }
    void _delete() override { write("delete"); }
    void _taiki() override { write("wait"); }
    void _fukki() override { write("return"); }
    void _chudan() override { write("suspend"); }
    void _active() override { write("resume"); }

private:
    // Entries are parted by single spaces with none at the ends, as in "A.build A.start", so that
    // whole stories can be compared as text.
    void write(const char* what) { diary += (diary.empty() ? "" : " ") + name + "." + what; }

    // Shared by all scenes of a test, which makes the order between two scenes visible too.
    std::string& diary;
};

class SceneControllerTest : public GameTest {
protected:
    static constexpr SceneId A = SceneId::MapScene, B = SceneId::ListScene, C = SceneId::ScoutScene;

    // The scenes must be registered before the first switch to A. Its build and start are then
    // cleared away by `finish`.
    SceneControllerTest() {
        start();
        for (const auto& [id, letter] : {std::pair{A, "A"}, {B, "B"}, {C, "C"}})
            scenes().registScence(id, [this, letter] { return std::make_shared<DiaryScene>(letter, diary); });
        goTo(A);
        finish();
    }

    SceneController& scenes() const { return *main().sceneController; }

    /// Lets the switch end, and gives what has happened since the last call.
    std::string finish() {
        // More frames than an undisturbed switch needs. The checks below fail if the cover is
        // still there.
        step(40);
        EXPECT_TRUE(scenes().isStarted());
        EXPECT_FALSE(isShown("/loading"));
        return std::exchange(diary, "");
    }

    // Names only the scenes that are children of the stage, so a waiting scene does not appear.
    std::string onStage() const {
        std::string letters;
        for (const auto& child : main().children())
            if (dynamic_cast<const IFScene*>(child.get()))
                letters += child->name;
        return letters;
    }

    std::string diary;
};

TEST_F(SceneControllerTest, TheOldSceneStopsAtOnceAndIsSwappedUnderTheClosedCoverWhereTheNewOneIsFirstShown) {
    scenes().toScene(B);
    // The switch by frames: the old scene hears of its removal at once but stays on stage through
    // frame 7, frame 8 swaps the scenes, and after 19 the new one is visible under the cover
    // without having started. Frame 20 starts it.
    step(7);
    EXPECT_EQ(diary, "A.remove");
    EXPECT_EQ(onStage(), "A");
    step();
    EXPECT_EQ(diary, "A.remove A.delete B.build");
    EXPECT_EQ(onStage(), "B");
    EXPECT_FALSE(game->find("")->isShown());
    step(11);
    EXPECT_EQ(clip("/loading").currentFrame(), 11);
    EXPECT_EQ(main().children().back()->name, "loading");
    EXPECT_FALSE(scenes().isStarted());
    EXPECT_TRUE(game->find("")->isShown());
    step();
    EXPECT_EQ(diary, "A.remove A.delete B.build B.start");
}

TEST_F(SceneControllerTest, TwoScenesCanWaitAndReturnInTurn) {
    scenes().addScene(B);
    EXPECT_EQ(finish(), "A.wait B.build B.start");
    scenes().addScene(C);
    EXPECT_EQ(finish(), "B.wait C.build C.start");
    // Two waiting scenes are the limit. The refused call must leave the stage as it was.
    EXPECT_THROW(scenes().addScene(A), std::logic_error);
    EXPECT_EQ(onStage(), "C");
    // The argument counts only when no scene waits. Here B and then A return although C is asked
    // for, and only the third call builds C.
    scenes().goBack(C);
    EXPECT_EQ(finish(), "C.remove C.delete B.return");
    scenes().goBack(C);
    EXPECT_EQ(finish(), "B.remove B.delete A.return");
    EXPECT_EQ(onStage(), "A");
    scenes().goBack(C);
    EXPECT_EQ(finish(), "A.remove A.delete C.build C.start");
}

TEST_F(SceneControllerTest, ASwitchDuringAnySwitchDeletesEveryDroppedSceneOnce) {
    const auto count = [](const std::string& text, const std::string& word) {
        int found = 0;
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
            ++found;
        return found;
    };
    const std::function<void()> firstSwitches[] = {[&] { scenes().toScene(B); }, [&] { scenes().addScene(B); },
                                                   [&] { scenes().toTaikiFukki(); }};
    for (const auto& firstSwitch : firstSwitches) {
        // The second switch comes before the first has run, just before and at the swap in frame
        // 8, shortly before the start in frame 20, and after it.
        for (const int frames : {0, 7, 8, 19, 22}) {
            scenes().addScene(B);
            std::string story = finish();
            firstSwitch();
            step(frames);
            scenes().toScene(A);
            story += " " + finish();
            SCOPED_TRACE(story);
            EXPECT_THAT(story, testing::EndsWith("A.build A.start"));
            // Each pass begins with an A whose build is no longer in the diary and ends with an A
            // that is not yet removed. The two balance out, so equal counts mean that every scene
            // was dropped exactly once.
            EXPECT_EQ(count(story, "remove"), count(story, "build"));
            EXPECT_EQ(count(story, "delete"), count(story, "build"));
            EXPECT_EQ(onStage(), "A");
            EXPECT_FALSE(scenes().getTaikiClass());
        }
    }
}

TEST_F(SceneControllerTest, TheCoverStaysWhileTheDeviceCannotKeepUp) {
    // The driver's frames come 24 to the second, which is too few for a game that wants 48.
    main().fps = 48;
    scenes().toScene(B);
    step(200);
    EXPECT_FALSE(scenes().isStarted());
    EXPECT_TRUE(isShown("/loading"));
    // Once the wanted rate is one that the frames reach, the cover goes and the new scene starts.
    // The diary was not emptied in between, so the story is still whole.
    main().fps = 24;
    step(20);
    EXPECT_EQ(finish(), "A.remove A.delete B.build B.start");
}

TEST_F(SceneControllerTest, OnlyAStartedSceneHearsOfTheBackground) {
    game->suspend();
    game->resume();
    scenes().toScene(B);
    // After 12 frames A is deleted and B is built but not started, so this pause must leave no
    // entry.
    step(12);
    game->suspend();
    game->resume();
    EXPECT_EQ(finish(), "A.suspend A.resume A.remove A.delete B.build B.start");
}

} // namespace
} // namespace vumo
