/*
 * Builds small clips from XML written in each test, steps the world and checks what the timeline
 * has done to frames, positions, visibility and hooks. A clip stands on frame 1 when it is shown,
 * so step(2) brings it to frame 3; the expected numbers all count from there. Further tests cover
 * the pictures that are prepared ahead, templates, classes bound to a clip, error messages and
 * removal.
 */
#include "runtime/RuntimeTest.h"
#include "runtime/display/TextField.h"

namespace vumo {
namespace {

using ClipTest = RuntimeTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(ClipTest, KeysMotionsAndArraysMoveOnlyWhatTheyName) {
    Clip& clip = show(R"(
        <motion name="grow"><key at="0" scale="1"/><key at="100" scale="3"/></motion>
        <clip name="Main" frames="5">
          <point name="keyed" x="100" y="7"><key at="1" dx="0"/><key at="5" dx="40" ease="in"/></point>
          <point name="moved" scale="2" motion="grow 3-5"/>
          <point name="listed"><animate z="1 2 4"/></point>
        </clip>)");
    auto& keyed = clip.child<DisplayObject>("keyed");
    keyed.y = 99;
    step(2);
    // Frame 3 is halfway from key 1 to key 5, and easing in makes a quarter of that half: 100 + 40
    // * 0.25 = 110. No key names y, so the 99 set by hand stays.
    EXPECT_EQ(keyed.position(), (Point{110, 99}));
    EXPECT_EQ(clip.child<DisplayObject>("moved").scaleX, 2);
    step();
    // The motion's 0 to 100 is spread over frames 3 to 5, so frame 4 is at 50 with scale 2, which
    // multiplies the point's own scale of 2.
    EXPECT_EQ(clip.child<DisplayObject>("moved").scaleX, 4);
    // The list gives one value per frame, and its last one holds on frame 4.
    EXPECT_EQ(clip.child<DisplayObject>("listed").z, 4);
    step(2);
    EXPECT_EQ(clip.currentFrame(), 1) << "a clip loops";
}

TEST_F(ClipTest, AClipSentToAFrameActsAtOnceAndMovesOnOnlyInTheNextFrame) {
    Clip& clip = show(R"(
        <clip name="Main" frames="4">
          <clip name="inner" frames="9"><label name="late" at="5"/><action at="5" do="call cue 7"/></clip>
          <action at="2" do="play inner late"/>
          <action at="end" do="stop; hide"/>
        </clip>)");
    std::vector<std::string> cues;
    clip.onHook.connect(clip, [&](const auto& name, const auto& argument) { cues.push_back(name + argument); });
    step();
    // Main's frame 2 sends the inner clip to 5 within this step. It must not also advance to 6,
    // yet the action on 5 has already run.
    EXPECT_EQ(clip.child("inner").currentFrame(), 5);
    EXPECT_THAT(cues, ElementsAre("cue7"));
    step(3);
    EXPECT_EQ(clip.currentFrame(), 4);
    EXPECT_FALSE(clip.visible);
    EXPECT_EQ(clip.child("inner").currentFrame(), 8) << "hidden clips play on";
    EXPECT_EQ(clip.child("inner").currentLabel(), "late");
}

TEST_F(ClipTest, WhatTheTimelineShowsIsApartFromVisibleAndMayRestart) {
    Clip& clip = show(R"(
        <clip name="Main" frames="20">
          <group start="10"><clip name="late" frames="9" show="2-4" restart="true"/></group>
        </clip>)");
    Clip& late = clip.child("late");
    EXPECT_TRUE(late.visible);
    EXPECT_FALSE(late.isShown());
    step(11);
    EXPECT_TRUE(late.isShown());
    // Frame 2 of the group is frame 11 of Main, so on frame 12 the restarted clip is at its second
    // frame. Had it played from the beginning, its nine frames would have looped to 3.
    EXPECT_EQ(late.currentFrame(), 2);
}

TEST_F(ClipTest, APlayingTimelineAnnouncesItsPicturesHalfASecondBeforeItShowsThem) {
    Clip& clip = show(R"(
        <clip name="Main" frames="40">
          <picture src="frame" show="5"/>
          <group show="20-30"><picture src="half"/></group>
          <picture src="half" show="1-40"/>
        </clip>)");
    clip.gotoAndStop(1);
    EXPECT_THAT(machine.prepared, testing::IsEmpty());
    clip.gotoAndPlay(1);
    EXPECT_THAT(machine.prepared, testing::ElementsAre("frame"));
    step(6);
    EXPECT_EQ(clip.currentFrame(), 7);
    EXPECT_THAT(machine.prepared, testing::ElementsAre("frame"));
    // Frame 8 is 12 frames before the group shows on 20, half a second at 24 frames a second. The
    // other "half" is on the screen from frame 1 and is not announced.
    step();
    EXPECT_THAT(machine.prepared, testing::ElementsAre("frame", "half"));
    // Nothing is looked for past the last frame, even where the timeline starts again.
    step(40);
    // Forty steps lead once round to frame 8, where "half" is announced again. "frame" is not,
    // because frame 5 lies nearer to the start than the 12 frames of lead.
    EXPECT_THAT(machine.prepared, testing::ElementsAre("frame", "half", "half"));
}

TEST_F(ClipTest, TheFirstFrameIsPreparedWithoutMakingTheClip) {
    load(R"(
        <clip name="Inner" frames="3"><picture src="frame" show="1"/><picture src="half" show="2-3"/></clip>
        <clip name="Main" frames="9">
          <group show="1-4"><clip of="Inner"/></group>
          <clip of="Inner" show="2-9"/>
          <picture src="half" visible="false"/>
          <picture src="half" show="5"/>
        </clip>)");
    const std::vector<PicturePtr> held = Clip::prepareFirstFrame("Main");
    // Inner clips begin at their own first frame; what is hidden, or comes later, waits.
    EXPECT_THAT(machine.prepared, ElementsAre("frame"));
    EXPECT_TRUE(world->root().children().empty());
    world->root().addNew<Clip>("main", "Main");
    ASSERT_EQ(held.size(), 1u);
    // One count is the held pointer itself, the other two are the inner clips.
    EXPECT_EQ(held[0].use_count(), 3) << "both inner clips show the very picture that was held for them";
}

TEST_F(ClipTest, TemplatesTakeParametersSlotsAndLoops) {
    Clip& clip = show(R"(
        <style name="big" size="40" width="10"/>
        <clip name="Row" frames="3" x="5">
          <params count="2" caption=""/>
          <repeat count="{count}"><point name="cell{i}" x="{(i - 1) * 30 + 1}" y="{7 * filled(caption)}"/></repeat>
          <text name="caption" if="{caption}" style="big" width="200">{caption}<br/>!</text>
          <group name="inside"><slot/></group>
        </clip>
        <clip name="LongRow" of="Row" count="4"><point name="own"/><slot/></clip>
        <clip name="Main">
          <clip name="plain" of="Row"/>
          <clip name="long" of="LongRow" x="9"><point name="extra"/></clip>
          <use of="Row" caption="やあ"/>
        </clip>)");
    EXPECT_EQ(clip.child("plain").x, 5);
    EXPECT_EQ(clip.find("plain.cell3"), nullptr);
    EXPECT_EQ(clip.find("plain.caption"), nullptr);
    EXPECT_EQ(clip.child("long").x, 9);
    EXPECT_EQ(clip.child("long").totalFrames(), 3);
    // LongRow passes count 4 on to Row, so cell4 exists, at (4 - 1) * 30 + 1 = 91. Its caption is
    // empty, which makes the factor in y 0.
    EXPECT_EQ(clip.child<DisplayObject>("long.cell4").x, 91);
    EXPECT_EQ(clip.child<DisplayObject>("long.cell4").y, 0);
    // "use" puts Row's content straight into Main, without a clip around it. The filled caption
    // makes y 7 * 1.
    EXPECT_EQ(clip.child<DisplayObject>("cell1").y, 7);
    // LongRow's own children fill Row's slot, and the slot among them takes what the user of
    // LongRow adds, so both points end up inside the same group.
    EXPECT_NE(clip.find("long.inside.own"), nullptr);
    EXPECT_NE(clip.find("long.inside.extra"), nullptr);
    EXPECT_EQ(clip.child<TextField>("caption").text(), "やあ\n!");
    EXPECT_EQ(clip.child<TextField>("caption").style().size, 40);
}

struct Door : Clip {
    using Clip::Clip;
    // Looked up while the Door is being constructed, so the clip's children must exist by then; a
    // missing knob throws.
    DisplayObject& knob = child<DisplayObject>("knob");
};

TEST_F(ClipTest, AClassThatTakesOverAClipKeepsItsPlaceItsKeysAndItsPlay) {
    Clip& clip = show(R"(
        <clip name="Main" frames="3">
          <clip name="door" frames="5" y="8">
            <key at="1" x="0"/><key at="3" x="20"/>
            <point name="knob"><key at="1" y="0"/><key at="5" y="4"/></point>
          </clip>
          <point name="above"/>
        </clip>)");
    Door& door = clip.bind<Door>("door");
    step(2);
    // Still the first child, below "above", although another object now stands there.
    EXPECT_EQ(clip.find("#0"), &door);
    EXPECT_EQ(door.position(), (Point{20, 8}));
    // The knob's keys follow the door's own frames: on frame 3 of 5 it is halfway from 0 to 4.
    EXPECT_EQ(door.knob.y, 2);
}

TEST_F(ClipTest, ABrokenClipNamesItsFileItsLineAndItsFault) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<point colour="red"/>)", R"("colour" means nothing here)"},
        {R"(<picture src="nothing"/>)", R"(no picture "nothing")"},
        {R"(<point><key at="9" x="1"/></point>)", "frame 9 lies outside 1 to 2"},
        {R"(<point x="{2 *}"/>)", "is not a number"},
        {R"(<rect width="1" height="1" fill="mauve"/>)", R"("mauve" is not a colour)"},
        {R"(<clip of="Main"/>)", "contains itself"},
        {R"(<action at="1" do="explode"/>)", R"(no action "explode")"},
        {R"(<point x=1/>)", "attribute"},
    };
    for (const auto& [line, fault] : cases) {
        // The faulty line is put on the second line of the source, which is why each message must
        // say 2. Two frames make frame 9 fall outside.
        const auto build = [&, &line = line] { show("<clip name=\"Main\" frames=\"2\">\n" + line + "</clip>"); };
        EXPECT_THAT(build, ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("test.xml:2:"), HasSubstr(fault))));
    }
    Clip& clip = show(R"(<clip name="Main"/>)");
    EXPECT_THAT([&] { clip.child("knob"); },
                ThrowsMessage<std::runtime_error>(HasSubstr(R"(test.xml:1: clip "Main": no child "knob")")));
}

TEST_F(ClipTest, AClipMayRemoveItselfAndLeavesNothingBehind) {
    Clip& clip =
        show(R"(<clip name="Main"/><clip name="Spark" frames="2"><point/><action at="2" do="remove"/></clip>)");
    // Counted with Main already built, so that only the spark and its point can make a difference.
    const int before = DisplayObject::liveCount();
    // A weak reference does not keep the spark alive and turns false once it is gone.
    const Weak<Clip> spark = clip.addNew<Clip>("spark", "Spark").get();
    int steps = 0;
    world->onFrame.connect(*spark, [&] { ++steps; });
    step(3);
    EXPECT_FALSE(spark);
    EXPECT_EQ(steps, 1) << "a subscription ends with its owner";
    EXPECT_EQ(DisplayObject::liveCount(), before);
}

} // namespace
} // namespace vumo
