#include "host/WindowLoop.h"

#include "host/Clocks.h"
#include "runtime/Pointer.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"

#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <stdexcept>

namespace vumo {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// What reached the stage: the kind of event and where, in stage points.
struct Touch {
    std::string type;
    int x, y;

    friend void PrintTo(const Touch& touch, std::ostream* out) {
        *out << touch.type << " " << touch.x << " " << touch.y;
    }
};

/// The real window loop, on a window that no one sees, with a sheet over the whole stage that records its events.
class WindowLoopTest : public testing::Test {
protected:
    WindowLoopTest() {
        sheet->on(PointerEvent::DOWN).connect(watcher, [this](const PointerEvent& event) { record(event); });
        sheet->on(PointerEvent::MOVE).connect(watcher, [this](const PointerEvent& event) { record(event); });
        sheet->on(PointerEvent::UP).connect(watcher, [this](const PointerEvent& event) { record(event); });
        SDL_GetWindowSize(&system.renderer.window(), &width, &height);
    }

    ~WindowLoopTest() override { std::filesystem::remove_all(options.dataDir); }

    /// A directory of its own, since the tests run side by side and a directory holds one game at a time.
    static Options optionsOf(std::string dataDir) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!mkdtemp(dataDir.data()))
            throw std::runtime_error("cannot make " + dataDir);
        Options options;
        options.dataDir = std::move(dataDir);
        return options;
    }

    void record(const PointerEvent& event) {
        touches.push_back({std::string(event.type), static_cast<int>(std::lround(event.stagePosition.x)),
                           static_cast<int>(std::lround(event.stagePosition.y))});
    }

    /// A finger event at a point of the stage, which SDL gives as a fraction of the window.
    void finger(Uint32 type, SDL_FingerID id, double stageX, double stageY) {
        SDL_Event event{};
        event.tfinger = {
            type, 0, 1, id, static_cast<float>(stageX / Stage::WIDTH), static_cast<float>(stageY / Stage::HEIGHT),
            0,    0, 1, 0};
        SDL_PushEvent(&event);
    }

    /// The echo that some drivers make of a touch as the mouse.
    void mouseEcho(Uint32 type, double stageX, double stageY) {
        SDL_Event event{};
        event.button = {type,
                        0,
                        0,
                        SDL_TOUCH_MOUSEID,
                        SDL_BUTTON_LEFT,
                        0,
                        1,
                        0,
                        static_cast<Sint32>(stageX / Stage::WIDTH * width),
                        static_cast<Sint32>(stageY / Stage::HEIGHT * height)};
        SDL_PushEvent(&event);
    }

    /// Hands every event pushed so far to the loop, which then ends at the window's close.
    int runToTheClose() {
        system.stage.onExiting.connect(watcher, [this] { system.device.exitStatus = 0; });
        SDL_Event close{};
        close.type = SDL_QUIT;
        SDL_PushEvent(&close);
        return loop.run();
    }

    Options options = optionsOf(testing::TempDir() + "window_loop_test-XXXXXX");
    RealClock clock;
    System system{options, System::Mode::Window, clock};
    WindowLoop loop{system};
    std::shared_ptr<Shape> sheet = system.stage.root().addNew<Shape>("sheet", Rect{0, 0, Stage::WIDTH, Stage::HEIGHT});
    Owner watcher;
    std::vector<Touch> touches;
    int width = 0, height = 0;
};

TEST_F(WindowLoopTest, TheFirstFingerTouchesTheStageWhereItLiesAndNothingElseDoes) {
    finger(SDL_FINGERDOWN, 7, 100, 200);
    finger(SDL_FINGERDOWN, 8, 500, 800);
    mouseEcho(SDL_MOUSEBUTTONDOWN, 100, 200);
    finger(SDL_FINGERMOTION, 8, 520, 820);
    finger(SDL_FINGERMOTION, 7, 320, 480);
    finger(SDL_FINGERUP, 8, 520, 820);
    finger(SDL_FINGERUP, 7, 320, 480);
    mouseEcho(SDL_MOUSEBUTTONUP, 320, 480);
    finger(SDL_FINGERDOWN, 8, 600, 900);
    finger(SDL_FINGERUP, 8, 600, 900);

    EXPECT_EQ(runToTheClose(), 0);
    // A pixel of the window may be a little more than a point of the stage.
    const auto near = [](std::string type, int x, int y) {
        return FieldsAre(type, testing::AllOf(testing::Ge(x - 2), testing::Le(x + 2)),
                         testing::AllOf(testing::Ge(y - 2), testing::Le(y + 2)));
    };
    EXPECT_THAT(touches, ElementsAre(near("down", 100, 200), near("move", 320, 480), near("up", 320, 480),
                                     near("down", 600, 900), near("up", 600, 900)));
}

TEST_F(WindowLoopTest, EachTimeSavingStopsWorkingThePlayerSeesItOnTheScreen) {
    bool isFull = false;
    system.stores.allows = [&](FileStores::Step step) { return !isFull || step != FileStores::Step::Write; };
    Store& store = system.stores.open("vumo");
    const auto save = [&](double day) {
        store.set("days", day);
        store.flush();
        const bool isTold = system.stage.root().find("notice");
        // The notice goes by itself.
        for (int frame = 0; frame < 4 * Stage::DESIGN_RATE + 1; ++frame)
            system.stage.step();
        EXPECT_FALSE(system.stage.root().find("notice"));
        return isTold;
    };
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save(1));
    isFull = true;
    EXPECT_TRUE(save(2));
    EXPECT_FALSE(save(3)) << "told once while it goes on failing";
    isFull = false;
    EXPECT_FALSE(save(4));
    isFull = true;
    EXPECT_TRUE(save(5));
    testing::internal::GetCapturedStderr();
}

} // namespace
} // namespace vumo
