/*
 * Checks which object a touch reaches, which pointer events follow, and which cube a tap hits in a
 * 3D view. Each test builds a small stage, sends points straight to the world's pointer, and
 * compares names or a log of events. The order in the log matters as much as its content.
 */
#include "runtime/RuntimeTest.h"
#include "runtime/display/CubeView.h"
#include "runtime/library/Library.h"

namespace vumo {
namespace {

using PointerTest = RuntimeTest;

TEST_F(PointerTest, ATouchStartsAtWhatIsDrawnUnderIt) {
    show(R"(
        <clip name="Main">
          <clip name="shape" x="100" y="100"><picture src="half"/></clip>
          <clip name="padded" x="300" y="100" hit="-44 -44 88 88"/>
          <clip name="whole" y="200" touch="whole"><clip name="part"><rect width="100" height="100"/></clip></clip>
          <rect y="200" width="100" height="100" touch="false"/>
          <clip name="masked" y="400" mask="hole"><rect width="100" height="100"/></clip>
          <rect name="hole" y="400" width="50" height="100"/>
          <clip name="turned" x="400" y="400" rotation="90"><rect width="100" height="10" fill="none"/></clip>
          <clip name="hidden" y="600" visible="false"><rect width="100" height="100"/></clip>
        </clip>)");
    // The picture "half" covers 50 to 150 but is opaque only up to 100, so 80 hits and 120 falls
    // through. The hit area of "padded" reaches 44 each way from (300, 100) and so takes (340,
    // 60). Turned by 90 degrees, the bar covers x 390 to 400 and y 400 to 500, and takes touches
    // without a fill. An empty name means that no named object was hit.
    const std::pair<Point, std::string> cases[] = {
        {{80, 100}, "shape"}, {{120, 100}, ""}, {{340, 60}, "padded"},  {{50, 250}, "whole"}, {{25, 450}, "masked"},
        {{75, 450}, ""},      {{450, 405}, ""}, {{395, 480}, "turned"}, {{50, 650}, ""},
    };
    for (const auto& [point, name] : cases)
        EXPECT_EQ(world->pointer().targetAt(point).name, name) << point.x << "," << point.y;
}

TEST_F(PointerTest, EventsBubbleAndAClickBelongsToWhatWasNeverLeft) {
    Clip& clip = show(R"(
        <clip name="Main">
          <clip name="left"><rect width="100" height="100"/></clip>
          <clip name="right" x="100"><rect width="100" height="100"/></clip>
        </clip>)");
    std::string log;
    for (DisplayObject* object : {&clip, &clip.child("left"), &clip.child("right")})
        for (const auto type : {PointerEvent::DOWN, PointerEvent::CLICK, PointerEvent::ENTER, PointerEvent::LEAVE})
            object->on(type).connect(clip, [&, object](const PointerEvent& event) {
                log += object->name + ":" + std::string(event.type) + " ";
            });
    world->pointer().down({50, 50});
    world->pointer().up({150, 50});
    // Entering runs from the outside in, leaving from the inside out. The finger went down on
    // "left" and up on "right", so the click goes to "main", which it was inside all along.
    // Lifting the finger also leaves what was under it.
    EXPECT_EQ(log,
              "main:enter left:enter left:down main:down left:leave right:enter main:click right:leave main:leave ");
}

TEST_F(PointerTest, ATapLandsOnTheCubeThatIsSeenUnderTheFinger) {
    CubeView& view = *show(R"(<clip name="Main"/>)").addNew<CubeView>("view", 640, 480);
    view.cameraPosition = {0, 300, -500};
    std::string taps;
    for (const auto& [name, place] : {std::pair{"far", Vector3{40, -60, 200}}, {"near", Vector3{}}}) {
        const auto cube = view.cubes.emplace_back(std::make_shared<Cube>());
        cube->position = place;
        cube->faces.fill(world->library().picture("half"));
        // The name is copied into the handler, which runs after the loop, when the pair it came
        // from is gone.
        cube->onTap.connect(view, [&taps, name = name] { taps += name + std::string(" "); });
    }
    view.render();
    // The first two points lie 50 above the centres of "near" and "far"; the third meets no cube
    // and must add nothing to the log.
    for (const Point point : {view.project({0, 50, 0}), view.project({80, -10, 240}), Point{10, 10}}) {
        world->pointer().down(point);
        world->pointer().up(point);
    }
    EXPECT_EQ(taps, "near far ");
}

} // namespace
} // namespace vumo
